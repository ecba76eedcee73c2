/*
 * Constant tables describe every reminder kind: where its dates stand, which settings fields
 * control it and how its list is captioned. Callers reach them through the three functions at the
 * end, either as a whole in one of two orders or one kind at a time. Adding a kind takes an enum
 * value, a row in `kKinds` and an entry in `kMenuOrder`.
 */
#include "reminders/reminder_kinds.h"

#include <stdexcept>

namespace reminders {

namespace {

using K = ReminderKind;
using S = ReminderSource;

// The date arrays stand at namespace scope because `kKinds` holds only spans over them; a
// shorter-lived array would leave those spans dangling.
constexpr ReminderDate kEventDates[] = {{u"dat", u""}};
constexpr ReminderDate kExaminationDates[] = {{u"srokdsp", u""}};
// A medical book is due when any one of its checks is; each check is listed on its own.
constexpr ReminderDate kMedicalBookDates[] = {
    {u"entero", u"Энтеробиоз"},   {u"nach", u"Терапевт"},     {u"okonch", u"Флюорография"},
    {u"period1", u"КВД-дерматолог"}, {u"period2", u"Яйцеглист"}, {u"sanbak", u"Сан. бакт."},
    {u"lor", u"ЛОР"},             {u"stomat", u"Стоматолог"}, {u"stafil", u"Стафилококк"},
    {u"priv1", u"Прививка 1"},    {u"priv2", u"Прививка 2"},  {u"priv3", u"Прививка 3"},
    {u"nark", u"Нарколог"},       {u"psih", u"Психиатр"},     {u"ginek", u"Гинеколог"},
    {u"datt1", u"Аттестация"},
};
constexpr ReminderDate kAttestationDates[] = {{u"srok", u""}};
constexpr ReminderDate kBriefingDates[] = {{u"datsle", u""}};
// The same field name occurs in the medical book's dates with another meaning: a field name counts
// only together with the table in its `kKinds` row.
constexpr ReminderDate kVacationDates[] = {{u"nach", u""}};
// Shared by QualificationUpgrades and Retraining, so `povkv` and `perepod` must both have this
// field, and an edit here changes both kinds.
constexpr ReminderDate kCertificateDates[] = {{u"datoksv", u""}};
// Unlike the expiry dates, this one lies in the past; what counts is the next birthday derived
// from it.
constexpr ReminderDate kBirthDates[] = {{u"drosh", u""}};
constexpr ReminderDate kRegistrationDates[] = {{u"regsrok", u""}};
// This kind's switch is `kl2` in `nap`, not to be confused with the jubilee mark `kl2` on `vade`.
constexpr ReminderDate kPermitDates[] = {{u"patsrok", u""}};
// The settings suffixes do not follow the row order: passports use `kl5` and `kol5`, while the
// licences after them use `kl3` and `kol3`. Copy them with care when moving or adding rows.
constexpr ReminderDate kPassportDates[] = {{u"dprz", u""}};
constexpr ReminderDate kLicenceDates[] = {{u"voditpo", u""}};
constexpr ReminderDate kContractDates[] = {{u"sdtru", u""}};

// kind, source, table, settings, switch, days, dates, closed, detail field, detail caption,
// date caption, own name, list form, caption
const ReminderKindInfo kKinds[] = {
    {K::Events, S::SectionRecord, u"sobit", u"opomed", u"kl3", u"za3", kEventDates, u"zak", u"sobyt", u"Событие",
     u"Дата события", u"", u"opsob", u"Напоминания по событиям"},
    {K::MedicalExaminations, S::SectionRecord, u"medob", u"opomed", u"kl4", u"za4", kExaminationDates, u"ned",
     u"medob", u"Обследование", u"Справка действует до", u"", u"medobnap",
     u"Напоминания по медицинским обследованиям"},
    {K::MedicalBooks, S::SectionRecord, u"medk", u"opomed", u"kl", u"za", kMedicalBookDates, u"zak", u"",
     u"Обследование", u"Срок", u"vidot", u"mednap", u"Напоминания по медицинским книжкам"},
    {K::Attestations, S::SectionRecord, u"attest", u"opomed", u"kl5", u"za5", kAttestationDates, u"ned",
     u"svatt", u"Аттестация", u"Действительна до", u"", u"attnap", u"Напоминания по аттестациям"},
    {K::SafetyBriefings, S::SectionRecord, u"intb", u"opomed", u"kl6", u"za6", kBriefingDates, u"zak",
     u"svintb", u"Инструктаж", u"Дата след. проведения", u"", u"tbnap", u"Напоминания об инструктажах по ТБ"},
    {K::Vacations, S::SectionRecord, u"otpusk1", u"opomed", u"kl7", u"za7", kVacationDates, u"ned", u"vidot",
     u"Вид отпуска", u"Начало отпуска", u"", u"otnap", u"Напоминания по отпускам"},
    {K::QualificationUpgrades, S::SectionRecord, u"povkv", u"opomed", u"kl1", u"za1", kCertificateDates,
     u"zak", u"svedpov", u"Обучение", u"Документ действует до", u"sot", u"povnap",
     u"Напоминания по повышению квалификации"},
    {K::Retraining, S::SectionRecord, u"perepod", u"opomed", u"kl2", u"za2", kCertificateDates, u"zak",
     u"svpere", u"Обучение", u"Документ действует до", u"sot", u"pernap",
     u"Напоминания по переподготовке"},
    {K::Birthdays, S::EmployeeRow, u"vade", u"nap", u"kl", u"kol", kBirthDates, u"", u"", u"", u"День рождения",
     u"", u"dniron", u"Напоминание по дням рождения"},
    {K::Registrations, S::EmployeeRow, u"vade", u"nap", u"kl1", u"kol1", kRegistrationDates, u"", u"", u"",
     u"Регистрация до", u"", u"regnap", u"Напоминания по сроку регистрации"},
    {K::WorkPermits, S::EmployeeRow, u"vade", u"nap", u"kl2", u"kol2", kPermitDates, u"", u"", u"",
     u"Разрешение (патент) до", u"", u"patnap", u"Напоминания по сроку разрешения на работу или патента"},
    {K::Passports, S::EmployeeRow, u"vade", u"nap", u"kl5", u"kol5", kPassportDates, u"", u"", u"",
     u"Паспорт действителен до", u"", u"pasnap", u"Напоминания по сроку паспорта"},
    {K::DrivingLicences, S::EmployeeRow, u"vade", u"nap", u"kl3", u"kol3", kLicenceDates, u"", u"", u"",
     u"Удостоверение действительно до", u"", u"vodnap",
     u"Напоминания по сроку действия водительского удостоверения"},
    {K::LabourContracts, S::EmployeeRow, u"vade", u"nap", u"kl4", u"kol4", kContractDates, u"", u"", u"",
     u"Окончание договора", u"", u"dognap", u"Напоминания по сроку договора"},
};

// Each kind stands here exactly once, independently of the order in `kKinds`: Events is first
// there and last here. The compiler does not compare the two lists, so a kind left out here is
// simply absent from the menu order.
constexpr ReminderKind kMenuOrder[] = {
    K::Birthdays,       K::MedicalBooks,     K::MedicalExaminations, K::Attestations, K::SafetyBriefings,
    K::Vacations,       K::Retraining,       K::QualificationUpgrades, K::Registrations, K::WorkPermits,
    K::DrivingLicences, K::LabourContracts, K::Passports,           K::Events,
};

}  // namespace

// The span covers a static array and stays valid while the program runs. Its order is the row
// order of `kKinds`, so moving a row there moves its start-up check.
std::span<const ReminderKindInfo> reminderKinds() { return kKinds; }

std::span<const ReminderKind> menuReminderOrder() { return kMenuOrder; }

// The returned reference points into `kKinds`, so callers may keep it.
const ReminderKindInfo& reminderKind(ReminderKind kind)
{
    // Searched by kind rather than indexed by enum value, so reordering the rows cannot return the
    // wrong description.
    for (const ReminderKindInfo& info : kKinds)
        if (info.kind == kind)
            return info;
    // Reached only when an enum value has no row in `kKinds`, which is a programming error and so
    // throws instead of returning a default.
    throw std::logic_error("reminder kind without a description");
}

}  // namespace reminders
