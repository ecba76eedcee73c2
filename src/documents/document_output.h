#pragma once

#include "data/core/status.h"
#include "documents/engine/field_table.h"

#include <QString>

#include <functional>
#include <vector>

namespace documents::engine {
class Document;
}

namespace documents {

// What a generator does to a document opened from its template beyond the numbered
// fields (a picture); a failure stops the document.
using DocumentFill = std::function<data::Status(engine::Document&)>;

// Makes a document from one of our templates in the format of the user's setting `oof`
// (1 the office suite, .odt; otherwise Word, .docx), lets `fill` fill it, writes it to
// `shabl/<baseName>.odt|.docx` of `programFolder` and opens it. A failure of any step
// comes back with the text for the user; nothing is then written, and no older document
// is opened in place of the new one.
data::Status produceDocument(const QString& programFolder, int oof, const QString& templateName,
                             const QString& baseName, const DocumentFill& fill);
// Whether the document `baseName` can be made from the template in the format of `oof`: the
// template is there and opens. The failure is the one produceDocument would give.
data::Status findTemplate(int oof, const QString& templateName, const QString& baseName);
// The same with the numbered fields of every page: one copy of the template per field
// table, the pages after the first on new pages of the one document. At least one page.
data::Status produceDocument(const QString& programFolder, int oof, const QString& templateName,
                             const QString& baseName, const std::vector<engine::FieldTable>& pages);

}  // namespace documents
