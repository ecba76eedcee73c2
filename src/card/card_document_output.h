#pragma once

#include "documents/document_output.h"

#include <QString>

#include <vector>

namespace shell {
struct Context;
}

namespace card {

// A document of the card from one of our templates: written to `shabl/<baseName>` of the
// program folder in the format of the user's setting, and opened. A failure is told to
// the user. True when the document was written.
bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const std::vector<documents::engine::FieldTable>& pages);
bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const documents::DocumentFill& fill);

}  // namespace card
