/*
 * Drives the card's document scan pages the way a user does and then checks what reached the
 * database, the cache folder and the screen. A test builds a page with page(), queues answers in
 * the prompter, and only then triggers the action that uses them up, because the dialogs run
 * inside that call. Files may be kept in the page's own table or in the separate table fotdok,
 * depending on the global filestream, and the helpers hide that difference from the checks. Other
 * globals, such as pogena for the picture column, are also shared with the page and must be set
 * before the page reads them. The small TIFF and PDF counters near the end serve the scanner test.
 */
#include "card/section_buttons.h"
#include "data/rows/statements.h"
#include "data/work/work_table.h"
#include "sections/section_form.h"
#include "ui/directory_picker_form.h"
#include "ui/scanner_choice_form.h"

#include "employee_files_fixture.h"
#include "form_driving.h"
#include "required_tools.h"
#include "right_click.h"
#include "sane_test_backend.h"

#include <QBuffer>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QtEndian>

namespace {

using card_testing::EmployeeFilesTest;
using testing_support::child;

// Bytes no text conversion survives: zeros, high bytes, a lone line feed.
const QByteArray binaryFile("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x00\x80", 20);

// The tests work as employee 12, whose number appears both in the rows and in the stored file
// names, such as file12p1.jpeg. Employee 13 is added where a test must show that other people's
// data stays out.
class DocumentScanPages : public EmployeeFilesTest {
protected:
    // A skip or a fatal failure in the base SetUp returns only from that function, so this one has
    // to look for it. Going on regardless could use a session that was never made.
    void SetUp() override
    {
        EmployeeFilesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        card::nameEmployeeForForm(*session);
    }

    std::unique_ptr<sections::SectionForm> page(const char16_t* table, sections::Access access = sections::Access::Edit,
                                                shell::FormVariant variant = shell::FormVariant::Plain)
    {
        // The page the card's list of sections gives the document.
        const card::Section* section = card::sectionOf(QStringView(table));
        // The table must be one the card's list of sections knows, since the section is used right
        // after this check. ASSERT is not possible in a function that returns a value.
        EXPECT_NE(section, nullptr);
        return std::make_unique<sections::SectionForm>(t->ctx, section->build(*session), access, variant);
    }

