#include "restore_fixtures.h"
#include "test_databases.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using namespace restore_fixtures;

// Archives that no version of the program could have made, crafted alike on both servers:
// each is refused before the question, with its reason, and nothing is kept or changed.
// And archives that a version could have made (an older version's, or in a form another
// setting of the server gives): restored with every value as it was, and with what the
// schema update gives an older database in place.
class ArchiveCheck : public CraftedArchive {
protected:
    // A database of the program's declaration with one employee, `sql` run in it, dumped by
    // the server's own means (`options`: the PostgreSQL session's, as PGOPTIONS gives them).
    QString scratchArchive(const QString& name, const QStringList& sql, const QString& options = {})
    {
        const QString file = QDir(folder.path()).filePath(name + QStringLiteral(".bak"));
        testing_support::ScratchDatabase other(postgres() ? testing_support::ScratchDatabase::Kind::Postgres
                                                          : testing_support::ScratchDatabase::Kind::Sqlite,
                                               testing_support::ScratchDatabase::Contents::Schema);
        EXPECT_TRUE(other.error().isEmpty()) << other.error().toStdString();
        {
            data::Connection c = other.db().connect();
            for (const QString& statement :
                 QStringList{QStringLiteral("INSERT INTO vade (nono, nfam, nfil, family) VALUES (1, 1, '1', 'Иванов')")} + sql) {
                QSqlQuery q(c.sql());
                EXPECT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
            }
        }
        rawDump(other.db(), file, options);
        return file;
    }

    // The vade columns but its key, for a table rebuilt without it.
    static QString vadeWithoutKey()
    {
        QStringList names;
        for (const data::ColumnDef& c : data::declaredTable(u"vade").columns)
            if (qstrcmp(c.name, "nono") != 0)
                names << data::Dialect::quote(QString::fromLatin1(c.name));
        return names.join(QStringLiteral(", "));
    }
};

