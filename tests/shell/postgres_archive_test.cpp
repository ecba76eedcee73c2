// The restore of PostgreSQL archives as pg_dump writes them and as they may be rewritten:
// every value comes back as the archive holds it, and every archive that would lose or
// change rows is refused at the check, before the user is asked, with the live database
// left as it was.

#include "custom_archive.h"
#include "data/archive/copy_text.h"
#include "data/archive/restore_steps.h"
#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/update/schema_update.h"
#include "restore_fixtures.h"
#include "shell/database_restore.h"
#include "shell_database_test.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

class PostgresArchive : public testing_support::ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
    }

    QString archiveOfLive(const char* name)
    {
        const QString file = QDir(folder.path()).filePath(QString::fromLatin1(name));
        data::Connection c = db().connect();
        const data::Status s = db().dialect().backup(c, db().settings(), file);
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return file;
    }

    // The database as it stands, dumped by pg_dump itself (no check of the program's).
    QString rawDump(const char* name)
    {
        const QString file = QDir(folder.path()).filePath(QString::fromLatin1(name));
        restore_fixtures::rawDump(db(), file);
        return file;
    }

    // One value read back as the server writes it as text; none for NULL.
    std::optional<QByteArray> stored(const QString& table, const QString& key, qint64 keyValue, const QString& column)
    {
        data::Connection c = db().connect();
        QSqlQuery q(c.sql());
        EXPECT_TRUE(q.prepare(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM %2 WHERE %3 = ?").arg(column, table, key)));
        q.addBindValue(keyValue);
        EXPECT_TRUE(q.exec() && q.next()) << table.toStdString() << ' ' << q.lastError().text().toStdString();
        if (q.value(0).isNull())
            return std::nullopt;
        return q.value(0).toString().toUtf8();
    }

    qint64 count(const QString& table)
    {
        data::Connection c = db().connect();
        QSqlQuery q(c.sql());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next()) << q.lastError().text().toStdString();
        return q.value(0).toLongLong();
    }

    QStringList asideFiles() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("before_restore_*")}, QDir::Files);
    }

    // The archive `file` with the data entry of `table` rewritten by `change` (given the COPY
    // statement, it returns what pg_restore is to write in its place before the rows).
    QString rewrittenData(const QString& file, const char* name, const QByteArray& table,
                          const std::function<QByteArray(const QByteArray&)>& change)
    {
        QFile genuine(file);
        EXPECT_TRUE(genuine.open(QIODevice::ReadOnly));
        const QByteArray bytes = testing_support::CustomArchive(genuine.readAll())
                                     .rewritten([&](const QByteArray& kind, const QByteArray& tag, const char* field,
                                                    const QByteArray& text) -> std::optional<QByteArray> {
                                         if (kind != "TABLE DATA" || tag != table || qstrcmp(field, "copyStmt") != 0)
                                             return std::nullopt;
                                         return change(text);
                                     });
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

// A row line of `copy`'s table in COPY's text form: the given fields, NULL in the others.
QByteArray rowLine(const QByteArray& copy, const std::map<QString, QByteArray>& fields)
{
    const std::optional<data::CopyHeader> header = data::parseCopyHeader(QString::fromUtf8(copy.trimmed()));
    EXPECT_TRUE(header) << copy.toStdString();
    QByteArrayList line;
    for (const QString& column : header ? header->columns : QStringList()) {
        const auto it = fields.find(column);
        line << (it == fields.end() ? QByteArray("\\N") : it->second);
    }
    return line.join('\t');
}

// The values the program's row writer used to change (trimmed, dates parsed again, NULL made
// empty) and those that are easily lost (long, multi-line, binary) come back as they were.
TEST_P(PostgresArchive, AGenuineArchiveGivesBackEveryValueAsItWas)
{
    const QString longText(254, QChar(u'Ж'));
    struct Case {
        const char* table;
        const char* key;
        qint64 keyValue;
        const char* column;
        std::optional<QByteArray> value;  // as the server writes it as text
    };
    const Case cases[] = {
        {"vade", "nfam", 1, "name", std::nullopt},
        {"vade", "nfam", 1, "family", QByteArray(" пробелы по краям ")},
        {"vade", "nfam", 1, "datt0", QByteArray("31.02.2020")},
        {"vade", "nfam", 1, "dattru0", QByteArray("2020-01-01")},
        {"vade", "nfam", 1, "datizm0", QByteArray("30.12.2026 13:00:0")},
        {"vade", "nfam", 1, "usltrud", QByteArray("первая строка\r\nвторая\tс табуляцией и \\ чертой\n")},
        {"vade", "nfam", 1, "kl", QByteArray("-12345.67")},
        {"vade", "nfam", 1, "tn", QByteArray("")},
        {"vade", "nfam", 2, "family", longText.toUtf8()},
        {"vade", "nfam", 2, "kl", std::nullopt},
        {"vade", "nfam", 2, "his", QByteArray("1")},
        {"filesotr", "nom", 1, "foto0", QByteArray("\\x00ff5c0a0d09")},
        {"filesotr", "nom", 1, "pdf10", std::nullopt},
        {"filesotr", "nom", 2, "pdf10", QByteArray("\\x")},
    };
    run(QStringLiteral("INSERT INTO vade (nono, nfam, nfil) VALUES (1, 1, '1'), (2, 2, '1')"));
    run(QStringLiteral("INSERT INTO filesotr (nom) VALUES (1), (2)"));
    for (const Case& c : cases) {
        const data::ColumnDef* column = data::declaredTable(QString::fromLatin1(c.table)).column(QString::fromLatin1(c.column));
        ASSERT_NE(column, nullptr) << c.column;
        run(QStringLiteral("UPDATE %1 SET %2 = CAST(? AS %3) WHERE %4 = ?")
                .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column), db().dialect().columnType(*column),
                     QString::fromLatin1(c.key)),
            {c.value ? QVariant(QString::fromUtf8(*c.value)) : QVariant(QMetaType::fromType<QString>()), c.keyValue});
    }
    for (const Case& c : cases)
        ASSERT_EQ(stored(QString::fromLatin1(c.table), QString::fromLatin1(c.key), c.keyValue, QString::fromLatin1(c.column)),
                  c.value)
            << "set-up of " << c.table << '.' << c.column;
    const QString archive = archiveOfLive("values.bak");
    run(QStringLiteral("DELETE FROM vade"));
    run(QStringLiteral("DELETE FROM filesotr"));

    t->prompter.answerText(archive);
    t->prompter.answer(true);
    shell::restoreFromArchive(t->ctx);
    ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("vade")), 2);
    for (const Case& c : cases)
        EXPECT_EQ(stored(QString::fromLatin1(c.table), QString::fromLatin1(c.key), c.keyValue, QString::fromLatin1(c.column)),
                  c.value)
            << c.table << '.' << c.column << " of " << c.keyValue;
}