    // "Добавить Фото" from disk: the name typed at the prompt, then `path` picked.
    void addFile(sections::SectionForm& form, const QString& name, const QString& path)
    {
        // Both answers are queued before addRow(), which asks for the name first and the file
        // second. The handler also checks that the dialog is the expected one, so a changed order
        // of prompts shows up here.
        t->prompter.onForm([name](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("namff"));
            child<QLineEdit>(d, "Text1")->setText(name);
            child<QPushButton>(d, "Command1")->click();
        });
        // An empty path stands for a file dialog that was closed without a choice.
        t->prompter.answerText(path);
        form.addRow();
    }
    // The source files lie outside the card's home, so they cannot be mistaken for its cached
    // copies.
    QString fileElsewhere(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(elsewhere.path()).filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // The server's rows of a scan table as "nn/nn1/dopn/pdf/nam", by key.
    QStringList serverRows(const char* table)
    {
        // The five columns are fetched by separate queries, all sorted by nono, so the same index
        // means the same row in each list. A row reads like 12/1/1/file12p1.jpeg/разворот 2-3, and
        // an empty name leaves a trailing slash.
        QStringList out;
        const QVariantList nn = t->column(table, "nn", "nono"), nn1 = t->column(table, "nn1", "nono"),
                           dopn = t->column(table, "dopn", "nono"), pdf = t->column(table, "pdf", "nono"),
                           nam = t->column(table, "nam", "nono");
        for (int i = 0; i < nn.size(); ++i)
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(nn[i].toString(), nn1[i].toString(), dopn[i].toString(), pdf[i].toString(), nam[i].toString());
        return out;
    }
    // The stored bytes of the row named `name`: its column in mode 0, the file table's row in mode 1.
    QByteArray storedBytes(const char* table, const QString& name)
    {
        // With filestream at 1 the name and the bytes are both in fotdok. Otherwise they are the
        // pdf and foto0 columns of the page's own table.
        const bool inFileTable = t->g.filestream == 1;
        const QVariantList names = inFileTable ? t->column("fotdok", "name") : t->column(table, "pdf");
        const QVariantList bytes = inFileTable ? t->column("fotdok", "file_stream") : t->column(table, "foto0");
        for (int i = 0; i < names.size(); ++i)
            if (names[i].toString() == name)
                return bytes[i].toByteArray();
        // A marker that no test stores, so a missing row can be told from a row whose bytes are
        // empty.
        return "<none>";
    }
    QString cached(const QString& name) { return inHome(QStringLiteral("fotdok/") + name); }
    void selectRow(sections::SectionForm& form, int row)
    {
        // The current row is what viewing and deleting act on, so tests select before either.
        form.grid()->setCurrentIndex(form.grid()->model()->index(row, 0));
    }
    void view(sections::SectionForm& form) { child<QPushButton>(form, "Command5")->click(); }
};

TEST_P(DocumentScanPages, FilesAreNumberedStoredOpenedAndDeletedWithTheirCopies)
{
    // Both ways of storing must give the same rows and the same behaviour. The passes share one
    // database, so each starts by emptying the two tables and the list of opened files.
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        run(QStringLiteral("DELETE FROM \"fpas\""));
        run(QStringLiteral("DELETE FROM \"fotdok\""));
        opened.clear();
        // Another employee's files never raise this employee's numbers.
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"fpas"),
                                    {{QStringLiteral("nn"), 13}, {QStringLiteral("nn1"), 5}, {QStringLiteral("dopn"), 9},
                                     {QStringLiteral("pdf"), QStringLiteral("file13p9.jpg")}, {QStringLiteral("nono"), 900}})
                        .ok());
        auto form = page(u"fpas");
        // The spaces around the name must be trimmed. The stored file name is built from the
        // employee and the number but keeps the extension as it was picked: p1.jpeg becomes
        // file12p1.jpeg, P2.JPG becomes file12p2.JPG.
        addFile(*form, QStringLiteral("  разворот 2-3  "), fileElsewhere(QStringLiteral("p1.jpeg"), binaryFile));
        addFile(*form, QString(), fileElsewhere(QStringLiteral("P2.JPG"), "second"));
        ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        // Numbering starts at 1 although employee 13 already has 5 and 9. That row comes last
        // because its key is 900.
        EXPECT_EQ(serverRows("fpas"), (QStringList{QStringLiteral("12/1/1/file12p1.jpeg/разворот 2-3"),
                                                   QStringLiteral("12/2/2/file12p2.JPG/"),
                                                   QStringLiteral("13/5/9/file13p9.jpg/")}));
        // The bytes hold zeros and a lone line feed, so passing them through text anywhere on the
        // way would change them.
        EXPECT_EQ(storedBytes("fpas", QStringLiteral("file12p1.jpeg")), binaryFile);
        // The new file is the current row, its name in the box beside the grid.
        EXPECT_EQ(child<QLineEdit>(*form, "Text7")->text(), QStringLiteral("file12p2.JPG"));
        // Two rows, not three: the other employee's file is in the table but not on the page.
        EXPECT_EQ(form->grid()->model()->rowCount(), 2);

        // A stale copy in the cache is not what the page opens.
        QDir().mkpath(inHome(QStringLiteral("fotdok")));
        // Planted under the very name the page will use for its copy. The opened file must hold
        // the database bytes, so the copy has to be written anew.
        writeFile(cached(QStringLiteral("file12p1.jpeg")), "stale");
        selectRow(*form, 0);
        view(*form);
        ASSERT_EQ(opened, QStringList{cached(QStringLiteral("file12p1.jpeg"))});
        EXPECT_EQ(readFile(opened[0]), binaryFile);

        // Deleting the last file takes its stored copy and its cache copy; its number then
        // comes back for the next file.
        selectRow(*form, 1);
        // Viewing first puts a copy of the second file into the cache. Without it the check below
        // that the copy is gone would prove nothing.
        view(*form);
        t->prompter.answer(true);
        form->deleteRow();
        EXPECT_EQ(serverRows("fpas"), (QStringList{QStringLiteral("12/1/1/file12p1.jpeg/разворот 2-3"),
                                                   QStringLiteral("13/5/9/file13p9.jpg/")}));
        EXPECT_FALSE(QFileInfo::exists(cached(QStringLiteral("file12p2.JPG"))));
        EXPECT_EQ(storedBytes("fpas", QStringLiteral("file12p2.JPG")), QByteArray("<none>"));
        // The question before deleting has "no" as its default, so a stray Enter does not remove a
        // file.
        EXPECT_EQ(t->prompter.yesNoDefaults.back(), false);
        addFile(*form, QStringLiteral("снова"), fileElsewhere(QStringLiteral("new.pdf"), "%PDF-1.4"));
        // The highest remaining number is 1, so the new file gets 2 again, now with its own
        // extension: file12p2.pdf.
        EXPECT_EQ(serverRows("fpas")[1], QStringLiteral("12/2/2/file12p2.pdf/снова"));
        if (filestream == 1) {
            // The two are file12p1.jpeg and file12p2.pdf. The row of employee 13 was inserted
            // without any stored file, and the deleted one must have left nothing behind.
            EXPECT_EQ(t->column("fotdok", "name").size(), 2) << "one file table row per stored file";
        }
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

