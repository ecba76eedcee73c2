/*
 * Checks the clearing of employee snapshots from vade, by hand through the form and automatically
 * through clearOldHistory, on each database kind the fixture is run with. The fixture writes seven
 * rows straight to the database before a case opens the form, so the form loads them into the
 * workstation's own table t->ws. Cases then compare two sets of nono keys, one read afresh from
 * the server and one from that table, and look at the journal phrases and reported errors. Rows
 * have to be in place before open() if the form is to know them. The last case checks the period
 * rule alone, without a database.
 */
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell/history_clearing.h"
#include "shell/history_clearing_form.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"

#include "shell_database_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using testing_support::ShellDatabaseTest;
using testing_support::ScratchDatabase;

// The day before kFirst is 29.02.2024, as 2024 is a leap year; the automatic clearing case expects
// that date as the start of its period.
const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 31);

QDateTime at(const QDate& day, int h, int m, int s) { return QDateTime(day, QTime(h, m, s)); }

// Of the seven rows, a clearing from kFirst to kLast takes 3, 4 and 7. The expected sets in the
// cases are written in these nono values, so a new row here changes nearly all of them.
class HistoryClearing : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        // The base creates t and the database, so it has to run before the first row is added.
        ShellDatabaseTest::SetUp();
        // A skip or a fatal failure inside the base SetUp leaves only that function, so it has to
        // be asked for here before t is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        t->g.podrosos = 1;  // every journal phrase is written
        // nono: kind, organisation, moment
        addRow(1, false, 1, QStringLiteral("1"), at(kFirst, 10, 0, 0));   // current employee
        // Rows 1 and 2 lie inside the period and must still survive: row 1 has his false and row 2
        // has nfam 0, while a snapshot needs his true and nfam above 0.
        addRow(2, true, 0, QStringLiteral("1"), at(kFirst, 10, 0, 0));    // vacancy
        addRow(3, true, 1, QStringLiteral("1"), at(kFirst, 0, 0, 0));     // first moment of the period
        addRow(4, true, 1, QStringLiteral("1"), at(kLast, 23, 59, 59));   // last moment of the period
        // Rows 5 and 6 miss the period by one second on either side, which catches a comparison
        // that is off by a day or includes the next midnight.
        addRow(5, true, 1, QStringLiteral("1"), at(kLast.addDays(1), 0, 0, 0));
        addRow(6, true, 1, QStringLiteral("1"), at(kFirst.addDays(-1), 23, 59, 59));
        addRow(7, true, 2, QStringLiteral("12"), at(QDate(2024, 3, 15), 9, 30, 0));  // another organisation
    }

    // Writes to the database only and leaves t->ws alone, so a row added after open() is on the
    // server but unknown to the form. ASSERT_TRUE needs a void function and ends only addRow; the
    // caller carries on with the failure recorded.
    void addRow(qint64 nono, bool his, qint64 nfam, const QString& nfil, const QDateTime& datizm)
    {
        const data::Status s = data::insertRow(db(), *data::findTable(u"vade"),
                                               {{QStringLiteral("nono"), nono},
                                                {QStringLiteral("nfam"), nfam},
                                                {QStringLiteral("his"), his},
                                                {QStringLiteral("nfil"), nfil},
                                                {QStringLiteral("family"), QStringLiteral("Иванов")},
                                                {QStringLiteral("datizm"), datizm}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // Loads vade into a workspace of its own, so the answer shows what the database holds and not
    // what t->ws believes.
    std::set<qint64> serverKeys()
    {
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, u"vade").ok());
        return keysOf(own.table(u"vade"));
    }

    // Record numbers run from 1, and records marked deleted are still counted by recordCount, so
    // they have to be passed over one by one.
    static std::set<qint64> keysOf(const data::WorkTable& vade)
    {
        std::set<qint64> out;
        for (int recno = 1; recno <= vade.recordCount(); ++recno)
            if (!vade.isDeleted(recno))
                out.insert(vade.valueAt(recno, u"nono").toLongLong());
        return out;
    }

    // The form as the menu opens it.
    shell::HistoryClearingForm* open()
    {
        shell::openHistoryClearing(t->ctx);
        // A hidden widget of the same name is not taken. The result is null if no visible form is
        // found, so callers assert it before use and keep it in a QPointer, which turns null if
        // closing destroys the form.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("ochh") && w->isVisible())
                return qobject_cast<shell::HistoryClearingForm*>(w);
        return nullptr;
    }

    // Sets the dates as given without ordering them, so a case can also enter a reversed period.
    static void setPeriod(QWidget* form, const QDate& first, const QDate& last)
    {
        form->findChild<ui::DateBox*>(QStringLiteral("firstDay"))->setDate(first);
        form->findChild<ui::DateBox*>(QStringLiteral("lastDay"))->setDate(last);
    }

    // Stands in for the user leaving a box. sendEvent delivers at once, so whatever the box does
    // on losing focus is finished on return, and the window need not be active.
    static void leave(QWidget* box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    void TearDown() override
    {
        // Closes a form a failing case left open.
        if (t)
            t->ctx.cleanUp();
    }
};

TEST_P(HistoryClearing, DeletesTheSnapshotsOfEveryOrganisationWithinTheWholeDaysOfThePeriod)
{
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    // Taken on another workstation after the form loaded: it has the same moment as a
    // deleted snapshot, but this workstation never saw it.
    addRow(8, true, 1, QStringLiteral("1"), at(kLast, 23, 59, 59));
    setPeriod(form, kFirst, kLast);
    form->findChild<QPushButton*>(QStringLiteral("clearButton"))->click();

    // Row 8 shares its second with the deleted row 4 and stays, so the deletion must go by the
    // records the form loaded and not by a date range run on the server.
    EXPECT_EQ(serverKeys(), (std::set<qint64>{1, 2, 5, 6, 8}));
    // Row 8 is missing here because it was never loaded; otherwise the local table matches the
    // server.
    EXPECT_EQ(keysOf(t->ws.table(u"vade")), (std::set<qint64>{1, 2, 5, 6}));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->journalPhrases(),
              QStringList{QStringLiteral("очистка стории сотрудников за период с 01.03.2024 по 31.03.2024")});
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the form closes after the clearing";
}

