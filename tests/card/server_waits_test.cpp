// A card box saved while the server keeps it waiting: a row another workstation holds
// locked, the server process of the card's connection stopped. Each wait ends within its
// bound (short ones here), is told in Russian where the save failed, and the card goes on.

#include "card/general_page.h"
#include "card_fixture.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include <csignal>
#include <vector>

#include <gtest/gtest.h>

namespace {

using testing_support::typeAndLeave;

const QString rowBusy = QStringLiteral(
    "Запись занята: её сейчас изменяет другое рабочее место. Ничего не сохранено; повторите действие через несколько "
    "секунд.");
const QString serverDown =
    QStringLiteral("Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он "
                   "запущен. Ничего не сохранено; повторите действие, когда сервер ответит.");

constexpr data::ServerWaits shortWaits{.connectSeconds = 2, .lockMs = 1500, .statementMs = 3000, .answerMs = 4000};

class CardBoxWaits : public card_testing::PageOnEditCard<card::GeneralPage> {
protected:
    CardBoxWaits() { serverWaits = shortWaits; }
    ~CardBoxWaits() override { resumeSessions(); }

    // What the user was told, every message in one text.
    QString told() const { return (t->reported + t->prompter.errors + t->prompter.shown).join(u'\n'); }

    // Halts the server process of every session of the card's database, as a hung server
    // machine would; the sessions stay connected.
    void stopSessions()
    {
        data::Database other(scratch().settings());
        data::Connection c = other.connect();
        QSqlQuery q(c.sql());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()")));
        while (q.next()) {
            const pid_t pid = static_cast<pid_t>(q.value(0).toLongLong());
            ASSERT_EQ(::kill(pid, SIGSTOP), 0) << pid;
            stopped_.push_back(pid);
        }
        ASSERT_FALSE(stopped_.empty());
    }
    void resumeSessions()
    {
        for (const pid_t pid : stopped_)
            ::kill(pid, SIGCONT);
        stopped_.clear();
    }

private:
    std::vector<pid_t> stopped_;
};

// The row held by another workstation's open transaction: the save waits the lock bound and
// says the record is busy; nothing is stored, and the box keeps the text typed.
TEST_P(CardBoxWaits, ARowLockedOnAnotherWorkstationIsToldBusyWithinTheLockBound)
{
    data::Database other(scratch().settings());
    data::Connection holder = other.connect();
    ASSERT_TRUE(holder.sql().transaction());
    QSqlQuery lock(holder.sql());
    ASSERT_TRUE(lock.exec(QStringLiteral("SELECT 1 FROM \"vade\" WHERE \"nono\" = %1 FOR UPDATE").arg(card_testing::employeeKey)));

    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    EXPECT_LT(clock.elapsed(), shortWaits.lockMs + 2500);
    EXPECT_TRUE(told().contains(rowBusy)) << told().toStdString();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("Сидорова"));

    lock.finish();
    ASSERT_TRUE(holder.sql().rollback());
    EXPECT_EQ(serverVade("family").toString(), QStringLiteral("Петрова"));
}

// A connection kept from the last save whose server process stopped: the check the next save
// makes of it gives up within the connect bound, and the save goes through on a new one.
TEST_P(CardBoxWaits, AKeptConnectionToAStoppedServerProcessIsLeftForANewOne)
{
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    ASSERT_EQ(told(), QString());
    stopSessions();
    QThread::msleep(1100);  // long enough idle for the kept connection to be checked

    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text3"), QStringLiteral("Мария"));
    EXPECT_LT(clock.elapsed(), shortWaits.connectSeconds * 1000 + 2500);
    EXPECT_EQ(told(), QString());

    resumeSessions();
    EXPECT_EQ(serverVade("name").toString(), QStringLiteral("Мария"));
}

// The server process stops between one save and the next, too soon for the connection to be
// checked: the statement sent gets no answer and is given up within the answer bound, told as
// a server that does not answer; the next save goes through on a new connection.
TEST_P(CardBoxWaits, ASaveSentToAStoppedServerProcessIsToldWithinTheAnswerBound)
{
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    ASSERT_EQ(told(), QString());
    stopSessions();

    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text3"), QStringLiteral("Мария"));
    EXPECT_LT(clock.elapsed(), shortWaits.answerMs + 2500);
    EXPECT_TRUE(told().contains(serverDown)) << told().toStdString();
    resumeSessions();

    t->reported.clear();
    t->prompter.errors.clear();
    t->prompter.shown.clear();
    typeAndLeave(box("Text4"), QStringLiteral("Олеговна"));
    EXPECT_EQ(told(), QString());
    EXPECT_EQ(serverVade("name1").toString(), QStringLiteral("Олеговна"));
}

INSTANTIATE_TEST_SUITE_P(Databases, CardBoxWaits, ::testing::Values(testing_support::ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace
