/*
 * Follows an employee's photo from its source to the places that keep it: the name in dopsv, the
 * cached copy under fotsot and, with filestream 1, a row of the fotsot table. The kff row chooses
 * the source and the settings in g choose the storage, so both are set before capturePhoto is
 * called. Files and scans are finished within that call. The camera takes two steps: capturePhoto
 * starts the program and a timer, and pollCamera collects the picture once the marker file exists.
 */
#include "card/employee_photo.h"
#include "card/photo_box.h"
#include "card/photo_capture.h"
#include "ui/sane_scanner.h"
#include "ui/scanner_choice_form.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"

#include "employee_files_fixture.h"
#include "sane_test_backend.h"
#include "required_tools.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

namespace {

using card_testing::EmployeeFilesTest;

// Tests begin with employee 12 current, so a capture without a move belongs to 12; employee 13
// serves as the one the user moves on to.
class PhotoCapture : public EmployeeFilesTest {
protected:
    // The shared photo source row: camera, scanner, or neither (the file).
    void useSource(bool camera, bool scanner)
    {
        // Exactly one row is made, with kf for the camera and kf1 for the scanner. When both are
        // false the photo comes from a picked file.
        auto kff = data::makeWorkTable(data::declaredTable(u"kff"));
        kff->append({{QStringLiteral("kf"), camera}, {QStringLiteral("kf1"), scanner}});
        t->ws.put(std::move(kff));
    }
    // The timer is looked up afresh on each call. The result is null while no camera capture has
    // made one, so callers check for that before using it.
    QTimer* poll() { return window.findChild<QTimer*>(QStringLiteral("Timer1")); }
};

TEST_P(PhotoCapture, PictureFileIsStoredUnderTheEmployeeNumberAndShown)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        useSource(false, false);
        // The box exists before the capture, so the check of shownFile below proves that it
        // follows a new photo without being rebuilt.
        card::PhotoBox box(*session);
        t->prompter.answerText(picture(QStringLiteral("ivanov.jpeg")));
        card::capturePhoto(*session);

        // The stored name joins "photo", the employee number and the picked file's extension: 12
        // and ivanov.jpeg give photo12.jpeg.
        EXPECT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.jpeg"));
        const QString cached = inHome(QStringLiteral("fotsot/photo12.jpeg"));
        EXPECT_EQ(box.shownFile(), cached);

        // The next opening fetches it from the store, not from the old copy.
        QFile::remove(cached);
        card::fetchEmployeePhoto(t->ctx, t->g.nomrec);
        EXPECT_FALSE(QImageReader(cached).read().isNull());
        EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();

        // A cancelled choice changes nothing.
        card::capturePhoto(*session);
        EXPECT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.jpeg"));

        // A photo of another extension takes the old one's stored row and copy with it.
        t->prompter.answerText(picture(QStringLiteral("ivanov.jpg"), Qt::blue));
        card::capturePhoto(*session);
        EXPECT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.jpg"));
        EXPECT_FALSE(QFileInfo::exists(cached));
        // The flag doubles as the expected count. With 1 the replaced photo's row is gone and the
        // new one remains, and with 0 the table stays empty.
        EXPECT_EQ(storedRows("fotsot"), filestream);
        // Lets the next round count only its own rows. Employee 12 keeps the name photo12.jpg, so
        // that round starts by replacing a photo.
        run(QStringLiteral("DELETE FROM \"fotsot\""));
    }
}

// The name, the bytes and the removal of the replaced photo stand or fall together: when
// the employee's row is gone (another workstation deleted it), the new photo leaves no row
// of the file table and no bytes in the employee's file row, and the old one stays.
TEST_P(PhotoCapture, AFailedNameWriteLeavesTheStoreAsItWas)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        useSource(false, false);
        t->prompter.answerText(picture(QStringLiteral("ivanov.jpeg")));
        card::capturePhoto(*session);
        ASSERT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.jpeg"));
        ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        // Noted while the first photo is in place, so the comparison below would notice bytes of
        // the blue picture left behind.
        const QVariantList keptBytes = t->column("filesotr", "foto0", "nom");

        // Only the server loses the row, whose key is 1 for employee 12. The work table still has
        // it, so the capture goes ahead and fails when it writes to the server.
        run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nono\" = 1"));
        t->prompter.answerText(picture(QStringLiteral("ivanov.jpg"), Qt::blue));
        card::capturePhoto(*session);

        EXPECT_EQ(t->reported.size(), 1);
        // With filestream 1 the old name must be the only one, without photo12.jpg beside it; with
        // 0 there are no rows in either case.
        EXPECT_EQ(t->column("fotsot", "name"), filestream ? QVariantList{QStringLiteral("photo12.jpeg")} : QVariantList{});
        EXPECT_EQ(t->column("filesotr", "foto0", "nom"), keptBytes);
        // The work table has to keep the old name too, or the card would point to a photo that was
        // never stored.
        EXPECT_EQ(t->ws.table(u"vade").valueAt(recnoOf(12), u"dopsv").toString(), QStringLiteral("photo12.jpeg"));

        t->reported.clear();
        run(QStringLiteral("DELETE FROM \"fotsot\""));
        // Restores employee 12 on the server under the same key. With the work table's dopsv
        // blanked as well, the second round can run the same steps.
        addEmployeeRow(1, 12, QString(), {{QStringLiteral("family"), QStringLiteral("Иванов")}});
        t->ws.table(u"vade").setValueAt(recnoOf(12), u"dopsv", QString());
    }
}

