/*
 * Turns one row of `perev` or `oklad`, with the employee and employer facts passed in, into the
 * printed content of a transfer order or a salary-change order. Each order goes in two steps: a
 * facts function reads the row and formats its values into a plain struct, then a fields function
 * numbers those values for the template. The transfer order has a second outlet, a report of
 * captioned lines built from the same struct. No state is kept between calls, and the later steps
 * work from the struct alone, so whatever an order prints has to be read from the row in the first
 * step.
 */
#include "hr_documents/transfer_order_fields.h"

#include "data/work/values.h"
#include "data/work/work_table.h"
#include "documents/document_row.h"

#include <QStringList>

namespace hr_documents {

namespace {

// "4 520,08": in digit groups, as the amounts of the screens and the order's salary.
QString money(double value)
{
    return data::shownNumber(value, 2);
}

}  // namespace

TransferOrderFacts transferOrderFacts(const data::WorkTable& perev, int recno, const OrderEmployee& employee,
                                      const EmployerFacts& employer)
{
    const documents::DocumentRow row(perev, recno);
    TransferOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"npri");
    f.date = row.date(u"dapri");
    f.from = row.date(u"dperev");
    f.to = row.date(u"srokper");
    f.employee = employee;
    f.kind = row.text(u"vidper");
    f.oldDepartment = row.text(u"oldotd");
    f.oldPosition = row.text(u"olddol");
    f.reason = row.text(u"svperev");
    f.newDepartment = row.text(u"newotd");
    f.newPosition = row.text(u"newdol");
    // The amounts skip `row.text` and are read as numbers, because the order prints roubles and
    // kopecks in separate fields.
    f.salary = amountOrNothing(perev.valueAt(recno, u"newokl").toDouble());
    f.allowance = amountOrNothing(perev.valueAt(recno, u"nnadrub").toDouble());
    f.ground = row.text(u"osnov");
    return f;
}

// The numbers are the link to the template `t5`, so a new field needs an unused number and an
// existing one can't be renumbered without changing the template. Salary and allowance take two
// numbers each: 15 and 16, 17 and 18.
documents::engine::FieldTable transferOrderFields(const TransferOrderFacts& f)
{
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.from},
            {6, f.to},
            {7, f.employee.fullName},
            {8, f.employee.personnelNumber},
            {9, f.kind},
            {10, f.oldDepartment},
            {11, f.oldPosition},
            {12, f.reason},
            {13, f.newDepartment},
            {14, f.newPosition},
            {15, f.salary.roubles},
            {16, f.salary.kopecks},
            {17, f.allowance.roubles},
            {18, f.allowance.kopecks},
            {19, f.ground},
            {20, f.employer.headPosition},
            {21, f.employer.headName}};
}

QString salaryOrderTitle(const QString& topic)
{
    // Trimming comes before the test, so a topic of spaces alone also gets the default title.
    const QString title = topic.trimmed();
    return title.isEmpty() ? QStringLiteral("Приказ об изменении оклада") : title;
}

