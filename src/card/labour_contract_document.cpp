#include "card/labour_contract_document.h"

#include "card/document_row.h"
#include "data/work_table.h"
#include "documents/count_words.h"
#include "documents/engine/document.h"
#include "orders/order_registration.h"
#include "staff/employee_record.h"

namespace card {

namespace {

QString amountText(double amount)
{
    const RoublesKopecks rk = roublesKopecks(amount);
    return QStringLiteral("%1 руб. %2 коп.").arg(rk.roubles, rk.kopecks);
}

// "в лице директора Сидорова Петра Ильича": the genitive forms when the organisation
// keeps them, else the head as written.
QString signatory(const EmployerFacts& e)
{
    const QString genitive = joinedNonEmpty({e.headPositionGenitive, e.headNameGenitive}, u" ");
    if (!e.headNameGenitive.isEmpty())
        return genitive;
    const QString plain = joinedNonEmpty({e.headPosition, e.headName}, u" ");
    return plain.isEmpty() ? QStringLiteral("руководителя") : plain;
}

}  // namespace

LabourContractFacts labourContractFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    const DocumentRow row(vade, recno);
    LabourContractFacts f;
    f.employer = employer;
    f.number = row.text(u"ndtru");
    f.date = row.date(u"dztk");
    f.fullName = staff::fullName(vade, recno);
    f.shortName = orders::surnameWithInitials(row.text(u"family"), row.text(u"name"), row.text(u"name1"));
    f.position = row.text(u"doltru");
    f.department = row.text(u"spod");
    f.start = row.date(u"dattru");
    f.term = row.date(u"sdtru").isEmpty() ? QStringLiteral("на неопределенный срок")
                                      : QStringLiteral("на определенный срок по ") + row.date(u"sdtru");
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    f.probation = probation > 0 ? QStringLiteral("Работнику устанавливается испытание продолжительностью ") +
                                      documents::countText(probation, u"день", u"дня", u"дней") + u'.'
                                : QStringLiteral("Работник принимается без испытания.");
    f.salary = amountText(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = amountText(vade.valueAt(recno, u"nadrub").toDouble());
    f.workplace = row.text(u"tmrtru").isEmpty() ? QStringLiteral("основное место работы") : row.text(u"tmrtru");
    f.regime = row.text(u"reshim").isEmpty()
                   ? QStringLiteral("в соответствии с правилами внутреннего трудового распорядка")
                   : row.text(u"reshim");
    f.conditions = row.text(u"usltrud").isEmpty()
                       ? QStringLiteral("в соответствии с результатами специальной оценки условий труда")
                       : row.text(u"usltrud");
    f.passport = joinedNonEmpty({row.text(u"serpas"), row.text(u"npas"),
                                 row.text(u"vorg").isEmpty() ? QString() : QStringLiteral("выдан ") + row.text(u"vorg"),
                                 row.date(u"dpas")},
                                u" ");
    if (!f.passport.isEmpty())
        f.passport.prepend(QStringLiteral("паспорт "));
    f.address = row.address(u"mregind", u"mreggor", u"mregul", u"mregdom", u"mregkor", u"mregkv");
    return f;
}

void fillLabourContract(documents::engine::Document& d, const LabourContractFacts& f)
{
    const QString values[] = {
        f.number, f.date, f.employer.address, f.employer.name,
        signatory(f.employer), f.fullName,
        f.position, f.department, f.workplace, f.start, f.term, f.probation, f.salary, f.allowance, f.regime,
        f.conditions, f.employer.name, f.employer.address,
        joinedNonEmpty({f.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + f.employer.inn,
                        f.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + f.employer.kpp},
                       u", "),
        f.employer.headPosition, f.employer.headName, f.fullName, f.passport, f.address, f.shortName};
    int number = 1;
    for (const QString& value : values)
        d.setField(number++, value);
}

}  // namespace card