TEST_P(PhotoCapture, LinkModeRecordsThePickedPathAndStoresNothing)
{
    t->g.filestream = 1;
    // Link mode is tried with filestream at 1, so the empty fotsot table at the end shows that
    // linking takes precedence over storing.
    t->g.chear = 1;
    useSource(false, false);
    card::PhotoBox box(*session);
    const QString picked = picture(QStringLiteral("Иванов.jpg"));
    t->prompter.answerText(picked);
    card::capturePhoto(*session);

    EXPECT_EQ(serverValue(12, "dopsv").toString(), picked);
    EXPECT_EQ(box.shownFile(), picked);
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("fotsot"))));
    EXPECT_EQ(storedRows("fotsot"), 0);

    // Moved away, the picked file no longer shows.
    QFile::remove(picked);
    // Deleting the file tells the box nothing; moved makes it look at the employee's photo again.
    session->moved();
    EXPECT_TRUE(box.shownFile().isEmpty());
}

TEST_P(PhotoCapture, CameraResultGoesToTheEmployeeTheCaptureStartedFor)
{
    t->g.filestream = 1;
    t->g.chear = 1;  // link mode plays no part for the camera
    useSource(true, false);
    writeFile(inHome(QStringLiteral("use.exe")), "camera");
    // oledb.sys is the marker that a picture is ready. One left from an earlier capture would let
    // the first poll act before the camera is done.
    writeFile(inHome(QStringLiteral("oledb.sys")), "stale");
    card::capturePhoto(*session);
    ASSERT_EQ(started, QStringList{inHome(QStringLiteral("use.exe"))});
    EXPECT_EQ(workingFolders, QStringList{home()});
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("oledb.sys")))) << "a stale marker is cleared first";
    ASSERT_NE(poll(), nullptr);
    EXPECT_TRUE(poll()->isActive());
    EXPECT_FALSE(card::pollCamera(*session)) << "no marker yet";

    // The user moves on to the next employee before the camera is done.
    t->g.nomrec = recnoOf(13);
    session->moved();
    picture(QStringLiteral("foto1.jpg"));
    // picture() writes into the other folder, so the file is moved to where the poll expects it.
    // The marker is written last, because it announces that the picture is already there.
    QFile::rename(QDir(elsewhere.path()).filePath(QStringLiteral("foto1.jpg")), inHome(QStringLiteral("foto1.jpg")));
    writeFile(inHome(QStringLiteral("oledb.sys")), "");
    EXPECT_TRUE(card::pollCamera(*session));

    // The employee is fixed when the capture starts: the photo goes to 12 although 13 is current
    // by the time of the poll.
    EXPECT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.jpg"));
    EXPECT_EQ(serverValue(13, "dopsv").toString(), QString());
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recnoOf(12), u"dopsv").toString(), QStringLiteral("photo12.jpg"));
    EXPECT_EQ(storedRows("fotsot"), 1);
    // The picture and the marker are used up and the timer stops, so the same picture cannot be
    // collected a second time.
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("foto1.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("oledb.sys"))));
    EXPECT_FALSE(poll()->isActive());
}

