/*
 * Gathers what a liability contract needs and turns it into the numbered fields of the document.
 * The first function reads the contract row and, when there is one, the employee's own record. The
 * second is pure formatting: it works on the gathered contract alone, so a caller may correct the
 * values in between, and standard wording is put in only there.
 */
#include "sections/liability_contract.h"

#include "data/work_table.h"
#include "documents/document_row.h"
#include "staff/employee_record.h"

namespace sections {

LiabilityContract liabilityContract(const data::WorkTable& matot, int recno, const data::WorkTable* vade,
                                    int vadeRecno, const documents::EmployerFacts& employer, const QString& fullName)
{
    const documents::DocumentRow row(matot, recno);
    LiabilityContract c;
    c.employer = employer;
    c.number = row.text(u"ndog");
    c.date = row.date(u"datzak");
    c.liability = row.text(u"svmat");
    c.fullName = fullName.trimmed();
    c.work = row.text(u"rab");
    c.involves = row.text(u"svaz");
    c.valuables = row.text(u"cen");
    // Record numbers start at 1, so the last one equals recordCount(). With no table or a number
    // out of range, position, short name, passport and address stay empty.
    if (vade && vadeRecno > 0 && vadeRecno <= vade->recordCount()) {
        const documents::DocumentRow person(*vade, vadeRecno);
        c.position = person.text(u"doltru");
        c.shortName = staff::shortName(*vade, vadeRecno);
        c.passport = documents::passportText(*vade, vadeRecno);
        c.address = documents::addressOf(*vade, vadeRecno, u"mreg").line();
    }
    return c;
}

documents::engine::FieldTable liabilityContractFields(const LiabilityContract& c)
{
    // Text made of blanks alone counts as missing; other text is trimmed.
    const auto orElse = [](const QString& value, const QString& standard) {
        return value.trimmed().isEmpty() ? standard : value.trimmed();
    };
    // Settled before the table because field 8 falls back on it: with no work entered and the
    // position "Кладовщик", fields 7 and 8 both read "Кладовщик".
    const QString position = orElse(c.position, QStringLiteral("согласно штатному расписанию"));
    // The label is added only to a number that exists, so a missing КПП gives an empty part, not a
    // bare "КПП ".
    const QString taxNumbers =
        documents::joinedNonEmpty({c.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + c.employer.inn,
                                   c.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + c.employer.kpp},
                                  u", ");
    return {{1, c.number},
            {2, c.date},
            {3, c.employer.address},
            {4, c.employer.name},
            {5, documents::employerSignatory(c.employer)},
            {6, c.fullName},
            {7, position},
            {8, orElse(c.work, position)},
            {9, orElse(c.involves, QStringLiteral("хранением, обработкой, продажей (отпуском), перевозкой, "
                                                  "применением или иным использованием в процессе производства"))},
            {10, orElse(c.liability, QStringLiteral("полная индивидуальная"))},
            {11, orElse(c.valuables, QStringLiteral("по описям и актам приема-передачи"))},
            {12, c.employer.name},
            {13, c.employer.address},
            {14, taxNumbers},
            {15, c.employer.headPosition},
            {16, c.fullName},
            {17, c.passport},
            {18, c.address},
            {19, c.employer.headName},
            {20, c.shortName}};
}

}  // namespace sections
