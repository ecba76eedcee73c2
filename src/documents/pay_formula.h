#pragma once

#include <QString>

#include <array>

namespace documents {

// The six allowances of an employee row: the percent of the salary and the amount in
// roubles it gives (`nadpro`/`nadrub`, `nadpro1`/`nadrub1`, `nadpro2`/`nadrub2`,
// `upr`/`kat`, `npnd`/`dpnd`, `chepriz`/`chepridol`).
struct AllowanceFields {
    const char16_t* percent;
    const char16_t* amount;
};
const std::array<AllowanceFields, 6>& allowanceFields();

struct Pay {
    std::array<double, 6> amounts{};  // in the order of allowanceFields()
    double itogo = 0.0;
};

// The pay of a row: each amount is salary × percent / 100 × rate, the total the salary ×
// rate plus the six amounts. The employee card passes its rate `dokl`; the vacancy grid
// passes 1, since a vacancy's pay ignores the rate. Nothing is rounded here: the server
// columns keep two decimals.
Pay computePay(double okl, const std::array<double, 6>& percents, double rate);

// The total when the amounts stand as they are (an amount typed in roubles is kept and
// only the total follows it).
double payTotal(double okl, double rate, const std::array<double, 6>& amounts);

}  // namespace documents
