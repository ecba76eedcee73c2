#include "test_databases.h"

#include "data/statements.h"

#include <QDir>
#include <QUuid>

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

const char* kindName(ScratchDatabase::Kind kind)
{
    return kind == ScratchDatabase::Kind::Sqlite ? "SQLite" : "PostgreSQL";
}

void PrintTo(ScratchDatabase::Kind kind, std::ostream* out) { *out << kindName(kind); }

ScratchDatabase::ScratchDatabase(Kind kind) : kind_(kind)
{
    if (kind == Kind::Sqlite) {
        settings_.kind = data::ServerKind::Embedded;
        settings_.embeddedFile = QDir(dir_.path()).filePath(QStringLiteral("test.db"));
        db_ = std::make_unique<data::Database>(settings_);
        return;
    }
    auto server = postgresServer();
    if (!server)
        return;
    pgName_ = QStringLiteral("shtatoria_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    data::Database admin(*server);
    data::Connection c = admin.connect();
    if (!c.isOpen())
        return;
    if (!data::exec(c, QStringLiteral("scratch database"), QStringLiteral("CREATE DATABASE ") + pgName_).ok())
        return;
    settings_ = *server;
    settings_.database = pgName_;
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

}  // namespace testing_support

#include "data/schema_update.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace testing_support {

QString sqliteSchemaTemplate(QString& error)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString file = program.absoluteFilePath() + QStringLiteral(".schema.db");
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

void OnEachDatabase::SetUp()
{
    scratch_ = std::make_unique<ScratchDatabase>(GetParam());
    SHTATORIA_REQUIRE_DATABASE(*scratch_);
    if (schema_ == Schema::Copied && GetParam() == ScratchDatabase::Kind::Sqlite) {
        QString error;
        const QString schema = sqliteSchemaTemplate(error);
        ASSERT_FALSE(schema.isEmpty()) << error.toStdString();
        ASSERT_TRUE(QFile::copy(schema, scratch_->settings().embeddedFile)) << "the schema template is not copied";
        return;
    }
    auto created = data::obnovlenie(scratch_->db());
    ASSERT_TRUE(created.ok()) << created.status.message().toStdString();
}

std::string kindParamName(const ::testing::TestParamInfo<ScratchDatabase::Kind>& info)
{
    return kindName(info.param);
}

}  // namespace testing_support
