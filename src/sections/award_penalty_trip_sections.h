#pragma once

#include "sections/section_spec.h"

namespace sections {

// The sections whose rows each have an order printed from the section form.
SectionSpec awardSection();      // poosh, with "Поощрение (Т-11)"
SectionSpec penaltySection();    // vsiska
SectionSpec tripSection();       // koma, with "Командировка (Т-9)"
SectionSpec secondJobSection();  // spsovmest

}  // namespace sections
