#pragma once

// The form gallery: every form registers how to build it once, and form_screenshots
// renders them all to PNG files so that each can be looked at as a user sees it.

#include "shell/context.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace gallery {

using Maker = std::function<std::unique_ptr<QWidget>(shell::Context& ctx)>;

struct Entry {
    const char* name;
    Maker make;
    // A section form that edits its rows: the typing walk adds a row to it and types into
    // every cell (the keyboard walk checks that every such form says so).
    bool editsSection = false;
    // One of the card's small dialogs whose boxes write: the dialog typing walk types into
    // every box Tab reaches and reads the values back from the server.
    bool editsCardDialog = false;
};

std::vector<Entry>& entries();

// Whether the sample rows named `what` are still to be written into the database of `ctx`,
// and from now on counted as written: forms that share sample rows write them once per
// database, and a walk makes a stage, with a database of its own, for every form it opens.
bool firstWriteOf(const char* what, const shell::Context& ctx);

// The office suite the samples of the cards and sections print to (`oof`): 1, the office
// suite's, unless a walk or the screenshot tool tries them with Word's (0).
int& samplesOffice();
void useSamplesOffice(shell::Context& ctx);

struct Registrar {
    Registrar(const char* name, Maker make, bool editsSection = false, bool editsCardDialog = false)
    {
        entries().push_back({name, std::move(make), editsSection, editsCardDialog});
    }
};

}  // namespace gallery

#define GALLERY_CONCAT2(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT2(a, b)
// GALLERY_FORM("users_form", [](shell::Context& ctx) { return std::make_unique<UsersForm>(ctx); });
#define GALLERY_FORM(name, maker) static const gallery::Registrar GALLERY_CONCAT(galleryForm_, __LINE__)(name, maker)
// A section form that edits, or a page that holds one.
#define GALLERY_SECTION_FORM(name, maker) \
    static const gallery::Registrar GALLERY_CONCAT(galleryForm_, __LINE__)(name, maker, true)
// One of the card's small dialogs that edits.
#define GALLERY_CARD_DIALOG(name, maker) \
    static const gallery::Registrar GALLERY_CONCAT(galleryForm_, __LINE__)(name, maker, false, true)