SalaryOrderFacts salaryOrderFacts(const data::WorkTable& oklad, int recno, const OrderEmployee& employee,
                                  const EmployerFacts& employer)
{
    const documents::DocumentRow row(oklad, recno);
    SalaryOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"npri");
    f.date = row.date(u"dapri");
    f.title = salaryOrderTitle(row.text(u"tema"));
    f.employee = employee;
    f.from = row.date(u"dat1");
    f.to = row.date(u"dat2");
    f.salary = amountOrNothing(oklad.valueAt(recno, u"okl").toDouble());
    // `ktu` of a period is its main allowance in roubles; `dop1` is the KTU coefficient.
    const char16_t* percents[] = {u"proktu", u"nadpro1", u"nadpro2", u"nadpro3", u"nadpro4", u"nadpro5"};
    // Runs parallel to `percents`: index i in both arrays belongs to one allowance, so the two
    // must keep the same order and length, and the loop bound of 6 must follow them.
    const char16_t* amounts[] = {u"ktu", u"nadrub1", u"nadrub2", u"nadrub3", u"nadrub4", u"nadrub5"};
    QStringList allowances;
    for (int i = 0; i < 6; ++i) {
        const double percent = oklad.valueAt(recno, QStringView(percents[i])).toDouble();
        const double roubles = oklad.valueAt(recno, QStringView(amounts[i])).toDouble();
        // An allowance is dropped when both its figures are zero; one set in roubles only, or in
        // percent only, is still listed with both.
        if (percent == 0 && roubles == 0)
            continue;
        // Index 0 is the main allowance and has no number. The others keep the number of their
        // field, so with `nadrub1` and `nadpro1` zero and `nadrub2` 500 the list starts at "доп.
        // надбавка 2".
        const QString name = i == 0 ? QStringLiteral("надбавка") : QStringLiteral("доп. надбавка %1").arg(i);
        allowances << QStringLiteral("%1 %2 % — %3 руб.").arg(name, money(percent), money(roubles));
    }
    f.allowances = allowances.join(QStringLiteral("; "));
    const double rate = oklad.valueAt(recno, u"stv").toDouble();
    const double ktu = oklad.valueAt(recno, u"dop1").toDouble();
    // Zero means "not set" for the rate and the coefficient, and becomes an empty string so that
    // the order doesn't print a zero amount.
    f.rate = rate == 0 ? QString() : money(rate);
    f.ktu = ktu == 0 ? QString() : money(ktu);
    f.content = row.text(u"soder");
    return f;
}

documents::engine::FieldTable salaryOrderFields(const SalaryOrderFacts& f)
{
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.title},
            {6, f.employee.fullName},
            {7, f.employee.personnelNumber},
            {8, f.employee.department},
            {9, f.employee.position},
            {10, f.from},
            {11, f.to},
            {12, f.salary.roubles},
            {13, f.salary.kopecks},
            {14, f.rate},
            {15, f.allowances},
            {16, f.ktu},
            {17, f.content},
            {18, f.employer.headPosition},
            {19, f.employer.headName}};
}

OrderReport transferOrderReport(const TransferOrderFacts& f)
{
    OrderReport r{QStringLiteral("t5"), QStringLiteral("ПРИКАЗ (распоряжение) о переводе работника на другую работу"),
                  f.employer, f.number, f.date, {}};
    // Appends to `r` through a reference, so the calls below fix the order of the printed lines. A
    // line with an empty fact is added too, and its caption stays on the order.
    const auto line = [&r](const QString& caption, const QString& fact) { r.lines.push_back({caption, fact}); };
    const auto joined = [](const QString& a, const QString& b) {
        QStringList parts{a, b};
        // Empty parts go before the join, so a department without a position prints without a
        // trailing comma, and two empty parts give an empty fact.
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    };
    // Each end of the period is optional: with `to` empty, as for a permanent transfer, only "с …"
    // remains, and with both empty the fact is empty.
    QStringList period;
    if (!f.from.isEmpty())
        period << QStringLiteral("с ") + f.from;
    if (!f.to.isEmpty())
        period << QStringLiteral("по ") + f.to;
    line(QStringLiteral("Перевести на другую работу"), period.join(u' '));
    line(QStringLiteral("Фамилия, имя, отчество"), f.employee.fullName);
    line(QStringLiteral("Табельный номер"), f.employee.personnelNumber);
    line(QStringLiteral("Вид перевода"), f.kind);
    line(QStringLiteral("Прежнее место работы"), joined(f.oldDepartment, f.oldPosition));
    line(QStringLiteral("Причина перевода"), f.reason);
    line(QStringLiteral("Новое место работы"), joined(f.newDepartment, f.newPosition));
    line(QStringLiteral("Тарифная ставка (оклад)"), amountLine(f.salary));
    line(QStringLiteral("Надбавка"), amountLine(f.allowance));
    line(QStringLiteral("Основание"), f.ground);
    return r;
}

}  // namespace hr_documents
