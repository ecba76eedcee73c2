/*
 * Reads the labour contract from one row of the work table and turns it into the 26 numbered
 * fields of its template. labourContractFacts composes whole phrases and puts standard wording
 * where the row is silent; labourContractFields then only places them, adding lines for the pen
 * where a plain value is empty. A value that already has its fallback from the first step is
 * passed through as it is in the second.
 */
#include "hr_documents/labour_contract_fields.h"

#include "data/work/work_table.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "staff/employee_record.h"

namespace hr_documents {

LabourContractFacts labourContractFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    LabourContractFacts f;
    f.employer = employer;
    f.number = row.text(u"ndtru");
    f.date = row.date(u"dztk");
    f.fullName = staff::fullName(vade, recno);
    f.shortName = staff::shortName(vade, recno);
    f.calledWord = calledWord(vade, recno);
    f.position = row.text(u"doltru");
    f.department = row.text(u"spod");
    f.start = row.date(u"dattru");
    // The end date alone decides the kind of contract: an empty sdtru means an indefinite term.
    f.term = row.date(u"sdtru").isEmpty() ? QStringLiteral("на неопределенный срок")
                                      : QStringLiteral("на определенный срок по ") + row.date(u"sdtru");
    // The text is a full sentence with its own full stop in both cases. For 3 it speaks of "3
    // дня"; zero or less gives the sentence without a probation.
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    f.probation = probation > 0 ? QStringLiteral("Работнику устанавливается испытание продолжительностью ") +
                                      documents::countText(probation, u"день", u"дня", u"дней") + u'.'
                                : QStringLiteral("Работник принимается без испытания.");
    // Unlike the hire order, which leaves a missing amount empty, the contract gets its line for
    // the pen already here, so fields 13 and 14 need no wrapping later.
    f.salary = roublesOrPenBlank(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = roublesOrPenBlank(vade.valueAt(recno, u"nadrub").toDouble());
    // An empty field falls back on the usual wording here and in the two conditions below, so
    // fields 9, 15 and 16 always have text.
    f.workplace = row.text(u"tmrtru").isEmpty() ? QStringLiteral("основное место работы") : row.text(u"tmrtru");
    f.regime = row.text(u"reshim").isEmpty()
                   ? QStringLiteral("в соответствии с правилами внутреннего трудового распорядка")
                   : row.text(u"reshim");
    f.conditions = row.text(u"usltrud").isEmpty()
                       ? QStringLiteral("в соответствии с результатами специальной оценки условий труда")
                       : row.text(u"usltrud");
    f.passport = passportText(vade, recno);
    f.address = addressOf(vade, recno, u"mreg").line();
    return f;
}

documents::engine::FieldTable labourContractFields(const LabourContractFacts& f)
{
    // Each label is added only to a number that exists, and the comma appears only between two.
    // With neither number field 19 is empty.
    const QString taxNumbers =
        documents::joinedNonEmpty({f.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + f.employer.inn,
                                   f.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + f.employer.kpp},
                                  u", ");
    // A value the card leaves empty is a line for the pen, so that no sentence of the
    // contract reads half.
    using documents::valueOrPenBlank;
    // The keys are the template's field numbers. Some facts are printed twice: the full name in
    // fields 6 and 22, and the employer's name in 4 and 17, where only field 4 gets a line for the
    // pen when it is empty. Fields 17 to 21, the employer's closing details, are printed as they
    // are.
    return {{1, valueOrPenBlank(f.number, 8)},
            {2, valueOrPenBlank(f.date, 12)},
            {3, valueOrPenBlank(f.employer.city, 12)},
            {4, valueOrPenBlank(f.employer.name, 24)},
            {5, employerSignatory(f.employer)},
            {6, valueOrPenBlank(f.fullName, 32)},
            {7, documents::quotedOrPenBlank(f.position, 24)},
            {8, documents::quotedOrPenBlank(f.department, 24)},
            {9, f.workplace},
            {10, valueOrPenBlank(f.start, 12)},
            {11, f.term},
            {12, f.probation},
            {13, f.salary},
            {14, f.allowance},
            {15, f.regime},
            {16, f.conditions},
            {17, f.employer.name},
            {18, f.employer.address},
            {19, taxNumbers},
            {20, f.employer.headPosition},
            {21, f.employer.headSurnameInitials},
            {22, valueOrPenBlank(f.fullName, 32)},
            {23, valueOrPenBlank(f.passport, 32)},
            {24, valueOrPenBlank(f.address, 32)},
            {25, f.shortName},
            {26, f.calledWord}};
}

}  // namespace hr_documents
