#pragma once

#include "documents/engine/document.h"
#include "documents/engine/field_table.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/personal_card_kind.h"

namespace hr_documents {

// The numbered fields of a personal card's templates and their values: those every kind
// prints, then the kind's own. Field 45 (the date handed between forms, `dapr`) is the
// Word templates' alone.
documents::engine::FieldTable personalCardFields(const EmployeeCardFacts& facts, const PersonalCardKind& kind,
                                      documents::engine::Format format, const QDate& sharedDate);

}  // namespace hr_documents
