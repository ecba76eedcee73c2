#include "card/hire_order_document.h"

#include "data/work_table.h"
#include "documents/engine/document.h"

namespace card {

namespace {

QString joined(const QStringList& parts, QStringView separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

}  // namespace

HireOrderFacts hireOrderFacts(const data::WorkTable& vade, int recno, const EmployerFacts& employer)
{
    auto text = [&](const char16_t* field) { return vade.valueAt(recno, QStringView(field)).toString().trimmed(); };
    auto date = [&](const char16_t* field) { return documentDate(vade.valueAt(recno, QStringView(field))); };
    HireOrderFacts f;
    f.employer = employer;
    f.number = text(u"nprtru");
    f.date = date(u"dapri");
    f.from = date(u"dattru");
    f.to = date(u"sdtru");
    f.personnelNumber = text(u"tn");
    f.fullName = joined({text(u"family"), text(u"name"), text(u"name1")}, u" ");
    f.department = text(u"spod");
    f.position = joined({text(u"doltru"), text(u"kvalikat")}, u", ");
    f.conditions = joined({text(u"tmrtru"), text(u"hara")}, u", ");
    f.salary = roublesKopecks(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = roublesKopecks(vade.valueAt(recno, u"nadrub").toDouble());
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    f.probation = probation > 0 ? QString::number(probation) : QString();
    f.contractDate = date(u"dztk");
    f.contractNumber = text(u"ndtru");
    const double ktu = vade.valueAt(recno, u"ktu").toDouble();
    if (ktu > 0)
        f.ktu = QString::number(ktu, 'f', 2).replace(u'.', u',');
    return f;
}

void fillHireOrder(documents::engine::Document& d, const HireOrderFacts& f)
{
    const QString values[] = {f.employer.name, f.employer.okpo, f.number, f.date, f.from, f.to,
                              f.fullName, f.personnelNumber, f.department, f.position, f.conditions,
                              f.salary.roubles, f.salary.kopecks, f.allowance.roubles, f.allowance.kopecks,
                              f.probation, f.contractDate, f.contractNumber, f.employer.headPosition,
                              f.employer.headName};
    int number = 1;
    for (const QString& value : values)
        d.setField(number++, value);
}

ui::Report hireOrderReport(const HireOrderFacts& f, bool withKtu)
{
    ui::Report r;
    r.objectName = withKtu ? QStringLiteral("t1ktu") : QStringLiteral("t1");
    r.title = QStringLiteral("ПРИКАЗ (распоряжение) о приеме работника на работу");
    r.headerLines << f.employer.name
                  << QStringLiteral("Номер документа: %1    Дата составления: %2").arg(f.number, f.date);
    r.columns = {{QStringLiteral("Реквизит"), 35, false}, {QStringLiteral("Значение"), 0, false}};
    auto line = [&](const QString& caption, const QString& value) { r.rows.push_back({caption, value}); };
    line(QStringLiteral("Принять на работу"), f.fullName);
    line(QStringLiteral("Табельный номер"), f.personnelNumber);
    line(QStringLiteral("Дата приема"), f.to.isEmpty() ? QStringLiteral("с %1").arg(f.from)
                                                       : QStringLiteral("с %1 по %2").arg(f.from, f.to));
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Условия приема, характер работы"), f.conditions);
    line(QStringLiteral("Тарифная ставка (оклад)"),
         QStringLiteral("%1 руб. %2 коп.").arg(f.salary.roubles, f.salary.kopecks));
    line(QStringLiteral("Надбавка"), QStringLiteral("%1 руб. %2 коп.").arg(f.allowance.roubles, f.allowance.kopecks));
    if (withKtu)
        line(QStringLiteral("Коэффициент трудового участия"), f.ktu);
    line(QStringLiteral("Испытание"), f.probation.isEmpty() ? QStringLiteral("без испытания")
                                                            : QStringLiteral("%1 дн.").arg(f.probation));
    line(QStringLiteral("Основание"), QStringLiteral("Трудовой договор от %1 № %2").arg(f.contractDate, f.contractNumber));
    r.footerLines << QStringLiteral("Руководитель организации  %1  ____________  %2")
                         .arg(f.employer.headPosition, f.employer.headName)
                  << QStringLiteral("С приказом (распоряжением) работник ознакомлен  ____________  «___» ________ 20__ г.");
    return r;
}

}  // namespace card
