/*
 * Builds the panel for the files attached to the additional items of a section form, and carries
 * out its buttons: add a file, view it, put the pictures into a document. Adding, viewing and
 * deleting pass additionalKind, the one description of how these files are named and stored, to
 * the shared row-file functions. A row's value is either a stored name, whose file is fetched into
 * a local cache, or a link to a file on disk. After a file is added, the grid and the preview are
 * refreshed together.
 */
#include "sections/additional_files_panel.h"

#include "data/rows/file_store.h"
#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "documents/document_output.h"
#include "documents/document_picture.h"
#include "documents/engine/document.h"
#include "sections/row_file.h"
#include "sections/section_files.h"
#include "sections/section_form.h"
#include "data/core/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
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

const RowFileKind& additionalKind()
{
    // Built on first use and then shared; the configuring steps sit in the lambda so that the
    // object itself can be const.
    static const RowFileKind kind = [] {
        RowFileKind k(QStringLiteral("dopsv"), QStringLiteral("dopn"), QStringLiteral("file"),
                      QStringLiteral("файл дополнительных сведений"),
                      [](qint64 key, const QString& name) { return data::additionalInfoFile(key, name); });
        // The name is built from the row's nn and dopn and not from the key passed in, which is
        // why that parameter has no name.
        k.storedName = [](const data::WorkTable& rows, int recno, qint64, const QString& source) {
            return data::additionalStoredName(rows.valueAt(recno, u"nn").toLongLong(),
                                              rows.valueAt(recno, u"dopn").toLongLong(), source);
        };
        k.pickCaption = QStringLiteral("Файл дополнительных сведений");
        k.taken = FilesTaken::DocumentsAndPictures;
        k.storedPrefix = QStringLiteral("file");
        k.linkAllowed = true;
        k.scanAllowed = true;
        return k;
    }();
    return kind;
}

QString valueOf(SectionForm& form, int recno) { return rowFileName(additionalKind(), form.rows(), recno); }

// The local file an item's value shows: a fresh copy of a stored name, so a file another
// workstation replaced is the one shown; the chosen file of a link while link mode is on;
// empty otherwise.
QString localFileOf(SectionForm& form, int recno)
{
    shell::Context& ctx = form.context();
    const QString value = valueOf(form, recno);
    if (value.isEmpty())
        return {};
    // chear 1 is link mode. The link is returned as it stands, without a check that the file
    // exists, so callers must cope with a path that cannot be read.
    if (!isStoredValue(value))
        return ctx.g.chear == 1 ? value : QString();
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile file = rowFile(additionalKind(), form.rows(), recno);
    const QString path = store.cachePath(file);
    if (path.isEmpty())
        return {};
    // Two outcomes give an empty path: a failed fetch, which is reported, and a successful one
    // whose value is false, which is silent.
    const data::Result<bool> fetched = store.fetch(file);
    if (!fetched.ok()) {
        ctx.errors.report(fetched.status);
        return {};
    }
    return fetched.value ? path : QString();
}

// Found by the object name given in additionalFilesPanel, so the two must stay the same; null when
// the form has no such label.
QLabel* previewOf(SectionForm& form) { return form.findChild<QLabel*>(QStringLiteral("Image1")); }

// The first page of a PDF as a picture, drawn by poppler's pdftoppm where it is installed.
QPixmap firstPageOf(const QString& pdf, QSize box)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // Removed with its contents when the function returns; the pixmap is loaded before that.
    QTemporaryDir dir;
    if (tool.isEmpty() || !dir.isValid())
        return {};
    QProcess process;
    // The longer side of the box sets the scale, so a box of 240 by 150 asks for 240 pixels along
    // the page's longer side, and the caller then fits the result to the box. With -singlefile the
    // output name carries no page number, which is why page.png is read below.
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), QStringLiteral("-scale-to"), QString::number(std::max(box.width(), box.height())),
                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    // Waits at most five seconds; a slow or failed run gives a null pixmap, for which the preview
    // shows the file name.
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        process.kill();
        return {};
    }
    return QPixmap(dir.filePath(QStringLiteral("page.png")));
}

}  // namespace

bool isStoredValue(const QString& value) { return namesStoredCopy(additionalKind(), value); }

