#include "orders/post_pay.h"

#include "data/work/work_table.h"
#include "documents/pay_formula.h"

#include <cmath>

namespace orders {

double kopecks(double amount) { return std::round(amount * 100.0) / 100.0; }

PostPay postPayOf(const data::WorkTable& vade, int recno)
{
    PostPay p;
    p.department = vade.valueAt(recno, u"spod").toString().trimmed();
    p.position = vade.valueAt(recno, u"doltru").toString().trimmed();
    p.salary = vade.valueAt(recno, u"okl").toDouble();
    p.rate = vade.valueAt(recno, u"dokl").toDouble();
    p.ktu = vade.valueAt(recno, u"ktu").toDouble();
    p.total = vade.valueAt(recno, u"itogo").toDouble();
    const auto& fields = documents::allowanceFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        p.percents[i] = vade.valueAt(recno, QStringView(fields[i].percent)).toDouble();
        p.amounts[i] = vade.valueAt(recno, QStringView(fields[i].amount)).toDouble();
    }
    return p;
}

PostPay offeredPay(PostPay pay)
{
    pay.rate = 1;
    pay.total = pay.salary;
    for (size_t i = 0; i < pay.amounts.size(); ++i) {
        pay.amounts[i] = kopecks(pay.salary * pay.percents[i] / 100.0);
        pay.total += pay.amounts[i];
    }
    pay.total = kopecks(pay.total);
    return pay;
}

}  // namespace orders