TEST_P(DocumentScanPages, NothingIsKeptForAFileNotTaken)
{
    // In this mode the row and the bytes go to different tables, so a refused file could leave a
    // trace in either. Both are checked.
    t->g.filestream = 1;
    auto form = page(u"ftru");
    addFile(*form, QStringLiteral("без файла"), QString());  // the file dialog was closed
    addFile(*form, QStringLiteral("программа"), fileElsewhere(QStringLiteral("run.sh"), "#!/bin/sh\n"));
    addFile(*form, QStringLiteral("пропал"), QDir(elsewhere.path()).filePath(QStringLiteral("gone.jpg")));
    // The refused kind of file and the missing file each give an error. Closing the file dialog
    // gives none.
    EXPECT_EQ(t->prompter.errors.size(), 2);
    EXPECT_TRUE(serverRows("ftru").isEmpty());
    EXPECT_TRUE(t->column("fotdok", "name").isEmpty());

    // Esc at the name prompt keeps the file, without a name.
    t->prompter.onForm([](QDialog& d) { d.reject(); });
    t->prompter.answerText(fileElsewhere(QStringLiteral("t.png"), "png"));
    form->addRow();
    // The number is 1, so the three failed attempts used none up.
    EXPECT_EQ(serverRows("ftru"), QStringList{QStringLiteral("12/1/1/file12t1.png/")});
}

