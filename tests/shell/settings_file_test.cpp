#include "shell/first_start.h"
#include "shell/globals.h"
#include "shell/password_seal.h"
#include "shell/settings_file.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using shell::SettingsValues;

namespace {

QByteArray keyOfStore(const QString& iniFile)
{
    QSettings store(iniFile, QSettings::IniFormat);
    return shell::workstationKey(store);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

SettingsValues serverValues()
{
    SettingsValues v;
    v.server = QStringLiteral("HR-SRV\\SQLEXPRESS");
    v.login = QStringLiteral("кадровик");
    v.password = QStringLiteral("Пароль;{1}vedd5 ");
    v.database = QStringLiteral("кадры");
    v.noPrompt = QStringLiteral(".T.");
    v.secondFlag = QStringLiteral(".F.");
    v.fileStorage = QStringLiteral("1");
    v.databaseKind = QStringLiteral("mssql:ODBC Driver 18 for SQL Server");
    v.trusted = QStringLiteral("No");
    return v;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        g.progdir = home.path();
        key = keyOfStore(home.filePath(QStringLiteral("this-workstation.ini")));
        ASSERT_FALSE(key.isEmpty());
    }
    QString settingsPath() const { return shell::settingsFilePath(home.path()); }

    QTemporaryDir home;
    shell::Globals g;
    ui::ScriptedPrompter prompter;
    QByteArray key;
};

// Value 5 decides whether the stored connection values are taken over; value 9 always is.
struct TakeOverCase {
    const char* name;
    const char* server;
    const char* value5;
    const char* value7;
    const char* value9;
    int dazap;
    int filestream;
    const char* kompsql;
};

class SettingsTakeOver : public SettingsFile, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(SettingsTakeOver, ValuesReachTheGlobalsAsTheFlagsSay)
{
    const TakeOverCase& c = GetParam();
    SettingsValues v = serverValues();
    v.server = QString::fromUtf8(c.server);
    v.noPrompt = QString::fromUtf8(c.value5);
    v.fileStorage = QString::fromUtf8(c.value7);
    v.trusted = QString::fromUtf8(c.value9);
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, key), QString());

    ASSERT_TRUE(shell::readStartUpSettings(g, prompter, key).has_value());

    EXPECT_EQ(g.dazap, c.dazap);
    EXPECT_EQ(g.filestream, c.filestream);
    EXPECT_EQ(g.tkyes, QString::fromUtf8(c.value9));
    EXPECT_EQ(g.kompsql, QString::fromUtf8(c.kompsql));
    const bool taken = c.dazap == 1;
    EXPECT_EQ(g.namesql, taken ? v.server : QString());
    EXPECT_EQ(g.logsql, taken ? v.login : QString());
    EXPECT_EQ(g.passsql, taken ? v.password : QString());
    EXPECT_EQ(g.bazsql, taken ? v.database : QString());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SettingsTakeOver,
    ::testing::Values(TakeOverCase{"TrueConnectsWithoutAsking", "HR-SRV\\SQLEXPRESS", ".T.", "1", "No", 1, 1, "HR-SRV"},
                      TakeOverCase{"AnythingThatBeginsWithTrue", "HR-SRV\\SQLEXPRESS", ".T.да", "0", "Yes", 1, 0, "HR-SRV"},
                      TakeOverCase{"FalseAsks", "HR-SRV\\SQLEXPRESS", ".F.", "1", "No", 0, 0, ""},
                      TakeOverCase{"EmptyAsks", "HR-SRV\\SQLEXPRESS", "", "1", "", 0, 0, ""},
                      TakeOverCase{"FileStorageWhenItBeginsWithOne", "HR-SRV", ".T.", "10", "Yes", 1, 1, ""},
                      TakeOverCase{"NoFileStorageForOtherValues", "HR-SRV", ".T.", "2", "Yes", 1, 0, ""},
                      TakeOverCase{"NoFileStorageWhenEmpty", "HR-SRV", ".T.", "", "Yes", 1, 0, ""}),
    [](const ::testing::TestParamInfo<TakeOverCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsFile, WhatIsWrittenReadsBackValueForValue)
{
    const SettingsValues v = serverValues();
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, key), QString());
    const auto back = shell::readSettingsFile(home.path(), key);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, v);

    const QByteArray raw = fileBytes(settingsPath());
    EXPECT_EQ(raw.count('\n'), 1) << "one line";
    EXPECT_TRUE(raw.endsWith('\n'));
}

