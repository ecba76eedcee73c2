/*
 * Checks how picked files get their stored names, then sends files through a FileStore and back on
 * each test database. A round trip starts with source(), which makes a file to pick; write() puts
 * its bytes into the database, fetch() brings them out to a copy under home, and cached() reads
 * that copy for comparison. The store's second argument selects where the bytes live: with 1 in a
 * table row per stored name, with 0 in a binary column of the owner's row. The later tests make an
 * insert fail, pass names that lead out of the cache, and put links in its folders.
 */
#include "data/connection/connection.h"
#include "data/core/stored_name.h"
#include "data/rows/file_store.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include "test_databases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;
using testing_support::ScratchDatabase;

// The number comes from the caller and only the extension from the picked path, so the rest of the
// user's file name never reaches the stored name.
TEST(StoredNames, FollowThePickedFileExtensionWithItsLetterCase)
{
    // With a dot, everything after it is the extension, as typed and without outer blanks. Without
    // one, the last three characters of the file name stand in: "picture" gives "ure", and a
    // shorter name gives all it has. "C:\scans\x" gives "x" and not "s\x", so a backslash must end
    // the folder part on every platform.
    const struct {
        const char* picked;
        const char* expected;
    } cases[] = {
        {"/home/kadry/Фото/ivanov.jpeg", "photo12.jpeg"},
        {"C:\\scans\\IVANOV.JPG", "photo12.JPG"},
        {"  /tmp/a.tif  ", "photo12.tif"},
        {"/tmp/picture", "photo12.ure"},
        {"/tmp/ab", "photo12.ab"},
        {"C:\\scans\\x", "photo12.x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::photoStoredName(12, QString::fromUtf8(c.picked)), QString::fromLatin1(c.expected)) << c.picked;

    // The slot comes before the owner here: slot 2 of employee 12 is "pdf2n12". Swapped arguments
    // would still make a well-formed name, but that of another file.
    EXPECT_EQ(data::attachmentStoredName(2, 12, QStringLiteral("Подпись.PDF")), QStringLiteral("pdf2n12.PDF"));
    // Owner 7, kind letter p, number 3; the additional files below share the "file7" beginning and
    // differ by the letter a, which keeps the two series apart.
    EXPECT_EQ(data::scanStoredName(7, u'p', 3, QStringLiteral("x.pdf")), QStringLiteral("file7p3.pdf"));
    EXPECT_EQ(data::medicalStoredName(40, QStringLiteral("x.docx")), QStringLiteral("medob40.docx"));
    EXPECT_EQ(data::instructionStoredName(u"dokpg", 5, QStringLiteral("x.odt")), QStringLiteral("dokpg5.odt"));
    EXPECT_EQ(data::additionalStoredName(7, 2, QStringLiteral("x.png")), QStringLiteral("file7a2.png"));
}

// An empty result means the name is refused. Refused are both kinds of slash, a drive colon, the
// two dot names, blank names and a control character inside the name.
TEST(StoredNames, OnlyBareFileNamesAreSafe)
{
    for (const char* refused : {"..\\dervo.dbc", "../dervo.dbc", "/etc/passwd", "C:dervo.dbc", "fotsot/photo1.jpg",
                                ".", "..", "", "   ", "photo1\n.jpg"})
        EXPECT_TRUE(data::safeStoredName(QString::fromLatin1(refused)).isEmpty()) << refused;
    // Outer blanks are trimmed and not a reason to refuse, so callers must use the returned name
    // and not the one they passed in.
    EXPECT_EQ(data::safeStoredName(QStringLiteral(" photo12.jpeg ")), QStringLiteral("photo12.jpeg"));
    // Blanks inside the name and Cyrillic letters are kept as they are.
    EXPECT_EQ(data::safeStoredName(QStringLiteral("Паспорт Иванова.pdf")), QStringLiteral("Паспорт Иванова.pdf"));
}

class FileStoreRoundTrip : public OnEachDatabase {
protected:
    // Makes a file to pick and returns its path. The file is closed when the method returns, so
    // its bytes are written out before the store reads it; the same name again replaces the
    // content.
    QString source(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(picked.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Reads only what is on the disk and does not fetch, so call it after fetch(). The marker text
    // keeps a copy that is absent apart from one that is empty.
    QByteArray cached(const data::FileStore& store, const data::StoredFile& file)
    {
        QFile f(store.cachePath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no copy>");
    }
    // Counts the rows by asking the database directly, past the store. The table name is joined
    // into the text because a placeholder can stand only for a value. A failed query gives -1,
    // which no expected count equals.
    int rowsNamed(const char* table, const QString& name)
    {
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("test"),
                                 QStringLiteral("SELECT name FROM ") + QString::fromLatin1(table)
                                     + QStringLiteral(" WHERE name = ?"),
                                 {name});
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        return rows.ok() ? rows.value->viewCount() : -1;
    }
    // Makes each later insert into the table fail inside the database, so the store meets a real
    // error halfway through its work. PostgreSQL needs a function for its trigger to call, while
    // SQLite takes the action in the trigger itself. Updates and deletes still pass.
    void refuseInserts(const char* table)
    {
        data::Connection c = db().connect();
        const QString t = QString::fromLatin1(table);
        if (GetParam() == ScratchDatabase::Kind::Sqlite) {
            ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                                   QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ") + t
                                       + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                            .ok());
        } else {
            ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                                   QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                                  "'BEGIN RAISE EXCEPTION ''refused''; END'"))
                            .ok());
            ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                                   QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ") + t
                                       + QStringLiteral(" FOR EACH ROW EXECUTE FUNCTION refuse()"))
                            .ok());
        }
    }

    // The folder given to the store, with the cache folders below it. It is kept apart from the
    // picked files, so a copy found here was made by the store. Both folders are new for each
    // test.
    QTemporaryDir home;
    QTemporaryDir picked;
    // Binary content with every byte value, so nothing is lost to a text conversion.
    QByteArray first = [] {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(static_cast<char>(i));
        return b;
    }();
};

