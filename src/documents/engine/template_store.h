#pragma once

#include "documents/engine/document.h"

#include <QString>

#include <optional>

namespace documents::engine {

// Our own templates, built into the program as resources: `t1` (hire order), `dogovor`
// (labour contract), `t8` (dismissal order), `forma10` (military-registration card) and
// `dokfot` (an empty page for a photo) and `spisok` (an empty page the section lists and
// the employee summary fill with their tables). A template holds data only: nothing in it runs.
std::optional<Document> openTemplate(const QString& name, Format format, QString* error = nullptr);

}  // namespace documents::engine