// An archive of an earlier version, before a column was declared: its rows come back whole
// and the column holds its declared default, as the schema update gives it to an older
// live database.
TEST_P(PostgresArchive, AnOlderArchiveLackingADeclaredColumnGivesItItsDefault)
{
    run(QStringLiteral("INSERT INTO sobit (nono, nn, sobyt, kl) VALUES (1, 1, 'юбилей', 5), (2, 1, 'отпуск', 7)"));
    run(QStringLiteral("ALTER TABLE sobit DROP COLUMN sobyt"));
    const QString older = rawDump("older.bak");
    ASSERT_TRUE(data::obnovlenie(db()).ok());
    run(QStringLiteral("DELETE FROM sobit"));

    data::Connection c = db().connect();
    const data::Status checked = db().dialect().checkBackup(c, db().settings(), older);
    ASSERT_TRUE(checked.ok()) << checked.serverText().toStdString();
    const data::Status restored = db().dialect().restore(c, db().settings(), older);
    ASSERT_TRUE(restored.ok()) << restored.serverText().toStdString();
    EXPECT_EQ(count(QStringLiteral("sobit WHERE sobyt = '' AND kl IN (5, 7)")), 2);
}

// Rows come in statements of thousands: a table of more rows than one statement carries
// comes back whole, and the restore tells how far it is in each table as it goes.
TEST_P(PostgresArchive, ALargeTableComesBackWholeAndItsProgressIsTold)
{
    constexpr int rows = 9001;
    run(QStringLiteral("INSERT INTO syslog (dtime0, usr, inout, kl) SELECT '30.12.2026 13:00:00', 'u' || g, '', g "
                       "FROM generate_series(1, %1) AS g")
            .arg(rows));
    const qint64 journal = count(QStringLiteral("syslog"));
    const qint64 kinship = count(QStringLiteral("sprodd"));
    const QString archive = archiveOfLive("large.bak");
    run(QStringLiteral("DELETE FROM syslog"));

    std::map<QString, std::vector<qint64>> told;
    {
        data::Connection c = db().connect();
        const data::Status s = data::restorePostgres(c, db().settings(), archive,
                                                     [&](const QString& table, qint64 done, qint64) {
                                                         told[table].push_back(done);
                                                     });
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("syslog")), journal);
    EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT usr FROM syslog) AS u")), journal);
    ASSERT_FALSE(told[QStringLiteral("syslog")].empty());
    EXPECT_EQ(told[QStringLiteral("syslog")].front(), 0);
    EXPECT_EQ(told[QStringLiteral("syslog")].back(), journal);
    EXPECT_GT(told[QStringLiteral("syslog")].size(), 2u) << "nothing told between the first row and the last";
    EXPECT_TRUE(std::is_sorted(told[QStringLiteral("syslog")].begin(), told[QStringLiteral("syslog")].end()));
    ASSERT_FALSE(told[QStringLiteral("sprodd")].empty());
    EXPECT_EQ(told[QStringLiteral("sprodd")].back(), kinship);
    EXPECT_FALSE(told.contains(QStringLiteral("tabver"))) << "the stamps are not restored";
}

