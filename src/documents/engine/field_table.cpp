#include "documents/engine/field_table.h"

#include "documents/engine/document.h"

namespace documents::engine {

data::Status fillFields(Document& document, const QString& templateName, const FieldTable& fields,
                        MissingFields missing)
{
    std::vector<std::pair<int, QString>> values;
    values.reserve(fields.size());
    for (const FieldValue& field : fields)
        values.emplace_back(field.number, field.text);
    const std::vector<int> absent = document.setFields(values);
    for (int number : absent)
        if (missing == MissingFields::Fail)
            return data::Status::localFailure(QStringLiteral("заполнение документа по шаблону «%1»").arg(templateName),
                                              QStringLiteral("Документ не сформирован: в шаблоне «%1» нет поля %2")
                                                  .arg(templateName)
                                                  .arg(number));
    return {};
}

}  // namespace documents::engine
