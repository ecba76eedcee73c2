// The sections of languages, professions, medical examinations and book, briefings and
// additional information: what each does beyond the common section form, its files, and
// the organisation's journals.

#include "section_form_fixture.h"

#include "data/core/stored_name.h"
#include "data/rows/loaders.h"
#include "documents/engine/document_file.h"
#include "sections/additional_files_panel.h"
#include "sections/instruction_panel.h"
#include "sections/medical_file_panel.h"
#include "sections/personal_file_sections.h"
#include "sections/section_journals.h"
#include "shell/stored_file_opener.h"
#include "ui/directory_picker_form.h"
#include "ui/scanner_choice_form.h"

#include "required_tools.h"
#include "office_text.h"
#include "sane_test_backend.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using testing_support::SectionFormTest;

class PersonalFileSections : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        saved = shell::fileHandoff();
        shell::fileHandoff().openWithDesktop = [this](const QUrl& url) {
            handedOver << url.toLocalFile();
            return true;
        };
    }
    void TearDown() override
    {
        shell::fileHandoff() = saved;
        SectionFormTest::TearDown();
    }

    // A picked file of the user's disk.
    QString picked(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(disk.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QVariant server(const char* table, const char* field, const char* key, qint64 value)
    {
        const QVariantList keys = t->column(table, key);
        const QVariantList values = t->column(table, field);
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (keys[i].toLongLong() == value)
                return values[i];
        return QStringLiteral("<no row>");
    }
    QStringList fileTableNames(const char* table)
    {
        QStringList names;
        for (const QVariant& v : t->column(table, "name"))
            names << v.toString();
        names.sort();
        return names;
    }
    QStringList cached(const char* folder)
    {
        return QDir(QDir(t->g.progdir).filePath(QString::fromLatin1(folder))).entryList(QDir::Files, QDir::Name);
    }
    qint64 currentKey(const char* key = "nono") { return t->ws.table(form->spec().table).value(QString::fromLatin1(key)).toLongLong(); }
    QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void otherWorkstation(const QString& sql, const QVariantList& params)
    {
        data::Connection c = db().connect();
        const data::Status s = data::exec(c, u"другое рабочее место"_qs, sql, params);
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // The record of the grid's row `row`.
    int keysRow(int row) { return static_cast<data::WorkTableModel&>(model()).recnoAt(row); }

    QTemporaryDir disk;
    shell::FileHandoff saved;
    QStringList handedOver;
};

// The first profession is the main one; ">  Сделать основной" leaves exactly the chosen row
// marked, on the server and in the grid, and touches no other employee's rows.
TEST_P(PersonalFileSections, OneMainProfessionPerEmployee)
{
    serverRow("profes", {{u"nn"_qs, 8}, {u"nn1"_qs, 1}, {u"kl"_qs, true}, {u"nono"_qs, 100}});
    open(sections::professionsSection());
    std::vector<qint64> keys;
    for (int i = 0; i < 3; ++i) {
        form->addRow();
        keys.push_back(currentKey());
    }
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    const auto marks = [&] {
        std::vector<bool> out;
        for (qint64 key : keys)
            out.push_back(server("profes", "kl", "nono", key).toBool());
        return out;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));

    const struct {
        int row;
        std::vector<bool> marked;
    } moves[] = {{2, {false, false, true}}, {0, {true, false, false}}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.row);
        form->grid()->setCurrentIndex(model().index(m.row, 0));
        sections::makeMainProfession(*form);
        EXPECT_EQ(marks(), m.marked);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(t->ws.table(u"profes").valueAt(keysRow(row), u"kl").toBool(), m.marked[size_t(row)]);
    }
    EXPECT_TRUE(server("profes", "kl", "nono", 100).toBool());

    // Deleting the main one leaves none; after every row is gone the next one is main again.
    form->grid()->setCurrentIndex(model().index(0, 0));
    t->prompter.answer(true);
    form->deleteRow();
    form->addRow();
    EXPECT_FALSE(server("profes", "kl", "nono", currentKey()).toBool());
    while (model().rowCount() > 0) {
        t->prompter.answer(true);
        form->grid()->setCurrentIndex(model().index(0, 0));
        form->deleteRow();
    }
    form->addRow();
    EXPECT_EQ(server("profes", "nn1", "nono", currentKey()).toInt(), 1);
    EXPECT_TRUE(server("profes", "kl", "nono", currentKey()).toBool());
}

