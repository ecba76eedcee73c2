/*
 * Drives the organisation choice dialog and the organisations form with simulated clicks and
 * typing, then checks the tables and shared state they leave. A test seeds rows through the
 * fixture, builds a ShellTestContext, queues a handler with prompter.onForm and only then calls
 * the shell function, because the handler runs while that form is open and has to close it.
 * Results are read back from f.g, from columns of chbas, achba, login and chtek, and from what the
 * prompter recorded.
 */
#include "shell/organisation_choice_form.h"
#include "shell/organisations_form.h"

#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "shell_test_context.h"
#include "form_driving.h"
#include "test_databases.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::OnEachDatabase;

// The result of the lookup is dereferenced unchecked, so the name has to be a table the schema
// declares.
const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

using testing_support::child;

// Types into a box as a user does and leaves it.
void typeAndLeave(QLineEdit* edit, const QString& text)
{
    // insert() replaces the selected text and, unlike setText(), leaves the box marked as
    // modified, as typing does.
    edit->selectAll();
    edit->insert(text);
    // Sent straight to the box, so it needs neither an active window nor real focus. QLineEdit
    // answers it with editingFinished, and sendEvent() returns only after the connected slots have
    // run.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &leave);
}

// Row texts from top to bottom, in the "2. Вторая" form that the tests compare whole, so both
// order and numbering are checked.
QStringList items(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Seeds the rows the forms read. The helpers return void because ASSERT_TRUE needs it; a failed
// insert ends the helper only, and the test goes on with the failure recorded.
class Organisations : public OnEachDatabase {
protected:
    // Organisation 1 comes with every test database.
    void addOrganisation(qint64 nn, const QString& name)
    {
        // Key and number differ: nn 2 gets nono 102 and inn 770000002, so a form that mixed the
        // two up would show it.
        ASSERT_TRUE(data::insertRow(db(), table("chbas"),
                                    {{QStringLiteral("nono"), 100 + nn},
                                     {QStringLiteral("nn"), nn},
                                     {QStringLiteral("nam"), name},
                                     {QStringLiteral("inn"), QStringLiteral("77000000%1").arg(nn)}})
                        .ok());
    }
    void addAccess(qint64 user, qint64 nn, bool allowed)
    {
        // Static, so repeated calls get 201, 202 and so on and rows added within one test never
        // share a key. No test relies on the values.
        static qint64 key = 200;
        ASSERT_TRUE(data::insertRow(db(), table("achba"),
                                    {{QStringLiteral("nono"), ++key},
                                     {QStringLiteral("n0"), user},
                                     {QStringLiteral("nn"), nn},
                                     {QStringLiteral("vib"), allowed}})
                        .ok());
    }
    void addUser(qint64 n0)
    {
        // lastpodr starts at organisation 1, which lets a test tell a remembered choice from an
        // untouched row.
        ASSERT_TRUE(data::insertRow(db(), table("login"),
                                    {{QStringLiteral("n0"), n0},
                                     {QStringLiteral("userid"), QStringLiteral("U%1").arg(n0)},
                                     {QStringLiteral("lastpodr"), 1}})
                        .ok());
    }
};

// User 7 has vib true for 1 and 3 and false for 2; the row that allows 2 belongs to user 8 and
// must not count. With nal 0 these rows are ignored and all three organisations are listed.
TEST_P(Organisations, TheChoiceListsOnlyTheOrganisationsTheUserIsAllowed)
{
    addOrganisation(2, QStringLiteral("Вторая"));
    addOrganisation(3, QStringLiteral("Третья"));
    addAccess(7, 3, true);
    addAccess(7, 2, false);
    addAccess(7, 1, true);
    addAccess(8, 2, true);

    addUser(7);

    // A login remembers the choice as the user's start organisation; without one only the
    // default organisation follows it.
    struct Case {
        const char* name;
        int nal;
        QStringList listed;
        QVariant lastpodr;
    };
    // The order matters: both cases work on the same login row. The first expects lastpodr still
    // at its seeded 1, and the second then changes it to 3.
    const Case cases[] = {
        {"password login off", 0,
         {QStringLiteral("1. Организация"), QStringLiteral("2. Вторая"), QStringLiteral("3. Третья")}, 1},
        {"logged in as user 7", 1, {QStringLiteral("1. Организация"), QStringLiteral("3. Третья")}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ShellTestContext f(db());
        f.g.nal = c.nal;
        f.g.noum = 7;
        QStringList listed;
        f.prompter.onForm([&](QDialog& d) {
            auto* list = child<QListWidget>(d, "list");
            listed = items(list);
            // The last row is organisation 3 in both cases, row 2 of three or row 1 of two, so the
            // expectations on f.g below can be shared.
            list->setCurrentRow(static_cast<int>(listed.size()) - 1);
            child<QPushButton>(d, "choose")->click();
        });
        shell::chooseOrganisation(f.ctx);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(f.g.basaooo, 3);
        EXPECT_EQ(f.g.upravl, QStringLiteral("3"));
        EXPECT_EQ(f.g.basaooo1, QStringLiteral("Третья"));
        EXPECT_EQ(f.g.gpinnorg, QStringLiteral("770000003"));
        EXPECT_EQ(f.column("login", "lastpodr", "n0"), QVariantList{c.lastpodr});
        EXPECT_TRUE(f.reported.isEmpty()) << f.reported.join(QLatin1Char('\n')).toStdString();
    }
}

// An open register is opened again on the organisation chosen, on its current staff; with
// none open the choice opens nothing.
TEST_P(Organisations, AnOpenRegisterFollowsTheChoice)
{
    addOrganisation(2, QStringLiteral("Вторая"));
    for (const bool registerOpen : {true, false}) {
        SCOPED_TRACE(registerOpen ? "register open" : "no register");
        testing_support::ShellTestContext f(db());
        QWidget oldRegister;
        // A bare widget has only this object name and its visibility to be recognised by as the
        // open register.
        oldRegister.setObjectName(QStringLiteral("predssoo"));
        if (registerOpen)
            oldRegister.show();
        f.g.kluu2 = 1;  // the old organisation's dismissed staff
        QStringList reopened;
        // The text records the state at the moment of the call. "Вторая 0" means that the
        // organisation was already switched, kluu2 was reset from 1, and the old window was no
        // longer visible.
        f.ctx.hooks.openRegister = [&](shell::Context& c) {
            reopened << c.g.basaooo1 + QStringLiteral(" ") + QString::number(c.g.kluu2)
                            + (oldRegister.isVisible() ? QStringLiteral(" beside the old one") : QString());
        };
        f.prompter.onForm([](QDialog& d) {
            child<QListWidget>(d, "list")->setCurrentRow(1);
            child<QPushButton>(d, "choose")->click();
        });
        shell::chooseOrganisation(f.ctx);
        EXPECT_EQ(f.g.basaooo1, QStringLiteral("Вторая"));
        EXPECT_EQ(reopened, registerOpen ? QStringList{QStringLiteral("Вторая 0")} : QStringList());
    }
}

// The selection is moved to organisation 2 before the cancel, so moving it must not by itself
// change the current organisation.
TEST_P(Organisations, ACancelledChoiceKeepsTheCurrentOrganisation)
{
    addOrganisation(2, QStringLiteral("Вторая"));
    testing_support::ShellTestContext f(db());
    f.prompter.onForm([](QDialog& d) {
        auto* list = child<QListWidget>(d, "list");
        EXPECT_EQ(list->currentRow(), 0) << "the current organisation stands selected";
        list->setCurrentRow(1);
        child<QPushButton>(d, "cancel")->click();
    });
    shell::chooseOrganisation(f.ctx);
    EXPECT_EQ(f.g.basaooo, 1);
    EXPECT_EQ(f.g.basaooo1, QStringLiteral("ООО «Ромашка»"));
}

// Covers three ways an edit reaches the database: leaving the box, with outer blanks trimmed, then
// editing after a move to another row, and closing the form with a box still being edited.
TEST_P(Organisations, ALeftBoxIsSavedAndTheCurrentOrganisationFollows)
{
    addOrganisation(2, QStringLiteral("Вторая"));
    testing_support::ShellTestContext f(db());
    f.prompter.onForm([](QDialog& d) {
        auto* list = child<QListWidget>(d, "list");
        ASSERT_EQ(list->currentRow(), 0);
        typeAndLeave(child<QLineEdit>(d, "inn"), QStringLiteral("  7701234567 "));
        typeAndLeave(child<QLineEdit>(d, "nam"), QStringLiteral("ООО \"Ромашка\""));
        // The list shows the new name as soon as the box is left, while the form is still open.
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. ООО \"Ромашка\""));

        list->setCurrentRow(1);
        // Moving to another row reloads the boxes; this is the inn that addOrganisation(2) stored.
        EXPECT_EQ(child<QLineEdit>(d, "inn")->text(), QStringLiteral("770000002"));
        typeAndLeave(child<QLineEdit>(d, "inn"), QStringLiteral("7709999999"));
        // Typed and never left: closing the form must not lose it.
        child<QLineEdit>(d, "kpp")->insert(QStringLiteral("770901001"));
        // reject() is the ordinary way out of this form and does not discard edits.
        d.reject();
    });
    shell::openOrganisationsForm(f.ctx);

    EXPECT_EQ(f.column("chbas", "inn", "nn"), (QVariantList{QStringLiteral("7701234567"), QStringLiteral("7709999999")}));
    EXPECT_EQ(f.column("chbas", "kpp", "nn"), (QVariantList{QString(), QStringLiteral("770901001")}));
    // Organisation 2 was edited last, yet the shared state must keep the inn of organisation 1.
    EXPECT_EQ(f.g.gpinnorg, QStringLiteral("7701234567")) << "organisation 1 is the current one";
    EXPECT_EQ(f.g.basaooo1, QStringLiteral("ООО \"Ромашка\""));
    EXPECT_TRUE(f.reported.isEmpty()) << f.reported.join(QLatin1Char('\n')).toStdString();
}