TEST_P(DocumentScanPages, ViewTellsWhatThereIsNothingToOpen)
{
    t->g.filestream = 0;
    auto form = page(u"fzpas");
    // The page has no rows yet, which gives the first of the three messages.
    view(*form);
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"fzpas"),
                                {{QStringLiteral("nn"), 12}, {QStringLiteral("nn1"), 1}, {QStringLiteral("dopn"), 1},
                                 {QStringLiteral("pdf"), QString()}, {QStringLiteral("nono"), 1}})
                    .ok());
    // This row names a file but has no bytes in foto0, unlike the row above, which names no file
    // at all.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"fzpas"),
                                {{QStringLiteral("nn"), 12}, {QStringLiteral("nn1"), 2}, {QStringLiteral("dopn"), 2},
                                 {QStringLiteral("pdf"), QStringLiteral("file12z2.jpg")}, {QStringLiteral("nono"), 2}})
                    .ok());
    // The rows were written straight to the database, so the page does not know them until it is
    // reloaded.
    form->reload();
    selectRow(*form, 0);
    view(*form);
    selectRow(*form, 1);
    view(*form);
    EXPECT_EQ(t->prompter.shown,
              (QStringList{QStringLiteral("Выберите запись!"), QStringLiteral("Файл не прикреплен"),
                           QStringLiteral("Файл «file12z2.jpg» не найден в базе данных")}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

TEST_P(DocumentScanPages, ViewCardPageOnlyShowsAndOpens)
{
    // Set before the page is built, because the journal phrase is expected as soon as the page
    // exists.
    t->g.podrosos = 1;
    auto form = page(u"fvoen", sections::Access::View);
    EXPECT_EQ(t->journalPhrases(),
              QStringList{QStringLiteral("фото военного билета сотрудника Иванов в базе ООО «Ромашка»")});
    EXPECT_EQ(form->objectName(), QStringLiteral("spfvoenp"));
    // The form is never shown here, so isVisible() would be false for every button. isVisibleTo()
    // tells whether a button would appear together with the form.
    EXPECT_FALSE(child<QPushButton>(*form, "Command1")->isVisibleTo(form.get()));
    EXPECT_FALSE(child<QPushButton>(*form, "Command2")->isVisibleTo(form.get()));
    EXPECT_TRUE(child<QPushButton>(*form, "Command5")->isVisibleTo(form.get()));
    EXPECT_FALSE(child<QPushButton>(*form, "Command3")->isVisibleTo(form.get())) << "nothing to print";
    EXPECT_FALSE(child<QLineEdit>(*form, "Text3")->isEnabled());
}

// Esc closes every page but the large layout's internal-passport page; the large pages are
// named …q, read-only …pq.
TEST_P(DocumentScanPages, EscClosesEveryPageButTheLargeInternalPassportPage)
{
    // Z and Q lead to the same page name for fpas. The fzpas row shows that the exception belongs
    // to the one document and not to the large layout as such.
    const struct {
        const char16_t* table;
        sections::Access access;
        shell::FormVariant variant;
        const char* name;
        bool escCloses;
    } cases[] = {
        {u"fpas", sections::Access::Edit, shell::FormVariant::Plain, "spfpas", true},
        {u"fpas", sections::Access::Edit, shell::FormVariant::Q, "spfpasq", false},
        {u"fpas", sections::Access::Edit, shell::FormVariant::Z, "spfpasq", false},
        {u"fpas", sections::Access::View, shell::FormVariant::Q, "spfpaspq", false},
        {u"fzpas", sections::Access::Edit, shell::FormVariant::Q, "spfzpasq", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = page(c.table, c.access, c.variant);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(c.name));
        form->show();
        // Sent to the grid, a child of the form, so the key must have its effect from there and
        // not only when the form itself gets it.
        QTest::keyClick(form->grid(), Qt::Key_Escape);
        EXPECT_EQ(form->isVisible(), !c.escCloses);
        // "Выход" closes it in any case.
        child<QPushButton>(*form, "Command4")->click();
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_P(DocumentScanPages, MilitaryCardBoxesWriteTheAdditionalRecord)
{
    // The card's additional record of the employee, as the card made it (the card's
    // binders hold the working table, so it is not read anew).
    addExtraRecord(12);
    // The record has to exist in both places: the boxes work on the card's working table, while
    // the checks below read the server.
    t->ws.table(u"sotrdop").append({{QStringLiteral("nfam"), 12}});
    // The boxes write to the current record of the working table, so it must stand on employee 12.
    ASSERT_TRUE(t->ws.table(u"sotrdop").locate(
        [](const data::WorkTable& s, int r) { return s.valueAt(r, u"nfam").toLongLong() == 12; }));
    auto form = page(u"fvoen");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Фото военного билета"));
    testing_support::typeAndLeave(child<QLineEdit>(*form, "Text3"), QStringLiteral("  Военный билет "));
    testing_support::typeAndLeave(child<QLineEdit>(*form, "Text4"), QStringLiteral("АК"));
    // Day and month differ on purpose: 01.02.2010 must be stored as 1 February, not 2 January.
    testing_support::typeAndLeave(child<QLineEdit>(*form, "Text6"), QStringLiteral("01.02.2010"));
    EXPECT_EQ(server("sotrdop", "nfam", 12, "vnam").toString(), QStringLiteral("Военный билет"));
    EXPECT_EQ(server("sotrdop", "nfam", 12, "vser").toString(), QStringLiteral("АК"));
    EXPECT_EQ(server("sotrdop", "nfam", 12, "vdat").toDate(), QDate(2010, 2, 1));
    // The issuer's directory lists what the employees' cards hold; a pick is written at once.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"sotrdop"),
                                {{QStringLiteral("nfam"), 13}, {QStringLiteral("vkem"), QStringLiteral("ОВК г. Тулы")}})
                    .ok());
    t->ws.table(u"sotrdop").append({{QStringLiteral("nfam"), 13}, {QStringLiteral("vkem"), QStringLiteral("ОВК г. Тулы")}});
    // Employee 13 has just been appended, so the table is put back on 12 before the pick.
    // Otherwise the value could be written to the wrong record.
    ASSERT_TRUE(t->ws.table(u"sotrdop").locate(
        [](const data::WorkTable& s, int r) { return s.valueAt(r, u"nfam").toLongLong() == 12; }));
    // The cast to a reference throws if another kind of dialog opens. One entry is listed, because
    // employee 12 has no issuer yet and an empty value must not appear.
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("spkemv"));
        auto& picker = dynamic_cast<ui::DirectoryPickerForm&>(d);
        EXPECT_EQ(picker.listed(), QStringList{QStringLiteral("ОВК г. Тулы")});
        picker.choose();
    });
    QTest::mouseDClick(child<QLineEdit>(*form, "Text8"), Qt::LeftButton);
    EXPECT_EQ(server("sotrdop", "nfam", 12, "vkem").toString(), QStringLiteral("ОВК г. Тулы"));
    EXPECT_EQ(child<QLineEdit>(*form, "Text8")->text(), QStringLiteral("ОВК г. Тулы"));

    // What is still in a box when the page closes is written too.
    child<QLineEdit>(*form, "Text8")->setText(QStringLiteral("ОВК района"));
    form->reject();
    EXPECT_EQ(server("sotrdop", "nfam", 12, "vkem").toString(), QStringLiteral("ОВК района"));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// The headers of the columns the grid shows, in their order.