TEST_P(ArchiveCheck, WhatNoVersionCouldHaveMadeIsRefusedBeforeTheQuestion)
{
    const bool pg = postgres();
    struct Case {
        QString name;
        QString file;
        const char* refusal;  // none: restored, and `restored` holds
        std::function<void()> restored = {};
    };
    const QString typed = QStringLiteral("ALTER TABLE vade ALTER COLUMN %1 TYPE %2");
    std::vector<Case> cases;
    std::deque<QByteArray> refusals;  // the words of the cases that name a path
    cases.push_back({QStringLiteral("stand-in with declared names"),
                     scratchArchive(QStringLiteral("stand_in"),
                                    {pg ? QStringLiteral("DROP TABLE vade CASCADE") : QStringLiteral("DROP TABLE vade"),
                                     QStringLiteral("CREATE TABLE vade (nono INTEGER PRIMARY KEY)"),
                                     QStringLiteral("INSERT INTO vade (nono) VALUES (1)")}),
                     "в таблице vade нет столбцов nfam, nfil"});
    cases.push_back({QStringLiteral("a table lacking its key"),
                     scratchArchive(QStringLiteral("keyless"),
                                    pg ? QStringList{QStringLiteral("ALTER TABLE vade DROP COLUMN nono CASCADE")}
                                       : QStringList{QStringLiteral("CREATE TABLE keyless AS SELECT %1 FROM vade").arg(vadeWithoutKey()),
                                                     QStringLiteral("DROP TABLE vade"),
                                                     QStringLiteral("ALTER TABLE keyless RENAME TO vade")}),
                     "в таблице vade нет ключевого столбца nono"});
    cases.push_back({QStringLiteral("a key twice"),
                     scratchArchive(QStringLiteral("key_twice"),
                                    pg ? QStringList{QStringLiteral("ALTER TABLE vade DROP CONSTRAINT pk_vade"),
                                                     QStringLiteral("INSERT INTO vade SELECT * FROM vade")}
                                       : QStringList{QStringLiteral("CREATE TABLE twice AS SELECT * FROM vade"),
                                                     QStringLiteral("INSERT INTO twice SELECT * FROM vade"),
                                                     QStringLiteral("DROP TABLE vade"),
                                                     QStringLiteral("ALTER TABLE twice RENAME TO vade")}),
                     "в столбце vade.nono значение 1 повторяется"});
    const auto outOfRange = [&](const char* name, const char* column, const char* type, const char* value) {
        QStringList sql;
        if (pg)
            sql << typed.arg(QLatin1String(column), QLatin1String(type));
        sql << QStringLiteral("UPDATE vade SET %1 = %2").arg(QLatin1String(column), QLatin1String(value));
        return scratchArchive(QString::fromLatin1(name), sql);
    };
    cases.push_back({QStringLiteral("a Logical 99999"), outOfRange("mark_99999", "his", "integer", "99999"),
                     "в столбце vade.his значение «99999» не отметка"});
    cases.push_back({QStringLiteral("a Logical 1.5"), outOfRange("mark_1_5", "his", "numeric", "1.5"),
                     "в столбце vade.his значение «1.5» не отметка"});
    cases.push_back({QStringLiteral("a whole number of 21 digits"),
                     outOfRange("whole_21", "ispit", "numeric", "100000000000000000000"),
                     "в столбце vade.ispit число «1"});
    cases.push_back({QStringLiteral("1e30 in a Number(15,2)"), outOfRange("number_1e30", "kl", "numeric", "1e30"),
                     "не помещается (до 15 цифр, из них 2 после запятой)"});
    cases.push_back({QStringLiteral("binary data where a text is declared"),
                     scratchArchive(QStringLiteral("binary_text"),
                                    pg ? QStringList{QStringLiteral("ALTER TABLE vade ALTER COLUMN pol DROP DEFAULT"),
                                                     QStringLiteral("ALTER TABLE vade ALTER COLUMN pol TYPE bytea USING "
                                                                    "convert_to(pol, 'UTF8')"),
                                                     QStringLiteral("UPDATE vade SET pol = convert_to('муж', 'UTF8')")}
                                       : QStringList{QStringLiteral("UPDATE vade SET pol = X'd0bcd183d0b6'")}),
                     "в столбце vade.pol вместо текста лежат двоичные данные"});
    cases.push_back({QStringLiteral("a text beginning with a byte order mark"),
                     scratchArchive(QStringLiteral("bom"), {QStringLiteral("UPDATE vade SET family = '\uFEFFИванов'")}),
                     "в столбце vade.family есть текст, начинающийся с невидимого символа"});
    cases.push_back({QStringLiteral("a text holding U+FFFF, which is no character"),
                     scratchArchive(QStringLiteral("noncharacter"),
                                    {pg ? QStringLiteral("UPDATE vade SET family = 'Ива' || chr(65535) || 'нов'")
                                        : QStringLiteral("UPDATE vade SET family = 'Ива' || char(65535) || 'нов'")}),
                     "в столбце vade.family есть текст с недопустимым символом (код 65535)"});
    // The program writes 0 or 1 in a Logical and a Number rounded to its two decimals: on
    // SQLite the value is an integer and a real, on PostgreSQL the text of a column declared
    // wider; the words are the same.
    cases.push_back({QStringLiteral("a Logical 2"), outOfRange("mark_2", "his", "integer", "2"),
                     "в столбце vade.his значение «2» не отметка"});
    cases.push_back({QStringLiteral("a Logical -1"), outOfRange("mark_minus_1", "his", "integer", "-1"),
                     "в столбце vade.his значение «-1» не отметка"});
    cases.push_back({QStringLiteral("0.125 in a Number(15,2)"), outOfRange("number_0_125", "kl", "numeric", "0.125"),
                     "в столбце vade.kl число «0.125» не помещается (до 15 цифр, из них 2 после запятой)"});
    // The key written as a text in two spellings of one number, as the key column (a whole
    // number) takes them both.
    for (const auto& [name, spelled] : {std::pair{"01", "'01'"}, std::pair{"blank_1", "' 1'"}})
        cases.push_back({QStringLiteral("a key twice as 1 and ") + QString::fromLatin1(spelled),
                         scratchArchive(QStringLiteral("key_spelled_") + QString::fromLatin1(name),
                                        pg ? QStringList{QStringLiteral("ALTER TABLE vade DROP CONSTRAINT pk_vade"),
                                                         QStringLiteral("ALTER TABLE vade ALTER COLUMN nono TYPE text"),
                                                         QStringLiteral("INSERT INTO vade (nono, nfam, nfil, family) VALUES "
                                                                        "(%1, 1, '1', 'Иванов')")
                                                             .arg(QString::fromLatin1(spelled))}
                                           : QStringList{QStringLiteral("CREATE TABLE spelled AS SELECT CAST(nono AS TEXT) AS "
                                                                        "nono, %1 FROM vade")
                                                             .arg(vadeWithoutKey()),
                                                         QStringLiteral("INSERT INTO spelled SELECT %1, %2 FROM vade")
                                                             .arg(QString::fromLatin1(spelled), vadeWithoutKey()),
                                                         QStringLiteral("DROP TABLE vade"),
                                                         QStringLiteral("ALTER TABLE spelled RENAME TO vade")}),
                         "в столбце vade.nono значение 1 повторяется"});
    // An older version's archive, before the directories of kinship and of salary orders
    // were declared (their counters with them); the kinds of transfer it has, empty.
    QStringList older;
    for (const char* table : {"sprodd", "spspokl1", "spspokl2"})
        older << QStringLiteral("DROP TABLE ") + QString::fromLatin1(table)
              << QStringLiteral("DROP TABLE ln") + QString::fromLatin1(table);
    cases.push_back({QStringLiteral("an older version's archive"), scratchArchive(QStringLiteral("older"), older), nullptr, [this] {
                         // The usual entries, numbered from 1 by their counter, as the update
                         // gives them to the older database.
                         EXPECT_EQ(t->column("sprodd", "nam", "nono"),
                                   (QVariantList{QStringLiteral("Муж"), QStringLiteral("Жена"), QStringLiteral("Сын"),
                                                 QStringLiteral("Дочь"), QStringLiteral("Отец"), QStringLiteral("Мать"),
                                                 QStringLiteral("Брат"), QStringLiteral("Сестра"), QStringLiteral("Дедушка"),
                                                 QStringLiteral("Бабушка"), QStringLiteral("Внук"), QStringLiteral("Внучка")}));
                         EXPECT_EQ(t->column("sprodd", "nono", "nono").value(11), 12);
                         EXPECT_EQ(t->column("lnsprodd", "pn"), QVariantList{12});
                         EXPECT_EQ(t->column("spspokl1", "nam", "nono").value(0), QStringLiteral("Об изменении должностного оклада"));
                         EXPECT_EQ(t->column("spspokl2", "nam", "nono").size(), 5);
                         EXPECT_TRUE(t->column("spprv", "nam").isEmpty()) << "the archive's own directory, empty";
                         EXPECT_EQ(families(), QStringList{QStringLiteral("Иванов")});
                     }});
    if (pg) {
        // Declared as a type whose text is not the value: «муж» would come as "муж" or {муж}.
        const struct {
            const char* type;
            const char* file;
            const char* as;
            const char* refusal;
        } declared[] = {
            {"json", "declared_json", "to_json(pol)", "в столбце vade.pol вместо текста лежат значения типа json"},
            {"text[]", "declared_array", "ARRAY[pol]", "в столбце vade.pol вместо текста лежат значения типа text[]"},
        };
        for (const auto& d : declared)
            cases.push_back({QStringLiteral("a text column declared ") + QString::fromLatin1(d.type),
                             scratchArchive(QString::fromLatin1(d.file),
                                            {QStringLiteral("ALTER TABLE vade ALTER COLUMN pol DROP DEFAULT"),
                                             QStringLiteral("UPDATE vade SET pol = 'муж'"),
                                             QStringLiteral("ALTER TABLE vade ALTER COLUMN pol TYPE %1 USING %2")
                                                 .arg(QString::fromLatin1(d.type), QString::fromLatin1(d.as))}),
                             d.refusal});
    } else {
        // A file being written, chosen through a link in another folder: the journal and the
        // -wal lie beside the file the link leads to.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
        const QString elsewhere = QFileInfo(QDir(folder.path()).filePath(QStringLiteral("elsewhere"))).canonicalFilePath();
        const auto linked = [&](const QString& target, const char* link) {
            const QString path = QDir(folder.path()).filePath(QString::fromLatin1(link));
            EXPECT_TRUE(QFile::link(target, path));
            return path;
        };
        const QString torn = tornWithJournal(QStringLiteral("elsewhere/torn.bak"));
        const QString wal = tornWithWal(QStringLiteral("elsewhere/wal.bak"));
        refusals.push_back(
            QStringLiteral("архив не дописан: рядом с ним лежит журнал %1/torn.bak-journal незаконченной записи в него")
                .arg(elsewhere)
                .toUtf8());
        cases.push_back({QStringLiteral("a torn archive through a link"), linked(torn, "torn_link.bak"),
                         refusals.back().constData()});
        refusals.push_back(
            QStringLiteral("архив не дописан: часть его записей лежит рядом в журнале %1/wal.bak-wal").arg(elsewhere).toUtf8());
        cases.push_back({QStringLiteral("a WAL archive through a link"), linked(wal, "wal_link.bak"),
                         refusals.back().constData()});
    }
    if (pg) {
        // The rows' header names a column twice; the rows have as many fields as it names.
        cases.push_back({QStringLiteral("a column named twice"),
                         rewritten("named_twice.bak",
                                   [](const QByteArray& kind, const QByteArray& tag, const char* field,
                                      const QByteArray& text) -> std::optional<QByteArray> {
                                       if (kind != "TABLE DATA" || tag != "syslog" || qstrcmp(field, "copyStmt") != 0)
                                           return std::nullopt;
                                       QByteArray changed = text;
                                       return changed.replace("\"inout\"", "usr");
                                   }),
                         "в таблице syslog столбец usr назван дважды"});
    }
    ASSERT_FALSE(HasFailure());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList before = families();
        const size_t asked = t->prompter.yesNoDefaults.size();
        const QStringList aside = asideFiles();
        const QString said = restoreTold(c.file);
        if (!c.refusal) {
            EXPECT_EQ(said, QString());
            c.restored();
            continue;
        }
        EXPECT_TRUE(said.startsWith(QStringLiteral("Загрузка из архива невозможна:\n"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.refusal))) << said.toStdString();
        EXPECT_EQ(families(), before);
        EXPECT_EQ(t->prompter.yesNoDefaults.size(), asked) << "nothing is asked about an archive that is refused";
        EXPECT_EQ(asideFiles(), aside);
    }
}