// From the list of organisations Tab goes past its buttons to the pages beside it, then
// into the page's boxes, «Выход» under them last: the name typed there after four Tabs is
// the organisation's.
TEST_P(Organisations, TabFromTheListGoesThroughItsButtonsIntoThePage)
{
    testing_support::ShellTestContext f(db());
    f.prompter.onForm([](QDialog& d) {
        // Key clicks go to the focus widget, and there is none until the window is active.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tabbing into a QLineEdit selects its text, so the typing replaces the old name instead
        // of adding to it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Romashka"));
        // Leaves the box, so the name is saved before the form closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        d.reject();
    });
    shell::openOrganisationsForm(f.ctx);
    EXPECT_EQ(f.column("chbas", "nam", "nn").value(0).toString().toStdString(), "Romashka");
}

// The organisation a restart opens (`chtek`) follows the choice, and the edits of that
// organisation only; its Pension Fund fields, which the organisation rows lack, stay.
TEST_P(Organisations, TheDefaultOrganisationFollowsTheChoiceAndItsEdits)
{
    addOrganisation(2, QStringLiteral("Вторая"));
    {
        data::Connection c = db().connect();
        // No WHERE is needed, since chtek holds a single row. regpfr gets a value that chbas
        // cannot supply, so rewriting the whole row would show as a loss.
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("UPDATE \"chtek\" SET \"regpfr\" = ?"),
                               {QStringLiteral("087-001")})
                        .ok());
    }
    testing_support::ShellTestContext f(db());
    // The argument is a position in the list, not an organisation number: choose(1) picks
    // organisation 2.
    const auto choose = [&f](int row) {
        f.prompter.onForm([row](QDialog& d) {
            child<QListWidget>(d, "list")->setCurrentRow(row);
            child<QPushButton>(d, "choose")->click();
        });
        shell::chooseOrganisation(f.ctx);
    };
    const auto edit = [&f](int row, const char* box, const QString& text) {
        f.prompter.onForm([row, box, text](QDialog& d) {
            child<QListWidget>(d, "list")->setCurrentRow(row);
            typeAndLeave(child<QLineEdit>(d, box), text);
            d.reject();
        });
        shell::openOrganisationsForm(f.ctx);
    };

    choose(1);
    EXPECT_EQ(f.column("chtek", "nn"), QVariantList{2});
    EXPECT_EQ(f.column("chtek", "nam"), QVariantList{QStringLiteral("Вторая")});
    EXPECT_EQ(f.column("chtek", "inn"), QVariantList{QStringLiteral("770000002")});
    EXPECT_EQ(f.column("chtek", "regpfr"), QVariantList{QStringLiteral("087-001")});

    // Organisation 2 is the default here, so this name goes to chbas alone; the last choice of the
    // test brings it into chtek.
    edit(0, "nam", QStringLiteral("Первая"));  // not the default one
    EXPECT_EQ(f.column("chtek", "nam"), QVariantList{QStringLiteral("Вторая")});
    edit(1, "nam", QStringLiteral("Вторая, филиал"));
    EXPECT_EQ(f.column("chtek", "nam"), QVariantList{QStringLiteral("Вторая, филиал")});

    // A database without the row gets one.
    {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DELETE FROM \"chtek\"")).ok());
    }
    choose(0);
    EXPECT_EQ(f.column("chtek", "nn"), QVariantList{1});
    EXPECT_EQ(f.column("chtek", "nam"), QVariantList{QStringLiteral("Первая")});
    EXPECT_TRUE(f.reported.isEmpty()) << f.reported.join(QLatin1Char('\n')).toStdString();
}