// Typed at once into the form as it opens: the two dates, then the Tab after the last comes
// to «Очистить», shown under them, and Space presses it; the automatic clearing stays off.
TEST_P(HistoryClearing, TheDatesTypedThenTabAndSpaceClearThePeriod)
{
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    // Without an active window focusWidget() returns null, and the keys below would have no
    // receiver.
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // No box is clicked or focused by the test, so this also checks that the form opens with the
    // cursor in the first date and that Tab goes from there to the last date and then to the
    // button.
    for (const char* keys : {"01032024", "31032024"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();

    EXPECT_EQ(serverKeys(), (std::set<qint64>{1, 2, 5, 6}));
    // ochs stores the automatic clearing box. Had Space landed on that box instead of the button,
    // the setting could have been switched on.
    data::Workspace own;
    ASSERT_TRUE(data::zapros(db(), own, u"nast").ok());
    own.table(u"nast").first();
    EXPECT_FALSE(own.table(u"nast").value(u"ochs").toBool());
    EXPECT_EQ(t->journalPhrases(),
              QStringList{QStringLiteral("очистка стории сотрудников за период с 01.03.2024 по 31.03.2024")});
}

TEST_P(HistoryClearing, AFirstDayAfterTheLastDeletesNothingButIsJournalled)
{
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    // No moment is both on or after 31.03 and on or before 01.03, so the selection is empty; the
    // form treats this as a finished clearing, writes the phrase and closes.
    setPeriod(form, kLast, kFirst);
    form->clear();

    EXPECT_EQ(serverKeys(), (std::set<qint64>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t->journalPhrases(),
              QStringList{QStringLiteral("очистка стории сотрудников за период с 31.03.2024 по 01.03.2024")});
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

TEST_P(HistoryClearing, ARefusedDeletionDeletesNothingAndIsReported)
{
    // The trigger makes the database refuse row 4 alone. Rows 3 and 7 are in the same period and
    // could be deleted, so their survival shows that the clearing is all or nothing.
    data::Connection c = db().connect();
    if (GetParam() == ScratchDatabase::Kind::Sqlite) {
        ASSERT_TRUE(data::exec(c, QStringLiteral("trigger"),
                               QStringLiteral("CREATE TRIGGER keep4 BEFORE DELETE ON vade WHEN OLD.nono = 4 "
                                              "BEGIN SELECT RAISE(ABORT, 'snapshot 4 is kept'); END"))
                        .ok());
    } else {
        // PostgreSQL needs a function, created first, for the trigger to call. RETURN OLD lets the
        // other rows be deleted; returning null would skip them silently and they would survive
        // for the wrong reason.
        ASSERT_TRUE(data::exec(c, QStringLiteral("trigger function"),
                               QStringLiteral("CREATE FUNCTION keep4() RETURNS trigger AS $$ BEGIN "
                                              "IF OLD.nono = 4 THEN RAISE EXCEPTION 'snapshot 4 is kept'; END IF; "
                                              "RETURN OLD; END $$ LANGUAGE plpgsql"))
                        .ok());
        ASSERT_TRUE(data::exec(c, QStringLiteral("trigger"),
                               QStringLiteral("CREATE TRIGGER keep4 BEFORE DELETE ON vade FOR EACH ROW EXECUTE FUNCTION keep4()"))
                        .ok());
    }
    c.close();

    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    setPeriod(form, kFirst, kLast);
    form->clear();

    EXPECT_EQ(serverKeys(), (std::set<qint64>{1, 2, 3, 4, 5, 6, 7}));
    // The local table must keep its rows too, or the workstation would show a clearing that the
    // server refused.
    EXPECT_EQ(keysOf(t->ws.table(u"vade")), (std::set<qint64>{1, 2, 3, 4, 5, 6, 7}));
    // The size is asserted before element 0 is read; an empty list ends the case here.
    ASSERT_EQ(t->reported.size(), 1);
    EXPECT_TRUE(t->reported[0].contains(QStringLiteral("snapshot 4 is kept"))) << t->reported[0].toStdString();
    ASSERT_EQ(t->errorLog().size(), 1);
    EXPECT_TRUE(t->errorLog()[0].contains(QStringLiteral("snapshot 4 is kept")));
    EXPECT_TRUE(t->journalPhrases().isEmpty());
    EXPECT_TRUE(form && form->isVisible()) << "the form stays for another try";
}

// The automatic clearing reads the snapshots from the server itself: with 30 days kept on
// 30.04.2024, the snapshots up to 30.03.2024 go (the last moment of 31.03 is 30 days old and
// stays), of every organisation; the period runs from the earliest snapshot's day.
TEST_P(HistoryClearing, TheAutomaticClearingDeletesTheSnapshotsOlderThanTheDaysKept)
{
    // Today is passed in, so the result does not depend on the clock. Rows 3, 6 and 7 go, which
    // gives the count of 3, and row 6 of 29.02 gives the first day.
    const data::Result<shell::OldHistoryCleared> cleared = shell::clearOldHistory(db(), 30, QDate(2024, 4, 30));
    ASSERT_TRUE(cleared.ok()) << cleared.status.message().toStdString();
    EXPECT_EQ(serverKeys(), (std::set<qint64>{1, 2, 4, 5}));
    EXPECT_EQ(cleared.value.deleted, 3);
    EXPECT_EQ(cleared.value.first, QDate(2024, 2, 29));
    EXPECT_EQ(cleared.value.last, QDate(2024, 3, 30));

    const data::Result<shell::OldHistoryCleared> again = shell::clearOldHistory(db(), 30, QDate(2024, 4, 30));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value.deleted, 0) << "nothing older is left";
}

TEST_P(HistoryClearing, OffersThePeriodFromTheEarliestSnapshotToToday)
{
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    // Row 6 is the earliest snapshot, at 29.02.2024 23:59:59.
    EXPECT_EQ(form->findChild<ui::DateBox*>(QStringLiteral("firstDay"))->date(), kFirst.addDays(-1));
    EXPECT_EQ(form->findChild<ui::DateBox*>(QStringLiteral("lastDay"))->date(), QDate::currentDate());

    // The "..." button puts the picker's date into its box.
    t->prompter.onForm([](QDialog& picker) {
        static_cast<ui::DatePicker&>(picker).setSelectedDate(QDate(2024, 2, 10));
        picker.accept();
    });
    // The handler has to be registered before this click, because the click opens the picker and
    // the handler answers it.
    form->findChild<QToolButton*>(QStringLiteral("pickFirstDay"))->click();
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("kalendar0")});
    EXPECT_EQ(form->findChild<ui::DateBox*>(QStringLiteral("firstDay"))->date(), QDate(2024, 2, 10));
}

TEST_P(HistoryClearing, WithoutSnapshotsTheFirstDayOfferedIsToday)
{
    data::Connection c = db().connect();
    // Rows 1 and 2 of 01.03.2024 remain, but neither is a snapshot, so their date must not be
    // offered.
    ASSERT_TRUE(data::exec(c, QStringLiteral("no snapshots"), QStringLiteral("DELETE FROM vade WHERE nfam > 0 AND his = 1")).ok());
    c.close();
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<ui::DateBox*>(QStringLiteral("firstDay"))->date(), QDate::currentDate());
}

