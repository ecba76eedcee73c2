#include "card/document_scan_pages.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "card/military_card_boxes.h"
#include "card/stored_file_opener.h"
#include "data/dialect.h"
#include "data/error_handler.h"
#include "data/file_store.h"
#include "data/one_transaction.h"
#include "data/schema.h"
#include "data/section_rows.h"
#include "data/statements.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_files.h"
#include "ui/image_name_prompt.h"
#include "ui/prompter.h"
#include "ui/scanner_choice_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace card {

namespace {

// One scan page: its table (counter and key by the table's declaration), the letter of its
// stored names, its texts.
struct ScanDocument {
    const char* table;
    const char* formName;
    const char* caption;
    char letter;
    const char* journalText;
    const char* nameCaption;
};

constexpr std::array<ScanDocument, 4> scanDocuments{{
    {"fpas", "spfpas", "Фото общегражданского паспорта", 'p', "фото паспорта сотрудника ", "Наименование фото"},
    {"fzpas", "spfzpas", "Фото заграничного паспорта", 'z', "фото заграничного паспорта сотрудника ",
     "Наименование фото"},
    {"fvoen", "spfvoen", "Фото военного билета", 'v', "фото военного билета сотрудника ", "Наименование Фото"},
    {"ftru", "spftru", "Фото трудовой книжки", 't', "фото трудовой книжки сотрудника ", "Наименование Фото"},
}};

// What the page's parts share while it is open.
struct PageState {
    const ScanDocument* document = nullptr;
    qint64 employee = 0;  // the employee the page was opened for
    QRadioButton* fromScanner = nullptr;
    QLineEdit* fileBox = nullptr;
};

QString tableOf(const PageState& page) { return QString::fromLatin1(page.document->table); }

data::StoredFile storedFileOf(const PageState& page, const data::WorkTable& rows, int recno)
{
    return data::identityScanFile(tableOf(page), rows.valueAt(recno, u"nono").toLongLong(),
                                  rows.valueAt(recno, u"pdf").toString().trimmed());
}

// The file's row and its bytes are written in one transaction: the row gets its file
// number and stored name only with the bytes, so a failure leaves neither. Gives the new
// row's key.
data::Result<qint64> addScanRow(shell::Context& ctx, const PageState& page, const QString& name,
                                const QByteArray& bytes, const QString& extensionSource)
{
    const data::TableDef& table = data::declaredTable(tableOf(page));
    data::SectionRow row{&table, page.employee, 0,
                         {{QStringLiteral("nam"), name.trimmed()},
                          {QStringLiteral("pdf"), QString()},
                          {QStringLiteral("dopn"), 0},
                          {QStringLiteral("kl"), 0},
                          {QStringLiteral("vibb"), 0}}};
    data::FileStore store = fileStoreOf(ctx);
    QString storedName;
    const auto q = [](const char* identifier) { return data::Dialect::quote(QString::fromLatin1(identifier)); };
    const QString purpose = QStringLiteral("добавление файла в таблицу ") + tableOf(page);
    const auto added = data::addSectionRow(
        ctx.db, row, nullptr, [&](data::Connection& c, const data::SectionRowNumbers& numbers) -> data::Status {
            // File numbers are counted per employee and never reused while a later one stands.
            auto last = data::select(c, purpose,
                                     QStringLiteral("SELECT MAX(") + q("dopn") + QStringLiteral(") AS ") + q("last")
                                         + QStringLiteral(" FROM ") + q(page.document->table) + QStringLiteral(" WHERE ")
                                         + q("nn") + QStringLiteral(" = ? AND ") + q("nono") + QStringLiteral(" <> ?"),
                                     {page.employee, numbers.key});
            if (!last.ok())
                return last.status;
            last.value->first();
            const qint64 fileNumber = (last.value->eof() ? 0 : last.value->value(u"last").toLongLong()) + 1;
            storedName = data::scanStoredName(page.employee, QLatin1Char(page.document->letter), fileNumber,
                                              extensionSource);
            if (data::Status s = data::exec(c, purpose,
                                            QStringLiteral("UPDATE ") + q(page.document->table) + QStringLiteral(" SET ")
                                                + q("dopn") + QStringLiteral(" = ?, ") + q("pdf")
                                                + QStringLiteral(" = ? WHERE ") + q("nono") + QStringLiteral(" = ?"),
                                            {fileNumber, storedName, numbers.key});
                !s.ok())
                return s;
            return store.writeBytes(c, data::identityScanFile(tableOf(page), numbers.key, storedName), bytes);
        });
    if (!added.ok())
        return added.status;
    // A copy left in the cache by an earlier file of the same name is not this file.
    store.removeCached(data::identityScanFile(tableOf(page), added.value.key, storedName));
    return added.value.key;
}

// The bytes of the file to add and the path its extension is taken from; nothing when the
// user chose none (or was told why it cannot be taken).
struct NewFile {
    QByteArray bytes;
    QString extensionSource;
};

std::optional<NewFile> pickFile(shell::Context& ctx)
{
    const QString picked =
        ctx.prompter
            .chooseOpenFile(QStringLiteral("Выберите файл"), QString(),
                            QStringLiteral("Изображения и документы (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff *.pdf "
                                           "*.JPG *.JPEG *.PNG *.BMP *.GIF *.TIF *.TIFF *.PDF);;Все файлы (*)"))
            .trimmed();
    if (picked.isEmpty())
        return std::nullopt;
    if (hasRunnableExtension(picked)) {
        ctx.prompter.error(QStringLiteral("Файл «%1» — программа или сценарий; такие файлы не сохраняются.")
                               .arg(QFileInfo(picked).fileName()));
        return std::nullopt;
    }
    QFile file(picked);
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.prompter.error(QStringLiteral("Файл %1 не прочитан: %2").arg(QDir::toNativeSeparators(picked), file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ctx.prompter.error(QStringLiteral("Файл %1 не прочитан: %2").arg(QDir::toNativeSeparators(picked), file.errorString()));
        return std::nullopt;
    }
    return NewFile{std::move(bytes), picked};
}

void addFile(sections::SectionForm& form, const PageState& page)
{
    shell::Context& ctx = form.context();
    const QString name = ui::askImageName(ctx.prompter, &form).value_or(QString());
    std::optional<NewFile> file;
    if (page.fromScanner && page.fromScanner->isChecked()) {
        if (std::optional<ui::ScannedDocument> scanned = ui::scanDocument(ctx.prompter, &form))
            file = NewFile{std::move(scanned->bytes), QStringLiteral("scan.") + scanned->extension};
    } else {
        file = pickFile(ctx);
    }
    if (!file)
        return;
    const data::Result<qint64> added = addScanRow(ctx, page, name, file->bytes, file->extensionSource);
    if (!added.ok()) {
        ctx.errors.report(added.status);
        form.reload();
        return;
    }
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
    const int recno = form.currentRecno();
    if (recno <= 0) {
        ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    shell::openFromStore(ctx, storedFileOf(page, form.rows(), recno));
    form.grid()->setFocus();
}

// The row's stored file goes with it, in the delete's transaction, and its cached copy.
data::Status removeScanFile(sections::SectionForm& form, const PageState& page, data::Connection& c, int recno)
{
    const data::StoredFile file = storedFileOf(page, form.rows(), recno);
    if (file.name.isEmpty())
        return {};
    data::FileStore store = fileStoreOf(form.context());
    if (data::Status s = store.removeStored(c, file); !s.ok())
        return s;
    store.removeCached(file);
    return {};
}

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
    page->fileBox->setEnabled(false);
    line->addWidget(page->fileBox, 1);
    if (form.editing()) {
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
    const int recno = form.currentRecno();
    page->fileBox->setText(recno > 0 ? form.rows().valueAt(recno, u"pdf").toString().trimmed() : QString());
    return panel;
}

}  // namespace

std::optional<sections::SectionSpec> documentScanPage(CardSession& session, QStringView table)
{
    const ScanDocument* document = nullptr;
    for (const ScanDocument& d : scanDocuments)
        if (table == QLatin1String(d.table))
            document = &d;
    if (!document)
        return std::nullopt;

    auto page = std::make_shared<PageState>();
    page->document = document;
    page->employee = session.ctx.g.bal1;

    sections::SectionSpec spec;
    spec.table = QString::fromLatin1(document->table);
    spec.formName = QString::fromLatin1(document->formName);
    spec.caption = QString::fromUtf8(document->caption);
    spec.journalText = QString::fromUtf8(document->journalText);
    spec.columns = {
        {QStringLiteral("nn1"), QStringLiteral("№пп"), 50, sections::ValueKind::Whole, false, {}},
        {QStringLiteral("nam"), QString::fromUtf8(document->nameCaption), 440, sections::ValueKind::Text, false, {}},
        {QStringLiteral("pdf"), QStringLiteral("Фото"), 190, sections::ValueKind::Text, true, {}},
    };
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
            page->fileBox->setText(recno > 0 ? f.rows().valueAt(recno, u"pdf").toString().trimmed() : QString());
    };
    spec.addRow = [page](sections::SectionForm& f) { addFile(f, *page); };
    spec.deleteWith = [page](sections::SectionForm& f, data::Connection& c, int recno) {
        return removeScanFile(f, *page, c, recno);
    };
    return spec;
}

}  // namespace card
