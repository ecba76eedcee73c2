#pragma once

// What a shell form or routine is handed in a test: fresh globals with organisation 1
// current and password login off (level '1', no user), its own working tables, a
// scripted prompter and an error handler that keeps what it would have told the user.

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <algorithm>
#include <vector>

namespace testing_support {

struct ShellTestContext {
    explicit ShellTestContext(data::Database& database, QWidget* mainWindow = nullptr)
        : errors(QDir(home.path()).filePath(QStringLiteral("err.log")), [this](const QString& m) { reported << m; }),
          ctx{g, database, ws, prompter, errors, mainWindow, {}}
    {
        g.basaooo = 1;
        g.upravl = QStringLiteral("1");
        g.basaooo1 = QStringLiteral("ООО «Ромашка»");
        g.lev = QStringLiteral("1");
        g.v1 = 700;
        g.progdir = home.path();
        g.pth = home.path() + QLatin1Char('/');
    }

    // One column of every row of a server table, by the whole numbers of `orderBy` (a
    // server returns updated rows in no fixed order), else in the order the server gives.
    QVariantList column(const char* table, const char* field, const char* orderBy = nullptr)
    {
        data::Workspace own;
        if (!data::zapros(ctx.db, own, QString::fromLatin1(table)).ok())
            return {QStringLiteral("<unreadable>")};
        const data::WorkTable& t = own.table(QString::fromLatin1(table));
        std::vector<int> rows = t.view();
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

    // The phrases of the journal, oldest first.
    QStringList journalPhrases()
    {
        QStringList out;
        for (const QVariant& v : column("syslog", "inout"))
            out << v.toString();
        return out;
    }

    // The lines of the error log, oldest first.
    QStringList errorLog() const
    {
        QFile log(errors.logFile());
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
