/*
 * Attaches, opens and replaces the numbered documents of employee 12, mostly under both storage
 * modes that g.filestream selects. A document is stored under a name kept in the slot's pdf column
 * of vade; openAttachment puts a copy into the fotdok folder under home and hands that copy over.
 * What was handed over is read from the fixture's opened and started lists and from the prompter's
 * texts. These lists grow during a test, so the loops clear opened at the start of a round.
 */
#include "card/attachment_scan_form.h"
#include "card/card_attachments.h"
#include "card/stored_file_opener.h"
#include "data/rows/file_store.h"
#include "data/work/work_table.h"

#include "employee_files_fixture.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

using card_testing::EmployeeFilesTest;

class CardAttachments : public EmployeeFilesTest {
protected:
    // Stores `bytes` as attachment `slot` of employee 12 under `name` and names it in the row.
    void attach(int slot, const QString& name, const QByteArray& bytes)
    {
        const QString source = QDir(elsewhere.path()).filePath(QStringLiteral("source"));
        writeFile(source, bytes);
        data::FileStore store(db(), t->g.filestream, home());
        const data::Status s = store.write(data::attachmentFile(slot, 12, name), source);
        // A failure here ends only this helper and leaves the row's name as it was; the calling
        // test goes on.
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
        // The name is set in the workspace row alone, without a server update here, and
        // openAttachment finds the slot from that.
        t->ws.table(u"vade").setValueAt(recnoOf(12), QStringLiteral("pdf%1").arg(slot), name);
    }
    QString cached(const QString& name) { return inHome(QStringLiteral("fotdok/") + name); }
};

TEST_P(CardAttachments, EachOpeningHandsOverAFreshCopy)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        opened.clear();
        attach(1, QStringLiteral("svid12.pdf"), "first");
        card::openAttachment(*session, 1);
        ASSERT_EQ(opened, QStringList{cached(QStringLiteral("svid12.pdf"))});
        EXPECT_EQ(readFile(opened[0]), QByteArray("first"));

        attach(1, QStringLiteral("svid12.pdf"), "changed in the store");
        card::openAttachment(*session, 1);
        // The first opening left a copy under the same name. If that copy were reused, this would
        // still read "first".
        EXPECT_EQ(readFile(cached(QStringLiteral("svid12.pdf"))), QByteArray("changed in the store"));
    }
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

TEST_P(CardAttachments, ViewerProgramOfThisWorkstationGetsEveryType)
{
    t->g.filestream = 1;
    // With ieprog at 1 and a program set, the document goes to that program. It is recorded in
    // started as program|path, and opened stays empty.
    t->g.ieprog = 1;
    card::setViewerProgram(QStringLiteral("/usr/bin/viewer"));
    attach(2, QStringLiteral("podpis12.tif"), "tiff");
    card::openAttachment(*session, 2);
    // A blank slot says so and starts nothing.
    card::openAttachment(*session, 3);
    // The program is set through a free function and not on the session, so it is cleared here for
    // the tests that follow.
    card::setViewerProgram(QString());
    EXPECT_EQ(started, (QStringList{QStringLiteral("/usr/bin/viewer|") + cached(QStringLiteral("podpis12.tif"))}));
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("Файл не прикреплен")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(CardAttachments, BlankMissingAndUnsafeNames)
{
    t->g.filestream = 1;
    card::openAttachment(*session, 4);  // blank: nothing to open, and the user is told
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("Файл не прикреплен")});
    // A blank slot stops so early that not even the cache folder is created.
    EXPECT_FALSE(QFileInfo::exists(inHome(QStringLiteral("fotdok"))));

    opened.clear();
    // The row names a document that was never put into the store.
    t->ws.table(u"vade").setValueAt(recnoOf(12), u"pdf5", QStringLiteral("nobody.pdf"));
    card::openAttachment(*session, 5);
    EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("nobody.pdf"))));
    EXPECT_EQ(t->prompter.errors.size(), 1) << "the missing file is told";

    writeFile(inHome(QStringLiteral("dervo.dbc")), "database");
    // This name leads out of fotdok, by a backslash, to a file in the home folder. The opening has
    // to end in an error with that file's content unchanged.
    t->ws.table(u"vade").setValueAt(recnoOf(12), u"pdf5", QStringLiteral("..\\dervo.dbc"));
    card::openAttachment(*session, 5);
    EXPECT_EQ(readFile(inHome(QStringLiteral("dervo.dbc"))), QByteArray("database"));
    EXPECT_EQ(t->prompter.errors.size(), 2);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(CardAttachments, ProgramsAndScriptsAreNeverOpened)
{
    t->g.filestream = 1;
    // The extension counts in any letter case, as diplom.BAT shows. Each of the four names adds
    // one error.
    for (const char* name : {"diplom.exe", "diplom.sh", "diplom.BAT", "diplom.desktop"}) {
        attach(3, QString::fromLatin1(name), "#!/bin/sh\n");
        card::openAttachment(*session, 3);
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(t->prompter.errors.size(), 4);

    const QString marked = QDir(elsewhere.path()).filePath(QStringLiteral("diplom.pdf"));
    writeFile(marked, "%PDF");
    EXPECT_FALSE(card::isRunnableFile(marked));
    // The extension alone does not settle it: the owner's execute permission turns the same PDF
    // from not runnable into runnable.
    QFile::setPermissions(marked, QFile::permissions(marked) | QFileDevice::ExeOwner);
    EXPECT_TRUE(card::isRunnableFile(marked));
}

TEST_P(CardAttachments, VacancyRowAsksForARecord)
{
    // An nfam of 0 makes the row a vacancy, with no person whose documents could be opened.
    t->ws.table(u"vade").setValueAt(recnoOf(12), u"nfam", 0);
    card::openAttachment(*session, 1);
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("Выберите запись!")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

TEST_P(CardAttachments, DocumentTakenOnTheEditCardOpensOnTheViewCard)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        opened.clear();
        const QString picked = QDir(elsewhere.path()).filePath(QStringLiteral("Свидетельство Иванова.PDF"));
        writeFile(picked, QByteArray("%PDF-1.4 signature ") + QByteArray::number(filestream));
        // Both replies are prepared in advance, because scanAttachment runs the form and its
        // question for a file to the end before it returns.
        t->prompter.answerText(picked);
        t->prompter.onForm([](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("anewscan1"));
            d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            d.accept();
        });
        card::scanAttachment(*session, 1);

        // The stored name is built from the slot and the employee number and keeps the extension
        // as picked: slot 1, employee 12 and .PDF give pdf1n12.PDF. Nothing of the picked file's
        // own name remains.
        EXPECT_EQ(serverValue(12, "pdf1").toString(), QStringLiteral("pdf1n12.PDF"));
        card::openAttachment(*session, 1);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(readFile(opened[0]), readFile(picked));
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();

    card::AttachmentScanForm form(*session, 4);
    EXPECT_FALSE(form.attachFile(QDir(elsewhere.path()).filePath(QStringLiteral("diplom.exe"))));
    EXPECT_EQ(serverValue(12, "pdf4").toString(), QString());
}

