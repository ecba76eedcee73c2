#pragma once

#include "sections/section_spec.h"

#include <QStringView>

#include <optional>

namespace sections {

// The section kept in `table` (`semja` …), nothing for one the section form does not show.
std::optional<SectionSpec> sectionForTable(QStringView table);

// Each family of sections answers for its own tables, nothing for the others'.
std::optional<SectionSpec> careerSection(QStringView table);
std::optional<SectionSpec> transferSalarySection(QStringView table);  // perev, oklad
std::optional<SectionSpec> vacationSections(QStringView table);
// Awards, penalties, business trips and second jobs, the sections with an order of a row.
std::optional<SectionSpec> awardPenaltyTripSection(QStringView table);  // poosh, vsiska, koma, spsovmest
// Languages, professions, medical examinations and book, briefings, additional information.
std::optional<SectionSpec> personalFileSection(QStringView table);

}  // namespace sections
