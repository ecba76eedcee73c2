#include "card/labour_contract_document.h"

#include "data/work_table.h"
#include "documents/count_words.h"
#include "documents/engine/document.h"
#include "orders/order_registration.h"

namespace card {

namespace {

QString nonEmptyJoined(const QStringList& parts, QStringView separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString amountText(double amount)
{
    const RoublesKopecks rk = roublesKopecks(amount);
    return QStringLiteral("%1 руб. %2 коп.").arg(rk.roubles, rk.kopecks);
}

// "в лице директора Сидорова Петра Ильича": the genitive forms when the organisation
// keeps them, else the head as written.
QString signatory(const EmployerFacts& e)
{
    const QString genitive = nonEmptyJoined({e.headPositionGenitive, e.headNameGenitive}, u" ");
    if (!e.headNameGenitive.isEmpty())
        return genitive;
    const QString plain = nonEmptyJoined({e.headPosition, e.headName}, u" ");
    return plain.isEmpty() ? QStringLiteral("руководителя") : plain;
}

}  // namespace

LabourContractFacts labourContractFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    auto text = [&](const char16_t* field) { return vade.valueAt(recno, QStringView(field)).toString().trimmed(); };
    auto date = [&](const char16_t* field) { return documentDate(vade.valueAt(recno, QStringView(field))); };
    LabourContractFacts f;
    f.employer = employer;
    f.number = text(u"ndtru");
    f.date = date(u"dztk");
    f.fullName = nonEmptyJoined({text(u"family"), text(u"name"), text(u"name1")}, u" ");
    f.shortName = orders::surnameWithInitials(text(u"family"), text(u"name"), text(u"name1"));
    f.position = text(u"doltru");
    f.department = text(u"spod");
    f.start = date(u"dattru");
    f.term = date(u"sdtru").isEmpty() ? QStringLiteral("на неопределенный срок")
                                      : QStringLiteral("на определенный срок по ") + date(u"sdtru");
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    f.probation = probation > 0 ? QStringLiteral("Работнику устанавливается испытание продолжительностью ") +
                                      documents::countText(probation, u"день", u"дня", u"дней") + u'.'
                                : QStringLiteral("Работник принимается без испытания.");
    f.salary = amountText(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = amountText(vade.valueAt(recno, u"nadrub").toDouble());
    f.workplace = text(u"tmrtru").isEmpty() ? QStringLiteral("основное место работы") : text(u"tmrtru");
    f.regime = text(u"reshim").isEmpty()
                   ? QStringLiteral("в соответствии с правилами внутреннего трудового распорядка")
                   : text(u"reshim");
    f.conditions = text(u"usltrud").isEmpty()
                       ? QStringLiteral("в соответствии с результатами специальной оценки условий труда")
                       : text(u"usltrud");
    f.passport = nonEmptyJoined({text(u"serpas"), text(u"npas"),
                                 text(u"vorg").isEmpty() ? QString() : QStringLiteral("выдан ") + text(u"vorg"),
                                 date(u"dpas")},
                                u" ");
    if (!f.passport.isEmpty())
        f.passport.prepend(QStringLiteral("паспорт "));
    f.address = nonEmptyJoined({text(u"mregind"), text(u"mreggor"), text(u"mregul"),
                                text(u"mregdom").isEmpty() ? QString() : QStringLiteral("д. ") + text(u"mregdom"),
                                text(u"mregkor").isEmpty() ? QString() : QStringLiteral("корп. ") + text(u"mregkor"),
                                text(u"mregkv").isEmpty() ? QString() : QStringLiteral("кв. ") + text(u"mregkv")},
                               u", ");
    return f;
}

void fillLabourContract(documents::engine::Document& d, const LabourContractFacts& f)
{
    const QString values[] = {
        f.number, f.date, f.employer.address, f.employer.name,
        signatory(f.employer), f.fullName,
        f.position, f.department, f.workplace, f.start, f.term, f.probation, f.salary, f.allowance, f.regime,
        f.conditions, f.employer.name, f.employer.address,
        nonEmptyJoined({f.employer.inn.isEmpty() ? QString() : QStringLiteral("ИНН ") + f.employer.inn,
                        f.employer.kpp.isEmpty() ? QString() : QStringLiteral("КПП ") + f.employer.kpp},
                       u", "),
        f.employer.headPosition, f.employer.headName, f.fullName, f.passport, f.address, f.shortName};
    int number = 1;
    for (const QString& value : values)
        d.setField(number++, value);
}

}  // namespace card
