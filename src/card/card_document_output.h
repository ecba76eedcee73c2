#pragma once

#include <QString>

#include <functional>

namespace documents::engine {
class Document;
}
namespace shell {
struct Context;
}

namespace card {

// Makes a document of the card from one of our templates in the format of the user's
// setting (`oof`), writes it to `shabl/<baseName>.odt|.docx` of the program folder and
// opens it. Any failure is told to the user, and no older document is opened instead.
// True when the document was written.
bool produceCardDocument(shell::Context& ctx, const QString& templateName, const QString& baseName,
                         const std::function<void(documents::engine::Document&)>& fill);

}  // namespace card