QStringList visibleColumns(const QTableView& grid)
{
    // The picture column may stay in the model and merely be hidden, so counting the model's
    // columns would not show the state of the switch.
    QStringList out;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        if (!grid.isColumnHidden(c))
            out << grid.model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

void activate(QWidget& form)
{
    // The page reads the switch when its window becomes active, so the helper waits for real
    // activation. A failed ASSERT ends only this helper, and the caller's own check follows.
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// With the settings' switch «Показывать изображения в таблицах сканов документов» on, the page
// shows a fourth column: an image as a picture of the row's height, any other file named by its
// kind. Off, the three columns only. The switch is read again whenever the page becomes active.
TEST_P(DocumentScanPages, ThePictureSwitchShowsEachFileInAColumnOfItsOwn)
{
    // Twice as wide as high and of a single colour, so both the proportions and the content can be
    // checked after scaling.
    QImage redImage(40, 20, QImage::Format_RGB32);
    redImage.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && redImage.save(&buffer, "PNG"));
    // The file name column and the picture column have the same header, so the switch shows only
    // as a second "Фото" at the end.
    const QStringList three{QStringLiteral("№пп"), QStringLiteral("Наименование фото"), QStringLiteral("Фото")};
    const QStringList four = three + QStringList{QStringLiteral("Фото")};
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        run(QStringLiteral("DELETE FROM \"fpas\""));
        run(QStringLiteral("DELETE FROM \"fotdok\""));
        t->g.pogena = 1;
        auto form = page(u"fpas");
        EXPECT_EQ(visibleColumns(*form->grid()), four);
        addFile(*form, QStringLiteral("разворот"), fileElsewhere(QStringLiteral("red.png"), png));
        addFile(*form, QString(), fileElsewhere(QStringLiteral("contract.PDF"), "%PDF-1.4"));
        addFile(*form, QString(), fileElsewhere(QStringLiteral("letter.docx"), "PK\x03\x04"));
        // Named as a picture, and no picture inside.
        addFile(*form, QString(), fileElsewhere(QStringLiteral("damaged.jpg"), binaryFile));
        ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        // No copy is left over from storing: the picture comes from the database.
        QDir(inHome(QStringLiteral("fotdok"))).removeRecursively();

        const QTableView& grid = *form->grid();
        const QAbstractItemModel& m = *grid.model();
        ASSERT_EQ(m.rowCount(), 4);
        // Column 3 is the picture column, counted from 0. The type is checked before the value is
        // taken, because converting some other type would give an empty pixmap.
        const QVariant decoration = m.index(0, 3).data(Qt::DecorationRole);
        ASSERT_EQ(decoration.typeId(), QMetaType::QPixmap);
        const QImage shown = decoration.value<QPixmap>().toImage();
        // The picture is two pixels lower than the row. With a row of 30 it would be 28 high and,
        // at two to one, 56 wide.
        const int height = grid.verticalHeader()->defaultSectionSize() - 2;
        EXPECT_EQ(shown.size(), QSize(2 * height, height)) << "the row's height, the picture's proportions";
        // The centre is sampled because scaling may blend the pixels at the edges.
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
        EXPECT_EQ(m.index(0, 3).data().toString(), QString());
        // The words come from the extension: contract.PDF gives "PDF", letter.docx gives "файл
        // .docx". The damaged .jpg cannot be decoded, so it is named like any other file and not
        // left blank.
        const struct {
            int row;
            const char* words;
        } kinds[] = {{1, "PDF"}, {2, "файл .docx"}, {3, "файл .jpg"}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.words);
            EXPECT_EQ(m.index(k.row, 3).data().toString(), QString::fromUtf8(k.words));
            EXPECT_FALSE(m.index(k.row, 3).data(Qt::DecorationRole).isValid());
        }
        EXPECT_EQ(m.index(1, 2).data().toString(), QStringLiteral("file12p2.PDF")) << "the file name stays third";

        // Switched off in the settings meanwhile: the next activation hides the pictures.
        t->g.pogena = 0;
        activate(*form);
        EXPECT_EQ(visibleColumns(grid), three);
        // Hidden first, so that the next call really activates the window again and the page
        // rereads the switch.
        form->hide();
        t->g.pogena = 1;
        activate(*form);
        EXPECT_EQ(visibleColumns(grid), four);
    }

    // Every page, in both layouts, the view card's too.
    const struct {
        const char16_t* table;
        sections::Access access;
        shell::FormVariant variant;
        QStringList shownOff;
    } pages[] = {
        {u"fpas", sections::Access::Edit, shell::FormVariant::Q, three},
        {u"fzpas", sections::Access::Edit, shell::FormVariant::Plain, three},
        {u"fzpas", sections::Access::View, shell::FormVariant::Q, three},
        {u"fvoen", sections::Access::Edit, shell::FormVariant::Q,
         {QStringLiteral("№пп"), QStringLiteral("Наименование Фото"), QStringLiteral("Фото")}},
        {u"ftru", sections::Access::View, shell::FormVariant::Plain,
         {QStringLiteral("№пп"), QStringLiteral("Наименование Фото"), QStringLiteral("Фото")}},
        {u"fpas", sections::Access::View, shell::FormVariant::Plain, three},
    };
    // Each page is built anew for both values of the switch, so this checks the state at opening,
    // while the part above checked the change on an open page.
    for (const auto& p : pages) {
        SCOPED_TRACE((QString::fromUtf16(p.table) + (p.access == sections::Access::View ? QStringLiteral(" view") : QStringLiteral(" edit"))).toStdString());
        for (int pogena : {0, 1}) {
            t->g.pogena = pogena;
            auto form = page(p.table, p.access, p.variant);
            EXPECT_EQ(visibleColumns(*form->grid()), pogena ? p.shownOff + QStringList{QStringLiteral("Фото")} : p.shownOff);
        }
    }
    // The view card's page shows the stored picture as the edit card's does.
    t->g.pogena = 1;
    // Uses the files left by the last pass of the first loop, so row 0 is the red picture, stored
    // in fotdok.
    auto view = page(u"fpas", sections::Access::View);
    EXPECT_EQ(view->grid()->model()->index(0, 3).data(Qt::DecorationRole).typeId(), QMetaType::QPixmap);
}

