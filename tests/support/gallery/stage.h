#pragma once

// Where the gallery's forms are made: a fresh embedded database in a folder of its own, the
// globals of the layout SHTATORIA_SCREEN_HEIGHT chooses, a scripted prompter that answers
// every question and form without waiting, and errors printed to stderr. For forms tried by
// hand on a display the stage is the program's: its own prompter shows every question and
// form, and the directories, case forms and dismissal a form calls are wired as in the program.

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QTemporaryDir>

namespace gallery {

class Stage {
public:
    enum class Use { Scripted, ByHand };
    explicit Stage(Use use = Use::Scripted);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Whether the database could be made; no form is made without it.
    bool ready() const { return ready_; }

    QTemporaryDir home;
    shell::Globals g;
    data::Database db;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    ui::QtPrompter shownPrompter;
    data::ErrorHandler errors;
    shell::Context ctx;

private:
    bool ready_ = false;
};

}  // namespace gallery
