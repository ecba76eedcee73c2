#include "rows.h"

#include <vector>

namespace bench {

namespace {

struct PayPeriod {
    QDate from, to;  // `to` is empty while the period is open
    double salary;
    int allowancePercent;
    QString order;
    QDate orderDate;
    QString topic;
};

// One period per post, and one more from the indexation of the present post's salary.
std::vector<PayPeriod> payPeriods(const Employee& e)
{
    std::vector<PayPeriod> out;
    for (size_t i = 0; i < e.career.size(); ++i) {
        const Appointment& a = e.career[i];
        out.push_back({a.from, {}, a.salary, a.allowancePercent, a.order, a.orderDate,
                       i == 0 ? T("О приеме на работу") : T("О переводе на другую работу")});
    }
    if (e.indexed.isValid()) {
        PayPeriod raised = out.back();
        raised.from = e.indexed;
        raised.salary = e.salary;
        raised.order = e.indexOrder;
        raised.orderDate = e.indexOrderDate;
        raised.topic = T("Об индексации должностных окладов");
        out.push_back(raised);
    }
    for (size_t i = 0; i + 1 < out.size(); ++i)
        out[i].to = out[i + 1].from.addDays(-1);
    if (e.dismissed.isValid())
        out.back().to = e.dismissed;
    return out;
}

QString entryText(const char* words, const Context& ctx, const Appointment& a)
{
    return T(words) + ctx.department(a).name.nominative + T(" на должность ") + ctx.position(a).name.nominative;
}

}  // namespace

void writeCareer(Context& ctx, const Employee& e)
{
    int entry = 0;
    for (size_t i = 0; i < e.career.size(); ++i) {
        const Appointment& a = e.career[i];
        const bool hire = i == 0;
        ctx.out.put("trud", {{"nn", e.nfam}, {"nn1", ++entry}, {"dattr", a.from},
                             {"sveper", entryText(hire ? "Зачисление в отдел " : "Перевод в отдел ", ctx, a)},
                             {"osnov", T("Приказ")}, {"kl", 0}, {"vidkod", hire ? T("1") : T("2")},
                             {"vidkadr", hire ? T("Прием") : T("Перевод")}, {"datadok", a.orderDate}, {"nomerdok", a.order},
                             {"statuvol", QString()}, {"punkt", QString()}, {"dol", ctx.position(a).name.nominative},
                             {"otdel", ctx.department(a).name.nominative}, {"sovmest", hire && e.secondJob},
                             {"nono", ctx.out.next("lntrud")}});
    }
    if (e.dismissed.isValid())
        ctx.out.put("trud", {{"nn", e.nfam}, {"nn1", ++entry}, {"dattr", e.dismissed}, {"sveper", e.dismissalGround},
                             {"osnov", T("Приказ")}, {"kl", 0}, {"vidkod", T("5")}, {"vidkadr", T("Увольнение")},
                             {"datadok", e.dismissalOrderDate}, {"nomerdok", e.dismissalOrder}, {"statuvol", T("77")},
                             {"punkt", e.dismissalClause}, {"dol", QString()}, {"otdel", QString()}, {"sovmest", false},
                             {"nono", ctx.out.next("lntrud")}});

    for (size_t i = 0; i < e.career.size(); ++i) {
        const Appointment& a = e.career[i];
        ctx.out.put("dolsh", {{"nn", e.nfam}, {"nn1", static_cast<int>(i) + 1}, {"ndol", ctx.position(a).code},
                              {"dol", ctx.position(a).name.nominative}, {"dnaz", a.from}, {"npri", a.order}, {"kl", 0},
                              {"nono", ctx.out.next("lndolsh")}});
    }

    const std::vector<PayPeriod> periods = payPeriods(e);
    for (size_t i = 0; i < periods.size(); ++i) {
        const PayPeriod& p = periods[i];
        ctx.out.put("oklad", {{"nn", e.nfam}, {"nn1", static_cast<int>(i) + 1}, {"dat1", p.from}, {"dat2", p.to},
                              {"okl", p.salary}, {"stv", e.rate}, {"proktu", p.allowancePercent},
                              {"ktu", roundedSalary(p.salary * p.allowancePercent / 100.0)}, {"dop1", 0.0},
                              {"npri", p.order}, {"dapri", p.orderDate}, {"tema", p.topic},
                              {"soder", T("Установить должностной оклад в размере ") + QString::number(p.salary, 'f', 2)
                                            + T(" руб. с ") + p.from.toString(QStringLiteral("dd.MM.yyyy"))},
                              {"kl", 0}, {"nono", ctx.out.next("lnoklad")}});
    }

    for (size_t i = 1; i < e.career.size(); ++i) {
        const Appointment& before = e.career[i - 1];
        const Appointment& after = e.career[i];
        ctx.out.put("perev", {
            {"nn", e.nfam}, {"nn1", static_cast<int>(i)}, {"nono", ctx.out.next("lnperev")}, {"n0", ctx.out.next("ln2")},
            {"fir", i == 1}, {"kl", 0}, {"vidper", T("Постоянный перевод")}, {"dperev", after.from},
            {"svperev", ctx.random.chance(0.6) ? T("Производственная необходимость") : T("Заявление работника")},
            {"npri", after.order}, {"dapri", after.orderDate},
            {"osnov", T("Дополнительное соглашение к трудовому договору")},
            {"oldotd", ctx.department(before).name.nominative}, {"olddol", ctx.position(before).name.nominative},
            {"oldokl", before.salary}, {"oldnpro", before.allowancePercent},
            {"oldnrub", roundedSalary(before.salary * before.allowancePercent / 100.0)}, {"oldstv", e.rate},
            {"newotd", ctx.department(after).name.nominative}, {"newdol", ctx.position(after).name.nominative},
            {"newokl", after.salary}, {"nnadpro", after.allowancePercent},
            {"nnadrub", roundedSalary(after.salary * after.allowancePercent / 100.0)}, {"newstv", e.rate},
        });
    }
}

}  // namespace bench
