/*
 * Gathers what a labour contract says from one employee row and the employer's facts, then assigns
 * it to the numbered fields of the contract template. The first step already produces finished
 * wording, with a standard phrase where the row is blank, so the second only places the texts and
 * joins the tax numbers. Nothing is written back to the row.
 */
#include "card/labour_contract_document.h"

#include "data/work_table.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "orders/order_registration.h"
#include "staff/employee_record.h"

namespace card {

namespace {

// Zero gets no special treatment, so the contract states an amount even when the row has none.
QString amountText(double amount)
{
    const documents::RoublesKopecks rk = documents::roublesKopecks(amount);
    return QStringLiteral("%1 руб. %2 коп.").arg(rk.roubles, rk.kopecks);
}

}  // namespace

// Reads by record number, so the caller names the employee's row explicitly.
LabourContractFacts labourContractFacts(const data::WorkTable& vade, int recno,
                                        const documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    LabourContractFacts f;
    f.employer = employer;
    f.number = row.text(u"ndtru");
    f.date = row.date(u"dztk");
    f.fullName = staff::fullName(vade, recno);
    f.shortName = orders::surnameWithInitials(row.text(u"family"), row.text(u"name"), row.text(u"name1"));
    f.position = row.text(u"doltru");
    f.department = row.text(u"spod");
    f.start = row.date(u"dattru");
    // The end date alone decides the wording: without one the contract is open-ended.
    f.term = row.date(u"sdtru").isEmpty() ? QStringLiteral("на неопределенный срок")
                                      : QStringLiteral("на определенный срок по ") + row.date(u"sdtru");
    // The whole sentence is composed here, full stop included: 3 ends in "3 дня.", while zero, a
    // negative or an empty value gives the sentence for hiring without probation.
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    f.probation = probation > 0 ? QStringLiteral("Работнику устанавливается испытание продолжительностью ") +
                                      documents::countText(probation, u"день", u"дня", u"дней") + u'.'
                                : QStringLiteral("Работник принимается без испытания.");
    f.salary = amountText(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = amountText(vade.valueAt(recno, u"nadrub").toDouble());
    // Workplace, regime and conditions each fall back to a general phrase, so the sentences of the
    // contract are never left with a gap there.
    f.workplace = row.text(u"tmrtru").isEmpty() ? QStringLiteral("основное место работы") : row.text(u"tmrtru");
    f.regime = row.text(u"reshim").isEmpty()
                   ? QStringLiteral("в соответствии с правилами внутреннего трудового распорядка")
                   : row.text(u"reshim");
    f.conditions = row.text(u"usltrud").isEmpty()
                       ? QStringLiteral("в соответствии с результатами специальной оценки условий труда")
                       : row.text(u"usltrud");
    f.passport = documents::passportText(vade, recno);
    f.address = documents::addressOf(vade, recno, u"mreg").line();
    return f;
}

documents::engine::FieldTable labourContractFields(const LabourContractFacts& f)
{
    // Each label is added only when its number exists, so an employer without a КПП gets neither a
    // bare label nor a stray comma.
    const QString taxNumbers =
        documents::joinedNonEmpty({f.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + f.employer.inn,
                                   f.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + f.employer.kpp},
                                  u", ");
    // The keys must match the template's field numbers. A text needed in two places is listed
    // under two numbers: the employer's name at 4 and 17, the address at 3 and 18, the employee's
    // full name at 6 and 22.
    return {{1, f.number},
            {2, f.date},
            {3, f.employer.address},
            {4, f.employer.name},
            {5, documents::employerSignatory(f.employer)},
            {6, f.fullName},
            {7, f.position},
            {8, f.department},
            {9, f.workplace},
            {10, f.start},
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
            {21, f.employer.headName},
            {22, f.fullName},
            {23, f.passport},
            {24, f.address},
            {25, f.shortName}};
}

}  // namespace card