// Binary data dumped in the escape form (bytea_output = escape, a setting of the database or
// of the login) comes back byte for byte, and the program's own backup of such a database is
// in the hex form and restores too.
TEST_P(ArchiveCheck, BinaryDataInTheEscapeFormComesBackAsItWas)
{
    if (!postgres())
        GTEST_SKIP() << "a setting of PostgreSQL";
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    run(QStringLiteral("INSERT INTO filesotr (nom, foto0) VALUES (1, ?)"), {bytes});
    const QString escaped = QDir(folder.path()).filePath(QStringLiteral("escaped.bak"));
    rawDump(db(), escaped, QStringLiteral("-c bytea_output=escape"));
    ASSERT_FALSE(HasFatalFailure());
    run(QStringLiteral("ALTER DATABASE ") + data::Dialect::quote(db().settings().database)
        + QStringLiteral(" SET bytea_output = 'escape'"));
    const QString own = QDir(folder.path()).filePath(QStringLiteral("own.bak"));
    {
        data::Connection c = db().connect();
        const data::Status made = db().dialect().backup(c, db().settings(), own);
        ASSERT_TRUE(made.ok()) << made.message().toStdString();
    }
    for (const QString& file : {escaped, own}) {
        SCOPED_TRACE(file.toStdString());
        run(QStringLiteral("DELETE FROM filesotr"));
        EXPECT_EQ(restoreTold(file), QString());
        const QVariantList stored = t->column("filesotr", "foto0");
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0].toByteArray(), bytes);
    }
}