// A camera picture that arrives after the employee's row was deleted is kept for nobody,
// and the user is told so rather than left to think it was stored.
TEST_P(PhotoCapture, CameraPictureForADeletedEmployeeIsToldAndNotStored)
{
    t->g.filestream = 1;
    useSource(true, false);
    writeFile(inHome(QStringLiteral("use.exe")), "camera");
    card::capturePhoto(*session);
    ASSERT_NE(poll(), nullptr);

    // Only the work table loses the employee here. The server's row stays, so its dopsv can still
    // be read below and must be empty.
    t->ws.table(u"vade").removeAt(recnoOf(12));
    picture(QStringLiteral("foto1.jpg"));
    QFile::rename(QDir(elsewhere.path()).filePath(QStringLiteral("foto1.jpg")), inHome(QStringLiteral("foto1.jpg")));
    writeFile(inHome(QStringLiteral("oledb.sys")), "");
    card::pollCamera(*session);

    EXPECT_EQ(t->prompter.errors.size(), 1);
    EXPECT_EQ(serverValue(12, "dopsv").toString(), QString());
    EXPECT_EQ(storedRows("fotsot"), 0);
}

TEST_P(PhotoCapture, CameraProgramMissingIsToldAndNothingWaits)
{
    useSource(true, false);
    card::capturePhoto(*session);
    EXPECT_EQ(t->prompter.errors.size(), 1);
    EXPECT_TRUE(started.isEmpty());
    // Both outcomes are accepted: no timer was ever made, or one exists but is not running.
    EXPECT_TRUE(poll() == nullptr || !poll()->isActive());
}

using testing_support::SaneTestBackend;

TEST_P(PhotoCapture, ScannerPhotoIsStoredAsJpeg)
{
    SaneTestBackend backend;
    SHTATORIA_REQUIRE_TOOL(backend.available(), "SANE's test backend (libsane1)");
    t->g.filestream = 0;
    useSource(false, true);
    card::PhotoBox box(*session);
    t->prompter.onForm([](QDialog& d) {
        // A cast to a reference throws std::bad_cast on a mismatch, so any other dialog opening
        // here fails the test instead of being accepted.
        auto& choice = dynamic_cast<ui::ScannerChoiceForm&>(d);
        EXPECT_TRUE(choice.chosenDevice().startsWith(u"test"));
        d.accept();
    });
    card::capturePhoto(*session);
    ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();

    // A scanned photo gets its extension in capitals. On a case-sensitive file system the cached
    // path must be spelled the same way.
    EXPECT_EQ(serverValue(12, "dopsv").toString(), QStringLiteral("photo12.JPG"));
    const QString cached = inHome(QStringLiteral("fotsot/photo12.JPG"));
    EXPECT_EQ(QImageReader(cached).format(), QByteArray("jpeg"));
    EXPECT_EQ(box.shownFile(), cached);
    // With the cached copy gone, the picture read below has to come from the stored bytes.
    QFile::remove(cached);
    card::fetchEmployeePhoto(t->ctx, t->g.nomrec);
    EXPECT_FALSE(QImageReader(cached).read().isNull());
}

TEST_P(PhotoCapture, NoScannerChosenChangesNothing)
{
    SaneTestBackend backend;
    SHTATORIA_REQUIRE_TOOL(backend.available(), "SANE's test backend (libsane1)");
    useSource(false, true);
    card::capturePhoto(*session);  // the choice is cancelled
    // No handler was registered, so the form is recorded as opened but no scanner is accepted.
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("ScannerChoiceForm")});
    EXPECT_EQ(serverValue(12, "dopsv").toString(), QString());
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("fotsot/photo12.JPG"))));
}

TEST_P(PhotoCapture, EmptyPhotoValueReadsNothingAndShowsNothing)
{
    t->g.filestream = 1;
    card::PhotoBox box(*session);
    session->moved();
    EXPECT_TRUE(box.shownFile().isEmpty());
    // An empty name must stop the work early enough that not even the cache folder is made.
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("fotsot"))));

    // A stored name that reaches outside the cache is never fetched or shown.
    writeFile(inHome(QStringLiteral("dervo.dbc")), "database");
    // Taken from the fotsot folder with the backslash as a separator, this name leads to the
    // dervo.dbc written just above.
    t->ws.table(u"vade").setValueAt(t->g.nomrec, u"dopsv", QStringLiteral("..\\dervo.dbc"));
    session->moved();
    // This call deletes files, so it must turn the name down as well; otherwise the database file
    // would be gone.
    card::removeCachedPhoto(t->ctx, t->g.nomrec);
    EXPECT_TRUE(box.shownFile().isEmpty());
    EXPECT_EQ(readFile(inHome(QStringLiteral("dervo.dbc"))), QByteArray("database"));
}

SHTATORIA_ON_EACH_DATABASE(PhotoCapture);

}  // namespace
