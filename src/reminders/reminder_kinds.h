#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace reminders {

// The fourteen kinds of dates the program reminds of, in the order the start-up checks
// run them.
enum class ReminderKind {
    Events,
    MedicalExaminations,
    MedicalBooks,
    Attestations,
    SafetyBriefings,
    Vacations,
    QualificationUpgrades,
    Retraining,
    Birthdays,
    Registrations,
    WorkPermits,
    Passports,
    DrivingLicences,
    LabourContracts,
};

// Section records carry the employee number `nn` and the organisation as a number; the
// employee's own dates stand on the `vade` row.
enum class ReminderSource { SectionRecord, EmployeeRow };

// A date field the kind reminds of. A kind with several dates (the medical book has
// sixteen) names each, and its list shows that name beside the date.
struct ReminderDate {
    QStringView field;
    QStringView caption;  // empty for a kind with one date
};

// What one kind of reminder examines and how its list is shown. Data only: the rule and
// the list form work from this description for every kind.
struct ReminderKindInfo {
    ReminderKind kind;
    ReminderSource source;
    QStringView table;          // the working table examined
    QStringView settingsTable;  // `opomed` (section records) or `nap` (employee rows)
    QStringView switchField;    // logical: the start-up check is on
    QStringView daysField;      // whole number: how many days ahead
    std::span<const ReminderDate> dates;
    QStringView closedField;    // `zak` / `ned`; empty for employee rows
    // What the record is about ("Флюорография" comes from the date itself): the field and
    // its column caption; empty when the kind has none.
    QStringView detailField;
    QStringView detailCaption;
    QStringView dateCaption;
    // A name the section record keeps of its own, shown when the employee row is gone.
    QStringView ownNameField;
    QStringView listForm;  // object name of the list below 768 pixels; `q` and `z` follow
    QStringView caption;   // the list's caption
};

std::span<const ReminderKindInfo> reminderKinds();  // in the start-up order
const ReminderKindInfo& reminderKind(ReminderKind kind);

// The kinds in the order of the entries of the menu's reminders list, from "Напоминания по
// дням рождения" to "Напоминания по событиям".
std::span<const ReminderKind> menuReminderOrder();

}  // namespace reminders
