#pragma once

#include "dataset_writer.h"
#include "employee.h"
#include "random.h"
#include "staff_directories.h"

#include <QDate>
#include <QString>

namespace bench {

// The optional sections of a person's file. Each is bound to one employee who gets it
// whatever the odds, so that even a data set of a few dozen people has rows in every
// section table.
enum class Section {
    Events, Family, PassportScan, ForeignPassportScan, MilitaryCardScan, LabourBookScan, Titles, Grades,
    Attestation, Upgrade, Retraining, Liability, Award, Penalty, Vacation, CombinedDuty, Trip, Absence,
    SickLeave, Examination, Profession, Language, MedicalBook, Briefing, Benefit, Note, SecondJob,
};

// What the row writers share while one organisation is written.
struct Context {
    DatasetWriter& out;
    Random& random;
    const Staff& staff;
    QDate asOf;
    int employees;

    // Whether the employee gets rows of the section: with the given probability, and always
    // for the employee the section is bound to.
    bool take(const Employee& e, Section section, double share)
    {
        const bool bound = e.index == (static_cast<int>(section) * 7 + 1) % employees;
        return random.chance(share) || bound;
    }
    const Position& position(const Appointment& a) const { return staff.positions[static_cast<size_t>(a.position)]; }
    const Department& department(const Appointment& a) const
    {
        return staff.departments[static_cast<size_t>(a.department)];
    }
};

// The organisation number: text on the employee row, a number in the sections.
inline QString organisationText() { return QStringLiteral("1"); }
inline constexpr int kOrganisation = 1;

inline QString T(const char* utf8) { return QString::fromUtf8(utf8); }

void writeDirectories(Context& ctx);                      // spstpod, spdoll
void writePerson(Context& ctx, const Employee& e);        // vade, sotrdop
void writeCareer(Context& ctx, const Employee& e);        // trud, dolsh, oklad, perev
void writeFamily(Context& ctx, const Employee& e);        // semja
void writeDocuments(Context& ctx, const Employee& e);     // fpas, fzpas, fvoen, ftru, dopsv, lgo, jazik, profes
void writeQualification(Context& ctx, const Employee& e); // attest, povkv, perepod, klass, step, matot
void writeConduct(Context& ctx, const Employee& e);       // poosh, vsiska, sobit, spsovme, spsovmest, progul
void writeAbsences(Context& ctx, const Employee& e);      // otpusk1, koma, bol
void writeHealth(Context& ctx, const Employee& e);        // medob, medk, intb

}  // namespace bench
