/*
 * Turns one employee row into the facts of a hire order and lays those facts out in two ways: as
 * numbered fields for a template and as a two-column list report. The row is read only while the
 * facts are gathered; both layouts work from the gathered facts alone, so they show the same
 * numbers, dates and amounts. Values that are missing mostly travel as empty text, and each layout
 * relies on that to decide what to print.
 */
#include "card/hire_order_document.h"

#include "data/work_table.h"
#include "documents/count_words.h"
#include "documents/document_row.h"
#include "orders/order_print.h"
#include "staff/employee_record.h"

#include <cmath>

namespace card {

namespace {

// No amount leaves the roubles and kopecks empty for the pen, as the other orders do.
documents::RoublesKopecks amountOrNothing(double amount)
{
    // The test is made in whole kopecks, so an amount that rounds to none counts as no amount:
    // 0.004 gives 0 and stays empty, while 0.01 gives 1 and is printed.
    return std::llround(amount * 100) == 0 ? documents::RoublesKopecks{} : documents::roublesKopecks(amount);
}

}  // namespace

// The row is addressed by its record number throughout, and the employer's facts are copied in, so
// the result does not depend on the table afterwards.
HireOrderFacts hireOrderFacts(const data::WorkTable& vade, int recno, const hr_documents::EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    HireOrderFacts f;
    f.employer = employer;
    f.number = row.text(u"nprtru");
    f.date = row.date(u"dapri");
    f.from = row.date(u"dattru");
    f.to = row.date(u"sdtru");
    f.personnelNumber = row.text(u"tn");
    f.fullName = staff::fullName(vade, recno);
    f.department = row.text(u"spod");
    // Empty parts are left out together with their separator, so a position without a
    // qualification has no trailing comma.
    f.position = documents::joinedNonEmpty({row.text(u"doltru"), row.text(u"kvalikat")}, u", ");
    f.conditions = documents::joinedNonEmpty({row.text(u"tmrtru"), row.text(u"hara")}, u", ");
    f.salary = amountOrNothing(vade.valueAt(recno, u"okl").toDouble());
    f.allowance = amountOrNothing(vade.valueAt(recno, u"nadrub").toDouble());
    // The number and its word are kept apart because the template has a field for each: 3 gives
    // "3" and "дня". With zero, a negative or an empty value both stay empty, which the report
    // reads as no probation.
    const int probation = vade.valueAt(recno, u"ispit").toInt();
    if (probation > 0) {
        f.probation = QString::number(probation);
        f.probationWord = documents::countWord(probation, u"день", u"дня", u"дней").toString();
    }
    f.contractDate = row.date(u"dztk");
    f.contractNumber = row.text(u"ndtru");
    // Two decimals with a decimal comma, so 1.25 becomes "1,25"; zero or an empty value leaves the
    // text empty.
    const double ktu = vade.valueAt(recno, u"ktu").toDouble();
    if (ktu > 0)
        f.ktu = QString::number(ktu, 'f', 2).replace(u'.', u',');
    return f;
}

// The keys are the numbers by which the template's places are filled, so they must change together
// with the template. The probation word has number 21 although it belongs with the probation
// length at 16. The KTU has no field here and appears only in the list report.
documents::engine::FieldTable hireOrderFields(const HireOrderFacts& f)
{
    return {{1, f.employer.name},
            {2, f.employer.okpo},
            {3, f.number},
            {4, f.date},
            {5, f.from},
            {6, f.to},
            {7, f.fullName},
            {8, f.personnelNumber},
            {9, f.department},
            {10, f.position},
            {11, f.conditions},
            {12, f.salary.roubles},
            {13, f.salary.kopecks},
            {14, f.allowance.roubles},
            {15, f.allowance.kopecks},
            {16, f.probation},
            {17, f.contractDate},
            {18, f.contractNumber},
            {19, f.employer.headPosition},
            {20, f.employer.headName},
            {21, f.probationWord}};
}

// The caller decides on the KTU layout; the flag changes the object name and adds one row, and
// f.ktu is not consulted for the choice.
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
    line(QStringLiteral("Дата приема"),
         documents::joinedNonEmpty({f.from.isEmpty() ? QString() : QStringLiteral("с ") + f.from,
                                    f.to.isEmpty() ? QString() : QStringLiteral("по ") + f.to},
                                   u" "));
    line(QStringLiteral("Структурное подразделение"), f.department);
    line(QStringLiteral("Должность"), f.position);
    line(QStringLiteral("Условия приема, характер работы"), f.conditions);
    // Empty roubles mean no amount at all, so the value stays blank instead of showing the units
    // without figures.
    const auto amount = [](const documents::RoublesKopecks& rk) {
        return rk.roubles.isEmpty() ? QString() : QStringLiteral("%1 руб. %2 коп.").arg(rk.roubles, rk.kopecks);
    };
    line(QStringLiteral("Тарифная ставка (оклад)"), amount(f.salary));
    line(QStringLiteral("Надбавка"), amount(f.allowance));
    if (withKtu)
        line(QStringLiteral("Коэффициент трудового участия"), f.ktu);
    line(QStringLiteral("Испытание"), f.probation.isEmpty() ? QStringLiteral("без испытания")
                                                            : f.probation + u' ' + f.probationWord);
    // The fixed first part keeps the ground for hiring readable even when the contract's date and
    // number add nothing.
    line(QStringLiteral("Основание"),
         documents::joinedNonEmpty({QStringLiteral("Трудовой договор"),
                                    documents::datedNumber(f.contractDate, f.contractNumber)},
                                   u" "));
    orders::signatures(r, f.employer);
    return r;
}

}  // namespace card
