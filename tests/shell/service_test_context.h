#pragma once

// A context for driving shell routines in tests: fresh globals, working tables and a
// scripted prompter over a given database; the error log goes into a temporary folder.

#include "data/connection.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace service_testing {

struct TestContext {
    explicit TestContext(data::Database& database)
        : errors(QDir(logDir.path()).filePath(QStringLiteral("err.log")), [this](const QString& m) { notified << m; }),
          ctx{g, database, ws, prompter, errors, nullptr}
    {
        g.upravl = QStringLiteral("1");
        g.basaooo = 1;
        g.basaooo1 = QStringLiteral("ООО \"Ромашка\"");
        g.podrosos = 1;  // every journal phrase is written
    }

    // The phrases of the journal, oldest first.
    QStringList journalPhrases()
    {
        data::Workspace own;
        if (!data::zapros(ctx.db, own, u"syslog").ok())
            return {QStringLiteral("<journal unreadable>")};
        QStringList out;
        const data::WorkTable& log = own.table(u"syslog");
        for (const int recno : log.view())
            out << log.valueAt(recno, u"inout").toString();
        return out;
    }

    QTemporaryDir logDir;
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    QStringList notified;
    data::ErrorHandler errors;
    shell::Context ctx;
};

}  // namespace service_testing
