// A card box saved while the server keeps it waiting: a row another workstation holds
// locked, the server process of the card's connection stopped. Each wait ends within its
// bound (short ones here), is told in Russian where the save failed, and the card goes on.

#include "card/general_page.h"
#include "card_fixture.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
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

// The employee's row held by another workstation's open transaction, from hold() to release().
class RowHeldElsewhere {
public:
    explicit RowHeldElsewhere(const data::ConnectionSettings& settings) : db_(settings), c_(db_.connect()), q_(c_.sql()) {}

    // `first` runs on the holder's session before its transaction.
    bool hold(const QString& first = QString())
    {
        return (first.isEmpty() || q_.exec(first)) && c_.sql().transaction()
               && q_.exec(QStringLiteral("SELECT 1 FROM \"vade\" WHERE \"nono\" = %1 FOR UPDATE").arg(card_testing::employeeKey));
    }
    bool release()
    {
        q_.finish();
        return c_.sql().rollback();
    }

private:
    data::Database db_;
    data::Connection c_;
    QSqlQuery q_;
};

class CardBoxWaits : public card_testing::PageOnEditCard<card::GeneralPage> {
protected:
    CardBoxWaits() { serverWaits = shortWaits; }
    ~CardBoxWaits() override { resumeSessions(); }

    // What the user was told, every message in one text.
    QString told() const { return (t->reported + t->prompter.errors + t->prompter.shown).join(u'\n'); }
    void forgetTold()
    {
        t->reported.clear();
        t->prompter.errors.clear();
        t->prompter.shown.clear();
    }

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
    RowHeldElsewhere held(scratch().settings());
    ASSERT_TRUE(held.hold());

    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    EXPECT_LT(clock.elapsed(), shortWaits.lockMs + 2500);
    EXPECT_TRUE(told().contains(rowBusy)) << told().toStdString();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("Сидорова"));

    ASSERT_TRUE(held.release());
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

    forgetTold();
    typeAndLeave(box("Text4"), QStringLiteral("Олеговна"));
    EXPECT_EQ(told(), QString());
    EXPECT_EQ(serverVade("name1").toString(), QStringLiteral("Олеговна"));
}

// A lock wait far longer than the answer bound, so that the save is still waiting on another
// workstation's row when its server process stops.
constexpr data::ServerWaits lockOutlastsAnswer{.connectSeconds = 2, .lockMs = 20'000, .statementMs = 20'000, .answerMs = 4000};

class CardBoxStoppedWhileLocked : public CardBoxWaits {
protected:
    CardBoxStoppedWhileLocked() { serverWaits = lockOutlastsAnswer; }
    ~CardBoxStoppedWhileLocked() override
    {
        if (stopper_.joinable())
            stopper_.join();
        if (const pid_t pid = waiting_.load())
            ::kill(pid, SIGCONT);
    }

    // On a thread of its own, with a connection of its own: as soon as a session of the card's
    // database waits on a lock, halts its server process. Should the save not be given up
    // (the process is then the only thing it waits for), the process goes on after
    // `giveUpMs`, so that the test fails instead of hanging.
    void stopTheSessionWaitingOnALock(int giveUpMs)
    {
        stopper_ = std::thread([this, settings = scratch().settings(), giveUpMs] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(giveUpMs);
            {
                data::Database other(settings);
                data::Connection c = other.connect();
                QSqlQuery q(c.sql());
                while (!waiting_.load() && std::chrono::steady_clock::now() < deadline) {
                    if (q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                                              "AND wait_event_type = 'Lock' AND pid <> pg_backend_pid()"))
                        && q.next()) {
                        const pid_t pid = static_cast<pid_t>(q.value(0).toLongLong());
                        if (::kill(pid, SIGSTOP) == 0)
                            waiting_ = pid;
                    }
                    q.finish();
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            while (!saveReturned_.load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (const pid_t pid = waiting_.load(); pid && !saveReturned_.load())
                ::kill(pid, SIGCONT);
        });
    }

    std::atomic<pid_t> waiting_{0};
    std::atomic<bool> saveReturned_{false};

private:
    std::thread stopper_;
};

// Another workstation holds the employee's row; the save sent meanwhile waits on its lock,
// having had the first bytes of its answer, when its server process stops. The save is given
// up within the answer bound, told as a server that does not answer; the box keeps the text,
// and once the server goes on the card saves again.
TEST_P(CardBoxStoppedWhileLocked, ASaveWhoseServerProcessStopsWhileItWaitsOnARowLockIsToldWithinTheAnswerBound)
{
    RowHeldElsewhere held(scratch().settings());
    ASSERT_TRUE(held.hold());

    stopTheSessionWaitingOnALock(lockOutlastsAnswer.answerMs + 8000);
    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    saveReturned_ = true;
    const qint64 waited = clock.elapsed();
    ASSERT_NE(waiting_.load(), 0) << "the save never waited on the lock";
    EXPECT_LT(waited, lockOutlastsAnswer.answerMs + 2500);
    EXPECT_TRUE(told().contains(serverDown)) << told().toStdString();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("Сидорова"));

    ::kill(waiting_.exchange(0), SIGCONT);
    ASSERT_TRUE(held.release());
    forgetTold();
    typeAndLeave(box("Text3"), QStringLiteral("Мария"));
    EXPECT_EQ(told(), QString());
    EXPECT_EQ(serverVade("name").toString(), QStringLiteral("Мария"));
}

// The program's own bounds, but for the lock's, lifted so far that the statement's is met
// first: a wait no bound of a lock ends (the server's lock table full, say).
class CardBoxFormBound : public CardBoxWaits {
protected:
    CardBoxFormBound() { serverWaits = data::ServerWaits{.lockMs = 600'000}; }
};

// A save that waits for another workstation's row past the lock bound is given up at the
// bound of a statement a person waits for at a form (tens of seconds, not minutes), told as a
// server that does not answer, the box keeping the text typed.
TEST_P(CardBoxFormBound, ASaveWaitingPastTheLockBoundIsToldWithinTheFormsBound)
{
    RowHeldElsewhere held(scratch().settings());
    // Should the save wait on, the server ends the holder in under a minute, and the test fails
    // rather than waits.
    ASSERT_TRUE(held.hold(QStringLiteral("SET idle_in_transaction_session_timeout = 50000")));

    QElapsedTimer clock;
    clock.start();
    typeAndLeave(box("Text2"), QStringLiteral("Сидорова"));
    EXPECT_LT(clock.elapsed(), 40'000);
    EXPECT_TRUE(told().contains(serverDown)) << told().toStdString();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("Сидорова"));

    held.release();
    EXPECT_EQ(serverVade("family").toString(), QStringLiteral("Петрова"));
}

INSTANTIATE_TEST_SUITE_P(Databases, CardBoxFormBound, ::testing::Values(testing_support::ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

INSTANTIATE_TEST_SUITE_P(Databases, CardBoxStoppedWhileLocked,
                         ::testing::Values(testing_support::ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

INSTANTIATE_TEST_SUITE_P(Databases, CardBoxWaits, ::testing::Values(testing_support::ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace
