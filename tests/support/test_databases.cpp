#include "test_databases.h"

#include "data/rows/statements.h"
#include "data/update/schema_update.h"
#include "data/work/work_table.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace testing_support {

std::optional<data::ConnectionSettings> postgresServer()
{
    const QString server = qEnvironmentVariable("SHTATORIA_PG_SERVER");
    if (server.isEmpty())
        return std::nullopt;
    data::ConnectionSettings s;
    s.kind = data::ServerKind::PostgreSql;
    s.server = server;
    s.login = qEnvironmentVariable("SHTATORIA_PG_USER", QStringLiteral("postgres"));
    s.password = qEnvironmentVariable("SHTATORIA_PG_PASSWORD");
    s.odbcDriver = qEnvironmentVariable("SHTATORIA_PG_DRIVER", QStringLiteral("PostgreSQL Unicode"));
    s.database = QStringLiteral("postgres");
    s.trusted = QStringLiteral("No");
    return s;
}

QStringList workerArguments(const data::ConnectionSettings& settings)
{
    if (settings.kind == data::ServerKind::Embedded)
        return {QStringLiteral("sqlite"), settings.embeddedFile};
    return {QStringLiteral("postgres"), settings.database};
}

std::optional<data::ConnectionSettings> workerDatabase(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    if (arguments[0] == QLatin1String("sqlite")) {
        data::ConnectionSettings s;
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = arguments[1];
        return s;
    }
    auto server = postgresServer();
    if (server)
        server->database = arguments[1];
    return server;
}

namespace {

const QString kTemplatePurpose = QStringLiteral("schema template");

// The test program the templates are made for, and a name for the build of it: a
// template is made again whenever the program was built again.
QFileInfo testProgram() { return QFileInfo(QCoreApplication::applicationFilePath()); }
QByteArray digest(const QByteArray& text) { return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(10); }

// An SQLite file beside the test program, or in the temporary folder where the program's
// own cannot be written.
QString sqliteTemplate(QString& error)
{
    const QFileInfo program = testProgram();
    const QString name = program.fileName() + QStringLiteral(".schema.db");
    const QString file = QFileInfo(program.absolutePath()).isWritable()
                             ? program.absoluteDir().filePath(name)
                             : QDir::temp().filePath(QString::fromLatin1(digest(program.absoluteFilePath().toUtf8()))
                                                     + QLatin1Char('-') + name);
    const QFileInfo made(file);
    if (made.exists() && made.lastModified() >= program.lastModified())
        return file;
    // Built under a name of its own and renamed into place: cases started at once never
    // copy a half-built file, and the last of two builders simply replaces the other's.
    const QString part = file + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".part");
    {
        data::ConnectionSettings s;
        s.kind = data::ServerKind::Embedded;
        s.embeddedFile = part;
        data::Database db(s);
        const auto created = data::obnovlenie(db);
        if (!created.ok()) {
            error = created.status.message();
            QFile::remove(part);
            return {};
        }
    }
    std::error_code failed;
    std::filesystem::rename(part.toStdString(), file.toStdString(), failed);
    if (failed) {
        error = QStringLiteral("the schema template is not stored: ") + QString::fromStdString(failed.message());
        QFile::remove(part);
        return {};
    }
    return file;
}

// A database of the server named for the test program and its build; the templates of the
// program's older builds are dropped when a new one is made.
QString postgresTemplate(const data::ConnectionSettings& server, QString& error)
{
    const QFileInfo program = testProgram();
    const QString prefix = QStringLiteral("shtatoria_s_") + QString::fromLatin1(digest(program.absoluteFilePath().toUtf8()))
                           + QLatin1Char('_');
    const QString name =
        prefix
        + QString::fromLatin1(digest(QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '/'
                                     + QByteArray::number(program.size())));
    data::Database admin(server);
    data::Connection c = admin.connect();
    if (!c.isOpen()) {
        error = c.error();
        return {};
    }
    auto present = data::select(c, kTemplatePurpose, QStringLiteral("SELECT datname FROM pg_database"));
    if (!present.ok()) {
        error = present.status.message();
        return {};
    }
    QStringList older;
    data::WorkTable& rows = *present.value;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString database = rows.valueAt(rows.recno(), 0).toString();
        if (database == name)
            return name;
        // Only whole templates: a part another program is building ends in "_p…".
        if (database.startsWith(prefix) && database.size() == name.size())
            older << database;
    }
    // Built under a name of its own and renamed into place, as on SQLite.
    const QString part = name + QStringLiteral("_p") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    const auto drop = [&c](const QString& database, bool force) {
        return data::exec(c, kTemplatePurpose,
                          QStringLiteral("DROP DATABASE IF EXISTS ") + database + (force ? QStringLiteral(" WITH (FORCE)") : QString()),
                          {}, data::ZeroRows::Allowed);
    };
    if (data::Status s = data::exec(c, kTemplatePurpose, QStringLiteral("CREATE DATABASE ") + part); !s) {
        error = s.message();
        return {};
    }
    {
        data::ConnectionSettings s = server;
        s.database = part;
        data::Database db(s);
        const auto created = data::obnovlenie(db);
        if (!created.ok()) {
            error = created.status.message();
            (void)drop(part, true);
            return {};
        }
    }
    if (!data::exec(c, kTemplatePurpose, QStringLiteral("ALTER DATABASE ") + part + QStringLiteral(" RENAME TO ") + name).ok()) {
        // Another case of the program was quicker: its template serves.
        (void)drop(part, true);
        auto again = data::select(c, kTemplatePurpose, QStringLiteral("SELECT datname FROM pg_database WHERE datname = ?"), {name});
        if (!again.ok() || again.value->viewCount() == 0) {
            error = QStringLiteral("the schema template ") + name + QStringLiteral(" is not stored");
            return {};
        }
        return name;
    }
    // An older build's template that a case still copies from stays until the next one.
    for (const QString& database : older)
        (void)drop(database, false);
    return name;
}

}  // namespace

const char* kindName(ScratchDatabase::Kind kind)
{
    return kind == ScratchDatabase::Kind::Sqlite ? "SQLite" : "PostgreSQL";
}

void PrintTo(ScratchDatabase::Kind kind, std::ostream* out) { *out << kindName(kind); }

ScratchDatabase::ScratchDatabase(Kind kind, Contents contents, const data::ServerWaits& waits) : kind_(kind)
{
    settings_.waits = waits;
    if (kind == Kind::Sqlite) {
        settings_.kind = data::ServerKind::Embedded;
        settings_.embeddedFile = QDir(dir_.path()).filePath(QStringLiteral("test.db"));
        // Without the copy the database is there all the same, empty, beside the error.
        if (contents == Contents::Schema) {
            const QString schema = sqliteTemplate(error_);
            if (!schema.isEmpty() && !QFile::copy(schema, settings_.embeddedFile))
                error_ = QStringLiteral("the schema template is not copied");
        }
        db_ = std::make_unique<data::Database>(settings_);
        return;
    }
    auto server = postgresServer();
    if (!server)
        return;
    QString from;
    if (contents == Contents::Schema) {
        from = postgresTemplate(*server, error_);
        if (from.isEmpty())
            return;
    }
    pgName_ = QStringLiteral("shtatoria_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    data::Database admin(*server);
    data::Connection c = admin.connect();
    if (!c.isOpen())
        return;
    const data::Status created =
        data::exec(c, QStringLiteral("scratch database"),
                   QStringLiteral("CREATE DATABASE ") + pgName_ + (from.isEmpty() ? QString() : QStringLiteral(" TEMPLATE ") + from));
    if (!created) {
        error_ = created.message();
        return;
    }
    settings_ = *server;
    settings_.database = pgName_;
    settings_.waits = waits;
    db_ = std::make_unique<data::Database>(settings_);
}

ScratchDatabase::~ScratchDatabase()
{
    db_.reset();
    if (pgName_.isEmpty())
        return;
    auto server = postgresServer();
    data::Database admin(*server);
    data::Connection c = admin.connect();
    (void)data::exec(c, QStringLiteral("drop scratch database"),
                     QStringLiteral("DROP DATABASE IF EXISTS ") + pgName_ + QStringLiteral(" WITH (FORCE)"));
}


void OnEachDatabase::SetUp()
{
    scratch_ = std::make_unique<ScratchDatabase>(
        GetParam(), schema_ == Schema::Copied ? ScratchDatabase::Contents::Schema : ScratchDatabase::Contents::Empty,
        serverWaits);
    ASSERT_TRUE(scratch_->error().isEmpty()) << scratch_->error().toStdString();
    SHTATORIA_REQUIRE_DATABASE(*scratch_);
    if (schema_ == Schema::Copied)
        return;
    auto created = data::obnovlenie(scratch_->db());
    ASSERT_TRUE(created.ok()) << created.status.message().toStdString();
}

std::string kindParamName(const ::testing::TestParamInfo<ScratchDatabase::Kind>& info)
{
    return kindName(info.param);
}

}  // namespace testing_support
