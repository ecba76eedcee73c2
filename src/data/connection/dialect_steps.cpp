/*
 * Builds and runs the SQL steps the dialects have in common. The functions keep no state of their
 * own: each works on the Connection it is given, holds a CallUnderWay from calling() while its
 * query runs, and reports failure through a Status that carries the caller's purpose. Prepared
 * statements pass out of the connection and back into it, and a finished backup goes from its part
 * file to its final name.
 */
#include "data/connection/dialect_steps.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/tables/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <system_error>

namespace data::dialect_steps {

namespace {

std::filesystem::path nativePath(const QString& file)
{
#ifdef Q_OS_WIN
    // A narrow string would be read in the system's code page here, losing names outside it, so
    // the path is built from wide characters.
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

}  // namespace

// The connection is returned configured but not opened.
QSqlDatabase odbcDatabase(const ConnectionSettings& settings, const QString& qtName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), qtName);
    db.setDatabaseName(kostra(settings));
    const ServerWaits& w = settings.waits;
    // Milliseconds are rounded up to whole seconds: 1500 becomes 2, and 1 becomes 1 rather than 0,
    // which ODBC takes as no limit.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                             .arg(w.connectSeconds)
                             .arg((w.answerMs + 999) / 1000));
    return db;
}

QStringList namesOf(Connection& c, const QString& sql)
{
    const CallUnderWay call = c.calling();
    QSqlQuery q(c.sql());
    QStringList out;
    // A failed query gives the same empty list as one without rows.
    if (q.exec(sql))
        while (q.next())
            out << q.value(0).toString().toLower();
    return out;
}

QString updateFromJson(const QString& table, const QString& key, const QStringList& columns, const QString& rowsSql,
                       const QString& elementSql, const QString& keyElementSql)
{
    QStringList sets;
    QStringList fields{keyElementSql + QStringLiteral(" AS k")};
    for (int i = 0; i < columns.size(); ++i) {
        sets << Dialect::quote(columns[i]) + QStringLiteral(" = v.c%1").arg(i);
        // Element 0 is left for the key, so column 0 reads element 1 as c0 and column 1 reads
        // element 2 as c1.
        fields << elementSql.arg(i + 1) + QStringLiteral(" AS c%1").arg(i);
    }
    // One arg() call fills all the places in a single pass, so a percent mark inside a name or
    // expression is not taken for a place. At least one column is needed, or SET would be empty.
    return QStringLiteral("UPDATE %1 SET %2 FROM (SELECT %3 FROM %4) AS v WHERE %1.%5 = v.k")
        .arg(Dialect::quote(table), sets.join(QStringLiteral(", ")), fields.join(QStringLiteral(", ")), rowsSql,
             Dialect::quote(key));
}

Status execText(Connection& c, const QString& purpose, const QString& sql)
{
    // Declared before the query, so it is destroyed after it and covers the statement's release
    // too.
    const CallUnderWay call = c.calling();
    QSqlQuery q(c.sql());
    if (!q.exec(sql))
        return Status::failure(purpose, q);
    return {};
}

QString backupPurpose() { return QStringLiteral("архивирование базы"); }

QString damagedDatabaseText(const QString& found)
{
    return QStringLiteral("База данных повреждена: часть её записей не читается, и архив, сделанный из неё, нельзя было бы "
                          "загрузить. Загрузите последний исправный архив командой «Загрузка из архива / предыдущих "
                          "версий» или обратитесь к администратору.\nПроверка базы: ")
           + found.trimmed();
}

Status execBound(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params)
{
    if (!c.isOpen())
        return Status::failure(purpose, c.error().isEmpty() ? QStringLiteral("нет соединения с базой данных") : c.error());
    const CallUnderWay call = c.calling();
    QSqlQuery q(c.sql());
    if (!q.prepare(sql))
        return Status::failure(purpose, q);
    for (const QVariant& p : params)
        q.addBindValue(p);
    if (!q.exec())
        return Status::failure(purpose, q);
    while (q.nextResult()) {
    }
    // nextResult() returns false both at the end and on an error; only lastError() tells them
    // apart.
    if (q.lastError().isValid())
        return Status::failure(purpose, q);
    return {};
}

Status execKept(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params)
{
    if (!c.isOpen())
        return Status::failure(purpose, c.error().isEmpty() ? QStringLiteral("нет соединения с базой данных") : c.error());
    const CallUnderWay call = c.calling();
    // The statement leaves the store while in use. Every failure below returns without putting it
    // back, so the next run prepares it afresh.
    std::optional<QSqlQuery> kept = c.takePrepared(sql);
    QSqlQuery q = kept ? *std::move(kept) : QSqlQuery(c.sql());
    // Moving the query out leaves the optional engaged, so `kept` still tells a reused statement
    // from a new one.
    if (!kept && !q.prepare(sql))
        return Status::failure(purpose, q);
    // Binding by position overwrites the values of the previous run.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (!q.exec())
        return Status::failure(purpose, q);
    while (q.nextResult()) {
    }
    if (q.lastError().isValid())
        return Status::failure(purpose, q);
    // Ends the result set but keeps the preparation, so the stored statement holds no open cursor
    // between runs.
    q.finish();
    c.keepPrepared(sql, std::move(q));
    return {};
}

Status moveIntoPlace(const QString& part, const QString& file)
{
    // With an error code given, rename reports failure here instead of throwing.
    std::error_code error;
    // Replaces an existing backup of the same name in one step.
    std::filesystem::rename(nativePath(part), nativePath(file), error);
    if (error) {
        QFile::remove(part);
        return Status::failure(backupPurpose(), QStringLiteral("файл архива не записан: ") + file + QStringLiteral(" (")
                                                    + QString::fromLocal8Bit(error.message().c_str()) + QLatin1Char(')'));
    }
    const QFileInfo written(file);
    if (!written.exists() || written.size() == 0)
        return Status::failure(backupPurpose(), QStringLiteral("файл архива не создан: ") + file);
    return {};
}

QString sizedText(const char* type, const ColumnDef& c)
{
    return QString::fromLatin1(type) + QLatin1Char('(') + QString::number(textWidth(c)) + QLatin1Char(')');
}

QString numericType(const ColumnDef& c)
{
    // Precision 12 and scale 2 give NUMERIC(12,2).
    return QStringLiteral("NUMERIC(%1,%2)").arg(numberPrecision(c)).arg(c.scale);
}

}  // namespace data::dialect_steps
