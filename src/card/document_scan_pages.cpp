/*
 * Describes four scan pages of the card as section specifications that differ only in a constant
 * `ScanDocument`. `scanPage` fills the specification and hangs callbacks on it; the section form
 * calls these to build the panel, add, view and delete files, and follow the current row. The
 * callbacks share one `PageState`, through which the panel hands its scanner choice and file box
 * to the other steps. The employee is fixed when the specification is made, so a page has to be
 * requested after `bal1` has been set.
 */
#include "card/document_scan_pages.h"

#include "card/card_session.h"
#include "card/military_card_boxes.h"
#include "card/scan_pictures.h"
#include "card/scan_rows.h"
#include "data/core/error_handler.h"
#include "data/rows/file_store.h"
#include "data/work/work_table.h"
#include "sections/row_file.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_files.h"
#include "ui/image_name_prompt.h"
#include "ui/prompter.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace card {

namespace {

// One scan page: its table (counter and key by the table's declaration), the letter of its
// stored names, its texts.
struct ScanDocument {
    const char* table;
    const char* formName;
    const char* caption;
    // Also the mark by which `filePanel` knows the military card: only 'v' brings that card's own
    // boxes, so another page can't take this letter without getting them too.
    char letter;
    const char* journalText;
    const char* nameCaption;
};

// These constants live as long as the program, which `PageState` relies on: it keeps a pointer to
// its document, not a copy.
constexpr ScanDocument passport{"fpas", "spfpas", "Фото общегражданского паспорта", 'p', "фото паспорта сотрудника ",
                                "Наименование фото"};
constexpr ScanDocument foreignPassport{"fzpas", "spfzpas", "Фото заграничного паспорта", 'z',
                                       "фото заграничного паспорта сотрудника ", "Наименование фото"};
constexpr ScanDocument militaryCard{"fvoen", "spfvoen", "Фото военного билета", 'v',
                                    "фото военного билета сотрудника ", "Наименование Фото"};
constexpr ScanDocument labourBook{"ftru", "spftru", "Фото трудовой книжки", 't', "фото трудовой книжки сотрудника ",
                                  "Наименование Фото"};

// What the page's parts share while it is open.
struct PageState {
    PageState(shell::Context& ctx, const ScanDocument& d)
        : document(&d), file(scanFileKind(QString::fromLatin1(d.table))), pictures(ctx, file)
    {
    }

