// Deletes one user as the users form does, at once with another process: the second
// workstation of the users test. Prints "ready" when it is about to delete, then "deleted",
// "kept" (refused: the last user of level 1) or the failure.
// Usage: user_removal_worker sqlite FILE|postgres DATABASE N0
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/user_accounts.h"
#include "ui/prompter.h"

#include "test_databases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 4)
        return 2;
    const auto s = testing_support::workerDatabase(a.mid(1));
    if (!s)
        return 3;
    data::Database db(*s);
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    data::ErrorHandler errors(QString(), nullptr);
    shell::Context ctx{g, db, ws, prompter, errors, nullptr, {}};
    if (const data::Status loaded = data::zapros(db, ws, u"login"); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.message().toUtf8().constData());
        return 1;
    }
    data::WorkTable& login = ws.table(u"login");
    const qint64 n0 = a[3].toLongLong();
    if (!login.locate([n0](const data::WorkTable& t, int r) { return t.valueAt(r, u"n0").toLongLong() == n0; }))
        return 4;
    std::puts("ready");
    std::fflush(stdout);
    const shell::UserChange done = shell::deleteUser(ctx, login.recno());
    if (!done.status) {
        std::printf("failed %s\n", done.status.message().toUtf8().constData());
        return 1;
    }
    std::puts(done.lastAdministrator ? "kept" : "deleted");
    return 0;
}
