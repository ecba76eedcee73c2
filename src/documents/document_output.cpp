#include "documents/document_output.h"

#include "documents/engine/document.h"
#include "documents/engine/document_file.h"
#include "documents/engine/template_store.h"

namespace documents {

namespace {

QString purpose(const QString& templateName, const QString& baseName)
{
    return QStringLiteral("документ «%1» по шаблону «%2»").arg(baseName, templateName);
}

// The template in `format`, or the failure that it cannot be opened.
data::Status openFromTemplate(const QString& templateName, engine::Format format, const QString& baseName,
                              std::optional<engine::Document>& document)
{
    QString error;
    document = engine::openTemplate(templateName, format, &error);
    if (!document)
        return data::Status::localFailure(purpose(templateName, baseName),
                                          QStringLiteral("Документ не сформирован: ") + error);
    return {};
}

}  // namespace

data::Status findTemplate(int oof, const QString& templateName, const QString& baseName)
{
    std::optional<engine::Document> document;
    return openFromTemplate(templateName, engine::formatForSetting(oof), baseName, document);
}

data::Status produceDocument(const QString& programFolder, int oof, const QString& templateName,
                             const QString& baseName, const DocumentFill& fill)
{
    const engine::Format format = engine::formatForSetting(oof);
    std::optional<engine::Document> document;
    if (data::Status opened = openFromTemplate(templateName, format, baseName, document); !opened)
        return opened;
    if (data::Status filled = fill(*document); !filled)
        return filled;
    const QString file = engine::outputPath(programFolder, baseName, format);
    const QString failure = engine::saveAndOpen(*document, file, oof, programFolder);
    if (!failure.isEmpty())
        return data::Status::localFailure(purpose(templateName, baseName), failure);
    return {};
}

data::Status produceDocument(const QString& programFolder, int oof, const QString& templateName,
                             const QString& baseName, const std::vector<engine::FieldTable>& pages)
{
    if (pages.empty())
        return data::Status::localFailure(purpose(templateName, baseName),
                                          QStringLiteral("Документ не сформирован: в нем нет ни одной страницы"));
    return produceDocument(programFolder, oof, templateName, baseName, [&](engine::Document& document) {
        if (data::Status filled = engine::fillFields(document, templateName, pages.front()); !filled)
            return filled;
        for (size_t i = 1; i < pages.size(); ++i) {
            std::optional<engine::Document> page;
            if (data::Status opened = openFromTemplate(templateName, document.format(), baseName, page); !opened)
                return opened;
            if (data::Status filled = engine::fillFields(*page, templateName, pages[i]); !filled)
                return filled;
            if (!document.appendPages(*page))
                return data::Status::localFailure(purpose(templateName, baseName),
                                                  QStringLiteral("Документ не сформирован: страница %1 не добавлена")
                                                      .arg(i + 1));
        }
        return data::Status();
    });
}

}  // namespace documents