// Anything but a regular file, chosen as the archive, is refused in words before it is
// opened: reading a pipe would wait for ever for a writer.
TEST_P(ArchiveCheck, APipeOrAFolderChosenAsTheArchiveIsRefusedBeforeItIsOpened)
{
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("pipe.bak"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString linked = QDir(folder.path()).filePath(QStringLiteral("linked.bak"));
    ASSERT_TRUE(QFile::link(pipe, linked));
    const struct {
        QString file;
        const char* told;
    } cases[] = {
        {pipe, "выбран не обычный файл, а канал (FIFO)"},
        {linked, "выбран не обычный файл, а канал (FIFO)"},
        {folder.path(), "выбрана папка, а не файл архива"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        t->prompter.errors.clear();
        t->prompter.answerText(c.file);
        shell::restoreFromArchive(t->ctx);
        ASSERT_EQ(t->prompter.errors.size(), 1);
        EXPECT_TRUE(t->prompter.errors[0].startsWith(QStringLiteral("Загрузка из архива невозможна:\n") + QString::fromUtf8(c.told)))
            << t->prompter.errors[0].toStdString();
    }
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(asideFiles().isEmpty());
}

// For its scope the file modes hold for this thread as for any user: the superuser passes
// them only by these two capabilities, which are left out of the thread's effective set and
// then put back (a user without them is not changed).
class FileModesHold {
public:
    FileModesHold()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, before_) != 0)
            return;
        __user_cap_data_struct without[2] = {before_[0], before_[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            without[capability / 32].effective &= ~(1u << (capability % 32));
        dropped_ = ::syscall(SYS_capset, &header_, without) == 0;
    }
    ~FileModesHold()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, before_);
    }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct before_[2]{};
    bool dropped_ = false;
};