    const ScanDocument* document;
    // Has to stay declared before `pictures`: members are initialised in the order of declaration,
    // and the constructor passes this one to the other.
    sections::RowFileKind file;  // each row's one file
    ScanPictures pictures;       // the picture column's
    qint64 employee = 0;         // the employee the page was opened for
    // Stays null on a page that isn't being edited or whose file kind doesn't allow scanning;
    // `addFile` then goes straight to the choice of a file.
    QRadioButton* fromScanner = nullptr;
    // Null until `filePanel` has run, which is why the row-change callback tests it first.
    QLineEdit* fileBox = nullptr;
};

// Asks for the name, gets the file from the scanner or from disk, stores it as a new row and puts
// the grid on that row. The name comes first, before the source is even looked at.
void addFile(sections::SectionForm& form, const PageState& page)
{
    shell::Context& ctx = form.context();
    // A name prompt that returns no value doesn't stop the addition: the file goes on with an
    // empty name.
    const QString name = ui::askImageName(ctx.prompter, &form).value_or(QString());
    std::optional<sections::NewFile> file;
    if (page.fromScanner && page.fromScanner->isChecked()) {
        file = sections::scanRowFile(ctx, page.file, &form);
    } else if (const std::optional<QString> picked = sections::chooseRowFile(
                   ctx, page.file,
                   QStringLiteral("Изображения и документы (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.pdf "
                                  "*.JPG *.JPEG *.PNG *.BMP *.GIF *.TIF *.TIFF *.PDF);;Все файлы (*)"))) {
        file = sections::readRowFile(ctx, *picked);
    }
    // Reached without a file when none was picked, scanned or read. Nothing has been written by
    // then, so the grid needs no reload.
    if (!file)
        return;
    // The row is added for the employee kept in the page, not for the present `bal1`, which other
    // parts of the card may have set anew in the meantime.
    data::FileStore store = fileStoreOf(ctx);
    const data::Result<qint64> added =
        addScanRow(ctx.db, store, page.file, page.employee, QLatin1Char(page.document->letter), name, *file);
    // The grid is reloaded after a failure as well, so that it shows the rows as they stand and
    // not as they were before the attempt.
    if (!added.ok()) {
        ctx.errors.report(added.status);
        form.reload();
        return;
    }
    // The reload has to come before the search: the new row is looked up in the form's rows by its
    // key. If `addScanRow` returned 57, the row whose `nono` is 57 becomes the current one; if no
    // row in view has that key, the selection is left alone.
    form.reload();
    const data::WorkTable& rows = form.rows();
    for (int recno : rows.view())
        if (rows.valueAt(recno, u"nono").toLongLong() == added.value)
            form.showRow(recno);
    form.grid()->setFocus();
}

void viewFile(sections::SectionForm& form, const PageState& page)
{
    shell::Context& ctx = form.context();
    // A record number of zero or less means that no row is current, as in an empty grid, so there
    // is no file to open.
    const int recno = form.currentRecno();
    if (recno <= 0) {
        ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    sections::openRowFile(ctx, page.file, form.rows(), recno);
    form.grid()->setFocus();
}

// Builds the panel beside the grid and leaves its widgets in `page`: `addFile` later reads the
// scanner button from there, and the row-change callback writes to the file box.
QWidget* filePanel(CardSession& session, sections::SectionForm& form, const std::shared_ptr<PageState>& page)
{
    auto* panel = new QWidget(&form);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (page->document->letter == 'v')
        layout->addWidget(militaryCardBoxes(session, form.editing(), &form));

    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Файл"), panel));
    page->fileBox = new QLineEdit(panel);
    page->fileBox->setObjectName(QStringLiteral("Text7"));
    // The box only displays the stored file's name; it is never an input, so it stays disabled on
    // the edit card too.
    page->fileBox->setEnabled(false);
    line->addWidget(page->fileBox, 1);
    // The choice of source makes sense only where a file can be added and scanning is allowed.
    // Reading from a file is marked at first.
    if (form.editing() && page->file.scanAllowed) {
        auto* source = new QGroupBox(panel);
        source->setObjectName(QStringLiteral("Optiongroup2"));
        auto* sourceLayout = new QHBoxLayout(source);
        sourceLayout->setContentsMargins(6, 2, 6, 2);
        auto* fromFile = new QRadioButton(QStringLiteral("Файл"), source);
        fromFile->setObjectName(QStringLiteral("OptionFile"));
        fromFile->setChecked(true);
        page->fromScanner = new QRadioButton(QStringLiteral("Сканер"), source);
        page->fromScanner->setObjectName(QStringLiteral("OptionScanner"));
        sourceLayout->addWidget(fromFile);
        sourceLayout->addWidget(page->fromScanner);
        line->addWidget(source);
        auto* hint = new QLabel(QStringLiteral("Рекомендуемое разрешение при сканировании - 100dpi"), panel);
        hint->setWordWrap(true);
        line->addWidget(hint, 1);
    }
    layout->addLayout(line);
    // A picture fills its row, the grid line aside.
    page->pictures.setHeight(std::max(8, form.grid()->verticalHeader()->defaultSectionSize() - 2));
    // Fills the box for the row that is current now; for later rows the `currentRowChanged`
    // callback does the same.
    const int recno = form.currentRecno();
    page->fileBox->setText(sections::rowFileName(page->file, form.rows(), recno));
    return panel;
}

// Each callback holds the `PageState` by shared pointer, so the state lives as long as any copy of
// the specification does. The session is captured by reference and has to outlive the page.
sections::SectionSpec scanPage(CardSession& session, const ScanDocument& document)
{
    auto page = std::make_shared<PageState>(session.ctx, document);
    // Copied once. A page opened for employee 12 goes on adding files to 12 even if `bal1` becomes
    // 15 while it is open.
    page->employee = session.ctx.g.bal1;

    sections::SectionSpec spec;
    spec.table = QString::fromLatin1(document.table);
    spec.formName = QString::fromLatin1(document.formName);
    spec.caption = QString::fromUtf8(document.caption);
    spec.journalText = QString::fromUtf8(document.journalText);
    // `pdf` appears here as the file's name; the picture column added further down uses the same
    // field a second time.
    spec.columns = {
        {QStringLiteral("nn1"), QStringLiteral("№пп"), 50, sections::ValueKind::Whole, false, {}},
        {QStringLiteral("nam"), QString::fromUtf8(document.nameCaption), 440, sections::ValueKind::Text, false, {}},
        {QStringLiteral("pdf"), QStringLiteral("Фото"), 190, sections::ValueKind::Text, true, {}},
    };
    // The files themselves, as small pictures, while the settings' switch «Показывать
    // изображения в таблицах сканов документов» is on; the switch is read at every
    // activation of the page.
    // Worked out from the row's stored file, whose name is its field.
    sections::SectionColumn pictures{QStringLiteral("pdf"), QStringLiteral("Фото"), 120, sections::ValueKind::Text,
                                     true, {}};
    pictures.shows = [page](const data::WorkTable& rows, int recno, int role) {
        return page->pictures.shown(rows, recno, role);
    };
    // Looks at the context it is handed and not at a stored value, so a change of the switch takes
    // effect without a new specification.
    pictures.shownWhen = [](const shell::Context& ctx) { return ctx.g.pogena == 1; };
    spec.columns.push_back(std::move(pictures));
    // The large layout's internal-passport page alone stays open on Esc.
    spec.escClosesLarge = spec.table != u"fpas";
    spec.addCaption = QStringLiteral("Добавить Фото");
    spec.deleteCaption = QStringLiteral("Удалить Фото");
    spec.deleteQuestion = QStringLiteral("Удалить изображение?");
    spec.actions.push_back(
        {QStringLiteral("Просмотр"), QStringLiteral("Command5"), [page](sections::SectionForm& f) { viewFile(f, *page); },
         false});
    spec.extraPanel = [&session, page](sections::SectionForm& f) { return filePanel(session, f, page); };
    spec.currentRowChanged = [page](sections::SectionForm& f, int recno) {
        if (page->fileBox)
            page->fileBox->setText(sections::rowFileName(page->file, f.rows(), recno));
    };
    spec.addRow = [page](sections::SectionForm& f) { addFile(f, *page); };
    // The deletion works on the connection the form passes in, not on the context's own, so it
    // belongs to whatever the form is doing on that connection.
    spec.deleteWith = [page](sections::SectionForm& f, data::Connection& c, int recno) {
        return sections::deleteRowFile(f.context(), page->file, c, f.rows(), recno);
    };
    return spec;
}

}  // namespace

// Each call makes a new specification with its own state, so two pages, even of the same document,
// share no widgets or pictures.
sections::SectionSpec passportScanPage(CardSession& session) { return scanPage(session, passport); }
sections::SectionSpec foreignPassportScanPage(CardSession& session) { return scanPage(session, foreignPassport); }
sections::SectionSpec militaryCardScanPage(CardSession& session) { return scanPage(session, militaryCard); }
sections::SectionSpec labourBookScanPage(CardSession& session) { return scanPage(session, labourBook); }

}  // namespace card
