#include "documents/engine/field_table.h"

#include "documents/engine/document.h"

namespace documents::engine {

data::Status fillFields(Document& document, const QString& templateName, const FieldTable& fields,
                        MissingFields missing)
{
    for (const FieldValue& field : fields)
        if (!document.setField(field.number, field.text) && missing == MissingFields::Fail)
            return data::Status::localFailure(QStringLiteral("заполнение документа по шаблону «%1»").arg(templateName),
                                              QStringLiteral("Документ не сформирован: в шаблоне «%1» нет поля %2")
                                                  .arg(templateName)
                                                  .arg(field.number));
    return {};
}

}  // namespace documents::engine