TEST_F(SettingsFile, ThePasswordIsNeverInTheFileInTheClear)
{
    const SettingsValues v = serverValues();
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, key), QString());
    const QByteArray raw = fileBytes(settingsPath());
    const auto unscrambled = shell::unscrambleLine(raw.trimmed());
    ASSERT_TRUE(unscrambled.has_value());

    EXPECT_TRUE(unscrambled->contains(v.server)) << "the other values are only scrambled";
    EXPECT_FALSE(unscrambled->contains(QStringLiteral("Пароль")));
    EXPECT_FALSE(raw.contains(v.password.toUtf8()));
    EXPECT_FALSE(raw.contains(QByteArray("Пароль")));
}

TEST_F(SettingsFile, AFileFromAnotherWorkstationLosesOnlyThePasswordAndAsks)
{
    const SettingsValues v = serverValues();
    const QByteArray otherKey = keyOfStore(home.filePath(QStringLiteral("other-workstation.ini")));
    ASSERT_NE(otherKey, key);
    ASSERT_EQ(shell::writeSettingsFile(home.path(), v, otherKey), QString());

    const auto read = shell::readStartUpSettings(g, prompter, key);

    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->password.isEmpty());
    EXPECT_TRUE(read->passwordLost);
    EXPECT_EQ(read->server, v.server) << "kept for the connection form";
    EXPECT_EQ(g.dazap, 0) << "value 5 is .T., but an empty password could only fail: the form must be used";
    EXPECT_TRUE(g.passsql.isEmpty());
    EXPECT_EQ(g.tkyes, v.trusted);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown.front().contains(QStringLiteral("другом рабочем месте")));
}

TEST_F(SettingsFile, TheKeyOfAWorkstationStaysAndOnlyItsUserReadsIt)
{
    const QString store = home.filePath(QStringLiteral("this-workstation.ini"));
    EXPECT_EQ(keyOfStore(store), key);
    const QFileDevice::Permissions p = QFile::permissions(store);
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

// The mode of a file or folder without the type bits; -1 when it is not there.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Under a umask that would let everyone read what is made, the first key still goes into a
// file only its user reads (made so from its first byte), in a folder only its user
// enters; the folder above is left as it is. A store an older version left readable, with
// other values in it, is narrowed with its folder before the key goes in and keeps its
// values. A store reached through a planted link gets no key, and nothing is written there.
TEST(WorkstationKey, TheFirstKeyLiesInAFileOnlyItsUserReadsWhateverTheUmask)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const struct UmaskZero {
        mode_t was = ::umask(0);
        ~UmaskZero() { ::umask(was); }
    } everyoneReads;

    const QString fresh = root.filePath(QStringLiteral("Штатория/Штатория.conf"));
    const QByteArray key = keyOfStore(fresh);
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(modeOf(fresh), 0600);
    EXPECT_EQ(modeOf(root.filePath(QStringLiteral("Штатория"))), 0700);
    EXPECT_EQ(modeOf(root.path()), 0755) << "the folder above is not the program's";
    EXPECT_EQ(keyOfStore(fresh), key);
    EXPECT_EQ(modeOf(fresh), 0600);

    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("older")));
    const QString older = root.filePath(QStringLiteral("older/Штатория.conf"));
    writeBytes(older, "[user]\nlast=KADRY\n");
    ASSERT_EQ(::chmod(QFile::encodeName(older).constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(root.filePath(QStringLiteral("older"))).constData(), 0755), 0);
    EXPECT_EQ(keyOfStore(older).size(), 32);
    EXPECT_EQ(modeOf(older), 0600);
    EXPECT_EQ(modeOf(root.filePath(QStringLiteral("older"))), 0700);
    EXPECT_EQ(QSettings(older, QSettings::IniFormat).value(QStringLiteral("user/last")).toString(), u"KADRY");

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath(QStringLiteral("linked"))));
    EXPECT_TRUE(keyOfStore(root.filePath(QStringLiteral("linked/Штатория.conf"))).isEmpty());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

