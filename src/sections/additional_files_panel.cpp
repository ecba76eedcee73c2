#include "sections/additional_files_panel.h"

#include "data/file_store.h"
#include "data/one_transaction.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "documents/document_output.h"
#include "documents/engine/document.h"
#include "sections/section_files.h"
#include "sections/section_form.h"
#include "data/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/stored_file_opener.h"
#include "ui/prompter.h"
#include "ui/scanner_choice_form.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace sections {

namespace {

const QStringList& pictureTypes()
{
    static const QStringList types = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("tif"),
                                      QStringLiteral("tiff")};
    return types;
}

const QStringList& documentTypes()
{
    static const QStringList types = {QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"),
                                      QStringLiteral("xls"), QStringLiteral("xlsx")};
    return types;
}

QString typeOf(const QString& name) { return QFileInfo(name.trimmed()).suffix().toLower(); }

QString valueOf(SectionForm& form, int recno)
{
    return recno > 0 ? form.rows().valueAt(recno, u"file").toString().trimmed() : QString();
}

data::StoredFile storedOf(SectionForm& form, int recno)
{
    return data::additionalInfoFile(form.rows().valueAt(recno, u"dopn").toLongLong(), valueOf(form, recno));
}

// The local file an item's value shows: a fresh copy of a stored name, so a file another
// workstation replaced is the one shown; the chosen file of a link while link mode is on;
// empty otherwise.
QString localFileOf(SectionForm& form, int recno)
{
    shell::Context& ctx = form.context();
    const QString value = valueOf(form, recno);
    if (value.isEmpty())
        return {};
    if (!isStoredValue(value))
        return ctx.g.chear == 1 ? value : QString();
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile file = storedOf(form, recno);
    const QString path = store.cachePath(file);
    if (path.isEmpty())
        return {};
    const data::Result<bool> fetched = store.fetch(file);
    if (!fetched.ok()) {
        ctx.errors.report(fetched.status);
        return {};
    }
    return fetched.value ? path : QString();
}

QLabel* previewOf(SectionForm& form) { return form.findChild<QLabel*>(QStringLiteral("Image1")); }

// The first page of a PDF as a picture, drawn by poppler's pdftoppm where it is installed.
QPixmap firstPageOf(const QString& pdf, QSize box)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (tool.isEmpty() || !dir.isValid())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), QStringLiteral("-scale-to"), QString::number(std::max(box.width(), box.height())),
                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        process.kill();
        return {};
    }
    return QPixmap(dir.filePath(QStringLiteral("page.png")));
}

}  // namespace

bool isViewableDocument(const QString& name)
{
    const QString type = typeOf(name);
    return !type.isEmpty() && (pictureTypes().contains(type) || documentTypes().contains(type));
}

bool isStoredValue(const QString& value)
{
    return value.trimmed().startsWith(QLatin1String("file")) && !data::safeStoredName(value).isEmpty();
}

void putPicturesIntoDocument(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int current = form.currentRecno();
    data::WorkTable& rows = form.rows();
    struct Picture {
        QByteArray bytes;
        QString suffix;
        QSize size;
        QString name;  // shown in place of a file that is no picture
    };
    std::vector<Picture> pictures;
    // Every item of the employee in the order the items were made, a file of each.
    for (int recno = 1; recno <= rows.recordCount(); ++recno) {
        if (rows.isDeleted(recno) || rows.valueAt(recno, u"nn").toLongLong() != ctx.g.bal1
            || valueOf(form, recno).isEmpty())
            continue;
        Picture picture;
        picture.name = QFileInfo(valueOf(form, recno)).fileName();
        const QString path = localFileOf(form, recno);
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
            picture.bytes = file.readAll();
            QBuffer buffer(&picture.bytes);
            QImageReader reader(&buffer);
            picture.suffix = QString::fromLatin1(reader.format());
            picture.size = reader.size();
        }
        pictures.push_back(std::move(picture));
    }
    const data::Status made = documents::produceDocument(
        ctx.g.progdir.isEmpty() ? ctx.g.pth : ctx.g.progdir, ctx.g.oof, QStringLiteral("spisok"),
        QStringLiteral("dokst") + QString::number(ctx.g.bal1), [&](documents::engine::Document& d) {
            for (const Picture& picture : pictures) {
                // A document or a file that could not be read is named where its picture would stand.
                if (picture.suffix.isEmpty() || !picture.size.isValid() || picture.size.isEmpty()) {
                    d.appendParagraph(picture.name, {});
                    continue;
                }
                // As wide as the text allows, never taller than a page.
                double width = 16.0;
                double height = width * picture.size.height() / picture.size.width();
                if (height > 22.0) {
                    width *= 22.0 / height;
                    height = 22.0;
                }
                if (!d.appendPicture(picture.bytes, picture.suffix, width, height))
                    return data::Status::localFailure(QStringLiteral("фото в документ"),
                                                      QStringLiteral("Рисунок %1 не вставлен в документ").arg(picture.name));
            }
            return data::Status();
        });
    if (!made.ok())
        ctx.errors.report(made);
    form.showRow(current);
    form.grid()->setFocus();
}