TEST_P(HistoryClearing, TheAutomaticClearingSettingsAreSavedWhenTheirBoxesAreLeft)
{
    QPointer<shell::HistoryClearingForm> form = open();
    ASSERT_TRUE(form);
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("autoClearing"));
    auto* days = form->findChild<QSpinBox*>(QStringLiteral("keepDays"));

    // Reads nast from the database each time, so a value that only changed on screen does not
    // pass. first() moves to the record that value() reads.
    const auto stored = [this](const char16_t* field) {
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, u"nast").ok());
        data::WorkTable& nast = own.table(u"nast");
        nast.first();
        return nast.value(QStringView(field));
    };

    // Ticking alone is not taken as enough; the value is checked after the box has been left.
    box->setChecked(true);
    leave(box);
    EXPECT_EQ(stored(u"ochs").toBool(), true);
    days->setValue(90);
    leave(days);
    EXPECT_EQ(stored(u"ochs1").toLongLong(), 90);
    box->setChecked(false);
    leave(box);
    EXPECT_EQ(stored(u"ochs").toBool(), false);

    // Only switching on and off is journalled: the change to 90 days adds no phrase between the
    // two.
    EXPECT_EQ(t->journalPhrases(), (QStringList{QStringLiteral("включена автоматическая очистка истории сотрудников"),
                                                QStringLiteral("отключена автоматическая очистка истории сотрудников")}));
}

// TEST_P cases run only once they are instantiated; the TEST below needs no database and stands
// outside.
SHTATORIA_ON_EACH_DATABASE(HistoryClearing);

// The period is whole days whatever the clock says.
TEST(ClearingPeriod, HoldsBothEndDaysWhole)
{
    struct Case {
        QDateTime moment;
        bool inside;
    };
    // The last case is a null moment, which belongs to no period.
    const Case cases[] = {{at(kFirst, 0, 0, 0), true},
                          {at(kLast, 23, 59, 59), true},
                          {at(kLast.addDays(1), 0, 0, 0), false},
                          {at(kFirst.addDays(-1), 23, 59, 59), false},
                          {QDateTime(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(shell::inClearingPeriod(c.moment, kFirst, kLast), c.inside) << c.moment.toString().toStdString();
    // With both ends on one day the period still covers that day, so noon is inside.
    EXPECT_TRUE(shell::inClearingPeriod(at(kFirst, 12, 0, 0), kFirst, kFirst)) << "a one-day period";
}

}  // namespace
