/*
 * Puts a form, its shell context and a database of its own around each test. The helpers fall into
 * two groups: `listed`, `current`, `select` and `press` work on the visible form, while `server`,
 * `access` and `journal` load tables anew from the database, so a test can tell what is shown from
 * what is stored. `addUser` and `addOrganisation` write straight to the database, past the form.
 * `SetUp` has to finish before `open`, which needs the context, and `TearDown` removes the form
 * while the objects it works on still exist.
 */
#pragma once

// The users form on a fresh database of each kind, driven as an administrator would:
// its controls found by name, the dialogs answered through the scripted prompter.

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/password_hash.h"
#include "shell/users_form.h"
#include "ui/prompter.h"

#include "form_driving.h"
#include "test_databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace users_testing {

using testing_support::OnEachDatabase;

// The lookup result is dereferenced at once, so `name` has to be a table of the schema.
inline const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

using testing_support::child;

inline void setText(QWidget& parent, const char* name, const QString& text) { child<QLineEdit>(parent, name)->setText(text); }

using testing_support::leaveFocus;

class UsersForm : public OnEachDatabase {
protected:
    // A skip or fatal failure in the base set-up ends only that function, hence the check before
    // db() is used.
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Messages land in `notified`, so a test can count the failures reported.
        errors = std::make_unique<data::ErrorHandler>(QDir(logDir.path()).filePath(QStringLiteral("err.log")),
                                                      [this](const QString& m) { notified << m; });
        ctx = std::make_unique<shell::Context>(shell::Context{g, db(), ws, prompter, *errors, nullptr, {}});
        g.podrosos = 1;
        g.oof = 1;
    }

    // Runs before the members are destroyed, so no form outlives the context, globals and
    // workspace it was opened on.
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("chlog"))
                delete w;
    }

    // `nono` differs from `nn` (organisation 2 gets 102), so mixing up the two columns would show.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void addOrganisation(qint64 nn, const QString& name)
    {
        ASSERT_TRUE(data::insertRow(db(), table("chbas"),
                                    {{QStringLiteral("nono"), 100 + nn}, {QStringLiteral("nn"), nn},
                                     {QStringLiteral("nam"), name}, {QStringLiteral("prim"), QStringLiteral("прим %1").arg(nn)}})
                        .ok());
    }

    // Writes the user with a properly hashed password and one access row, for organisation 1 only.
    // `nepok` is true so that a test can see whether an edit keeps it.
    void addUser(qint64 n0, const QString& userid, const QString& level, const QString& opis = QString(),
                 const QString& password = QStringLiteral("пароль"))
    {
        const auto hash = shell::hashPassword(password);
        ASSERT_TRUE(hash);
        ASSERT_TRUE(data::insertRow(db(), table("login"),
                                    {{QStringLiteral("n0"), n0}, {QStringLiteral("userid"), userid},
                                     {QStringLiteral("password"), *hash}, {QStringLiteral("level"), level},
                                     {QStringLiteral("opis"), opis}, {QStringLiteral("email"), QStringLiteral("a@b.ru")},
                                     {QStringLiteral("nepok"), true}, {QStringLiteral("podp"), QStringLiteral("Подпись")}})
                        .ok());
        ASSERT_TRUE(data::insertRow(db(), table("achba"),
                                    {{QStringLiteral("nono"), 1000 + n0}, {QStringLiteral("n0"), n0},
                                     {QStringLiteral("nn"), 1}, {QStringLiteral("vib"), true}})
                        .ok());
    }

    // Throws because an ASSERT cannot leave a function that returns a value. The visibility test
    // passes over a form that was closed but not yet deleted.
    QWidget& open()
    {
        shell::openUsersForm(*ctx);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("chlog") && w->isVisible())
                return *w;
        throw std::logic_error("the users form did not open");
    }

    // Reads through the grid's own model, so order and filter are those the user sees.
    static QStringList listed(QWidget& form, int column = 0)
    {
        QTableView* grid = child<QTableView>(form, "Grid1");
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out << grid->model()->index(row, column).data().toString();
        return out;
    }

    // Gives the name whichever column is current, or an empty string without a current row.
    static QString current(QWidget& form)
    {
        const QModelIndex i = child<QTableView>(form, "Grid1")->currentIndex();
        return i.isValid() ? i.siblingAtColumn(0).data().toString() : QString();
    }

    // An absent name gives row -1 and stops here, before the grid is touched.
    static void select(QWidget& form, const QString& userid)
    {
        QTableView* grid = child<QTableView>(form, "Grid1");
        const int row = static_cast<int>(listed(form).indexOf(userid));
        ASSERT_GE(row, 0) << userid.toStdString();
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }

    // click() returns after the handlers have run, so dialog answers must be queued before the
    // call.
    static void press(QWidget& form, const char* button) { child<QAbstractButton>(form, button)->click(); }

    // Loads into a workspace of its own, leaving the form's tables in `ws` alone, and returns a
    // copy because that workspace ends with the call. The copy does not follow later writes; call
    // again to see them.
    std::unique_ptr<data::WorkTable> server(const char* name)
    {
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, QString::fromLatin1(name)).ok());
        return std::make_unique<data::WorkTable>(own.table(QString::fromLatin1(name)));
    }

    // The server's row of user `n0`; 0 when there is none.
    int userRow(const data::WorkTable& login, qint64 n0)
    {
        for (const int recno : login.view())
            if (login.valueAt(recno, u"n0").toLongLong() == n0)
                return recno;
        return 0;
    }

    // The access rows of user `n0` on the server: organisation number → allowed.
    std::map<qint64, bool> access(qint64 n0)
    {
        const auto achba = server("achba");
        std::map<qint64, bool> out;
        // Rows for the same organisation fall together in the map, the last one read winning.
        for (const int recno : achba->view())
            if (achba->valueAt(recno, u"n0").toLongLong() == n0)
                out[achba->valueAt(recno, u"nn").toLongLong()] = achba->valueAt(recno, u"vib").toBool();
        return out;
    }

    QStringList journal()
    {
        const auto log = server("syslog");
        QStringList out;
        for (const int recno : log->view())
            out << log->valueAt(recno, u"inout").toString();
        return out;
    }

    // True means password login is off, the same sense as the form's Check1.
    bool serverKl1() { return server("nast")->logical(u"kl1"); }

    QTemporaryDir logDir;
    shell::Globals g;
    data::Workspace ws;
    ui::ScriptedPrompter prompter;
    QStringList notified;
    // Declared after `notified`, which its callback fills, and before `ctx`, which is built on it;
    // destruction runs the other way round.
    std::unique_ptr<data::ErrorHandler> errors;
    std::unique_ptr<shell::Context> ctx;
};

}  // namespace users_testing
