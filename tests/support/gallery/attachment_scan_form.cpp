#include "gallery.h"

#include "card/attachment_scan_form.h"
#include "card/card_session.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/globals.h"

namespace {

// The form keeps a reference to its card session: the session lives as long as the form.
class AttachmentScanGallery final : public QWidget {
public:
    explicit AttachmentScanGallery(shell::Context& ctx)
    {
        for (const char* table : {"vade", "sotrdop"})
            if (!ctx.ws.isOpen(QString::fromLatin1(table)))
                ctx.ws.put(data::makeWorkTable(data::declaredTable(QString::fromLatin1(table))));
        data::WorkTable& vade = ctx.ws.table(u"vade");
        ctx.g.nomrec = vade.append({{QStringLiteral("nfam"), 12},
                                    {QStringLiteral("family"), QStringLiteral("Иванов")},
                                    {QStringLiteral("pdf3"), QStringLiteral("pdf3n12.pdf")}});
        session_ = std::make_unique<card::CardSession>(ctx, card::CardMode::Edit);
        session_->ctx.g.norga1 = QStringLiteral("Иванов Иван Иванович");
        form_ = new card::AttachmentScanForm(*session_, 3, this);
        form_->setWindowFlags(Qt::Widget);
        form_->adjustSize();
        resize(form_->size());
        setWindowTitle(form_->windowTitle());
    }

private:
    std::unique_ptr<card::CardSession> session_;
    card::AttachmentScanForm* form_;
};

}  // namespace

GALLERY_FORM("attachment_scan_form", [](shell::Context& ctx) { return std::make_unique<AttachmentScanGallery>(ctx); });
