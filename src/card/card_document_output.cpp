#include "card/card_document_output.h"

#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

namespace card {

namespace {

bool told(shell::Context& ctx, const data::Status& status)
{
    if (!status)
        ctx.prompter.error(status.message());
    return status.ok();
}

}  // namespace

bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const std::vector<documents::engine::FieldTable>& pages)
{
    return told(ctx, documents::produceDocument(ctx.g.progdir, ctx.g.oof, templateName, baseName, pages));
}

bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const documents::DocumentFill& fill)
{
    return told(ctx, documents::produceDocument(ctx.g.progdir, ctx.g.oof, templateName, baseName, fill));
}

}  // namespace card
