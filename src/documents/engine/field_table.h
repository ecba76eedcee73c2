#pragma once

#include "data/core/status.h"

#include <QString>

#include <vector>

namespace documents::engine {

class Document;

// One numbered field of a template and the text a generator puts into it.
struct FieldValue {
    int number = 0;
    QString text;
};

// What a generator prints into a template's numbered fields: built from the employee's
// facts as plain data that a test can check, and written into the document by fillFields.
using FieldTable = std::vector<FieldValue>;

// Puts every value of `fields` into its field of `document`, opened from our template
// `templateName`. A field the template lacks is a failure that names the field and the
// template: the generator and the template do not fit, and the document, left part
// filled, must not be written.
// With `MissingFields::Skip` a field the template does not carry is left out instead: a
// field table shared by documents whose templates print different parts of it.
enum class MissingFields { Fail, Skip };
data::Status fillFields(Document& document, const QString& templateName, const FieldTable& fields,
                        MissingFields missing = MissingFields::Fail);

}  // namespace documents::engine
