/*
 * Gathers what the military-registration form needs into one set of facts, then writes these into
 * the numbered fields of a document. form10Facts() reads the employee's row and, where there is
 * one, the additional record; fillForm10() knows only the facts and their order. A value that is
 * not known stays an empty string from the first step to the last.
 */
#include "card/form10_document.h"

#include "card/document_row.h"
#include "data/work_table.h"
#include "documents/engine/document.h"
#include "staff/employee_record.h"

namespace card {

namespace {

// The date comes first here: "от 01.02.2020 № 15". With one part missing an empty string is passed
// in its place for joinedNonEmpty to leave out.
QString orderText(const QString& date, const QString& number)
{
    if (date.isEmpty() && number.isEmpty())
        return {};
    return joinedNonEmpty({date.isEmpty() ? QString() : QStringLiteral("от ") + date,
                           number.isEmpty() ? QString() : QStringLiteral("№ ") + number},
                          u" ");
}

}  // namespace

// `sotrdop` may be null and `extra` may be 0 when the employee has no additional record. The
// fields taken from it then stay empty and the rest is filled as usual.
Form10Facts form10Facts(const data::WorkTable& vade, int recno, const data::WorkTable* sotrdop, int extra,
                        const EmployerFacts& employer, const QString& personnelOfficer)
{
    const DocumentRow row(vade, recno);
    // Both conditions are tested before the table is touched, so a missing table or record gives
    // an empty string.
    auto extraText = [&](const char16_t* field) {
        return sotrdop && extra > 0 ? sotrdop->valueAt(extra, QStringView(field)).toString().trimmed() : QString();
    };
    Form10Facts f;
    f.employer = employer;
    f.commissariat = row.text(u"naimkomi");
    f.fullName = staff::fullName(vade, recno);
    f.birthDate = row.date(u"drosh");
    f.birthPlace = row.text(u"mrosh");
    f.rank = row.text(u"voizv");
    f.speciality = joinedNonEmpty({row.text(u"vus"), row.text(u"voivus")}, u" — ");
    f.category = row.text(u"voikat");
    f.composition = row.text(u"voisost");
    f.fitness = row.text(u"voigod");
    f.militaryCard = joinedNonEmpty({extraText(u"vser"), extraText(u"vnom")}, u" ");
    f.registrationAddress = row.address(u"mregind", u"mreggor", u"mregul", u"mregdom", u"mregkor", u"mregkv");
    f.residenceAddress = row.address(u"mproind", u"mprogor", u"mproul", u"mprodom", u"mprokor", u"mprokv");
    f.position = joinedNonEmpty({row.text(u"doltru"), row.text(u"spod")}, u", ");
    f.hireOrder = orderText(row.date(u"dapri"), row.text(u"nprtru"));
    f.dismissalOrder = orderText(row.date(u"dapruv"), row.text(u"npruvol"));
    f.outgoingNumber = extraText(u"vnsved");
    // The date does not go through extraText(), so it needs the same test of its own before the
    // pointer is used.
    if (sotrdop && extra > 0)
        f.outgoingDate = documentDate(sotrdop->valueAt(extra, u"vdsved"));
    f.personnelOfficer = personnelOfficer.trimmed();
    return f;
}

// The position in this list is the field number in the document: the commissariat is field 1, the
// full name 3, the outgoing date 21. Inserting or moving a value renumbers all that follow, so the
// form's template must change with it.
void fillForm10(documents::engine::Document& d, const Form10Facts& f)
{
    const QString values[] = {f.commissariat, f.employer.name, f.fullName, f.birthDate, f.birthPlace, f.rank,
                              f.speciality, f.category, f.composition, f.fitness, f.militaryCard,
                              f.registrationAddress, f.residenceAddress, f.position, f.hireOrder,
                              f.dismissalOrder, f.employer.headPosition, f.employer.headName, f.personnelOfficer,
                              f.outgoingNumber, f.outgoingDate};
    int number = 1;
    // Empty values are set too and use up their number; skipping one would shift every later value
    // into the wrong field.
    for (const QString& value : values)
        d.setField(number++, value);
}

}  // namespace card