// Two names of the same employee must not replace each other, while a second write under one name
// must replace the first without adding a row.
TEST_P(FileStoreRoundTrip, FileTableKeepsOneRowPerNameAndTheLastFileWins)
{
    data::FileStore store(db(), 1, home.path());
    const data::StoredFile photo = data::photoFile(12, QStringLiteral("photo12.jpeg"));
    const data::StoredFile other = data::photoFile(12, QStringLiteral("photo12.JPG"));
    ASSERT_TRUE(store.write(other, source(QStringLiteral("other.JPG"), "other")).ok());
    ASSERT_TRUE(store.write(photo, source(QStringLiteral("a.jpeg"), first)).ok());
    const data::Status s = store.write(photo, source(QStringLiteral("b.jpeg"), "second"));
    ASSERT_TRUE(s.ok()) << s.message().toStdString();
    EXPECT_EQ(rowsNamed("fotsot", photo.name), 1);
    EXPECT_EQ(rowsNamed("fotsot", other.name), 1);

    const auto got = store.fetch(photo);
    ASSERT_TRUE(got.ok()) << got.status.message().toStdString();
    EXPECT_TRUE(got.value);
    EXPECT_EQ(store.cachePath(photo), QDir(home.path()).filePath(QStringLiteral("fotsot/photo12.jpeg")));
    EXPECT_EQ(cached(store, photo), QByteArray("second"));

    // Every byte value survives the trip; a name nobody stored writes no copy.
    const data::StoredFile scan = data::identityScanFile(u"fpas", 3, QStringLiteral("file12p1.pdf"));
    ASSERT_TRUE(store.write(scan, source(QStringLiteral("scan.pdf"), first)).ok());
    ASSERT_TRUE(store.fetch(scan).value);
    EXPECT_EQ(cached(store, scan), first);
    const data::StoredFile missing = data::attachmentFile(1, 12, QStringLiteral("nobody.pdf"));
    // A file nobody stored is an answer, not a failure: the status is ok and the value is false.
    // Callers have to look at both.
    const auto none = store.fetch(missing);
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value);
    EXPECT_FALSE(QFile::exists(store.cachePath(missing)));
}

