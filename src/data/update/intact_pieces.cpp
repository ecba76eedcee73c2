#include "data/update/intact_pieces.h"

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace data {

namespace {

const QString& purpose()
{
    static const QString p = QStringLiteral("проверка целостности базы данных");
    return p;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A statement that ended so because a writer needs the file, not because of the file.
bool forAWriter(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_INTERRUPT || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Statement prepare(sqlite3* db, const char* sql, int& rc)
{
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return Statement(s);
}

void bindText(sqlite3_stmt* s, int at, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(s, at, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* s, int at)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, at)), sqlite3_column_bytes(s, at));
}

// Whether the file's schema still holds the table; nothing when that cannot be read now.
std::optional<bool> tableStands(sqlite3* db, const QString& table)
{
    int rc = SQLITE_OK;
    Statement s = prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", rc);
    if (rc != SQLITE_OK)
        return std::nullopt;
    bindText(s.get(), 1, table);
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return std::nullopt;
}

}  // namespace

PieceOutcome intactCheckPieces(sqlite3* db, QStringList& pieces)
{
    const auto failed = [&](int rc) {
        if (forAWriter(rc))
            return PieceOutcome{PieceOutcome::Kind::SteppedAside, {}};
        return PieceOutcome{PieceOutcome::Kind::Damaged, Status::failure(purpose(), QString::fromUtf8(sqlite3_errmsg(db)))};
    };
    int rc = SQLITE_OK;
    Statement s = prepare(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", rc);
    if (rc != SQLITE_OK)
        return failed(rc);
    pieces = {QStringLiteral("sqlite_schema")};
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        pieces << columnText(s.get(), 0);
    if (rc != SQLITE_DONE)
        return failed(rc);
    return {};
}

PieceOutcome checkIntactPiece(sqlite3* db, const QString& table)
{
    const auto failed = [&](int rc) {
        if (forAWriter(rc))
            return PieceOutcome{PieceOutcome::Kind::SteppedAside, {}};
        const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
        // A table dropped since the pieces were listed (the program's own schema is made
        // before the check, but a restore may replace the file's tables).
        if ((rc & 0xff) == SQLITE_ERROR) {
            const std::optional<bool> stands = tableStands(db, table);
            if (!stands)
                return PieceOutcome{PieceOutcome::Kind::SteppedAside, {}};
            if (!*stands)
                return PieceOutcome{PieceOutcome::Kind::Gone, {}};
        }
        return PieceOutcome{PieceOutcome::Kind::Damaged, Status::failure(purpose(), reason)};
    };
    int rc = SQLITE_OK;
    // The table-valued form of the pragma takes the table's name as a bound value.
    Statement s = prepare(db, "SELECT * FROM pragma_quick_check(?1)", rc);
    if (rc != SQLITE_OK)
        return failed(rc);
    bindText(s.get(), 1, table);
    QStringList found;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        found << columnText(s.get(), 0);
    if (rc != SQLITE_DONE)
        return failed(rc);
    if (found.value(0) != u"ok")
        return PieceOutcome{PieceOutcome::Kind::Damaged, Status::failure(purpose(), found.join(QStringLiteral("; ")).left(400))};
    return {};
}

WriterProbe::WriterProbe(const QString& file)
{
    // Opening reads nothing and takes no lock; the library opens the file at once.
    if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return;
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &f) == SQLITE_OK && f && f->pMethods
        && f->pMethods->xCheckReservedLock)
        file_ = f;
}

WriterProbe::~WriterProbe()
{
    sqlite3_close(db_);
}

bool WriterProbe::writerHolds()
{
    if (!file_)
        return false;
    int held = 0;
    return file_->pMethods->xCheckReservedLock(file_, &held) == SQLITE_OK && held != 0;
}

}  // namespace data
