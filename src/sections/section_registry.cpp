#include "sections/section_families.h"

namespace sections {

std::optional<SectionSpec> sectionForTable(QStringView table)
{
    using Family = std::optional<SectionSpec> (*)(QStringView);
    static constexpr Family families[] = {
        careerSection,
        transferSalarySection,
        vacationSections,
        awardPenaltyTripSection,
        personalFileSection,
    };
    for (Family family : families)
        if (std::optional<SectionSpec> spec = family(table))
            return spec;
    return std::nullopt;
}

}  // namespace sections
