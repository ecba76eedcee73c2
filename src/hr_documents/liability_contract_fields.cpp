/*
 * Gathers the facts of one liability contract from a section row, the employee's record and the
 * employer, then turns them into the numbered fields of the document. The first function reads the
 * tables and leaves a fact empty where it finds none. The second touches no table: it alone
 * settles what an empty fact prints, so a change of wording for blanks belongs there.
 */
#include "hr_documents/liability_contract_fields.h"

#include "data/work/work_table.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "staff/employee_record.h"

namespace hr_documents {

LiabilityContractFacts liabilityContractFacts(const data::WorkTable& matot, int recno, const data::WorkTable* vade,
                                              int vadeRecno, const EmployerFacts& employer, const QString& fullName)
{
    const documents::DocumentRow row(matot, recno);
    LiabilityContractFacts c;
    c.employer = employer;
    c.number = row.text(u"ndog");
    c.date = row.date(u"datzak");
    c.liability = row.text(u"svmat");
    c.fullName = fullName.trimmed();
    c.work = row.text(u"rab");
    c.involves = row.text(u"svaz");
    c.valuables = row.text(u"cen");
    // Record numbers run from 1 to recordCount() inclusive: with 40 records, 40 is read, while 0
    // and 41 are not. Without a usable record the facts filled here stay empty, and the full name
    // still comes from the caller.
    if (vade && vadeRecno > 0 && vadeRecno <= vade->recordCount()) {
        const documents::DocumentRow person(*vade, vadeRecno);
        c.position = person.text(u"doltru");
        c.shortName = staff::shortName(*vade, vadeRecno);
        c.calledWord = calledWord(*vade, vadeRecno);
        c.passport = passportText(*vade, vadeRecno);
        c.address = addressOf(*vade, vadeRecno, u"mreg").line();
    }
    return c;
}

documents::engine::FieldTable liabilityContractFields(const LiabilityContractFacts& c)
{
    using documents::valueOrPenBlank;
    // The label is added only to a number that exists, so a missing one is an empty string that
    // the join drops with its separator: 123 and 456 give "ИНН 123, КПП 456", and 456 alone as the
    // second gives "КПП 456".
    const QString taxNumbers =
        documents::joinedNonEmpty({c.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + c.employer.inn,
                                   c.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + c.employer.kpp},
                                  u", ");
    // Trimmed before the tests for emptiness below, so that a box holding only blanks counts as
    // empty and does not print as empty quotes or brackets.
    const QString work = c.work.trimmed();
    const QString involves = c.involves.trimmed();
    const QString liability = c.liability.trimmed();
    const QString valuables = c.valuables.trimmed();
    // "…занимающий должность «Кассир» и выполняющий работу «…», непосредственно связанную с
    // хранением … переданных ему ценностей (обслуживание кассы), …": the sentence holds
    // whatever the boxes contain and reads whole without the optional parts. Their blank
    // in front is a no-break one: the office suite drops a field's leading plain blank.
    const QString blankBefore(QChar(0x00A0));
    // Fields 8 and 9 vanish when empty, while 10, 11 and 21 fall back to standard words. Fields
    // 12, 13, 15, 19 and 20 go in unchanged, so an empty one prints nothing.
    return {{1, valueOrPenBlank(c.number, 8)},
            {2, valueOrPenBlank(c.date, 12)},
            {3, valueOrPenBlank(c.employer.city, 12)},
            {4, valueOrPenBlank(c.employer.name, 24)},
            {5, employerSignatory(c.employer)},
            {6, valueOrPenBlank(c.fullName, 32)},
            {7, documents::quotedOrPenBlank(c.position, 24)},
            {8, work.isEmpty() ? QString() : blankBefore + QStringLiteral("и выполняющий работу «") + work + u'»'},
            {9, involves.isEmpty() ? QString() : blankBefore + u'(' + involves + u')'},
            {10, liability.isEmpty() ? QStringLiteral("полная индивидуальная") : liability},
            {11, valuables.isEmpty() ? QStringLiteral("по описям и актам приема-передачи") : valuables},
            {12, c.employer.name},
            {13, c.employer.address},
            {14, taxNumbers},
            {15, c.employer.headPosition},
            {16, valueOrPenBlank(c.fullName, 32)},
            {17, valueOrPenBlank(c.passport, 32)},
            {18, valueOrPenBlank(c.address, 32)},
            {19, c.employer.headSurnameInitials},
            {20, c.shortName},
            {21, c.calledWord.isEmpty() ? QStringLiteral("именуемый(ая)") : c.calledWord}};
}

}  // namespace hr_documents
