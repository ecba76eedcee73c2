#include "data/connection/long_work.h"

#include "data/connection/answer_watch.h"
#include "data/connection/connection_handles.h"
#include "data/connection/dialect.h"
#include "data/connection/dialect_steps.h"

#include <sqlext.h>

namespace data {

namespace {

// The connection's statements bounded by `statementMs` on the server, `answerMs` for an
// answer; false when the server's bound could not be set.
bool boundStatements(Connection& c, int statementMs, int answerMs)
{
    setAnswerBound(c.sql().connectionName(), answerMs);
    switch (c.dialect().kind()) {
    case ServerKind::PostgreSql:
        return dialect_steps::execText(c, QStringLiteral("установка предела ожидания"),
                                       QStringLiteral("SET statement_timeout = %1").arg(statementMs))
            .ok();
    case ServerKind::MsSql:
        return boundSqlServerRequests(odbcHandle(c), statementMs, answerMs);
    case ServerKind::Embedded:
        break;
    }
    return true;
}

}  // namespace

bool boundSqlServerRequests(SQLHDBC dbc, int statementMs, int answerMs)
{
    if (!dbc)
        return false;
    const auto seconds = [](int ms) { return reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>((ms + 999) / 1000)); };
    return SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_QUERY_TIMEOUT, seconds(statementMs), 0))
           && SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_CONNECTION_TIMEOUT, seconds(answerMs), 0));
}

LongWork::LongWork(Connection& connection) : connection_(connection)
{
    if (!connection_.isOpen() || connection_.dialect().kind() == ServerKind::Embedded)
        return;
    raised_ = true;
    const ServerWaits& w = connection_.waits();
    boundStatements(connection_, w.longStatementMs, w.longAnswerMs);
}

LongWork::~LongWork()
{
    if (!raised_ || !connection_.isOpen())
        return;
    const ServerWaits& w = connection_.waits();
    // A connection left with the long bounds is not kept for the statements of a form.
    if (!boundStatements(connection_, w.statementMs, w.answerMs))
        connection_.closeAfterUse();
}

}  // namespace data
