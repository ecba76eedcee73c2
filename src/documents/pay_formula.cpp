#include "documents/pay_formula.h"

namespace documents {

const std::array<AllowanceFields, 6>& allowanceFields()
{
    static const std::array<AllowanceFields, 6> fields{{
        {u"nadpro", u"nadrub"},
        {u"nadpro1", u"nadrub1"},
        {u"nadpro2", u"nadrub2"},
        {u"upr", u"kat"},
        {u"npnd", u"dpnd"},
        {u"chepriz", u"chepridol"},
    }};
    return fields;
}

Pay computePay(double okl, const std::array<double, 6>& percents, double rate)
{
    Pay pay;
    for (size_t i = 0; i < percents.size(); ++i)
        pay.amounts[i] = okl * percents[i] / 100.0 * rate;
    pay.itogo = payTotal(okl, rate, pay.amounts);
    return pay;
}

double payTotal(double okl, double rate, const std::array<double, 6>& amounts)
{
    double total = okl * rate;
    for (double amount : amounts)
        total += amount;
    return total;
}

}  // namespace documents