// An archive the user may not read (a colleague's: the program writes its archives owner-only)
// is told so, in the program's words, before anything reads it; nothing is asked or changed.
TEST_P(ArchiveCheck, AnArchiveTheUserMayNotReadIsToldSo)
{
    const QString denied = QDir(folder.path()).filePath(QStringLiteral("denied.bak"));
    ASSERT_TRUE(QFile::copy(archive, denied));
    ASSERT_EQ(::chmod(QFile::encodeName(denied).constData(), 0), 0);
    const QString locked = QDir(folder.path()).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString inside = QDir(locked).filePath(QStringLiteral("inside.bak"));
    ASSERT_TRUE(QFile::copy(archive, inside));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const QStringList before = families();
    {
        const FileModesHold modes;
        ASSERT_FALSE(QFile(denied).open(QIODevice::ReadOnly)) << "the file modes hold";
        for (const QString& file : {denied, inside}) {
            SCOPED_TRACE(file.toStdString());
            t->prompter.errors.clear();
            t->prompter.answerText(file);
            shell::restoreFromArchive(t->ctx);
            ASSERT_EQ(t->prompter.errors.size(), 1);
            EXPECT_EQ(t->prompter.errors[0], QStringLiteral("Загрузка из архива невозможна:\nнет прав на чтение файла ")
                                                 + QDir::toNativeSeparators(file));
        }
    }
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_TRUE(t->prompter.yesNoDefaults.empty());
    EXPECT_TRUE(asideFiles().isEmpty());
    EXPECT_EQ(families(), before);
}

SHTATORIA_ON_EACH_DATABASE(ArchiveCheck);

}  // namespace
