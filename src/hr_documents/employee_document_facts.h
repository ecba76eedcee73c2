#pragma once

#include "documents/service_length.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace data {
class WorkTable;
class Workspace;
}

namespace hr_documents {

// What the personnel documents of one employee print about the employer: the current
// organisation's row of `chbas`, empty texts when there is none.
struct EmployerFacts {
    QString name;      // the full name, else the short one
    QString okpo;
    QString city;
    QString address;   // city and address
    QString inn;
    QString kpp;
    QString headPosition;
    QString headName;  // "И.О. Фамилия", as the orders sign
    // "Фамилия И. О.": as the contracts sign both parties, in the form they give the employee.
    QString headSurnameInitials;
    QString headPositionGenitive;
    QString headNameGenitive;  // surname, name, patronymic in the genitive
    // Who keeps the personnel and military records (`kadr`), and their position (`dkadr`).
    QString personnelOfficer;
    QString personnelOfficerPosition;
};
EmployerFacts employerFacts(const data::WorkTable* chbas, qint64 organisation, const QString& shortName);
// Who signs for the employer in a contract's preamble: "генерального директора Сидорова
// Петра Ильича" when the organisation keeps the genitive forms, else the head as written,
// "руководителя" when neither is known.
QString employerSignatory(const EmployerFacts& employer);
// How a contract's preamble names the employee of row `recno` of `vade`: "именуемый" or
// "именуемая" as the sex (else the patronymic) tells, "именуемый(ая)" when neither does.
QString calledWord(const data::WorkTable& vade, int recno);
// An amount in roubles and kopecks as a contract writes it, "45 000 руб. 50 коп.", or the
// line for the pen when nothing is set.
QString roublesOrPenBlank(double amount);
// "паспорт 4510 123456 выдан ОВД … 01.06.2010" from the passport of a `vade` row; empty
// when the row holds none.
QString passportText(const data::WorkTable& vade, int recno);

}  // namespace hr_documents

namespace hr_documents {

// The current organisation's details as the shell holds them (trimmed), and the
// approval text of the settings: what the personal cards print of the employer.
struct OrganisationDetails {
    QString city, fullName, address, inn, kpp, okpo, phone, account, bank, correspondentAccount, bik;
    QString headPosition, headPositionGenitive;
    QString headFullName, headFullNameGenitive;  // surname, name, patronymic
    QString headSurname, headFirstName, headPatronymic;
    QString personnelOfficer, personnelOfficerPosition;
    QString approval;
};

// An address as the employee row keeps it, each part trimmed. The parts are typed with
// their label ("д. 5", "корп. 1", "кв. 12") or without it ("5"); the lines below give a
// house, building and flat their label only when the part begins with a digit, so a label
// is never printed twice, and leave out the parts that are empty with their separator.
struct AddressFacts {
    QString index, city, street, house, building, flat;
    // City, street, house, building and flat: "Москва, ул. Тверская, д. 5, корп. 1, кв. 7".
    QString streetLine() const;
    // The same after the postal index: "123456, Москва, …".
    QString line() const;
};
// The address of row `recno` of `vade` from the fields `prefix` + "ind", "gor", "ul", "dom",
// "kor", "kv" (the registration "mreg", the residence "mpro").
AddressFacts addressOf(const data::WorkTable& vade, int recno, const char16_t* prefix);

struct EducationFacts {
    QString kind, kindCode, institution, speciality, specialityCode, qualification;
    QString documentName, documentSeries, documentNumber;
    QDate graduation;
};

struct PostgraduateFacts {
    QString kind, kindCode, organisation, documentNumber, direction, directionCode;
    QDate documentDate;
};

struct LanguageFacts {
    QString name, level, code;
};

struct ProfessionFacts {
    QString name, code, classification;
};

struct MilitaryFacts {
    QString category, rank, composition, speciality, fitness, commissariat;
    QString generalRegistration, specialRegistration, removal;
};

// Everything a personal card prints of one employee, gathered once from the employee's
// row of `vade`, the code lists, the first transfer, the languages and the professions,
// and the lengths of service as of the card's date. Texts are trimmed; dates stay dates
// so that each document prints them in its own form. The personal cards T-2 and T-2GS,
// the summary and the full report print from it.
struct EmployeeCardFacts {
    qint64 employeeNumber = 0;  // `nfam`: the key of the employee's section rows
    QDate asOf;
    documents::ServiceLength totalService, continuousService, organisationService;

    QString surname, firstName, patronymic, fullName, fullNameGenitive;
    QString personnelNumber, sex, inn, snils;
    QDate birthDate;
    QString birthPlace, birthPlaceCode, citizenship, citizenshipCode, maritalStatus, maritalStatusCode;

    QString passportSeries, passportNumber, passportIssuer;
    QDate passportIssued;
    AddressFacts registration, residence;
    QDate registered;
    QString phone;

    std::array<EducationFacts, 2> education;
    PostgraduateFacts postgraduate;
    QString academicDegree, academicDegreeCode;  // `uchstep` and its code in `uchst`
    std::array<LanguageFacts, 2> languages;    // the second: the first whose name differs, case aside
    std::array<ProfessionFacts, 2> professions;  // main and other
    MilitaryFacts military;

    QString department, position, qualification, workplace, workplaceType, workCharacter;
    QString alphabet;   // `buka`
    QString workKind;   // `prodol`
    QString duration;   // `dlitop`
    QString grade;      // `razr`
    QString regime, hireBasis, hireOrderNumber, contractNumber;
    QDate hireDate, hireOrderDate, contractDate, contractEnd;
    int probationDays = 0;
    double salary = 0, allowance = 0, totalPay = 0, ktu = 0;
    QString salaryInWords;

    // The post and pay the employee was hired on: before the first transfer when there is
    // one, else the current ones.
    bool hasFirstTransfer = false;
    QString hireDepartment, hirePosition;
    double hireSalary = 0, hireAllowance = 0;

    QDate dismissed, dismissalOrderDate;
    QString dismissalOrderNumber, dismissalGround, dismissalGroundNote;

    OrganisationDetails organisation;
};

// The facts of the employee at `recno` of the workspace's `vade`, as of `asOf`, from the
// working tables the card keeps open (`intsta`, `perev`, `jazik`, `profes`, the code
// lists `mro`, `gra`, `spa`, `nv`, `uchst`, `tipob`, `spez`); a table that is not open gives
// empty values. Rows marked deleted never count.
EmployeeCardFacts gatherEmployeeCardFacts(const data::Workspace& ws, int recno, const QDate& asOf,
                                          const OrganisationDetails& organisation);

// The lengths of service as of `asOf` (counted up to the day before it): the engine's
// calculation with the card's fallback to the service at the organisation.
documents::ServiceResult serviceAsOf(const data::Workspace& ws, int recno, const QDate& asOf);

}  // namespace hr_documents
