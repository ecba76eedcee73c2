#pragma once

#include "sections/section_spec.h"

#include <QStringView>

#include <optional>

namespace sections {

// The sections of the personal file built on the section form.
SectionSpec familySection();
SectionSpec positionsHeldSection();
SectionSpec attestationSection();
// Qualification upgrades and retraining keep the same kind of rows under other names.
enum class TrainingKind { QualificationUpgrade, Retraining };
SectionSpec trainingSection(TrainingKind kind);
SectionSpec materialLiabilitySection();
// The sections kept only as rows of their tables: events, achievements, class ranks, the
// labour book, combined duties, absences, sick-leave certificates and social benefits.
SectionSpec plainSection(QStringView table);

}  // namespace sections