// A large table is checked a run of rows at a time, several runs at once: wherever its faults
// lie, in one run or in two, the first in the archive is the one told, and a key is compared
// with the keys of every run before its own.
TEST_P(PostgresArchive, TheFirstFaultOfALargeTableIsToldWhereverItLies)
{
    const QString genuine = archiveOfLive("genuine.bak");
    constexpr int rows = 9000;
    struct Case {
        const char* name;
        int twiceAt;   // the row (from 1) whose key repeats that of the row `repeats`
        int repeats;
        int spoiltAt;  // the row whose binary data is in neither of the server's forms; 0: none
        const char* refusal;
    };
    const Case cases[] = {
        {"a key of the first rows repeated near the end", 8500, 10, 0, "в столбце filesotr.nom значение 10 повторяется"},
        {"a repeated key before a spoilt value far after it", 4100, 3999, 8500, "значение 3999 повторяется"},
        {"a spoilt value before a repeated key just after it", 4100, 2, 3999, "повреждены двоичные данные"},
        {"a repeated key, then a spoilt value in the next row", 6001, 5000, 6002, "значение 5000 повторяется"},
        {"a spoilt value, then a repeated key in the next row", 6002, 5000, 6001, "повреждены двоичные данные"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = rewrittenData(genuine, c.name, "filesotr", [&c](const QByteArray& copy) {
            QByteArray out = copy;
            for (int i = 1; i <= rows; ++i) {
                const QByteArray key = QByteArray::number(i == c.twiceAt ? c.repeats : i);
                const QByteArray foto = i == c.spoiltAt ? "\\\\9abc" : "\\\\x00";
                out += rowLine(copy, {{QStringLiteral("nom"), key}, {QStringLiteral("foto0"), foto}}) + '\n';
            }
            return out;
        });
        data::Connection conn = db().connect();
        const data::Status checked = db().dialect().checkBackup(conn, db().settings(), file);
        EXPECT_FALSE(checked.ok());
        EXPECT_TRUE(checked.serverText().contains(QString::fromUtf8(c.refusal))) << checked.serverText().toStdString();
        const data::Status restored = db().dialect().restore(conn, db().settings(), file);
        EXPECT_FALSE(restored.ok());
        EXPECT_TRUE(restored.serverText().contains(QString::fromUtf8(c.refusal))) << restored.serverText().toStdString();
        EXPECT_EQ(count(QStringLiteral("filesotr")), 0);
    }
}

// Each archive is refused at the check with its reason, before anything is asked or kept
// aside, and the restore itself refuses it too (the file may be replaced after the check),
// the live database unchanged; or, for the shapes pg_restore itself may write, restored
// with every row.
TEST_P(PostgresArchive, ARewrittenArchiveIsRefusedAtTheCheckAndLosesNoRows)
{
    run(QStringLiteral("INSERT INTO syslog (dtime0, usr, inout, kl) VALUES ('30.12.2026 13:00:00', 'kadry', 'вход', 1)"));
    run(QStringLiteral("INSERT INTO filesotr (nom) VALUES (7)"));
    run(QStringLiteral("INSERT INTO sprodd (nam, kl, nono) SELECT 'родство ' || g, 0, g FROM generate_series(1, 12) AS g"));
    const qint64 kinship = count(QStringLiteral("sprodd"));
    ASSERT_EQ(kinship, 12);
    const QString genuine = archiveOfLive("genuine.bak");

    run(QStringLiteral("ALTER TABLE syslog ADD COLUMN extra INTEGER"));
    const QString extraColumn = rawDump("extra_column.bak");
    run(QStringLiteral("ALTER TABLE syslog DROP COLUMN extra"));

    const auto inSprodd = [&](const char* name, const std::function<QByteArray(const QByteArray&)>& change) {
        return rewrittenData(genuine, name, "sprodd", change);
    };
    const auto syslogRow = [&](const char* name, std::map<QString, QByteArray> fields) {
        return rewrittenData(genuine, name, "syslog", [fields](const QByteArray& copy) {
            std::map<QString, QByteArray> row{{QStringLiteral("dtime0"), "30.12.2026 13:00:00"},
                                              {QStringLiteral("usr"), "x"},
                                              {QStringLiteral("inout"), ""},
                                              {QStringLiteral("kl"), "0"}};
            for (const auto& [k, v] : fields)
                row[k] = v;
            return copy + rowLine(copy, row) + '\n';
        });
    };
    const auto filesotrRows = [&](const char* name, const QByteArrayList& keys, const QByteArray& foto) {
        return rewrittenData(genuine, name, "filesotr", [=](const QByteArray& copy) {
            QByteArray out = copy;
            for (const QByteArray& key : keys)
                out += rowLine(copy, {{QStringLiteral("nom"), key}, {QStringLiteral("foto0"), foto}}) + '\n';
            return out;
        });
    };

    struct Case {
        const char* name;
        QString file;
        const char* refusal;  // none: restored, every row of the archive kept
    };
    const Case cases[] = {
        {"comment before the COPY", inSprodd("comment.bak", [](const QByteArray& s) { return "/* справочник */ " + s; }),
         "чужая команда: /* справочник */ COPY public.sprodd"},
        {"copy in lower case", inSprodd("lower.bak", [](const QByteArray& s) { return s.toLower(); }),
         "чужая команда: copy public.sprodd"},
        {"end of rows followed by rows", inSprodd("end.bak", [](const QByteArray& s) { return s + "\\.\n"; }),
         "чужая команда"},
        {"a command between the tables",
         inSprodd("command.bak", [](const QByteArray& s) { return "DELETE FROM public.vade;\n" + s; }),
         "чужая команда: DELETE FROM public.vade;"},
        {"bytes that are not UTF-8 outside the rows",
         inSprodd("latin1_comment.bak", [](const QByteArray& s) { return "-- \xcf\xf0\xe8\xec\xe5\xf0\n" + s; }),
         "текст не в кодировке UTF-8"},
        {"bytes that are not UTF-8 in a row", syslogRow("latin1_row.bak", {{QStringLiteral("usr"), "\xca\xe0\xe4\xf0\xfb"}}),
         "в столбце syslog.usr есть текст не в кодировке UTF-8"},
        {"an escaped byte that is not UTF-8", syslogRow("escaped_byte.bak", {{QStringLiteral("usr"), "a\\xffb"}}),
         "в столбце syslog.usr есть текст не в кодировке UTF-8"},
        {"NUL in a text", syslogRow("nul.bak", {{QStringLiteral("usr"), "a\\000b"}}),
         "в столбце syslog.usr есть текст с нулевым символом"},
        {"text longer than its column", syslogRow("long.bak", {{QStringLiteral("usr"), QByteArray(255, 'a')}}),
         "в столбце syslog.usr есть текст длиннее 254 символов"},
        {"date text longer than its column",
         syslogRow("long_date.bak", {{QStringLiteral("dtime0"), "30.12.2026 13:00:00.5"}}),
         "в столбце syslog.dtime0 есть текст длиннее 19 символов"},
        {"not a number", syslogRow("abc.bak", {{QStringLiteral("kl"), "abc"}}),
         "в числовом столбце syslog.kl лежит текст «abc»"},
        {"a number too large", syslogRow("large_number.bak", {{QStringLiteral("kl"), "12345678901234"}}),
         "в столбце syslog.kl число «12345678901234» не помещается"},
        {"binary in neither of the server's forms", filesotrRows("odd_bytea.bak", {"8"}, "\\\\9abc"),
         "в столбце filesotr.foto0 повреждены двоичные данные"},
        {"a key twice", filesotrRows("twice.bak", {"8", "8"}, "\\\\x00"),
         "в столбце filesotr.nom значение 8 повторяется"},
        {"a key missing", filesotrRows("no_key.bak", {"\\N"}, "\\\\x00"),
         "в столбце filesotr.nom нет значения ключа строки"},
        {"extra column", extraColumn, "в таблице syslog есть чужой столбец extra"},
        // Written by pg_restore around the rows, and nothing lost by them.
        {"comment line before the COPY",
         inSprodd("comment_line.bak", [](const QByteArray& s) { return "-- справочник родства\n" + s; }), nullptr},
        {"a row that is the largest number and a text of 254 letters",
         syslogRow("edge_values.bak", {{QStringLiteral("kl"), "-9999999999999.99"},
                                       {QStringLiteral("usr"), QString(254, QChar(u'Ё')).toUtf8()}}),
         nullptr},
    };
    ASSERT_FALSE(HasFailure());

    run(QStringLiteral("INSERT INTO syslog (dtime0, usr, inout, kl) VALUES ('30.12.2026 14:00:00', 'live', '', 2)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 journal = count(QStringLiteral("syslog"));
        {
            data::Connection conn = db().connect();
            const data::Status checked = db().dialect().checkBackup(conn, db().settings(), c.file);
            if (c.refusal) {
                EXPECT_FALSE(checked.ok());
                EXPECT_TRUE(checked.serverText().contains(QString::fromUtf8(c.refusal))) << checked.serverText().toStdString();
                // The file replaced after the check: the restore refuses it on its own.
                const data::Status restored = db().dialect().restore(conn, db().settings(), c.file);
                EXPECT_FALSE(restored.ok());
                EXPECT_TRUE(restored.serverText().contains(QString::fromUtf8(c.refusal)))
                    << restored.serverText().toStdString();
                EXPECT_EQ(count(QStringLiteral("syslog")), journal);
                EXPECT_EQ(count(QStringLiteral("sprodd")), kinship);
                continue;
            }
            EXPECT_TRUE(checked.ok()) << checked.serverText().toStdString();
        }
        // What the archive may hold is restored through the menu as a genuine one is.
        t->prompter.errors.clear();
        t->prompter.yesNoDefaults.clear();
        t->prompter.answerText(c.file);
        t->prompter.answer(true);
        shell::restoreFromArchive(t->ctx);
        EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        EXPECT_EQ(count(QStringLiteral("sprodd")), kinship);
        EXPECT_EQ(count(QStringLiteral("syslog WHERE usr = 'live'")), 0);
        run(QStringLiteral("INSERT INTO syslog (dtime0, usr, inout, kl) VALUES ('30.12.2026 14:00:00', 'live', '', 2)"));
    }

    // Through the menu a refused archive is told before the question, and nothing is kept aside.
    const QStringList aside = asideFiles();
    for (const Case& c : cases) {
        if (!c.refusal)
            continue;
        SCOPED_TRACE(c.name);
        t->prompter.errors.clear();
        t->prompter.yesNoDefaults.clear();
        t->prompter.answerText(c.file);
        shell::restoreFromArchive(t->ctx);
        ASSERT_EQ(t->prompter.errors.size(), 1);
        EXPECT_TRUE(t->prompter.errors.last().contains(QString::fromUtf8(c.refusal))) << t->prompter.errors.last().toStdString();
        EXPECT_TRUE(t->prompter.yesNoDefaults.empty()) << "asked about an archive that is refused";
    }
    EXPECT_EQ(asideFiles(), aside);
}

INSTANTIATE_TEST_SUITE_P(Databases, PostgresArchive, ::testing::Values(testing_support::ScratchDatabase::Kind::Postgres),
                         testing_support::kindParamName);

}  // namespace
