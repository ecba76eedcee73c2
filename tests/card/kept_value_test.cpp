#include "card/employee_card.h"

#include "card_fixture.h"
#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "form_driving.h"
#include "shell/globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using card_testing::CardTest;
using testing_support::ScratchDatabase;

// The edit card after a write the database did not take: the officer typed «124» over the
// office «12», left the box and was told; the box still shows «124». Once the database takes
// writes again, that value is stored the next time the box or the card is left.
class CardKeptValue : public CardTest {
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addEmployee(11, 1, "Андреев", "Андрей", "Андреевич", {{QStringLiteral("kab"), QStringLiteral("12")}});
        addEmployee(12, 2, "Борисов", "Борис", "Борисович", {{QStringLiteral("kab"), QStringLiteral("7")}});
        loadRegister();
    }

    // Writes are refused: on the embedded file as a full disk refuses them, on the server as
    // a server that stopped answering (its sessions ended, no new one taken).
    void refuseWrites()
    {
        if (GetParam() == ScratchDatabase::Kind::Sqlite) {
            run(QStringLiteral("CREATE TRIGGER full_disk BEFORE UPDATE ON \"vade\" BEGIN "
                               "SELECT RAISE(ABORT, 'database or disk is full'); END"));
            return;
        }
        onTheServer(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS false"));
        onTheServer(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = '%1' AND pid <> pg_backend_pid()"));
    }
    void takeWritesAgain()
    {
        if (GetParam() == ScratchDatabase::Kind::Sqlite)
            run(QStringLiteral("DROP TRIGGER full_disk"));
        else
            onTheServer(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS true"));
    }

    // The office of employee `nfam` as the server holds it.
    QString officeOnServer(qint64 nfam)
    {
        return server("vade", "nono", nfam == 1 ? 11 : 12, "kab").toString();
    }
    int snapshots() { return serverCount("vade", QStringLiteral("\"his\" = 1"), {}); }

    // The card window active, as on the desktop, so that the keys go where the focus is.
    static void activate(QDialog& d)
    {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    static QLineEdit* office(QDialog& d)
    {
        return testing_support::child<QLineEdit>(*testing_support::child<QWidget>(d, "Page1"), "Text7");
    }
    static void press(QDialog& d, const char* button)
    {
        auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button), Qt::FindDirectChildrenOnly);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Each character a key press into whatever has the focus (Cyrillic has no key codes).
    static void typeIntoFocus(const char* text)
    {
        for (const QChar c : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }

    // «4» typed after «12» in the office box, then Tab, while the database refuses writes:
    // the officer is told and the box keeps «124».
    void typeWhileRefused(QDialog& d)
    {
        activate(d);
        office(d)->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), office(d));
        refuseWrites();
        const qsizetype told = t->reported.size();
        key(Qt::Key_End);
        typeIntoFocus("4");
        key(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), office(d));
        ASSERT_EQ(t->reported.size(), told + 1) << "the failed save is told";
        ASSERT_EQ(office(d)->text(), QStringLiteral("124"));
        ASSERT_EQ(vade().valueAt(t->g.nomrec, u"kab").toString(), QStringLiteral("12"));
    }

    // A statement on the server's maintenance database about this case's database.
    void onTheServer(const QString& sql)
    {
        data::ConnectionSettings maintenance = scratch().settings();
        const QString name = maintenance.database;
        maintenance.database = QStringLiteral("postgres");
        data::Database other(maintenance);
        data::Connection c = other.connect();
        ASSERT_TRUE(c.isOpen()) << c.error().toStdString();
        const data::Status s = data::exec(c, QStringLiteral("test"), sql.arg(name), {}, data::ZeroRows::Allowed);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
};

// Each way of leaving the box or the card, once the cause is gone, stores what the box kept,
// without the officer typing it again.
TEST_P(CardKeptValue, IsStoredWhenTheBoxOrTheCardIsLeftOnceTheDatabaseTakesItAgain)
{
    struct Case {
        const char* how;
        std::function<void(QDialog&)> leave;
        qint64 shownAfter;  // the employee the card shows then; 0 once it has closed
        int snapshotsAfter;
    };
    const Case cases[] = {
        {"the box entered and left again",
         [](QDialog&) {
             key(Qt::Key_Backtab);
             key(Qt::Key_Tab);
         },
         1, 0},
        {"the box clicked into and left for another", [](QDialog& d) {
             QTest::mouseClick(office(d), Qt::LeftButton);
             ASSERT_EQ(QApplication::focusWidget(), office(d));
             key(Qt::Key_Tab);
         },
         1, 0},
        {"«Ввод»", [](QDialog& d) { press(d, "Command1"); }, 0, 1},
        {"the next employee", [](QDialog& d) { press(d, "Command7"); }, 2, 0},
        {"the previous employee", [](QDialog& d) { press(d, "Command8"); }, 2, 0},
        {"the close box", [](QDialog& d) { d.close(); }, 0, 0},
        {"Esc", [](QDialog&) { key(Qt::Key_Escape); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        run(QStringLiteral("UPDATE \"vade\" SET \"kab\" = '12' WHERE \"nono\" = 11"));
        run(QStringLiteral("DELETE FROM \"vade\" WHERE \"his\" = 1"));
        loadRegister();
        bool open = true;
        qint64 shown = 0;
        openCard(1, true, [&](QDialog& d) {
            typeWhileRefused(d);
            if (HasFatalFailure())
                return;
            takeWritesAgain();
            const qsizetype told = t->reported.size();
            c.leave(d);
            EXPECT_EQ(t->reported.size(), told) << t->reported.join(u'\n').toStdString();
            open = d.isVisible();
            shown = open ? vade().valueAt(t->g.nomrec, u"nfam").toLongLong() : 0;
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(officeOnServer(1).toStdString(), "124");
        EXPECT_EQ(officeOnServer(2).toStdString(), "7");
        EXPECT_EQ(open, c.shownAfter != 0);
        EXPECT_EQ(shown, c.shownAfter);
        EXPECT_EQ(snapshots(), c.snapshotsAfter);
        if (c.snapshotsAfter == 1) {
            EXPECT_EQ(server("vade", "his", 1, "kab").toString().toStdString(), "124") << "the snapshot holds it too";
        }
    }
}

// While the database still refuses it, the card does not go on as if it were stored: «Ввод»,
// next, previous and the close box say so and leave the officer on the employee with the
// value in its box (no snapshot written); Esc says so and closes.
TEST_P(CardKeptValue, StillRefusedKeepsTheCardOnTheEmployeeAndSaysSo)
{
    struct Case {
        const char* how;
        std::function<void(QDialog&)> leave;
        bool staysOpen;
    };
    const Case cases[] = {
        {"«Ввод»", [](QDialog& d) { press(d, "Command1"); }, true},
        {"the next employee", [](QDialog& d) { press(d, "Command7"); }, true},
        {"the previous employee", [](QDialog& d) { press(d, "Command8"); }, true},
        {"the close box", [](QDialog& d) { d.close(); }, true},
        {"Esc", [](QDialog&) { key(Qt::Key_Escape); }, false},
        {"Esc in the box itself",
         [](QDialog& d) {
             QTest::mouseClick(office(d), Qt::LeftButton);
             key(Qt::Key_Escape);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        bool open = false;
        openCard(1, true, [&](QDialog& d) {
            typeWhileRefused(d);
            if (HasFatalFailure())
                return;
            const qsizetype told = t->reported.size();
            c.leave(d);
            EXPECT_EQ(t->reported.size(), told + 1) << "told once more";
            open = d.isVisible();
            // The card that closes all the same says what became of the value, not to repeat
            // an action that can no longer be repeated.
            const QString message = t->reported.isEmpty() ? QString() : t->reported.back();
            EXPECT_EQ(message.contains(QStringLiteral("Введённое значение не сохранено; карточка закрыта.")), !open)
                << message.toStdString();
            if (!open) {
                EXPECT_FALSE(message.contains(QStringLiteral("повторите действие"))) << message.toStdString();
            }
            if (open) {
                EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nfam").toLongLong(), 1);
                EXPECT_EQ(d.windowTitle().toStdString(), "Карточка сотрудника -  Андреев А. А.");
                EXPECT_EQ(office(d)->text(), QStringLiteral("124"));
            }
            takeWritesAgain();
            // Left open, the card is closed with the value stored.
            if (open)
                press(d, "Command1");
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(open, c.staysOpen);
        EXPECT_EQ(officeOnServer(1).toStdString(), c.staysOpen ? "124" : "12");
        EXPECT_EQ(snapshots(), c.staysOpen ? 1 : 0) << "only the «Ввод» that stored the value writes a snapshot";
        run(QStringLiteral("UPDATE \"vade\" SET \"kab\" = '12' WHERE \"nono\" = 11"));
        run(QStringLiteral("DELETE FROM \"vade\" WHERE \"his\" = 1"));
        loadRegister();
    }
}

// A row another workstation holds (its change not yet committed), or the whole embedded file
// another program holds, refuses the write once the wait for it is over: the value kept then
// is what the box's leaving stores once the row is free. The embedded file is waited for as
// long as a locked row on a server, and no longer.
TEST_P(CardKeptValue, AValueKeptWhileAnotherWorkstationHeldTheRowIsStoredOnceItIsFree)
{
    const bool embedded = GetParam() == ScratchDatabase::Kind::Sqlite;
    if (!embedded) {
        onTheServer(QStringLiteral("ALTER DATABASE \"%1\" SET lock_timeout = '300ms'"));
        onTheServer(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                   "WHERE datname = '%1' AND pid <> pg_backend_pid()"));
        // The sessions kept are asked whether they still stand only after a moment of idleness.
        QThread::msleep(1100);
    }
    data::Database elsewhere(scratch().settings());
    data::Connection holder = elsewhere.connect();
    openCard(1, true, [&](QDialog& d) {
        activate(d);
        office(d)->setFocus(Qt::MouseFocusReason);
        if (embedded) {
            ASSERT_TRUE(data::exec(holder, QStringLiteral("test"), QStringLiteral("BEGIN EXCLUSIVE")).ok());
        } else {
            ASSERT_TRUE(holder.sql().transaction());
            ASSERT_TRUE(data::exec(holder, QStringLiteral("test"),
                                   QStringLiteral("SELECT \"kab\" FROM \"vade\" WHERE \"nono\" = 11 FOR UPDATE"))
                            .ok());
        }
        const qsizetype told = t->reported.size();
        QElapsedTimer clock;
        clock.start();
        key(Qt::Key_End);
        typeIntoFocus("4");
        key(Qt::Key_Tab);
        if (embedded) {
            EXPECT_LT(clock.elapsed(), data::ServerWaits{}.lockMs + 1500) << "waited past the lock bound";
        }
        ASSERT_EQ(t->reported.size(), told + 1) << "the refusal is told";
        EXPECT_TRUE(t->reported.back().contains(embedded ? QStringLiteral("База данных занята")
                                                         : QStringLiteral("Запись занята")))
            << t->reported.back().toStdString();
        ASSERT_EQ(office(d)->text(), QStringLiteral("124"));
        if (embedded)
            ASSERT_TRUE(data::exec(holder, QStringLiteral("test"), QStringLiteral("ROLLBACK")).ok());
        else
            ASSERT_TRUE(holder.sql().rollback());
        key(Qt::Key_Backtab);
        key(Qt::Key_Tab);
        EXPECT_EQ(t->reported.size(), told + 1) << t->reported.join(u'\n').toStdString();
        press(d, "Command1");
    });
    EXPECT_EQ(officeOnServer(1).toStdString(), "124");
}

// A database its administrator closed for sessions, its sessions ended: the save's new
// session is refused, and the officer reads why in Russian before the server's words.
TEST_P(CardKeptValue, ADatabaseClosedForSessionsIsToldSoBeforeTheServersWords)
{
    if (GetParam() == ScratchDatabase::Kind::Sqlite)
        GTEST_SKIP() << "the embedded file has no sessions to close";
    openCard(1, true, [&](QDialog& d) {
        activate(d);
        office(d)->setFocus(Qt::MouseFocusReason);
        refuseWrites();
        // Long enough idle for the kept session to be asked whether it still stands.
        QThread::msleep(1100);
        const qsizetype told = t->reported.size();
        key(Qt::Key_End);
        typeIntoFocus("4");
        key(Qt::Key_Tab);
        takeWritesAgain();
        ASSERT_EQ(t->reported.size(), told + 1);
        // What was not done, why in Russian, then the server's words (with the driver's after
        // them) for the administrator.
        const QStringList lines = t->reported.back().split(u'\n');
        ASSERT_GE(lines.size(), 3) << t->reported.back().toStdString();
        EXPECT_EQ(lines[0].toStdString(), "Не удалось выполнить операцию с базой данных: сохранение изменений.");
        EXPECT_EQ(lines[1].toStdString(),
                  "База данных закрыта для подключений её администратором. Ничего не сохранено; повторите действие, "
                  "когда администратор снова откроет её.");
        EXPECT_TRUE(lines[2].startsWith(u"Ответ сервера: ")) << lines[2].toStdString();
        EXPECT_TRUE(lines[2].contains(u"is not currently accepting connections")) << lines[2].toStdString();
        press(d, "Command1");
    });
    EXPECT_EQ(officeOnServer(1).toStdString(), "124");
}

// The employee deleted at another workstation meanwhile takes the kept value nowhere: the
// officer is told so and the card goes on to the next employee, not held on a row that is
// gone.
TEST_P(CardKeptValue, AKeptValueOfAnEmployeeDeletedElsewhereIsToldAndTheCardGoesOn)
{
    openCard(1, true, [&](QDialog& d) {
        typeWhileRefused(d);
        if (HasFatalFailure())
            return;
        takeWritesAgain();
        run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = 11"));
        const qsizetype told = t->reported.size();
        press(d, "Command7");
        ASSERT_EQ(t->reported.size(), told + 1);
        EXPECT_TRUE(t->reported.back().contains(QStringLiteral("Запись удалена с другого рабочего места")))
            << t->reported.back().toStdString();
        EXPECT_EQ(vade().valueAt(t->g.nomrec, u"nfam").toLongLong(), 2);
        EXPECT_EQ(office(d)->text(), QStringLiteral("7"));
    });
    EXPECT_EQ(officeOnServer(2).toStdString(), "7");
}

// A family name kept after a failed save is stored as its box's leaving stores it: the case
// forms the orders print follow it.
TEST_P(CardKeptValue, AKeptFamilyNameIsDeclinedWhenItIsStored)
{
    openCard(1, true, [&](QDialog& d) {
        activate(d);
        auto* family = testing_support::child<QLineEdit>(*testing_support::child<QWidget>(d, "Page1"), "Text2");
        family->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), family);
        refuseWrites();
        typeIntoFocus("Андронов");
        key(Qt::Key_Tab);
        ASSERT_EQ(family->text(), QStringLiteral("Андронов"));
        takeWritesAgain();
        press(d, "Command1");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(server("vade", "nono", 11, "family").toString().toStdString(), "Андронов");
    EXPECT_EQ(server("vade", "nono", 11, "rpad").toString().toStdString(), "Андронова Андрея Андреевича");
    EXPECT_EQ(server("vade", "his", 1, "dpad").toString().toStdString(), "Андронову Андрею Андреевичу")
        << "the snapshot holds the declined name";
}

SHTATORIA_ON_EACH_DATABASE(CardKeptValue);

}  // namespace
