#pragma once

#include "sections/section_spec.h"

namespace sections {

// The sections of the personal file built on the section form.
SectionSpec familySection();
SectionSpec positionsHeldSection();
SectionSpec attestationSection();
// Qualification upgrades and retraining keep the same kind of rows under other names.
SectionSpec qualificationUpgradeSection();
SectionSpec retrainingSection();
SectionSpec materialLiabilitySection();
// The sections kept only as rows of their tables.
SectionSpec eventsSection();          // sobit
SectionSpec achievementsSection();    // step
SectionSpec classRanksSection();      // klass, class ranks and military ranks
SectionSpec labourBookSection();      // trud
SectionSpec combinedDutiesSection();  // spsovme
SectionSpec absencesSection();        // progul
SectionSpec sickLeaveSection();       // bol
SectionSpec socialBenefitsSection();  // lgo

}  // namespace sections