// With 1 and 5 present the new number is 6, one above the highest; the gap at 2 is not filled. No
// access rows are seeded, so both rows found in achba come from the add button.
TEST_P(Organisations, ANewOrganisationTakesTheNextNumberAndEveryUserMayChooseIt)
{
    addOrganisation(5, QStringLiteral("Пятая"));
    addUser(7);
    addUser(8);
    testing_support::ShellTestContext f(db());
    // Queued before the form opens, because the click on "add" asks for the name at once. The
    // blanks around it must be gone from the list and from fulnam.
    f.prompter.answerText(QStringLiteral(" Вектор "));
    f.prompter.onForm([](QDialog& d) {
        child<QPushButton>(d, "add")->click();
        auto* list = child<QListWidget>(d, "list");
        EXPECT_EQ(items(list), (QStringList{QStringLiteral("1. Организация"), QStringLiteral("5. Пятая"),
                                            QStringLiteral("6. Вектор")}));
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_EQ(child<QLineEdit>(d, "fulnam")->text(), QStringLiteral("Вектор"));
        d.reject();
    });
    shell::openOrganisationsForm(f.ctx);

    EXPECT_EQ(f.column("chbas", "nn", "nn"), (QVariantList{1, 5, 6}));
    EXPECT_EQ(f.column("chbas", "nono", "nn").last(), 2) << "the key comes from lnchbas";
    EXPECT_EQ(f.column("chbas", "nompri", "nn").last(), 1);
    EXPECT_EQ(f.column("achba", "n0", "n0"), (QVariantList{7, 8}));
    EXPECT_EQ(f.column("achba", "nn", "nn"), (QVariantList{6, 6}));
    EXPECT_EQ(f.column("achba", "vib", "n0"), (QVariantList{true, true}));
}