TEST_F(SettingsFile, AHandWrittenLineIsCutAtTheMarkersInsideItsFrame)
{
    // A password kept unsealed (a file written by hand) is taken as it stands; the first
    // and the last character are dropped whatever they are; each marker counts at its
    // first occurrence, so value 9 may hold a marker's text again.
    const QString text = QStringLiteral("«SRVvedd1sa vedd2plainvedd3staffvedd4.T.vedd5.F.vedd61vedd7pgsql:PostgreSQL Unicodevedd8Yesvedd1»");
    const auto v = shell::decodeSettingsLine(shell::scrambleText(text), key);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->server, QStringLiteral("SRV"));
    EXPECT_EQ(v->login, QStringLiteral("sa "));
    EXPECT_EQ(v->password, QStringLiteral("plain"));
    EXPECT_FALSE(v->passwordLost);
    EXPECT_EQ(v->database, QStringLiteral("staff"));
    EXPECT_EQ(v->noPrompt, QStringLiteral(".T."));
    EXPECT_EQ(v->secondFlag, QStringLiteral(".F."));
    EXPECT_EQ(v->fileStorage, QStringLiteral("1"));
    EXPECT_EQ(v->databaseKind, QStringLiteral("pgsql:PostgreSQL Unicode"));
    EXPECT_EQ(v->trusted, QStringLiteral("Yesvedd1"));
}

TEST_F(SettingsFile, AValueHoldingAMarkerIsRefusedAndTheOldFileStays)
{
    ASSERT_EQ(shell::writeSettingsFile(home.path(), serverValues(), key), QString());
    const QByteArray before = fileBytes(settingsPath());
    SettingsValues bad = serverValues();
    bad.server = QStringLiteral("srvvedd4x");

    EXPECT_NE(shell::writeSettingsFile(home.path(), bad, key), QString());
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

// A file that cannot be decoded tells the user and reads as no stored values.
struct DamagedCase {
    const char* name;
    QByteArray line;
};

class DamagedSettingsFile : public SettingsFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFile, IsReportedAndGivesNoValues)
{
    writeBytes(settingsPath(), GetParam().line);

    EXPECT_FALSE(shell::readStartUpSettings(g, prompter, key).has_value());

    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.front().contains(QStringLiteral("dervo.dbc")));
    EXPECT_EQ(g.dazap, 0);
    EXPECT_EQ(g.tkyes, QStringLiteral("Yes"));
    EXPECT_TRUE(g.namesql.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedSettingsFile,
    ::testing::Values(
        DamagedCase{"Empty", QByteArray()},
        DamagedCase{"NotScrambled", QByteArray("SRVvedd1savedd2pwvedd3dbvedd4.T.vedd5vedd6vedd7vedd8Yes")},
        DamagedCase{"WithoutMarkers", shell::scrambleText(QStringLiteral("[просто текст]"))},
        DamagedCase{"LastMarkerMissing",
                    shell::scrambleText(QStringLiteral("[Svedd1Lvedd2Pvedd3Dvedd4.T.vedd5vedd6vedd7sqlite]"))},
        DamagedCase{"MarkersOutOfOrder",
                    shell::scrambleText(QStringLiteral("[Svedd2Lvedd1Pvedd3Dvedd4.T.vedd5vedd6vedd7vedd8Yes]"))},
        DamagedCase{"FrameOnly", shell::scrambleText(QStringLiteral("["))}),
    [](const ::testing::TestParamInfo<DamagedCase>& p) { return std::string(p.param.name); });