// The issue date of the military card opens no menu on a right click; the other boxes the
// input boxes' menu.
TEST_P(DocumentScanPages, TheMilitaryCardsIssueDateHasNoShortcutMenu)
{
    addExtraRecord(12);
    auto form = page(u"fvoen");
    form->show();
    // Each of these boxes must open exactly one menu. Checking them first shows that the empty
    // result for the date below is not a right click that reached nothing.
    for (const char* box : {"Text3", "Text4", "Text5", "Text8"}) {
        SCOPED_TRACE(box);
        const auto menus = testing_support::rightClick(child<QLineEdit>(*form, box), QPoint(5, 5));
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0].name, QStringLiteral("vspl"));
    }
    EXPECT_TRUE(testing_support::rightClick(child<QLineEdit>(*form, "Text6"), QPoint(5, 5)).empty());
}

// The pages of a multi-page TIFF: the chain of its image directories.
int tiffPages(const QByteArray& tiff)
{
    // Only the little-endian form, which begins with "II*", is read. Anything else, or fewer than
    // the 8 header bytes, counts as no pages.
    if (tiff.size() < 8 || !tiff.startsWith("II*"))
        return 0;
    const auto* bytes = reinterpret_cast<const uchar*>(tiff.constData());
    int pages = 0;
    quint32 offset = qFromLittleEndian<quint32>(bytes + 4);
    // A zero offset ends the chain. The limit of 100 stops a chain that points back to itself.
    while (offset != 0 && offset + 2 <= static_cast<quint32>(tiff.size()) && pages < 100) {
        const quint16 entries = qFromLittleEndian<quint16>(bytes + offset);
        // A directory is a 2-byte count, 12 bytes per entry, then the 4-byte offset of the next
        // one. With 10 entries at offset 8 that offset stands at 8 + 2 + 120 = 130.
        const quint32 next = offset + 2 + 12u * entries;
        // A directory that runs past the end gives -1, which no check below accepts as a page
        // count.
        if (next + 4 > static_cast<quint32>(tiff.size()))
            return -1;
        ++pages;
        offset = qFromLittleEndian<quint32>(bytes + next);
    }
    return pages;
}