// Tries to delete three rows: the current organisation, one with an employee, and an empty one.
// The first two are refused without a question, so a single queued "yes" is enough.
TEST_P(Organisations, OnlyAnOrganisationWithoutEmployeesThatIsNotCurrentCanBeDeleted)
{
    addOrganisation(2, QStringLiteral("Со штатом"));
    addOrganisation(3, QStringLiteral("Пустая"));
    addAccess(7, 3, true);
    addAccess(7, 2, true);
    // nfil ties the employee to organisation 2 and holds its number as text.
    ASSERT_TRUE(data::insertRow(db(), table("vade"),
                                {{QStringLiteral("nono"), 1}, {QStringLiteral("nfam"), 1}, {QStringLiteral("nfil"), QStringLiteral("2")},
                                 {QStringLiteral("family"), QStringLiteral("Иванов")}})
                    .ok());
    testing_support::ShellTestContext f(db());
    f.prompter.answer(true);
    f.prompter.onForm([](QDialog& d) {
        auto* list = child<QListWidget>(d, "list");
        auto* remove = child<QPushButton>(d, "delete");
        // The row that really goes is the last, so the positions of the others do not shift during
        // the loop.
        for (int row : {0, 1, 2}) {
            list->setCurrentRow(row);
            remove->click();
        }
        EXPECT_EQ(items(list), (QStringList{QStringLiteral("1. Организация"), QStringLiteral("2. Со штатом")}));
        d.reject();
    });
    shell::openOrganisationsForm(f.ctx);

    EXPECT_EQ(f.prompter.shown,
              (QStringList{QStringLiteral("Текущую организацию удалить нельзя: сначала выберите другую."),
                           QStringLiteral("В организации есть сотрудники: удалить её нельзя."),
                           QStringLiteral("Удаление: Удалить эту запись?")}));
    EXPECT_EQ(f.column("chbas", "nn", "nn"), (QVariantList{1, 2}));
    EXPECT_EQ(f.column("achba", "nn", "nn"), (QVariantList{2})) << "the access rows go with the organisation";
}

// The TEST_P bodies above run only through this instantiation, once for each database.
SHTATORIA_ON_EACH_DATABASE(Organisations);

}  // namespace
