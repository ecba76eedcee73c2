#pragma once

#include "sections/section_spec.h"

namespace sections {

class SectionForm;

// Languages, professions, medical examinations and book, briefings, additional information.
SectionSpec languagesSection();
SectionSpec professionsSection();
SectionSpec medicalExaminationsSection();
SectionSpec medicalBookSection();
SectionSpec briefingsSection();
SectionSpec additionalInformationSection();

// ">  Сделать основной": the current profession becomes the employee's only main one, on the
// server in one step and then in the working table.
void makeMainProfession(SectionForm& form);

// The kinds of briefings the journal lists: every one, the introductory or the primary.
enum class BriefingKind { All, Introductory, Primary };

}  // namespace sections
