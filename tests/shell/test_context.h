#pragma once

// A program context over a test database: the organisation 1 current, password login off
// (level '1', no user), prompts scripted and every reported error kept.

#include "data/connection.h"
#include "data/error_handler.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

struct TestContext {
    explicit TestContext(data::Database& database)
        : errors(QDir(home.path()).filePath(QStringLiteral("err.log")),
                 [this](const QString& m) { reported << m; }),
          ctx{g, database, ws, prompter, errors, nullptr}
    {
        g.basaooo = 1;
        g.upravl = QStringLiteral("1");
        g.basaooo1 = QStringLiteral("ООО «Ромашка»");
        g.lev = QStringLiteral("1");
        g.v1 = 700;
        g.progdir = home.path();
        g.pth = home.path() + QLatin1Char('/');
    }

    QTemporaryDir home;
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    QStringList reported;
    data::ErrorHandler errors;
    shell::Context ctx;
};

}  // namespace testing_support
