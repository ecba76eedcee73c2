#pragma once

#include "documents/employee_document_facts.h"
#include "documents/engine/document.h"
#include "documents/engine/field_table.h"

namespace documents {

// The numbered fields of the personal card T-2 templates `t2` and their values. Field 45
// (the date handed between forms, `dapr`) is the Word template's alone.
engine::FieldTable personalCardFields(const EmployeeCardFacts& facts, engine::Format format, const QDate& sharedDate);

}  // namespace documents