// If replacing a file removes the old row before inserting the new one, both steps must be undone
// together when the insert is refused; otherwise the employee would be left with no photo.
TEST_P(FileStoreRoundTrip, AFailedInsertKeepsTheOldFile)
{
    data::FileStore store(db(), 1, home.path());
    const data::StoredFile photo = data::photoFile(12, QStringLiteral("photo12.jpg"));
    ASSERT_TRUE(store.write(photo, source(QStringLiteral("a.jpg"), first)).ok());
    // Set only after the first write, which needs its own insert to succeed.
    refuseInserts("fotsot");

    EXPECT_FALSE(store.write(photo, source(QStringLiteral("b.jpg"), "second")).ok());
    ASSERT_TRUE(store.fetch(photo).value);
    EXPECT_EQ(cached(store, photo), first);
}

// Here the name does not select the content: an employee has one photo column, and the name only
// decides what the cached copy is called.
TEST_P(FileStoreRoundTrip, BinaryColumnOfTheOwnerRow)
{
    data::FileStore store(db(), 0, home.path());
    // Employee 12 gets a file row beforehand, so the writes below find one to fill; employee 40
    // further down has none.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"filesotr"), {{QStringLiteral("nom"), 12}}).ok());
    ASSERT_TRUE(store.write(data::photoFile(12, QStringLiteral("photo12.jpg")), source(QStringLiteral("a.jpg"), "old")).ok());
    ASSERT_TRUE(store.write(data::photoFile(12, QStringLiteral("photo12.png")), source(QStringLiteral("b.png"), first)).ok());

    // The column holds the last photo, whatever name asks for it.
    const data::StoredFile asked = data::photoFile(12, QStringLiteral("photo12.jpg"));
    ASSERT_TRUE(store.fetch(asked).value);
    // The name asked for was written with "old", but the .png written after it went into the same
    // column, so its bytes come back.
    EXPECT_EQ(cached(store, asked), first);

    // An employee without a file row (an imported one) gets it with the file.
    const data::StoredFile imported = data::photoFile(40, QStringLiteral("photo40.jpg"));
    const data::Status s = store.write(imported, source(QStringLiteral("c.jpg"), "imported"));
    ASSERT_TRUE(s.ok()) << s.message().toStdString();
    ASSERT_TRUE(store.fetch(imported).value);
    EXPECT_EQ(cached(store, imported), QByteArray("imported"));
    // Employee 12 is read again to show that adding the row for 40 left the other rows alone.
    ASSERT_TRUE(store.fetch(asked).value);
    EXPECT_EQ(cached(store, asked), first);

    // One attachment never overwrites another: a slot is stored in its own place or refused.
    const data::StoredFile birth = data::attachmentFile(1, 12, QStringLiteral("pdf1n12.pdf"));
    ASSERT_TRUE(store.write(birth, source(QStringLiteral("birth.pdf"), "birth")).ok());
    (void)store.write(data::attachmentFile(2, 12, QStringLiteral("pdf2n12.png")), source(QStringLiteral("sign.png"), "sign"));
    // The result of the write to slot 2 is ignored because storing and refusing are both allowed;
    // what counts is that slot 1 still holds its own bytes.
    ASSERT_TRUE(store.fetch(birth).value);
    EXPECT_EQ(cached(store, birth), QByteArray("birth"));

    // A section row that is not there is an error, not a silent success.
    EXPECT_FALSE(store.write(data::medicalFile(99, QStringLiteral("medob1.pdf")), source(QStringLiteral("m.pdf"), "m")).ok());
    // Employee 40 has a row by now, so the only reason left to fail is the picked file, which was
    // never created.
    EXPECT_FALSE(store.write(imported, QDir(picked.path()).filePath(QStringLiteral("gone.jpg"))).ok());
}

