#pragma once

#include <QString>

#include <array>

namespace data {
class WorkTable;
}

namespace orders {

// The post and pay of an employee (or of a vacancy): department, position, salary, rate,
// KTU coefficient, total, and the six allowances as percent and roubles in the order of
// documents::allowanceFields().
struct PostPay {
    QString department;  // spod
    QString position;    // doltru
    double salary = 0;   // okl
    double rate = 1;     // dokl
    double ktu = 0;      // ktu, the coefficient
    double total = 0;    // itogo
    std::array<double, 6> percents{};
    std::array<double, 6> amounts{};
};

// The post and pay row `recno` of `vade` holds now.
PostPay postPayOf(const data::WorkTable& vade, int recno);

// The amounts of a post offered anew (a vacancy): each is the salary × its percent / 100
// with two decimals, the rate 1, the total the salary and the six amounts.
PostPay offeredPay(PostPay pay);

// Two decimals, as the server keeps the amounts.
double kopecks(double amount);

}  // namespace orders