int pdfPages(const QByteArray& pdf)
{
    // The character after "Page" must not be "s", so the page tree's /Pages nodes are not counted.
    // Latin-1 turns every byte into one character, so binary parts do no harm. Page objects must
    // be stored uncompressed to be found.
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_P(DocumentScanPages, ScansAreStoredInTheChosenFormatForTheEmployeeTheyWereStartedFor)
{
    testing_support::SaneTestBackend backend;
    SHTATORIA_REQUIRE_TOOL(backend.available(), "SANE's test backend (libsane1)");
    t->g.filestream = 1;
    auto form = page(u"fpas");
    // With this option set, addRow() scans and does not ask for a file.
    child<QRadioButton>(*form, "OptionScanner")->setChecked(true);

    struct Case {
        ui::ScanFormat format;
        bool feeder;
        int moreFromGlass;  // pages after the first from the glass
        const char* stored;
        // -1 stands for an unknown count: for the feeder the test only requires more than one
        // page.
        int pages;
    };
    // The order matters, because the cases share one page and each stored file takes the next
    // number, from p1 to p5.
    const Case cases[] = {
        {ui::ScanFormat::Jpeg, false, 0, "file12p1.JPG", 1},
        {ui::ScanFormat::Pdf, false, 1, "file12p2.pdf", 2},
        {ui::ScanFormat::Tiff, false, 2, "file12p3.tif", 3},
        {ui::ScanFormat::Pdf, true, 0, "file12p4.pdf", -1},
        {ui::ScanFormat::Tiff, true, 0, "file12p5.tif", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        t->prompter.onForm([](QDialog& d) { child<QPushButton>(d, "Command1")->click(); });  // the name prompt
        // The second dialog of the same addRow() call. Capturing the case by reference is fine,
        // since the handler runs before this pass of the loop ends.
        t->prompter.onForm([&c](QDialog& d) {
            auto& choice = dynamic_cast<ui::ScannerChoiceForm&>(d);
            EXPECT_TRUE(choice.chosenDevice().startsWith(u"test"));
            choice.setFormat(c.format);
            choice.setFeeder(c.feeder);
            d.accept();
        });
        // One "yes" for each further page on the glass: two of them after the first page make the
        // 3 pages of file12p3.tif.
        for (int i = 0; i < c.moreFromGlass; ++i)
            t->prompter.answer(true);
        // Meanwhile the card moved to another employee: the scan stays with the page's.
        t->g.bal1 = 13;
        // bal1 holds 13 only during this call. The page was built for 12, and the stored name
        // file12… shows that it kept its own employee.
        form->addRow();
        t->g.bal1 = 12;
        ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        const QByteArray bytes = storedBytes("fpas", QString::fromLatin1(c.stored));
        switch (c.format) {
        case ui::ScanFormat::Jpeg: {
            QImage image;
            // The format is named, so a picture stored as another format under a .JPG name would
            // not load.
            EXPECT_TRUE(image.loadFromData(bytes, "JPG"));
            break;
        }
        case ui::ScanFormat::Pdf:
            EXPECT_TRUE(bytes.startsWith("%PDF"));
            if (c.pages > 0)
                EXPECT_EQ(pdfPages(bytes), c.pages);
            else
                EXPECT_GT(pdfPages(bytes), 1) << "every sheet of the feeder";
            break;
        case ui::ScanFormat::Tiff:
            if (c.pages > 0)
                EXPECT_EQ(tiffPages(bytes), c.pages);
            else
                EXPECT_GT(tiffPages(bytes), 1) << "every sheet of the feeder";
            break;
        }
    }
    EXPECT_EQ(serverRows("fpas").size(), 5);
    // Had any scan followed the changed global, its row would begin with 13/.
    for (const QString& row : serverRows("fpas"))
        EXPECT_TRUE(row.startsWith(u"12/")) << row.toStdString();

    // A scan the user did not start (no scanner chosen) leaves no row.
    t->prompter.onForm([](QDialog& d) { child<QPushButton>(d, "Command1")->click(); });
    // Only the name prompt is answered here, so the scanner form ends without being accepted and
    // the five earlier rows stay as they were.
    form->addRow();
    EXPECT_EQ(serverRows("fpas").size(), 5);
}

// Runs the whole suite once per database parameter, which matters here because the stored bytes
// must come back unchanged from each.
SHTATORIA_ON_EACH_DATABASE(DocumentScanPages);

}  // namespace