void putPicturesIntoDocument(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int current = form.currentRecno();
    data::WorkTable& rows = form.rows();
    struct Picture {
        documents::DocumentPicture read;
        QString name;  // shown in place of a file that is no picture
    };
    std::vector<Picture> pictures;
    // Every item of the employee in the order the items were made, a file of each.
    for (int recno = 1; recno <= rows.recordCount(); ++recno) {
        // Deleted records keep their numbers, so they are skipped here, along with the rows of
        // other employees and items without a file.
        if (rows.isDeleted(recno) || rows.valueAt(recno, u"nn").toLongLong() != ctx.g.bal1
            || valueOf(form, recno).isEmpty())
            continue;
        // Both parts are taken now, so the callback below needs neither the table nor the file
        // store. The name comes from the row's value and is there even when localFileOf gives an
        // empty path.
        pictures.push_back({documents::readPicture(localFileOf(form, recno)), QFileInfo(valueOf(form, recno)).fileName()});
    }
    const data::Status made = documents::produceDocument(
        ctx.g.progdir.isEmpty() ? ctx.g.pth : ctx.g.progdir, ctx.g.oof, QStringLiteral("spisok"),
        QStringLiteral("dokst") + QString::number(ctx.g.bal1), [&](documents::engine::Document& d) {
            for (const Picture& picture : pictures) {
                // A document or a file that could not be read is named where its picture would stand.
                if (!picture.read.readable()) {
                    d.appendParagraph(picture.name, {});
                    continue;
                }
                // As wide as the text allows, never taller than a page.
                if (!documents::putPicture(d, picture.read, {}, documents::PicturePlace::EndOfText))
                    return data::Status::localFailure(QStringLiteral("фото в документ"),
                                                      QStringLiteral("Рисунок %1 не вставлен в документ").arg(picture.name));
            }
            return data::Status();
        });
    if (!made.ok())
        ctx.errors.report(made);
    // Runs after success and failure alike and returns the form to the row that was current at the
    // start.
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
        // n has just been raised, so it is 1 for the first kind, the photo, which starts out
        // checked.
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
    // Read once, while the panel is built; a later change of the form's editing state does not
    // reach these widgets from here.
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

    // options is copied because the lambda outlives this function. Radio buttons in one group box
    // exclude each other, so the loop makes at most one call. With form as the context object, the
    // connection ends when the form is destroyed.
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
    // Cleared first, so that an early return leaves no picture of the previous row.
    preview->clear();
    const QString value = valueOf(form, recno);
    if (value.isEmpty())
        return;
    const QString path = localFileOf(form, recno);
    QPixmap picture;
    // The type is judged by the row's value, not by the path of the local copy.
    if (!path.isEmpty() && QFileInfo(value).suffix().toLower() == u"pdf")
        picture = firstPageOf(path, preview->size());
    else if (!path.isEmpty() && isPictureName(value))
        picture = QPixmap(path);
    // Covers each way of ending up without a picture: no local file, another type of file,
    // pdftoppm missing or failing, or an image that cannot be loaded.
    if (picture.isNull()) {
        preview->setText(QFileInfo(value).fileName());
        return;
    }
    preview->setPixmap(picture.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

namespace {

// The item's file changed: the grid, the preview and the focus follow.
void showChanged(SectionForm& form, int recno)
{
    form.showRow(recno);
    previewAdditionalFile(form, recno);
    form.grid()->setFocus();
}

}  // namespace

void addAdditionalFile(SectionForm& form, FileSource source)
{
    shell::Context& ctx = form.context();
    const RowFileKind& kind = additionalKind();
    form.finishEdit();
    // The row that was current when the file was asked for takes it.
    const int recno = form.currentRecno();
    // Record numbers start at 1, so 0 or less means that there is no current row.
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    if (source == FileSource::Scanner) {
        // A scan is stored like a file from disk, in link mode too.
        const std::optional<NewFile> scanned = scanRowFile(ctx, kind, &form);
        if (scanned && storeRowFile(ctx, kind, form.rows(), recno, *scanned))
            showChanged(form, recno);
        return;
    }
    QString filter;
    switch (source) {
    // Not reached, since a scan has returned above. It keeps the switch complete without a
    // default, so a compiler can warn when a new source is added.
    case FileSource::Scanner: return;
    case FileSource::Picture: filter = QStringLiteral("Фото (*.jpg *.jpeg)"); break;
    case FileSource::Word: filter = QStringLiteral("Документы Word (*.doc *.docx)"); break;
    case FileSource::Excel: filter = QStringLiteral("Книги Excel (*.xls *.xlsx)"); break;
    case FileSource::Pdf: filter = QStringLiteral("Файлы PDF (*.pdf)"); break;
    }
    // In link mode the chosen file stays where it is.
    if (attachRowFile(ctx, kind, form.rows(), recno, filter))
        showChanged(form, recno);
}

void viewAdditionalFile(SectionForm& form)
{
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(form.context());
        return;
    }
    openRowFile(form.context(), additionalKind(), form.rows(), recno);
}

data::Status deleteAdditionalFile(SectionForm& form, data::Connection& connection, int recno)
{
    // Works on the caller's connection instead of opening one here.
    return deleteRowFile(form.context(), additionalKind(), connection, form.rows(), recno);
}

}  // namespace sections