QWidget* additionalFilesPanel(SectionForm& form)
{
    auto* panel = new QWidget(&form);
    auto* sources = new QGroupBox(QStringLiteral("Источник файла"), panel);
    sources->setObjectName(QStringLiteral("Optiongroup2"));
    auto* sourceLayout = new QVBoxLayout(sources);
    sourceLayout->setContentsMargins(6, 2, 6, 2);
    sourceLayout->setSpacing(2);
    const std::pair<const char*, FileSource> kinds[] = {{"Файл Фото", FileSource::Picture},
                                                         {"Файл Word", FileSource::Word},
                                                         {"Файл Excel", FileSource::Excel},
                                                         {"Файл PDF", FileSource::Pdf},
                                                         {"Сканер", FileSource::Scanner}};
    std::vector<std::pair<QRadioButton*, FileSource>> options;
    int n = 0;
    for (const auto& [caption, source] : kinds) {
        auto* option = new QRadioButton(QString::fromUtf8(caption), sources);
        option->setObjectName(QStringLiteral("Option%1").arg(++n));
        option->setChecked(n == 1);
        sourceLayout->addWidget(option);
        options.emplace_back(option, source);
    }
    auto* add = new QPushButton(QStringLiteral("Добавить файл"), panel);
    add->setObjectName(QStringLiteral("Command5"));
    auto* view = new QPushButton(QStringLiteral("Просмотр файла"), panel);
    view->setObjectName(QStringLiteral("Command6"));
    auto* pictures = new QPushButton(form.context().g.officeSuite() ? QStringLiteral("Фото в OO Writer")
                                                                 : QStringLiteral("Фото в MS Word"),
                                     panel);
    pictures->setObjectName(QStringLiteral("Command7"));
    for (QPushButton* b : {add, view, pictures})
        b->setAutoDefault(false);
    add->setVisible(form.editing());
    sources->setVisible(form.editing());

    auto* preview = new QLabel(panel);
    preview->setObjectName(QStringLiteral("Image1"));
    preview->setFixedSize(240, 150);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(view);
    buttons->addWidget(pictures);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sources);
    layout->addLayout(buttons);
    layout->addStretch(1);
    layout->addWidget(preview);

    QObject::connect(add, &QPushButton::clicked, &form, [&form, options] {
        for (const auto& [option, source] : options)
            if (option->isChecked())
                addAdditionalFile(form, source);
    });
    QObject::connect(view, &QPushButton::clicked, &form, [&form] { viewAdditionalFile(form); });
    QObject::connect(pictures, &QPushButton::clicked, &form, [&form] { putPicturesIntoDocument(form); });
    return panel;
}