// A directory that fills several cells writes every one of them, whichever cell it was
// opened from; a closed list offers its entries before the stored ones.
TEST_P(PersonalFileSections, ADirectoryPickWritesEveryFieldItFills)
{
    serverRow("jazik", {{u"nn"_qs, 8}, {u"nn1"_qs, 1}, {u"njaz"_qs, u"021"_qs}, {u"jazz"_qs, u"Английский"_qs}, {u"nono"_qs, 50}});
    serverRow("profes", {{u"nn"_qs, 8}, {u"nn1"_qs, 1}, {u"nprof"_qs, u"27766"_qs}, {u"prof"_qs, u"Специалист по кадрам"_qs},
                         {u"klprof"_qs, u"служащие"_qs}, {u"nono"_qs, 60}});
    const struct {
        sections::SectionSpec (*section)();
        const char* table;
        const char* openedFrom;
        const char* choice;
        std::vector<std::pair<const char*, const char*>> written;
    } cases[] = {
        {sections::languagesSection, "jazik", "njaz", "Английский", {{"njaz", "021"}, {"jazz", "Английский"}}},
        {sections::languagesSection, "jazik", "uroven", "владеет свободно", {{"uroven", "владеет свободно"}}},
        {sections::professionsSection, "profes", "klprof", "Специалист по кадрам",
         {{"nprof", "27766"}, {"prof", "Специалист по кадрам"}, {"klprof", "служащие"}}},
        {sections::briefingsSection, "intb", "svintb", "Вводный инструктаж", {{"svintb", "Вводный инструктаж"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.openedFrom);
        open(c.section());
        form->addRow();
        const qint64 key = currentKey();
        form->grid()->setCurrentIndex(model().index(model().rowCount() - 1, column(c.openedFrom)));
        t->prompter.onForm([&](QDialog& d) {
            auto& picker = static_cast<ui::DirectoryPickerForm&>(d);
            picker.search(QString::fromUtf8(c.choice));
            picker.choose();
        });
        form->pickForCurrentCell();
        for (const auto& [field, value] : c.written)
            EXPECT_EQ(server(c.table, field, "nono", key).toString(), QString::fromUtf8(value)) << field;
    }
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// New examination, book and briefing rows carry the organisation, so the start-up
// reminders find them; the book keeps the name the employee had.
TEST_P(PersonalFileSections, RemindedRowsCarryTheOrganisation)
{
    t->g.basaooo = 4;
    const std::pair<sections::SectionSpec (*)(), const char*> reminded[] = {
        {sections::medicalExaminationsSection, "medob"},
        {sections::medicalBookSection, "medk"},
        {sections::briefingsSection, "intb"},
    };
    for (const auto& [section, table] : reminded) {
        SCOPED_TRACE(table);
        open(section());
        form->addRow();
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_EQ(server(table, "nfil", "nono", currentKey()).toInt(), 4);
        if (QLatin1String(table) == QLatin1String("medk")) {
            EXPECT_EQ(server(table, "vidot", "nono", currentKey()).toString(), u"Петров Пётр Ильич"_qs);
        }
    }
}

// An examination's file in both stores: attached, opened from a fresh copy, replaced and
// removed, and the examination deleted with its file; nothing is left behind in the file
// table or the cache.
TEST_P(PersonalFileSections, AnExaminationsFileLeavesNoOrphans)
{
    for (int filestream : {0, 1}) {
        SCOPED_TRACE(filestream);
        t->g.filestream = filestream;
        open(sections::medicalExaminationsSection());
        auto* box = form->findChild<QLineEdit*>(u"Text31"_qs);
        ASSERT_NE(box, nullptr);

        // No row: nothing to attach to.
        sections::attachMedicalFile(*form);
        EXPECT_EQ(t->prompter.shown.value(t->prompter.shown.size() - 1), u"Выберите запись!"_qs);

        form->addRow();
        const qint64 key = currentKey();
        sections::openMedicalFile(*form);
        EXPECT_EQ(t->prompter.shown.last(), u"Файл не прикреплен"_qs);
        EXPECT_TRUE(handedOver.isEmpty());

        // A cancelled choice draws no number.
        t->prompter.answerText(QString());
        sections::attachMedicalFile(*form);
        EXPECT_EQ(box->text(), QString());

        t->prompter.answerText(picked(u"справка.pdf"_qs, "%PDF first"));
        sections::attachMedicalFile(*form);
        const QString first = box->text();
        EXPECT_TRUE(first.startsWith(u"medob"_qs) && first.endsWith(u".pdf"_qs)) << first.toStdString();
        EXPECT_EQ(server("medob", "pdf", "nono", key).toString(), first);

        sections::openMedicalFile(*form);
        ASSERT_EQ(handedOver.size(), 1);
        EXPECT_EQ(QFileInfo(handedOver.last()).fileName(), first);
        EXPECT_EQ(readAll(handedOver.last()), QByteArray("%PDF first"));

        // Another workstation replaced the bytes: the next opening shows its file.
        if (filestream == 0)
            serverUpdate("medob", key, {{u"pdf10"_qs, QByteArray("%PDF other")}});
        else
            otherWorkstation(u"UPDATE \"doks\" SET \"file_stream\" = ? WHERE \"name\" = ?"_qs,
                             {QByteArray("%PDF other"), first});
        sections::openMedicalFile(*form);
        EXPECT_EQ(readAll(handedOver.last()), QByteArray("%PDF other"));

        t->prompter.answerText(picked(u"scan.JPEG"_qs, "jpeg bytes"));
        sections::attachMedicalFile(*form);
        const QString second = box->text();
        EXPECT_NE(second, first);
        EXPECT_TRUE(second.endsWith(u".JPEG"_qs));
        EXPECT_EQ(fileTableNames("doks"), filestream == 0 ? QStringList() : QStringList{second});
        EXPECT_TRUE(cached("doks").isEmpty()) << cached("doks").join(u',').toStdString();
        if (filestream == 0) {
            EXPECT_EQ(server("medob", "pdf10", "nono", key).toByteArray(), QByteArray("jpeg bytes"));
        }

        t->prompter.answer(true);
        sections::removeMedicalFile(*form);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(server("medob", "pdf", "nono", key).toString().trimmed(), QString());
        EXPECT_TRUE(server("medob", "pdf10", "nono", key).toByteArray().isEmpty());
        EXPECT_TRUE(fileTableNames("doks").isEmpty());
        sections::removeMedicalFile(*form);
        EXPECT_EQ(t->prompter.shown.last(), u"Файл не прикреплен"_qs);

        // The examination goes with its file.
        t->prompter.answerText(picked(u"c.pdf"_qs, "pdf"));
        sections::attachMedicalFile(*form);
        sections::openMedicalFile(*form);
        EXPECT_EQ(cached("doks").size(), 1);
        t->prompter.answer(true);
        form->deleteRow();
        EXPECT_TRUE(fileTableNames("doks").isEmpty());
        EXPECT_TRUE(cached("doks").isEmpty());
        EXPECT_EQ(server("medob", "nn", "nono", key).toString(), u"<no row>"_qs);
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        handedOver.clear();
    }
}

// The instruction of each kind: attached under the employee's name for it, registered in
// its journal with the content, numbered from the journal's counters; without content
// nothing is registered and the user is told why.
TEST_P(PersonalFileSections, InstructionsAreRegisteredWithTheirContent)
{
    data::Workspace& ws = t->ws;
    ws.put(data::makeWorkTable(data::declaredTable(u"vade")));
    t->g.nomrec = ws.table(u"vade").append({{u"nfam"_qs, 7}, {u"doltru"_qs, u"Бухгалтер"_qs}, {u"spod"_qs, u"Бухгалтерия"_qs}});
    serverRow("filesotr", {{u"nom"_qs, 7}});
    serverRow("instrtb", {{u"nn"_qs, 1}, {u"nom"_qs, u"1"_qs}, {u"dol"_qs, u"бухгалтер "_qs}});
    serverRow("instrtblnn", {{u"pn"_qs, 1}, {u"pn1"_qs, 1}});
    serverRow("instrtblnn1", {{u"pn"_qs, 1}, {u"pn1"_qs, 1}});
    const struct {
        int filestream;
        sections::InstructionKind kind;
        const char* suffix;
        const char* journal;
        const char* stored;
        const char* copyTable;  // where the registered copy goes in the file-table store
    } cases[] = {
        {0, sections::InstructionKind::LabourProtection, "tb", "instrtb", "doktb7.docx", "instruction"},
        {1, sections::InstructionKind::FireSafety, "pg", "instrpg", "dokpg7.docx", "instruction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.journal);
        t->g.filestream = c.filestream;
        open(sections::briefingsSection());
        // The additional record is made once, with the employee's number.
        EXPECT_EQ(t->column("sotrdop", "nfam"), QVariantList{7});
        auto* box = form->findChild<QLineEdit*>(u"Textins"_qs + QString::fromLatin1(c.suffix));
        ASSERT_NE(box, nullptr);

        sections::registerInstruction(*form, c.kind);
        EXPECT_EQ(t->prompter.shown.last(), u"Отсутствует файл инструкции. Прикрепите файл!"_qs);

        t->prompter.answerText(picked(u"instr.docx"_qs, "instruction text"));
        sections::attachInstruction(*form, c.kind);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.stored));
        EXPECT_EQ(t->column("sotrdop", c.suffix == std::string("tb") ? "instb" : "inspg").value(0).toString(),
                  QString::fromLatin1(c.stored));

        // The journal holds the position already (in other letters): the question comes first.
        const int rowsBefore = static_cast<int>(t->column(c.journal, "nn").size());
        if (c.kind == sections::InstructionKind::LabourProtection)
            t->prompter.answer(true);
        sections::registerInstruction(*form, c.kind);
        sections::registerInstruction(*form, c.kind);  // asked again and refused for tb, none asked for pg
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        const QVariantList numbers = t->column(c.journal, "nom", "nn");
        const QVariantList copies = t->column(c.journal, "file", "nn");
        const int added = static_cast<int>(numbers.size()) - rowsBefore;
        EXPECT_EQ(added, c.kind == sections::InstructionKind::LabourProtection ? 1 : 2);
        EXPECT_EQ(t->prompter.shown.count(c.kind == sections::InstructionKind::LabourProtection
                                              ? u"Инструкция по ОТ и ТБ зарегистрирована!"_qs
                                              : u"Инструкция по пожарной безопасности зарегистрирована!"_qs),
                  added);
        const QString copy = copies.last().toString();
        EXPECT_TRUE(copy.startsWith(c.suffix == std::string("tb") ? u"doktb"_qs : u"dokpg"_qs)) << copy.toStdString();
        if (c.filestream == 0) {
            EXPECT_EQ(t->column(c.journal, "ins0", "nn").last().toByteArray(), QByteArray("instruction text"));
        } else {
            EXPECT_TRUE(fileTableNames(c.copyTable).contains(copy));
        }
        if (added == 2) {
            EXPECT_EQ(numbers.last().toString().toInt(), numbers[numbers.size() - 2].toString().toInt() + 1);
        }

        // Without the content in the store, nothing is registered.
        if (c.filestream == 0)
            otherWorkstation(u"UPDATE \"filesotr\" SET \"instb0\" = NULL WHERE \"nom\" = ?"_qs, {7});
        else
            otherWorkstation(u"DELETE FROM \"doks\" WHERE \"name\" = ?"_qs, {QString::fromLatin1(c.stored)});
        const qsizetype rows = t->column(c.journal, "nn").size();
        t->prompter.answer(true);
        sections::registerInstruction(*form, c.kind);
        EXPECT_EQ(t->column(c.journal, "nn").size(), rows);
        EXPECT_TRUE(t->prompter.errors.last().contains(u"не зарегистрирована"_qs));

        // Removing clears the name and the bytes.
        t->prompter.answer(true);
        sections::removeInstruction(*form, c.kind);
        EXPECT_EQ(box->text(), QString());
        EXPECT_TRUE(fileTableNames("doks").isEmpty());
    }
}

// Additional information: a stored file, and a linked one in link mode; only documents and
// pictures are handed over, and a link reaches the desktop only in link mode.
TEST_P(PersonalFileSections, AdditionalFilesAreStoredOrLinkedAndOpenedOnlyWhenSafe)
{
    t->g.filestream = 1;
    open(sections::additionalInformationSection());
    sections::viewAdditionalFile(*form);
    EXPECT_EQ(t->prompter.shown.last(), u"Выберите запись!"_qs);
    form->addRow();
    const qint64 key = currentKey("dopn");
    sections::viewAdditionalFile(*form);
    EXPECT_EQ(t->prompter.shown.last(), u"Файл не прикреплен"_qs);

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    t->prompter.answerText(picked(u"Scan.jpeg"_qs, png));
    sections::addAdditionalFile(*form, sections::FileSource::Picture);
    // The preview shows the picture of the current item.
    auto* preview = form->findChild<QLabel*>(u"Image1"_qs);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->pixmap().isNull());
    const QString stored = u"file7a%1.jpeg"_qs.arg(key);
    EXPECT_EQ(server("dopsv", "file", "dopn", key).toString(), stored);
    EXPECT_EQ(fileTableNames("dopsved"), QStringList{stored});
    EXPECT_EQ(cached("dopsved"), QStringList{stored});
    sections::viewAdditionalFile(*form);
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(QFileInfo(handedOver.last()).fileName(), stored);

    // A PDF replaces the picture and its row in the file table.
    t->prompter.answerText(picked(u"Договор.pdf"_qs, "%PDF"));
    sections::addAdditionalFile(*form, sections::FileSource::Pdf);
    const QString pdf = u"file7a%1.pdf"_qs.arg(key);
    EXPECT_EQ(fileTableNames("dopsved"), QStringList{pdf});
    EXPECT_EQ(cached("dopsved"), QStringList{pdf});

    // Link mode keeps the chosen path and drops what was stored.
    t->g.chear = 1;
    const QString link = picked(u"Приказ.docx"_qs, "docx");
    t->prompter.answerText(link);
    sections::addAdditionalFile(*form, sections::FileSource::Word);
    EXPECT_EQ(server("dopsv", "file", "dopn", key).toString(), link);
    EXPECT_TRUE(fileTableNames("dopsved").isEmpty());
    EXPECT_TRUE(cached("dopsved").isEmpty());
    sections::viewAdditionalFile(*form);
    EXPECT_EQ(handedOver.last(), link);
    t->g.chear = 0;
    const int errors = static_cast<int>(t->prompter.errors.size());
    sections::viewAdditionalFile(*form);
    EXPECT_EQ(t->prompter.errors.size(), errors + 1);
    EXPECT_EQ(handedOver.size(), 2);

    // The "Файл" cell is not typed into.
    EXPECT_FALSE(model().flags(model().index(0, column("file"))) & Qt::ItemIsEditable);

    // The item goes with its stored file.
    t->prompter.answerText(picked(u"b.JPG"_qs, "picture"));
    sections::addAdditionalFile(*form, sections::FileSource::Picture);
    EXPECT_EQ(fileTableNames("dopsved").size(), 1);
    t->prompter.answer(true);
    form->deleteRow();
    EXPECT_TRUE(fileTableNames("dopsved").isEmpty());
    EXPECT_TRUE(cached("dopsved").isEmpty());
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// A scan of an item is stored like a file from disk, in link mode too, for the item that
// was current when it was started.
TEST_P(PersonalFileSections, AScanOfAnItemIsStoredForThatItemInLinkModeToo)
{
    testing_support::SaneTestBackend backend;
    SHTATORIA_REQUIRE_TOOL(backend.available(), "SANE's test backend (libsane1)");
    t->g.filestream = 1;
    t->g.chear = 1;
    open(sections::additionalInformationSection());
    form->addRow();
    const qint64 key = currentKey("dopn");
    t->prompter.onForm([](QDialog& d) {
        auto& choice = dynamic_cast<ui::ScannerChoiceForm&>(d);
        choice.setFormat(ui::ScanFormat::Pdf);
        choice.setFeeder(false);
        d.accept();
    });
    sections::addAdditionalFile(*form, sections::FileSource::Scanner);
    ASSERT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
    const QString stored = u"file7a%1.pdf"_qs.arg(key);
    EXPECT_EQ(server("dopsv", "file", "dopn", key).toString(), stored);
    EXPECT_EQ(fileTableNames("dopsved"), QStringList{stored});

    // No scanner chosen: the item keeps its file.
    t->prompter.onForm([](QDialog& d) { d.reject(); });
    sections::addAdditionalFile(*form, sections::FileSource::Scanner);
    EXPECT_EQ(server("dopsv", "file", "dopn", key).toString(), stored);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// Every file of the employee's items goes into one document as a picture, one under
// another, in both formats; a file that is no picture is named in its place, and another
// employee's items stay out.
TEST_P(PersonalFileSections, ThePicturesOfTheItemsGoIntoOneDocument)
{
    QStringList opened;
    documents::engine::setDocumentOpener([&](const QString& file, int) { opened << file; });
    t->g.filestream = 1;
    open(sections::additionalInformationSection());
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    image.save(&buffer, "PNG");
    form->addRow();
    t->prompter.answerText(picked(u"Грамота.png"_qs, png));
    sections::addAdditionalFile(*form, sections::FileSource::Picture);
    form->addRow();
    t->prompter.answerText(picked(u"Договор.pdf"_qs, "%PDF-1.4"));
    sections::addAdditionalFile(*form, sections::FileSource::Pdf);
    form->addRow();  // an item without a file prints nothing

    for (int oof : {1, 0}) {
        SCOPED_TRACE(oof);
        t->g.oof = oof;
        sections::putPicturesIntoDocument(*form);
        ASSERT_FALSE(opened.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_EQ(QFileInfo(opened.last()).fileName(), oof == 1 ? u"dokst7.odt"_qs : u"dokst7.docx"_qs);
        SHTATORIA_REQUIRE_OFFICE();
        QTemporaryDir out;
        const auto shown = testing_support::renderWithOffice(opened.last(), out.path());
        ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
        EXPECT_EQ(testing_support::pdfImageCount(shown.pdf), 1) << "the picture, and no other";
        EXPECT_TRUE(shown.text.contains(u"file7a"_qs)) << "the PDF's stored name stands in its place";
    }
    documents::engine::setDocumentOpener(nullptr);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// The journal buttons read every employee's rows from the server and preview the journal;
// the briefing journal asks for its kind first.
TEST_P(PersonalFileSections, JournalButtonsPreviewTheOrganisationsJournal)
{
    data::WorkTable& vade = t->ws.put(data::makeWorkTable(data::declaredTable(u"vade")));
    t->g.nomrec = vade.append({{u"nfam"_qs, 7}, {u"family"_qs, u"Петров"_qs}, {u"nfil"_qs, u"1"_qs}});
    vade.append({{u"nfam"_qs, 8}, {u"family"_qs, u"Орлова"_qs}, {u"nfil"_qs, u"1"_qs}});
    serverRow("intb", {{u"nn"_qs, 8}, {u"nn1"_qs, 1}, {u"svintb"_qs, u"Первичный инструктаж"_qs}, {u"nono"_qs, 90}});
    serverRow("medk", {{u"nn"_qs, 8}, {u"nn1"_qs, 1}, {u"nfil"_qs, 1}, {u"nono"_qs, 91}});
    const struct {
        sections::SectionSpec (*section)();
        const char* table;
        const char* report;
        int kindOption;      // 0: no kind asked
        const char* button;  // the journal button
    } cases[] = {{sections::medicalBookSection, "medk", "medkjur", 0, "Command2"},
                 {sections::briefingsSection, "intb", "intbjur", 3, "Command6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        t->prompter.forms.clear();
        open(c.section());
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        if (c.kindOption) {
            t->prompter.onForm([&](QDialog& d) {
                d.findChild<QRadioButton*>(u"Option%1"_qs.arg(c.kindOption))->setChecked(true);
                d.accept();
            });
        }
        t->prompter.onForm([&](QDialog& d) { d.reject(); });
        button->click();
        QStringList expected;
        if (c.kindOption)
            expected << u"vibins"_qs;
        expected << QString::fromLatin1(c.report);
        EXPECT_EQ(t->prompter.forms, expected);
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    }
}

SHTATORIA_ON_EACH_DATABASE(PersonalFileSections);

// Which files may be handed to the desktop, and which values name a stored copy.
TEST(AdditionalFiles, OnlyDocumentsAndPicturesAreOpened)
{
    const struct {
        const char* value;
        bool viewable;
        bool stored;
    } cases[] = {
        {"file7a3.jpeg", true, true},       {"file7a3.PDF", true, true},     {"file7a3.xlsx", true, true},
        {"file7a3.TIFF", true, true},       {"/home/k/Приказ.docx", true, false},
        {"file7a3.exe", false, true},       {"C:\\x\\run.bat", false, false}, {"/tmp/script.sh", false, false},
        {"file7a3.desktop", false, true},   {"file/../../etc.pdf", true, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(sections::isViewableDocument(QString::fromUtf8(c.value)), c.viewable);
        EXPECT_EQ(sections::isStoredValue(QString::fromUtf8(c.value)), c.stored);
    }
}

// The stored names the sections give a picked file: the extension rule keeps its letters.
TEST(SectionStoredNames, FollowTheExtensionRule)
{
    const struct {
        const char* picked;
        const char* medical;
    } cases[] = {
        {"cert.pdf", "medob7.pdf"}, {"photo.jpeg", "medob7.jpeg"}, {"CERT.PDF", "medob7.PDF"},
        {"notes", "medob7.tes"},    {"a.gz", "medob7..gz"},         {"page.tiff5", "medob7.ff5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::medicalStoredName(7, QString::fromLatin1(c.picked)), QString::fromLatin1(c.medical)) << c.picked;
    EXPECT_EQ(data::instructionStoredName(u"doktb", 57, u"instr.docx"_qs), u"doktb57.docx"_qs);
    EXPECT_EQ(data::additionalStoredName(1203, 57, u"Scan.jpeg"_qs), u"file1203a57.jpeg"_qs);
}

}  // namespace
