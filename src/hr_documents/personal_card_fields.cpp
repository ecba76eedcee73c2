/*
 * Pairs each field number of a personal card template with the text to print there, working only
 * from facts gathered beforehand and the date passed in. Strings put together from several facts
 * are prepared first, then one long list covers the fields both cards share. The fields of the
 * chosen kind are appended after it, and field 45 comes last, for the Ooxml format only. Dates,
 * sums and counts are turned into text here, so the table that leaves holds nothing but finished
 * strings.
 */
#include "hr_documents/personal_card_fields.h"

#include "documents/count_words.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"

#include <QStringList>

namespace hr_documents {

// The same fact often stands under several numbers: the contract number in 1 and 111, the surname
// in 24 and 201, the hire date in words in 15 and 19 and as a plain date in 48. A change to how a
// fact is printed has to be made at each of its numbers. Entries are appended without a search for
// a number already present, so numbers must be kept distinct by hand.
documents::engine::FieldTable personalCardFields(const EmployeeCardFacts& f, const PersonalCardKind& kind, documents::engine::Format format,
                                      const QDate& sharedDate)
{
    const OrganisationDetails& o = f.organisation;
    const QString registrationAddress = f.registration.line();
    // The text begins with a space and keeps both labels even when series and number are empty.
    // Series "45 01" and number "123456" give " серия 45 01 номер 123456". Both values go to one
    // arg call, so a percent sign inside the series is not taken for a placeholder.
    const QString passportLine =
        QStringLiteral(" серия %1 номер %2").arg(f.passportSeries, f.passportNumber);
    // Used twice: as field 30 on its own, and inside field 6, where its emptiness helps decide
    // whether the passport is mentioned at all.
    const QString issuedLine = documents::joinedNonEmpty({documents::trimmedDateText(f.passportIssued), f.passportIssuer}, u" ");
    // Counted in calendar days from the hire date: hired on 1 March with 90 days of probation
    // gives 30 May. Without a valid hire date there is nothing to count from and field 20 stays
    // empty.
    const QString probationEnd =
        f.hireDate.isValid() ? documents::dateInWords(f.hireDate.addDays(f.probationDays)) : QString();
    const QString headShort = documents::surnameWithInitials(o.headSurname, o.headFirstName, o.headPatronymic);

    // Languages, education and professions are read at indexes 0 and 1 without a check, so the
    // facts must hold two entries of each, empty ones when the employee has fewer. Field 6 names
    // the passport as soon as one of series, number or issue details is present, and then prints
    // all its labels. Trimming in 5, 12, 41 and 226 removes the joining space when one half is
    // missing. The service counters print a zero as "0", not as an empty place.
    documents::engine::FieldTable fields = {
        {1, f.contractNumber},
        {2, o.city},
        {3, documents::dateInWords(f.contractDate)},
        {4, o.fullName},
        {5, (o.headPositionGenitive + u' ' + o.headFullNameGenitive).trimmed()},
        {6, documents::joinedNonEmpty({f.fullName, f.passportSeries.isEmpty() && f.passportNumber.isEmpty() && issuedLine.isEmpty()
                                            ? QString()
                                            : QStringLiteral("паспорт серия ") + f.passportSeries +
                                                  QStringLiteral(" номер ") + f.passportNumber +
                                                  QStringLiteral(" выдан ") + issuedLine},
                            u", ")},
        {7, f.fullName},
        {8, o.fullName},
        {9, f.department},
        {10, f.position},
        {11, f.qualification},
        {12, (o.address + u' ' + f.workplace).trimmed()},
        {13, f.workplaceType},
        {14, f.workCharacter},
        {15, documents::dateInWords(f.hireDate)},
        {16, documents::dateInWords(f.contractEnd)},
        {17, QString()},
        {18, documents::countText(f.probationDays, u"день", u"дня", u"дней")},
        {19, documents::dateInWords(f.hireDate)},
        {20, probationEnd},
        {21, documents::wholeRoubles(f.totalPay)},
        {22, f.workKind},
        {23, f.duration},
        {24, f.surname},
        {25, f.firstName},
        {26, f.patronymic},
        {27, documents::trimmedDateText(f.birthDate)},
        {28, registrationAddress},
        {29, passportLine},
        {30, issuedLine},
        {31, f.inn},
        {32, o.fullName},
        {33, o.address},
        {34, o.inn},
        {35, o.phone},
        {36, o.account},
        {37, o.bank},
        {38, o.correspondentAccount},
        {39, o.bik},
        {40, o.kpp},
        {41, (o.headPosition + u' ' + o.headFullName).trimmed()},
        {42, o.city},
        {43, documents::dateInWords(f.contractDate)},
        {44, headShort},
        {47, o.okpo},
        {48, documents::trimmedDateText(f.hireDate)},
        {49, documents::trimmedDateText(f.contractEnd)},
        {50, f.hireOrderNumber},
        {51, documents::trimmedDateText(f.hireOrderDate)},
        {52, f.personnelNumber},
        {53, f.fullNameGenitive},
        {54, f.grade},
        {55, f.regime},
        {56, documents::wholeRoubles(f.salary)},
        {57, documents::wholeRoubles(f.allowance)},
        {58, documents::wholeNumber(f.ktu)},
        {59, documents::trimmedDateText(f.dismissalOrderDate)},
        {60, f.hireBasis},
        {61, o.headPosition},
        {62, o.headFullName},
        {63, f.dismissalOrderNumber},
        {64, documents::quotedDateInWords(f.dismissed)},
        {65, documents::groundWithArticle(f.dismissalGround, f.dismissalGroundNote)},
        {66, f.dismissalGroundNote},
        {111, f.contractNumber},
        {120, f.salaryInWords},
        {121, f.snils},
        {151, documents::trimmedDateText(f.contractDate)},
        {200, documents::dateText(f.asOf)},
        {201, f.surname},
        {202, f.firstName},
        {203, f.patronymic},
        {204, f.birthPlace},
        {205, f.citizenship},
        {206, f.languages[0].name},
        {207, f.languages[0].level},
        {208, f.education[0].kind},
        {209, documents::dateInWords(f.birthDate)},
        {210, f.education[0].institution},
        {211, documents::yearText(f.education[0].graduation)},
        {212, f.education[0].documentName},
        {213, f.education[0].documentSeries},
        {214, f.education[0].documentNumber},
        {215, f.education[0].qualification},
        {216, f.education[0].speciality},
        {217, f.education[1].institution},
        {218, documents::yearText(f.education[1].graduation)},
        {219, f.education[1].documentName},
        {220, f.education[1].documentSeries},
        {221, f.education[1].documentNumber},
        {222, f.education[1].qualification},
        {223, f.education[1].speciality},
        {224, f.postgraduate.kind},
        {225, f.postgraduate.organisation},
        {226, (f.postgraduate.documentNumber + u' ' +
               (f.postgraduate.documentDate.isValid() ? documents::dateText(f.postgraduate.documentDate) : QString()))
                  .trimmed()},
        {227, documents::yearText(f.postgraduate.documentDate)},
        {228, f.postgraduate.direction},
        {229, f.professions[0].name},
        {230, f.professions[1].name},
        {231, documents::dateInWords(f.asOf)},
        {232, QString::number(f.totalService.days)},
        {233, QString::number(f.totalService.months)},
        {234, QString::number(f.totalService.years)},
        {235, QString::number(f.continuousService.days)},
        {236, QString::number(f.continuousService.months)},
        {237, QString::number(f.continuousService.years)},
        {238, QString::number(f.organisationService.days)},
        {239, QString::number(f.organisationService.months)},
        {240, QString::number(f.organisationService.years)},
        {241, f.maritalStatus},
        {242, f.personnelNumber},
        {243, f.inn},
        {244, f.snils},
        {245, f.alphabet},
        {246, f.workCharacter},
        {247, f.workplaceType},
        {248, f.sex},
        {251, f.languages[1].name},
        {252, f.languages[1].level},
        {253, f.languages[0].code},
        {254, f.languages[1].code},
        {255, f.professions[0].code},
        {256, f.professions[1].code},
        {257, f.professions[0].classification},
        {258, f.professions[1].classification},
        {259, f.education[0].kindCode},
        {260, f.education[1].kindCode},
        {261, f.citizenshipCode},
        {263, f.postgraduate.kindCode},
        {264, f.maritalStatusCode},
        {265, f.education[0].specialityCode},
        {266, f.education[1].specialityCode},
        {267, f.postgraduate.directionCode},
        {268, f.birthPlaceCode},
        {1000, o.approval},
    };
    // Each own field is a number with a pointer to a text member of the facts, read here from this
    // employee. The T-2 adds none; the T-2GS(MS) adds 249 and 262, which the list above leaves
    // out.
    for (const auto& [number, text] : kind.ownFields)
        fields.push_back({number, f.*text});
    // For Word the entry is added even when the date is invalid, with an empty text, so the field
    // is still in the table. For the other format the number does not appear in it.
    if (format == documents::engine::Format::Ooxml)
        fields.push_back({45, sharedDate.isValid() ? documents::dateText(sharedDate) : QString()});
    return fields;
}

}  // namespace hr_documents
