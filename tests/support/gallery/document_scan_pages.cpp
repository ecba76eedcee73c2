/*
 * Shows the section pages that list scanned documents, each fed with three sample files.
 * ScanPageGallery does the work in its constructor: it fills the scan table when that is empty,
 * stores the picture bytes if asked, puts one person and one document into the working tables, and
 * then builds the section form over a card session. The registrations differ in the table, the
 * letter used in the file names and the picture switch. The globals and working rows have to be in
 * place before the session is created.
 */
#include "gallery.h"

#include "card/card_session.h"
#include "card/section_buttons.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "sections/section_form.h"
#include "shell/globals.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A scanned page as a JPEG: a pale sheet with a photo's place and lines of text.
QByteArray scannedPage(QColor sheet)
{
    // Format_RGB32 has no alpha channel, which suits JPEG, a format without transparency.
    QImage page(300, 210, QImage::Format_RGB32);
    page.fill(sheet);
    QPainter p(&page);
    p.fillRect(QRect(20, 30, 70, 95), QColor(120, 120, 140));
    // Seven bars, at y = 40, 62 and so on to 172; the next step, 194, is past the limit.
    for (int y = 40; y < 180; y += 22)
        p.fillRect(QRect(110, y, 160, 8), QColor(60, 60, 90));
    // The painter is finished before the image is saved, so all drawing has reached the page.
    p.end();
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the encoded picture never touches the disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPG");
    return bytes;
}

// The page keeps a reference to its card session: the session lives as long as the page.
// With `pictures` the settings' picture switch is on and the files' bytes are stored.
class ScanPageGallery final : public QWidget {
public:
    ScanPageGallery(shell::Context& ctx, const char16_t* table, char letter, bool pictures = false)
    {
        // A scratch workspace for counting the stored rows, so that the check does not open the
        // scan table in ctx.ws.
        data::Workspace own;
        const QString name = QString::fromUtf16(table);
        // Written in both cases, so a picture built earlier with the switch on does not leave it
        // on for this one.
        ctx.g.pogena = pictures ? 1 : 0;
        if (pictures)
            ctx.g.filestream = 0;
        if (data::zapros(ctx.db, own, name).ok() && own.table(name).recordCount() == 0) {
            const char* names[] = {"Разворот 2-3", "Разворот 4-5 (регистрация)", "Страница 14"};
            // n counts from 1 because it is also the row's nono; the array of names is read at n -
            // 1.
            for (qint64 n = 1; n <= 3; ++n) {
                // The file name joins the letter, the number and the extension: with the letter v,
                // row 1 gets file1v1.JPG and row 3 gets file1v3.pdf.
                data::FieldValues row{{QStringLiteral("nn"), 1}, {QStringLiteral("nn1"), n},
                                      {QStringLiteral("nam"), QString::fromUtf8(names[n - 1])},
                                      {QStringLiteral("dopn"), n},
                                      {QStringLiteral("pdf"), QStringLiteral("file1%1%2.%3").arg(QLatin1Char(letter)).arg(n).arg(n == 3 ? "pdf" : "JPG")},
                                      {QStringLiteral("nono"), n}};
                (void)data::insertRow(ctx.db, data::declaredTable(name), row);
            }
        }
        // The rows another picture of the gallery made before take the bytes too.
        if (pictures) {
            // Two colours are enough for three rows: row 3 takes the PDF bytes, and the
            // conditional then never reads sheets[2].
            const QColor sheets[] = {QColor(235, 225, 250), QColor(225, 245, 230)};
            for (qint64 n = 1; n <= 3; ++n)
                (void)data::updateRow(ctx.db, data::declaredTable(name), n,
                                      {{QStringLiteral("foto0"), n == 3 ? QByteArray("%PDF-1.4") : scannedPage(sheets[n - 1])}});
        }
        // These two tables are needed in memory only. One that is already open is kept, with its
        // rows, and a missing one is created from its declaration.
        for (const char* t : {"vade", "sotrdop"})
            if (!ctx.ws.isOpen(QString::fromLatin1(t)))
                ctx.ws.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(t))));
        // The global record number has to point at this person before the session is created.
        ctx.g.nomrec = ctx.ws.table(u"vade").append({{QStringLiteral("nfam"), 1}, {QStringLiteral("family"), QStringLiteral("Андреева")}});
        data::WorkTable& sotrdop = ctx.ws.table(u"sotrdop");
        // Appending returns the new record's number, and go makes it the current record. Its nfam
        // of 1 matches the person's above.
        sotrdop.go(sotrdop.append({{QStringLiteral("nfam"), 1},
                                   {QStringLiteral("vnam"), QStringLiteral("Военный билет")},
                                   {QStringLiteral("vser"), QStringLiteral("АК")},
                                   {QStringLiteral("vnom"), QStringLiteral("1234567")},
                                   {QStringLiteral("vdat"), QDate(2009, 6, 15)},
                                   {QStringLiteral("vkem"), QStringLiteral("Военный комиссариат Центрального района г. Тулы")}}));
        ctx.g.bal1 = 1;
        ctx.g.norga1 = QStringLiteral("Андреева Мария Викторовна");
        ctx.g.ccc98 = 0xC0FFFF;
        // Created after the globals and both working tables are ready, and before the page, whose
        // section is built from it.
        session_ = std::make_unique<card::CardSession>(ctx, card::CardMode::Edit);
        page_ = new sections::SectionForm(ctx, card::sectionOf(table)->build(*session_), sections::Access::Edit,
                                       shell::FormVariant::Plain, {}, this);
        // Turns the form into a plain child widget, so it is laid out inside this one instead of
        // opening as a window of its own.
        page_->setWindowFlags(Qt::Widget);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page_);
        // With zero margins the wrapper takes exactly the form's size, and the picture shows no
        // extra border.
        resize(page_->size());
        setWindowTitle(page_->windowTitle());
    }

private:
    std::unique_ptr<card::CardSession> session_;
    // A plain pointer, because the Qt parent, this widget, owns the page.
    sections::SectionForm* page_;
};

}  // namespace

// The registered name is what the gallery lists; the table name picks both the rows and the
// section to build.
GALLERY_SECTION_FORM("spfvoen", [](shell::Context& ctx) { return std::make_unique<ScanPageGallery>(ctx, u"fvoen", 'v'); });
GALLERY_SECTION_FORM("spfpas", [](shell::Context& ctx) { return std::make_unique<ScanPageGallery>(ctx, u"fpas", 'p'); });
GALLERY_SECTION_FORM("spfzpas", [](shell::Context& ctx) { return std::make_unique<ScanPageGallery>(ctx, u"fzpas", 'z'); });
GALLERY_SECTION_FORM("spftru", [](shell::Context& ctx) { return std::make_unique<ScanPageGallery>(ctx, u"ftru", 't'); });
// The internal passport's page with the settings' picture switch on.
GALLERY_SECTION_FORM("spfpas_pictures",
                     [](shell::Context& ctx) { return std::make_unique<ScanPageGallery>(ctx, u"fpas", 'p', true); });