void previewAdditionalFile(SectionForm& form, int recno)
{
    QLabel* preview = previewOf(form);
    if (!preview)
        return;
    preview->clear();
    const QString value = valueOf(form, recno);
    if (value.isEmpty())
        return;
    const QString path = localFileOf(form, recno);
    const QString type = typeOf(value);
    QPixmap picture;
    if (!path.isEmpty() && type == u"pdf")
        picture = firstPageOf(path, preview->size());
    else if (!path.isEmpty() && pictureTypes().contains(type))
        picture = QPixmap(path);
    if (picture.isNull()) {
        preview->setText(QFileInfo(value).fileName());
        return;
    }
    preview->setPixmap(picture.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

// The item's file stored under its stored name, in place of what it held: the row's name,
// the bytes and the removal of the old stored file in one transaction.
bool storeAdditionalBytes(SectionForm& form, int recno, const QByteArray& bytes, const QString& namedLike)
{
    shell::Context& ctx = form.context();
    const data::TableDef& dopsv = data::declaredTable(u"dopsv");
    const QVariant key = form.rows().valueAt(recno, u"dopn");
    const data::StoredFile old = storedOf(form, recno);
    const bool oldStored = isStoredValue(old.name);
    data::FileStore store = fileStoreOf(ctx);
    data::StoredFile next = old;
    next.name = data::additionalStoredName(form.rows().valueAt(recno, u"nn").toLongLong(), key.toLongLong(), namedLike);
    const data::Status stored = data::inOneTransaction(ctx.db, QStringLiteral("файл дополнительных сведений"),
                                                       [&](data::Connection& c) -> data::Status {
        if (data::Status s = data::updateRow(c, dopsv, key, {{QStringLiteral("file"), next.name}}); !s.ok())
            return s;
        if (oldStored && old.name != next.name)
            if (data::Status s = store.removeStored(c, old); !s.ok())
                return s;
        return store.writeBytes(c, next, bytes);
    });
    if (!stored.ok()) {
        ctx.errors.report(stored);
        return false;
    }
    if (oldStored)
        store.removeCached(old);
    form.rows().setValueAt(recno, u"file", next.name);
    return true;
}

// A scan of the item: stored like a file from disk, in link mode too, for the row that was
// current when the scan was started.
void scanAdditionalFile(SectionForm& form, int recno)
{
    const std::optional<ui::ScannedDocument> scanned = ui::scanDocument(form.context().prompter, &form);
    if (!scanned || scanned->bytes.isEmpty())
        return;
    if (!storeAdditionalBytes(form, recno, scanned->bytes, QStringLiteral("scan.") + scanned->extension))
        return;
    form.showRow(recno);
    previewAdditionalFile(form, recno);
    form.grid()->setFocus();
}

}  // namespace

void addAdditionalFile(SectionForm& form, FileSource source)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    if (source == FileSource::Scanner) {
        scanAdditionalFile(form, recno);
        return;
    }
    QString filter;
    switch (source) {
    case FileSource::Scanner: return;
    case FileSource::Picture: filter = QStringLiteral("Фото (*.jpg *.jpeg)"); break;
    case FileSource::Word: filter = QStringLiteral("Документы Word (*.doc *.docx)"); break;
    case FileSource::Excel: filter = QStringLiteral("Книги Excel (*.xls *.xlsx)"); break;
    case FileSource::Pdf: filter = QStringLiteral("Файлы PDF (*.pdf)"); break;
    }
    const QString picked = ctx.prompter.chooseOpenFile(QStringLiteral("Файл дополнительных сведений"), QString(), filter).trimmed();
    if (picked.isEmpty())
        return;
    if (!isViewableDocument(picked)) {
        ctx.prompter.error(QStringLiteral("Прикрепляются только документы и изображения: %1").arg(QFileInfo(picked).fileName()));
        return;
    }
    const data::TableDef& dopsv = data::declaredTable(u"dopsv");
    const QVariant key = form.rows().valueAt(recno, u"dopn");
    const data::StoredFile old = storedOf(form, recno);
    const bool oldStored = isStoredValue(old.name);
    data::FileStore store = fileStoreOf(ctx);

    if (ctx.g.chear == 1) {
        // A link: the chosen file stays where it is; what was stored for the item goes.
        const data::Status linked = data::inOneTransaction(ctx.db, QStringLiteral("файл дополнительных сведений"),
                                                           [&](data::Connection& c) -> data::Status {
            if (data::Status s = data::updateRow(c, dopsv, key,
                                                 {{QStringLiteral("file"), picked},
                                                  {QStringLiteral("foto0"), QVariant(QMetaType(QMetaType::QByteArray))}});
                !s.ok())
                return s;
            return oldStored ? store.removeStored(c, old) : data::Status();
        });
        if (!linked.ok()) {
            ctx.errors.report(linked);
            return;
        }
        if (oldStored)
            store.removeCached(old);
        form.rows().setValueAt(recno, u"file", picked);
    } else {
        const data::Result<QByteArray> bytes = readPickedFile(picked);
        if (!bytes.ok()) {
            ctx.errors.report(bytes.status);
            return;
        }
        if (!storeAdditionalBytes(form, recno, bytes.value, picked))
            return;
        store.putInCache(storedOf(form, recno), picked);
    }
    form.showRow(recno);
    previewAdditionalFile(form, recno);
    form.grid()->setFocus();
}

void viewAdditionalFile(SectionForm& form)
{
    shell::Context& ctx = form.context();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    const QString value = valueOf(form, recno);
    if (value.isEmpty()) {
        ctx.prompter.message(noFileText(), 3);
        return;
    }
    if (!isViewableDocument(value)) {
        ctx.prompter.error(QStringLiteral("Файлы этого типа не открываются: %1").arg(QFileInfo(value).fileName()));
        return;
    }
    if (isStoredValue(value)) {
        openFromStore(ctx, storedOf(form, recno));
        return;
    }
    if (ctx.g.chear != 1 || !QFileInfo(value).isAbsolute()) {
        ctx.prompter.error(QStringLiteral("Файл «%1» подключён ссылкой; ссылки открываются только в режиме ссылок на файлы")
                               .arg(QDir::toNativeSeparators(value)));
        return;
    }
    shell::openStoredFile(ctx, value, cacheFolderOf(ctx, data::StoredItem::AdditionalInfo));
}

data::Status deleteAdditionalFile(SectionForm& form, data::Connection& connection, int recno)
{
    const data::StoredFile file = storedOf(form, recno);
    if (!isStoredValue(file.name))
        return {};
    data::FileStore store = fileStoreOf(form.context());
    store.removeCached(file);
    return store.removeStored(connection, file);
}

}  // namespace sections
