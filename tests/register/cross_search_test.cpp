/*
 * Runs the staff search across organisations against a real database and checks which employees it
 * lists and what choosing one does to the session. The fixture fills `chbas` and `vade` before
 * each test, and a test that needs restricted access adds `achba` rows on top. Forms are driven by
 * a callback handed to the prompter, which has to be registered before `openCrossSearch` is
 * called, because it does its work during that call. Afterwards the tests read the collected rows,
 * the globals in `t->g` and the tables in `t->ws`.
 */
#include "data/rows/statements.h"
#include "form_driving.h"
#include "register/cross_search.h"
#include "register/cross_search_form.h"
#include "register/employee_grid.h"
#include "register/register_form.h"
#include "shell/globals.h"
#include "shell_database_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using testing_support::child;

QString u8(const char* s) { return QString::fromUtf8(s); }

// Three organisations, each with staff of every kind a search must tell apart.
class CrossSearch : public testing_support::ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        // A skip or fatal failure inside the base `SetUp` only returns from that function, so it
        // is asked about here before anything touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        organisation(1, "ООО «Ромашка»");
        organisation(2, "АО «Василёк»");
        organisation(3, "ЗАО «Лютик»");
        employee(1, 1, "Иванов", "1", {{"tel", "+7 912 000-11-22"}});
        employee(2, 2, "Иванова", "2", {{"email", "ivanova@vasilek.ru"}});
        employee(3, 3, "Ивашкин", "2", {{"duvol", "2024-03-01"}});
        employee(4, 3, "Ивашкин", "2", {{"his", "1"}});    // his history snapshot
        employee(5, 0, "Иванцов", "2", {{"his", "1"}});    // a vacancy
        employee(6, 6, "Иванченко", "3", {});              // an organisation not allowed below
        // The surname does not begin with "ива", but the e-mail holds "ivanov" after the @, so
        // this row turns up in the e-mail search only.
        employee(7, 7, "Петров", "1", {{"email", "petrov@ivanovo.ru"}});
    }

    void organisation(int nn, const char* name)
    {
        // Rows already holding this number go first, so the one inserted below is the only one
        // with it.
        run(QStringLiteral("DELETE FROM \"chbas\" WHERE \"nn\" = ?"), {nn});
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"chbas"),
                                    {{QStringLiteral("nono"), nn}, {QStringLiteral("nn"), nn},
                                     {QStringLiteral("nam"), u8(name)}, {QStringLiteral("fulnam"), u8(name)}})
                        .ok());
    }

    // `nfil` is the organisation's number as text. In `extra`, `duvol` is parsed as an ISO date,
    // `his` becomes true whatever value is given, and other fields are stored as text.
    void employee(int nono, int nfam, const char* family, const char* nfil,
                  std::map<std::string, const char*> extra)
    {
        data::FieldValues row{{QStringLiteral("nono"), nono}, {QStringLiteral("nfam"), nfam},
                              {QStringLiteral("family"), u8(family)}, {QStringLiteral("name"), u8("Анна")},
                              {QStringLiteral("nfil"), QString::fromLatin1(nfil)}};
        for (const auto& [field, value] : extra) {
            const QString f = QString::fromStdString(field);
            if (f == u"duvol")
                row[f] = QDate::fromString(QString::fromLatin1(value), Qt::ISODate);
            else if (f == u"his")
                row[f] = true;
            else
                row[f] = u8(value);
        }
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"vade"), row).ok());
    }

    // Lets the user work in organisations 1 and 2 only.
    void signInWithAccessTo12()
    {
        t->g.nal = 1;
        t->g.noum = 5;
        // Organisation 3 gets a row as well, with `vib` false, so the mark itself has to be read,
        // not just the presence of a row. `n0` repeats the value put in `noum`.
        for (int nn : {1, 2, 3})
            ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"achba"),
                                        {{QStringLiteral("nono"), 100 + nn}, {QStringLiteral("n0"), 5},
                                         {QStringLiteral("nn"), nn}, {QStringLiteral("vib"), nn != 3}})
                            .ok());
    }

    // What the form finds for a text in an item of "Поиск по": "organisation: surname (state)".
    QStringList found(int item, const char* text)
    {
        QStringList rows;
        t->prompter.onForm([&](QDialog& form) {
            // The rows are read straight after the text is set, with no button pressed, so the
            // search has to follow the typing at once.
            child<QComboBox>(form, "Combo1")->setCurrentIndex(item);
            child<QLineEdit>(form, "Text1")->setText(u8(text));
            QAbstractItemModel* m = child<QTableView>(form, "Grid1")->model();
            for (int r = 0; r < m->rowCount(); ++r)
                rows << m->index(r, 0).data().toString() + u8(": ") + m->index(r, 1).data().toString() + u8(" (")
                            + m->index(r, 7).data().toString() + u8(")");
        });
        reg::openCrossSearch(t->ctx);
        return rows;
    }
};

