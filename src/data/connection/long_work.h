#pragma once

#include "data/connection/connection.h"

#include <sql.h>

namespace data {

// The bounds of the long work (a restore, an import, the schema update, a backup, the
// reading of every employee, the start-up check) on the connection it runs on, for as long as
// one lives; the bounds a person waits for at a form again after. Every connection starts
// with the form's bounds (ServerWaits), so a statement of the long work that is not under
// one is given up at those: the guard is taken right after the connection is made, before
// the work's first statement and outside its transaction.
//
// On PostgreSQL the session's statement_timeout is raised and set back; on SQL Server the
// connection's query and connection timeouts (boundSqlServerRequests); on both, the answer
// watch's bound of the connection (answer_watch.h). The embedded database has no such bounds.
class LongWork {
public:
    explicit LongWork(Connection& connection);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

private:
    Connection& connection_;
    bool raised_ = false;
};

// The bounds of the requests of the SQL Server connection `dbc`: the query timeout each
// statement made on it starts with (the server's statement bound has no session setting
// there), and the connection timeout, the driver's own bound of any request; false when the
// driver refused either.
bool boundSqlServerRequests(SQLHDBC dbc, int statementMs, int answerMs);

}  // namespace data
