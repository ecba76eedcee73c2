// The bounds of a connection's statements: a person's at a form by default, the long work's
// while a LongWork lives on the connection, the form's again after, on the physical
// connection kept for the next operation too.

#include "data/connection/long_work.h"
#include "data/rows/statements.h"

#include "test_databases.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using testing_support::ScratchDatabase;

const QString serverDown = QStringLiteral(
    "Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он запущен. Ничего не "
    "сохранено; повторите действие, когда сервер ответит.");

// A form's bounds of a second or so, the long work's of a minute. A statement of 2.5 s, which
// sends no byte while it sleeps, outlasts both the form's statement bound (the server's) and
// its answer bound (the watch's).
constexpr data::ServerWaits shortForm{.connectSeconds = 5,
                                      .lockMs = 1000,
                                      .statementMs = 1000,
                                      .answerMs = 1500,
                                      .longStatementMs = 60'000,
                                      .longAnswerMs = 60'000};
const QString sleeping = QStringLiteral("SELECT pg_sleep(2.5)");

class LongWorkBounds : public testing_support::OnEachDatabase {
protected:
    LongWorkBounds() { serverWaits = shortForm; }
};

struct Step {
    const char* what;
    bool underLongWork;
    bool ends;
};

// One connection through the steps in turn, then the physical connection it leaves kept for
// the next operation: each statement of the form is given up at the form's bound and told as
// a server that does not answer; the one under LongWork runs to its end.
TEST_P(LongWorkBounds, OnlyTheLongWorkOutlastsTheFormsBound)
{
    const Step steps[] = {
        {"a form's statement", false, false},
        {"the long work's", true, true},
        {"a form's after the long work", false, false},
    };
    for (int operation = 0; operation < 2; ++operation) {
        data::Connection c = db().connect();
        ASSERT_TRUE(c.isOpen()) << c.error().toStdString();
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.what) + (operation ? " on the kept connection" : ""));
            QElapsedTimer clock;
            clock.start();
            data::Status s;
            if (step.underLongWork) {
                const data::LongWork work(c);
                s = data::exec(c, QStringLiteral("ожидание"), sleeping);
            } else {
                s = data::exec(c, QStringLiteral("ожидание"), sleeping);
            }
            EXPECT_EQ(s.ok(), step.ends) << s.loggedText().toStdString();
            if (step.ends)
                continue;
            EXPECT_LT(clock.elapsed(), shortForm.answerMs + 700);
            EXPECT_EQ(s.cause(), serverDown) << s.loggedText().toStdString();
            if (!c.isOpen() || !data::exec(c, QStringLiteral("проверка"), QStringLiteral("SELECT 1")).ok())
                c = db().connect();  // the watch's bound ends the connection, the server's only the statement
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, LongWorkBounds, ::testing::Values(ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace
