#include "data/connection/dialect.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/update/schema_update.h"
#include "data/update/starting_entries.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::OnEachDatabase;

// Builds the schema for each case: it is what these cases check.
class SchemaUpdate : public OnEachDatabase {
protected:
    SchemaUpdate() : OnEachDatabase(Schema::Built) {}
    data::Workspace ws;
};

TEST_P(SchemaUpdate, FreshDatabaseHoldsEveryTableAnOrganisationAndOpenSettings)
{
    data::Connection c = db().connect();
    const QStringList present = c.dialect().existingTables(c);
    for (const data::TableDef& t : data::allTables()) {
        ASSERT_TRUE(present.contains(QString::fromLatin1(t.name))) << t.name;
        const QStringList columns = c.dialect().existingColumns(c, QString::fromLatin1(t.name));
        EXPECT_EQ(columns.size(), static_cast<qsizetype>(t.columns.size())) << t.name;
    }
    ASSERT_TRUE(data::zapros0h(c, ws, u"nast").ok());
    EXPECT_EQ(ws.table(u"nast").viewCount(), 1);
    EXPECT_TRUE(ws.table(u"nast").logical(u"kl1")) << "password login is off on a new database";
    EXPECT_NE(ws.table(u"nast").integer(u"svtt98"), 0) << "grid headers of a new database must not be black";
    ASSERT_TRUE(data::zapros0h(c, ws, u"chtek").ok());
    ASSERT_EQ(ws.table(u"chtek").viewCount(), 1);
    EXPECT_EQ(ws.table(u"chtek").integer(u"nn"), 1);
    ASSERT_TRUE(data::zapros0h(c, ws, u"chbas").ok());
    ASSERT_EQ(ws.table(u"chbas").viewCount(), 1);
    EXPECT_EQ(ws.table(u"chbas").integer(u"nn"), 1);
}

TEST_P(SchemaUpdate, SecondRunChangesNothing)
{
    auto again = data::obnovlenie(db());
    ASSERT_TRUE(again.ok()) << again.status.message().toStdString();
    EXPECT_TRUE(again.value.isEmpty()) << again.value.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(data::zapros(db(), ws, u"chbas").ok());
    EXPECT_EQ(ws.table(u"chbas").viewCount(), 1);
}

// A new database starts with the usual entries of its directories, once; an existing
// database never gets them, and a directory somebody filled keeps only its own rows.
TEST_P(SchemaUpdate, ANewDatabaseStartsWithTheUsualDirectoryEntries)
{
    const auto names = [this](const char* table, const char* field) {
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, QString::fromLatin1(table)).ok()) << table;
        QStringList out;
        if (data::WorkTable* rows = own.find(QString::fromLatin1(table)))
            for (int recno = 1; recno <= rows->recordCount(); ++recno)
                out << rows->valueAt(recno, QString::fromLatin1(field)).toString();
        return out;
    };
    // An existing database (the scratch one has its organisation) is left as it is.
    auto existing = data::obnovlenie(db(), data::NewDatabaseEntries::Usual);
    ASSERT_TRUE(existing.ok());
    EXPECT_TRUE(existing.value.isEmpty()) << existing.value.join(u"; ").toStdString();
    EXPECT_TRUE(names("sprodd", "nam").isEmpty());

    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"spdoll"), {{u"nono"_qs, 900}, {u"nam"_qs, u"Инженер"_qs}}).ok());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        data::Connection c = db().connect();
        ASSERT_TRUE(data::addStartingEntries(c).ok());
        c.close();
        const QStringList kinship = names("sprodd", "nam");
        EXPECT_EQ(kinship.size(), 12);
        for (const char* degree : {"Муж", "Жена", "Сын", "Дочь", "Мать", "Отец"})
            EXPECT_TRUE(kinship.contains(QString::fromUtf8(degree))) << degree;
        EXPECT_EQ(names("vidot", "vidotp").value(0), u"Ежегодный основной оплачиваемый отпуск"_qs);
        EXPECT_EQ(names("vidot", "nn1"), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}));
        const QStringList unpaid = names("vidot", "neop");
        EXPECT_EQ(unpaid.count(u"1"_qs) + unpaid.count(u"true"_qs), 1) << "the leave without pay only";
        EXPECT_EQ(names("gra", "nam"), QStringList{u"Российская Федерация"_qs});
        EXPECT_EQ(names("spstpod", "nam").size(), 3);
        EXPECT_TRUE(names("spstpod", "rodit").contains(u"Отдела кадров"_qs));
        EXPECT_EQ(names("spdoll", "nam"), QStringList{u"Инженер"_qs});
        // Each row its own key.
        const QStringList keys = names("sprodd", "nono");
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }
}

// A directory an update adds to an older database starts with its usual entries, as a
// new database's do; the update a test runs adds none.
TEST_P(SchemaUpdate, ADirectoryAddedToAnOlderDatabaseStartsWithItsUsualEntries)
{
    const auto wordings = [this](const char* table) {
        data::Workspace own;
        EXPECT_TRUE(data::zapros(db(), own, QString::fromLatin1(table)).ok()) << table;
        QStringList out;
        if (data::WorkTable* rows = own.find(QString::fromLatin1(table)))
            for (int recno = 1; recno <= rows->recordCount(); ++recno)
                out << rows->valueAt(recno, u"nam").toString();
        return out;
    };
    const auto drop = [this](const char* table) {
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, u"drop"_qs, u"DROP TABLE \"%1\""_qs.arg(QString::fromLatin1(table))).ok());
    };
    drop("spprv");
    ASSERT_TRUE(data::obnovlenie(db()).ok());
    EXPECT_TRUE(wordings("spprv").isEmpty());

    drop("spprv");
    drop("spspokl1");
    const auto updated = data::obnovlenie(db(), data::NewDatabaseEntries::Usual);
    ASSERT_TRUE(updated.ok()) << updated.status.message().toStdString();
    EXPECT_TRUE(updated.value.contains(u"заполнен справочник spprv"_qs)) << updated.value.join(u"; ").toStdString();
    EXPECT_TRUE(wordings("spprv").contains(u"Временный перевод"_qs));
    EXPECT_EQ(wordings("spspokl1").size(), 5);
    EXPECT_TRUE(wordings("spspokl2").isEmpty()) << "a directory the database had keeps its rows, none here";
    EXPECT_TRUE(wordings("sprodd").isEmpty());
}

TEST_P(SchemaUpdate, OlderDatabaseGetsItsMissingColumnsWithDefaults)
{
    data::Connection c = db().connect();
    ASSERT_TRUE(data::exec(c, QStringLiteral("drop"), QStringLiteral("DROP TABLE \"semja\"")).ok());
    ASSERT_TRUE(data::exec(c, QStringLiteral("old"), QStringLiteral("CREATE TABLE \"semja\" (\"nn\" INTEGER, \"nono\" INTEGER)")).ok());
    ASSERT_TRUE(data::exec(c, QStringLiteral("old row"), QStringLiteral("INSERT INTO \"semja\" (\"nn\", \"nono\") VALUES (7, 1)")).ok());
    c.close();

    auto upgraded = data::obnovlenie(db());
    ASSERT_TRUE(upgraded.ok()) << upgraded.status.message().toStdString();
    EXPECT_EQ(upgraded.value.filter(QStringLiteral("добавлен столбец")).size(),
              static_cast<qsizetype>(data::findTable(u"semja")->columns.size() - 2));
    // The change stamp's triggers went with the old table and are made again.
    EXPECT_FALSE(upgraded.value.filter(QStringLiteral("создан триггер tabver_semja")).isEmpty())
        << upgraded.value.join(QStringLiteral("; ")).toStdString();

    ASSERT_TRUE(data::zapros(db(), ws, u"semja").ok());
    data::WorkTable& semja = ws.table(u"semja");
    ASSERT_EQ(semja.viewCount(), 1);
    EXPECT_EQ(semja.integer(u"nn"), 7);
    EXPECT_EQ(semja.text(u"fam"), QString());
    EXPECT_FALSE(semja.date(u"drosh").isValid());
    EXPECT_EQ(semja.integer(u"kl"), 0);
}

// An employee's row of many short texts, past the 2 kB above which PostgreSQL would move
// values of it out into another table, is kept whole, in an older database from its next
// start too.
TEST_P(SchemaUpdate, AnOlderDatabaseKeepsAnEmployeesRowWholeFromItsNextStart)
{
    data::Connection c = db().connect();
    const bool postgres = c.dialect().kind() == data::ServerKind::PostgreSql;
    if (postgres) {
        ASSERT_TRUE(data::exec(c, QStringLiteral("older"), QStringLiteral("ALTER TABLE \"vade\" RESET (toast_tuple_target)")).ok());
    }
    c.close();

    auto upgraded = data::obnovlenie(db());
    ASSERT_TRUE(upgraded.ok()) << upgraded.status.message().toStdString();
    EXPECT_EQ(upgraded.value.filter(QStringLiteral("хранятся целиком")).join(u'\n').toStdString(),
              postgres ? "строки таблицы vade хранятся целиком" : "");
    if (!postgres)
        return;

    // Forty texts of 30 different Cyrillic letters, 60 bytes each that no compression
    // shortens: a row of some 2.6 kB.
    const QString letters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");
    const data::TableDef& vade = *data::findTable(u"vade");
    data::FieldValues row{{QStringLiteral("nono"), 1}, {QStringLiteral("nfam"), 1}};
    for (const data::ColumnDef& column : vade.columns)
        if (row.size() < 42 && column.kind == data::ColumnKind::Text && data::textWidth(column) >= 30) {
            const qsizetype from = static_cast<qsizetype>(row.size()) % letters.size();
            row[data::fieldName(column)] = (letters.mid(from) + letters).left(30);
        }
    ASSERT_EQ(row.size(), 42u);
    ASSERT_TRUE(data::insertRow(db(), vade, row).ok());
    data::Connection reading = db().connect();
    const auto moved = data::select(reading, QStringLiteral("вынесенные значения"),
                                    QStringLiteral("SELECT pg_relation_size(reltoastrelid) FROM pg_class "
                                                   "WHERE relname = 'vade' AND relnamespace = current_schema()::regnamespace"));
    ASSERT_TRUE(moved.ok()) << moved.status.message().toStdString();
    EXPECT_EQ(moved.value->valueAt(1, 0).toLongLong(), 0) << "values of the row were moved out of it";
}

TEST_P(SchemaUpdate, OneRowTableThatLostItsRowGetsItBack)
{
    data::Connection c = db().connect();
    ASSERT_TRUE(data::exec(c, QStringLiteral("empty"), QStringLiteral("DELETE FROM \"nast\"")).ok());
    auto repaired = data::obnovlenie(db());
    ASSERT_TRUE(repaired.ok());
    ASSERT_TRUE(data::zapros(db(), ws, u"nast").ok());
    ASSERT_EQ(ws.table(u"nast").viewCount(), 1);
    EXPECT_FALSE(ws.table(u"nast").logical(u"kl1")) << "an existing database keeps password login on";
}

// A first start cut short leaves the tables without an organisation and without users, and
// password login on: nobody could get in. Such a database is made what a new one is; one
// that is in use (it has an organisation or users) is left as it is.
TEST_P(SchemaUpdate, DatabaseWithoutOrganisationAndUsersIsMadeNewAgain)
{
    const struct {
        const char* name;
        std::vector<const char*> statements;
        bool completed;
        bool loginOff;
        int organisations;         // chbas
        int defaultOrganisations;  // chtek
    } cases[] = {
        {"no organisation, no users, login on",
         {"DELETE FROM \"chbas\"", "DELETE FROM \"chtek\"", "UPDATE \"nast\" SET \"kl1\" = 0"}, true, true, 1, 1},
        {"cut short before the settings row and the colours",
         {"DELETE FROM \"chbas\"", "DELETE FROM \"chtek\"", "DELETE FROM \"nast\""}, true, true, 1, 1},
        {"the default organisation made, the organisation not",
         {"DELETE FROM \"chbas\"", "UPDATE \"nast\" SET \"kl1\" = 0"}, true, true, 1, 1},
        {"a user but no organisation",
         {"DELETE FROM \"chbas\"", "UPDATE \"nast\" SET \"kl1\" = 0",
          "INSERT INTO \"login\" (\"n0\", \"userid\", \"level\") VALUES (1, 'ADMIN', '1')"},
         false, false, 0, 1},
        {"a new database", {}, false, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database again, then what the case does to it.
        {
            data::Connection conn = db().connect();
            for (const char* table : {"chbas", "chtek", "login", "nast"})
                ASSERT_TRUE(data::exec(conn, QStringLiteral("reset"),
                                       QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table)), {},
                                       data::ZeroRows::Allowed)
                                .ok());
        }
        ASSERT_TRUE(data::obnovlenie(db()).ok());
        ASSERT_TRUE(data::completeUnfinishedDatabase(db()).value);
        {
            data::Connection conn = db().connect();
            for (const char* sql : c.statements)
                ASSERT_TRUE(data::exec(conn, QStringLiteral("case"), QString::fromUtf8(sql), {}, data::ZeroRows::Allowed).ok())
                    << sql;
        }

        ASSERT_TRUE(data::obnovlenie(db()).ok());
        const auto completed = data::completeUnfinishedDatabase(db());
        ASSERT_TRUE(completed.ok()) << completed.status.message().toStdString();
        EXPECT_EQ(completed.value, c.completed);
        ASSERT_TRUE(data::zapros(db(), ws, u"nast").ok());
        ASSERT_EQ(ws.table(u"nast").viewCount(), 1);
        EXPECT_EQ(ws.table(u"nast").logical(u"kl1"), c.loginOff);
        if (c.completed) {
            EXPECT_NE(ws.table(u"nast").integer(u"svtt98"), 0) << "grid headers must not be black";
        }
        ASSERT_TRUE(data::zapros(db(), ws, u"chbas").ok());
        EXPECT_EQ(ws.table(u"chbas").viewCount(), c.organisations);
        ASSERT_TRUE(data::zapros(db(), ws, u"chtek").ok());
        EXPECT_EQ(ws.table(u"chtek").viewCount(), c.defaultOrganisations);
        // Done once: the next start finds the organisation and leaves the database alone.
        EXPECT_FALSE(data::completeUnfinishedDatabase(db()).value);
    }
}

SHTATORIA_ON_EACH_DATABASE(SchemaUpdate);

// Where two scripts part: the number of the first line that differs and a few lines of
// each from there, so that a stale script's failure stays short (the whole scripts run to
// hundreds of kilobytes).
std::string firstDifference(const QString& committed, const QString& declared)
{
    const QStringList a = committed.split(u'\n'), b = declared.split(u'\n');
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    constexpr qsizetype shown = 6;
    std::string out = "the first difference is at line " + std::to_string(line + 1) + ".\n";
    for (const auto& [name, lines] : {std::pair{"committed", &a}, std::pair{"declared", &b}}) {
        out += std::string(name) + ":\n";
        for (qsizetype i = line; i < std::min(line + shown, lines->size()); ++i)
            out += "  " + (*lines)[i].left(200).toStdString() + "\n";
        if (line >= lines->size())
            out += "  (ends here)\n";
    }
    return out;
}

// The scripts under schema/ are what a database administrator runs: they must be the
// declared schema, not an older one.
TEST(SchemaScripts, CommittedScriptsMatchTheDeclaration)
{
    for (auto [kind, file] : {std::pair{data::ServerKind::PostgreSql, "postgresql.sql"},
                              std::pair{data::ServerKind::MsSql, "mssql.sql"},
                              std::pair{data::ServerKind::Embedded, "sqlite.sql"}}) {
        QFile f(QStringLiteral(SHTATORIA_SOURCE_DIR "/schema/") + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const QString committed = QString::fromUtf8(f.readAll());
        const QString declared = data::schemaScript(*data::makeDialect(kind));
        if (committed != declared)
            ADD_FAILURE() << file << " is stale: rebuild and run shtatoria-schema to write it again.\n"
                          << firstDifference(committed, declared);
    }
}

// What the versions already in offices declared: an archive one of them made lacks only
// what came after, so every table or column declared since is marked addedLater(…) and
// nothing they had is. A new column declared without the mark would make every older
// archive refused; a mark on an old one would let a stand-in lacking it through.
TEST(SchemaScripts, EveryTableAndColumnEarlierVersionsLackedIsMarkedAddedLater)
{
    QFile f(QStringLiteral(SHTATORIA_SOURCE_DIR "/tests/data/earlier_versions.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QSet<QString> earlier;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype colon = line.indexOf(u':');
        ASSERT_GT(colon, 0) << line.toStdString();
        const QString table = line.left(colon);
        earlier.insert(table);
        for (const QString& column : line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts))
            earlier.insert(table + u'.' + column);
    }
    QSet<QString> declared;
    for (const data::TableDef& t : data::allTables()) {
        const QString table = QString::fromLatin1(t.name);
        declared.insert(table);
        EXPECT_NE(t.addedLater, earlier.contains(table))
            << table.toStdString()
            << (t.addedLater ? " is marked addedLater, but earlier versions had it"
                             : " is not among what earlier versions had: declare it addedLater(…)");
        for (const data::ColumnDef& c : t.columns) {
            const QString column = table + u'.' + QString::fromLatin1(c.name);
            declared.insert(column);
            // A table added later brings its columns with it.
            const bool later = t.addedLater || c.addedLater;
            EXPECT_NE(later, earlier.contains(column))
                << column.toStdString()
                << (later ? " is marked addedLater, but earlier versions had it"
                          : " is not among what earlier versions had: declare it addedLater(…)");
        }
    }
    for (const QString& name : earlier)
        EXPECT_TRUE(declared.contains(name)) << name.toStdString() << " is listed but no longer declared";
}

}  // namespace
