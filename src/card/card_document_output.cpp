/*
 * Fills a card document from a template, saves and opens it, and reports a failure of either the
 * template or the saving through the prompter.
 */
#include "card/card_document_output.h"

#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace card {

bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const std::function<void(documents::engine::Document&)>& fill)
{
    namespace engine = documents::engine;
    const engine::Format format = engine::formatForSetting(ctx.g.oof);
    QString error;
    std::optional<engine::Document> document = engine::openTemplate(templateName, format, &error);
    if (!document) {
        ctx.prompter.error(QStringLiteral("Документ не сформирован: ") + error);
        return false;
    }
    // Runs only once the template is open, and before anything is saved. `fill` must hold a
    // function, since calling an empty std::function throws.
    fill(*document);
    const QString file = engine::outputPath(ctx.g.progdir, baseName, format);
    const QString failure = engine::saveAndOpen(*document, file, ctx.g.oof, ctx.g.progdir);
    if (!failure.isEmpty()) {
        ctx.prompter.error(failure);
        return false;
    }
    return true;
}

}  // namespace card