// A missing file becomes the program's own note, which holds no stored values: nothing is
// taken over and nothing is told, so the connection form opens; the same at the next start
// when the form was closed and the note stayed. Whatever README.txt has become (edited,
// very large, empty, a link to a file elsewhere), the note is the program's text. A
// README.txt that carries a settings line at its top (an administrator's, for every new
// workstation) gives its values.
TEST_F(SettingsFile, AMissingFileIsCopiedFromReadmeAndGivesItsValuesOrNone)
{
    const QString readme = QDir(home.path()).filePath(QStringLiteral("README.txt"));
    const QByteArray edited = shell::shippedReadme() + "Сервер: kadry-srv\n";
    SettingsValues server = serverValues();
    server.password.clear();
    const QByteArray serverLine = *shell::encodeSettingsLine(server, QByteArray()) + '\n';
    QTemporaryDir outside;
    const QString outsideFile = QDir(outside.path()).filePath(QStringLiteral("private.txt"));
    writeBytes(outsideFile, "Зарплатная ведомость: не для чужих глаз\n");
    const struct {
        const char* name;
        QByteArray readme;  // empty with `link`: README.txt is a link to the outside file
        bool link;
        int starts;
        QByteArray file;  // what dervo.dbc holds then
        bool values;
    } cases[] = {{"shipped", shell::shippedReadme(), false, 2, shell::shippedReadme(), false},
                 {"edited in the folder", edited, false, 1, shell::shippedReadme(), false},
                 {"very large", QByteArray(3 * 1024 * 1024, 'x'), false, 1, shell::shippedReadme(), false},
                 {"empty", QByteArray(), false, 2, shell::shippedReadme(), false},
                 {"a link to a file elsewhere", QByteArray(), true, 1, shell::shippedReadme(), false},
                 {"with a settings line", serverLine, false, 1, serverLine, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath());
        QFile::remove(readme);
        if (c.link)
            ASSERT_TRUE(QFile::link(outsideFile, readme));
        else
            writeBytes(readme, c.readme);
        for (int start = 0; start < c.starts; ++start) {
            shell::Globals fresh;
            fresh.progdir = home.path();
            const auto read = shell::readStartUpSettings(fresh, prompter, key);
            EXPECT_EQ(fileBytes(settingsPath()), c.file);
            EXPECT_EQ(read.has_value(), c.values);
            EXPECT_EQ(fresh.dazap, c.values ? 1 : 0);
            EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown.join(u'\n').toStdString();
        }
    }
    QFile::remove(readme);
    writeBytes(readme, shell::shippedReadme());
    // A damaged file that is no copy of README.txt is still told.
    writeBytes(settingsPath(), shell::shippedReadme().left(40));
    EXPECT_FALSE(shell::readStartUpSettings(g, prompter, key).has_value());
    EXPECT_EQ(prompter.errors.size(), 1);
}

TEST_F(SettingsFile, WithoutReadmeTooThereAreNoValuesAndNothingIsWritten)
{
    EXPECT_FALSE(shell::readStartUpSettings(g, prompter, key).has_value());
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(g.dazap, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST(Readme, TheShippedFileHoldsNoSettingsAndIsTheCommittedOne)
{
    const QByteArray committed = fileBytes(QStringLiteral(SHTATORIA_SOURCE_DIR "/templates/README.txt"));
    EXPECT_EQ(shell::shippedReadme(), committed);
    EXPECT_TRUE(committed.contains("dervo.dbc"));
    EXPECT_FALSE(committed.contains("vedd")) << "no marker of a settings line";
    const qsizetype end = committed.indexOf('\n');
    EXPECT_FALSE(shell::decodeSettingsLine(committed.left(end).trimmed(), QByteArray()).has_value());
}

}  // namespace