TEST_P(CardAttachments, ReplacedDocumentLeavesNothingBehind)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        card::AttachmentScanForm form(*session, 2);
        const QString pdf = QDir(elsewhere.path()).filePath(QStringLiteral("podpis.pdf"));
        const QString jpg = QDir(elsewhere.path()).filePath(QStringLiteral("podpis.jpg"));
        writeFile(pdf, "%PDF");
        writeFile(jpg, "JFIF");
        ASSERT_TRUE(form.attachFile(pdf));
        card::openAttachment(*session, 2);  // leaves a cached copy
        ASSERT_TRUE(QFileInfo::exists(cached(QStringLiteral("pdf2n12.pdf"))));
        ASSERT_TRUE(form.attachFile(jpg));
        EXPECT_EQ(serverValue(12, "pdf2").toString(), QStringLiteral("pdf2n12.jpg"));
        // The new extension gives the document another name, so the old cached copy would not be
        // overwritten; attachFile has to remove it.
        EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("pdf2n12.pdf"))));
        // The rows of the fotdok table are looked at only in mode 1, where the stored documents
        // appear in it.
        if (filestream == 1) {
            EXPECT_EQ(t->column("fotdok", "name"), QVariantList{QStringLiteral("pdf2n12.jpg")});
        }
        // The same name again replaces its own row and keeps it.
        ASSERT_TRUE(form.attachFile(jpg));
        if (filestream == 1) {
            EXPECT_EQ(t->column("fotdok", "name"), QVariantList{QStringLiteral("pdf2n12.jpg")});
        }
        card::openAttachment(*session, 2);
        EXPECT_EQ(readFile(cached(QStringLiteral("pdf2n12.jpg"))), QByteArray("JFIF"));
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// The slot's name and its stored file change together: a file whose extension changed only
// in its letters leaves no second file behind, and a card another workstation deleted
// meanwhile takes no file at all.
TEST_P(CardAttachments, TheSlotsNameAndItsFileChangeTogether)
{
    t->g.filestream = 1;
    card::AttachmentScanForm form(*session, 3);
    const QString upper = QDir(elsewhere.path()).filePath(QStringLiteral("diplom.PDF"));
    const QString lower = QDir(elsewhere.path()).filePath(QStringLiteral("diplom.pdf"));
    writeFile(upper, "%PDF upper");
    writeFile(lower, "%PDF lower");
    ASSERT_TRUE(form.attachFile(upper));
    ASSERT_TRUE(form.attachFile(lower));
    EXPECT_EQ(serverValue(12, "pdf3").toString(), QStringLiteral("pdf3n12.pdf"));
    // pdf3n12.PDF and pdf3n12.pdf differ only in case. One row must remain, with the new spelling,
    // and the opening below shows that it holds the new content.
    EXPECT_EQ(t->column("fotdok", "name"), QVariantList{QStringLiteral("pdf3n12.pdf")});
    card::openAttachment(*session, 3);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(readFile(opened[0]), QByteArray("%PDF lower"));
    // Nothing may have been reported so far, so that the single message counted below belongs to
    // the refused attachment.
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();

    // The row goes away on the server only, while the workspace still holds it. The attempt must
    // then fail and leave the earlier file in the store and the earlier name in the workspace.
    run(QStringLiteral("DELETE FROM \"vade\" WHERE \"nfam\" = 12"));
    EXPECT_FALSE(form.attachFile(upper));
    EXPECT_EQ(t->reported.size(), 1);
    EXPECT_EQ(t->column("fotdok", "name"), QVariantList{QStringLiteral("pdf3n12.pdf")});
    EXPECT_EQ(t->ws.table(u"vade").valueAt(recnoOf(12), u"pdf3").toString().trimmed(), QStringLiteral("pdf3n12.pdf"));
}

SHTATORIA_ON_EACH_DATABASE(CardAttachments);

}  // namespace