TEST_P(FileStoreRoundTrip, UnsafeNamesTouchNothingOutsideTheCache)
{
    // This file lies directly in home, one level above the cache folder fotsot, so "../dervo.dbc"
    // taken from that folder would lead exactly to it.
    const QString outside = QDir(home.path()).filePath(QStringLiteral("dervo.dbc"));
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("database");
    }
    // Both ways of storing must refuse the names, as each has its own path to the database.
    for (int filestream : {0, 1}) {
        data::FileStore store(db(), filestream, home.path());
        const data::StoredFile bad = data::photoFile(12, QStringLiteral("..\\dervo.dbc"));
        const data::StoredFile up = data::photoFile(12, QStringLiteral("../dervo.dbc"));
        EXPECT_FALSE(store.write(bad, source(QStringLiteral("x.jpg"), "x")).ok());
        EXPECT_TRUE(store.cachePath(up).isEmpty());
        EXPECT_FALSE(store.fetch(up).value);
        // Gives no result to check; the final read of the file shows that nothing was deleted.
        store.removeCached(up);
        EXPECT_FALSE(store.putInCache(up, source(QStringLiteral("y.jpg"), "y")));
    }
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("database"));
}

// A link planted in a cache folder (as the file, or as the cache folder itself) would make
// the copy overwrite a file outside the program folder.
TEST_P(FileStoreRoundTrip, LinksPlantedInTheCacheAreNeverWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("outside");
    }
    data::FileStore store(db(), 1, home.path());
    const data::StoredFile photo = data::photoFile(12, QStringLiteral("photo12.jpg"));
    const data::StoredFile scan = data::identityScanFile(u"fpas", 3, QStringLiteral("victim"));
    // Both files are stored before the links are made, so the fetches below have content to
    // deliver and a false value can only come from the links.
    ASSERT_TRUE(store.write(photo, source(QStringLiteral("a.jpg"), first)).ok());
    ASSERT_TRUE(store.write(scan, source(QStringLiteral("b.pdf"), first)).ok());
    // The two links sit at different levels. The photo's is the cached file itself, so its folder
    // must exist first. The scan's is the whole folder fotdok, and as the scan is named "victim",
    // its cache path also ends at the outside file.
    QDir().mkpath(QDir(home.path()).filePath(QStringLiteral("fotsot")));
    ASSERT_TRUE(QFile::link(victim, store.cachePath(photo)));
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir(home.path()).filePath(QStringLiteral("fotdok"))));

    for (const data::StoredFile& file : {photo, scan}) {
        const auto got = store.fetch(file);
        EXPECT_TRUE(got.ok());
        EXPECT_FALSE(got.value) << file.name.toStdString();
        EXPECT_FALSE(store.putInCache(file, source(QStringLiteral("c.jpg"), "picked"))) << file.name.toStdString();
    }
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("outside"));
}

// Checks the folder as well as the file, since access to either one counts. Only the bits of group
// and others are compared; those of the owner are left open.
TEST_P(FileStoreRoundTrip, CachedCopiesAreTheOwnersOnly)
{
    data::FileStore store(db(), 1, home.path());
    const data::StoredFile photo = data::photoFile(12, QStringLiteral("photo12.jpg"));
    ASSERT_TRUE(store.write(photo, source(QStringLiteral("a.jpg"), first)).ok());
    ASSERT_TRUE(store.fetch(photo).value);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(store.cachePath(photo)).permissions() & others, QFile::Permissions());
    EXPECT_EQ(QFileInfo(QDir(home.path()).filePath(QStringLiteral("fotsot"))).permissions() & others,
              QFile::Permissions());
}

// A parameterised suite runs only once it is instantiated, so this line is what gives the tests
// above their databases.
SHTATORIA_ON_EACH_DATABASE(FileStoreRoundTrip);

}  // namespace