TEST_P(CrossSearch, FindsWorkingAndDismissedStaffOfTheAllowedOrganisationsOnly)
{
    signInWithAccessTo12();
    // Six rows begin with "ива". Three drop out: the snapshot (4), the vacancy (5) and the
    // employee of organisation 3 (6).
    EXPECT_EQ(found(0, "ива"), (QStringList{u8("ООО «Ромашка»: Иванов (работает)"),
                                            u8("АО «Василёк»: Иванова (работает)"),
                                            u8("АО «Василёк»: Ивашкин (уволен 01.03.2024)")}));
    // The e-mail is searched anywhere in the field, the telephone from its start.
    EXPECT_EQ(found(9, "ivanov"), (QStringList{u8("ООО «Ромашка»: Петров (работает)"),
                                               u8("АО «Василёк»: Иванова (работает)")}));
    EXPECT_EQ(found(6, "912"), QStringList{});
    EXPECT_EQ(found(6, "+7 912"), QStringList{u8("ООО «Ромашка»: Иванов (работает)")});
    // Blanks alone count as no text, not as a match for everybody.
    EXPECT_EQ(found(0, "  "), QStringList{});
}

TEST_P(CrossSearch, WithoutALoginEveryOrganisationIsSearched)
{
    EXPECT_EQ(found(0, "иванч"), QStringList{u8("ЗАО «Лютик»: Иванченко (работает)")});
}

TEST_P(CrossSearch, ChoosingAnEmployeeSwitchesToTheOrganisationAndOpensTheRegisterOnThem)
{
    signInWithAccessTo12();
    t->prompter.onForm([](QDialog& form) {
        child<QLineEdit>(form, "Text1")->setText(u8("Ивашкин"));
        child<QPushButton>(form, "Command1")->click();
    });
    reg::openCrossSearch(t->ctx);

    EXPECT_EQ(t->g.basaooo, 2);
    EXPECT_EQ(t->g.upravl.trimmed(), QStringLiteral("2"));
    EXPECT_EQ(t->g.basaooo1.trimmed(), u8("АО «Василёк»"));
    EXPECT_EQ(t->g.kluu2, 1) << "a dismissed employee is shown among the dismissed";
    reg::RegisterForm* shownRegister = nullptr;
    // The register stays open after the call returns, so it is looked up among the application's
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = dynamic_cast<reg::RegisterForm*>(w))
            shownRegister = r;
    ASSERT_NE(shownRegister, nullptr);
    EXPECT_EQ(shownRegister->windowTitle(), u8("Журнал сотрудников -  АО «Василёк»"));
    const data::WorkTable& vade = t->ws.table(u"vade");
    const int current = shownRegister->grid().currentRecno();
    ASSERT_GT(current, 0);
    EXPECT_EQ(vade.valueAt(current, u"nfam").toInt(), 3);
    // The snapshot carries the same `nfam` 3, so the key alone would not show that the current row
    // was chosen.
    EXPECT_FALSE(vade.valueAt(current, u"his").toBool());
    delete shownRegister;
}

TEST_P(CrossSearch, LeavingTheFormChangesNothing)
{
    t->prompter.onForm([](QDialog& form) {
        child<QLineEdit>(form, "Text1")->setText(u8("Иван"));
        child<QPushButton>(form, "Command2")->click();
    });
    reg::openCrossSearch(t->ctx);
    EXPECT_EQ(t->g.basaooo, 1);
    EXPECT_FALSE(t->ws.isOpen(u"vade"));
}

SHTATORIA_ON_EACH_DATABASE(CrossSearch);

}  // namespace
