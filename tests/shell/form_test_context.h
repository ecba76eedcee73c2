#pragma once

// What a shell form is opened with in a test: fresh globals and working tables, a scripted
// prompter and an error handler that records what it would have told the user.

#include "data/connection.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/statements.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace form_testing {

struct FormContext {
    explicit FormContext(data::Database& database, QWidget* mainWindow = nullptr)
        : errors(QDir(logDir.path()).filePath(QStringLiteral("err.log")), [this](const QString& m) { reported << m; }),
          ctx{g, database, ws, prompter, errors, mainWindow}
    {
        g.basaooo = 1;
        g.upravl = QStringLiteral("1");
        g.basaooo1 = QStringLiteral("Организация");
    }

    // One column of every row of a server table, by the whole numbers of `orderBy` (a
    // server returns updated rows in no fixed order), else in the order the server gives.
    QVariantList column(const char* table, const char* field, const char* orderBy = nullptr)
    {
        data::Workspace own;
        if (!data::zapros(ctx.db, own, QString::fromLatin1(table)).ok())
            return {QStringLiteral("<unreadable>")};
        const data::WorkTable& t = own.table(QString::fromLatin1(table));
        std::vector<int> rows;
        for (int recno = 1; recno <= t.recordCount(); ++recno)
            rows.push_back(recno);
        if (orderBy)
            std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
                return t.valueAt(a, QString::fromLatin1(orderBy)).toLongLong()
                       < t.valueAt(b, QString::fromLatin1(orderBy)).toLongLong();
            });
        QVariantList out;
        for (int recno : rows)
            out << t.valueAt(recno, QString::fromLatin1(field));
        return out;
    }

    QTemporaryDir logDir;
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    QStringList reported;
    data::ErrorHandler errors;
    shell::Context ctx;
};

}  // namespace form_testing
