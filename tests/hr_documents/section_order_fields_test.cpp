// What the orders of the personal-file sections take from their rows beyond the fields
// the template test reads back: the trip's period, and the order of a second job, which
// prints as its report only.

#include "hr_documents/section_order_fields.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(TripPeriodPhrase, NamesBothDaysAndLeavesOutAMissingOne)
{
    const struct {
        QDate from, to;
        QString phrase;
    } cases[] = {
        {{2024, 3, 1}, {2024, 3, 3}, u"с \"1\" марта 2024 года по \"3\" марта 2024 года"_qs},
        {{2024, 12, 30}, {2025, 1, 2}, u"с \"30\" декабря 2024 года по \"2\" января 2025 года"_qs},
        {{2024, 3, 1}, {}, u"с \"1\" марта 2024 года"_qs},
        {{}, {2024, 3, 3}, u"по \"3\" марта 2024 года"_qs},
        {{}, {}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hr_documents::tripPeriodPhrase(c.from, c.to), c.phrase);
}

// The rate in the user's number form, the period in words, and nothing for what the row
// leaves empty.
TEST(SecondJobOrderFacts, FromTheRowTheEmployeeAndTheEmployer)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto rows = data::makeWorkTable(data::declaredTable(u"spsovmest"));
    const int filled = rows->append({{u"nn"_qs, 7}, {u"npri"_qs, u" С-2 "_qs}, {u"dapri"_qs, QDate(2024, 1, 10)},
                                     {u"vid"_qs, u"внутреннее"_qs}, {u"spod"_qs, u"Склад"_qs},
                                     {u"dol"_qs, u"Кладовщик"_qs}, {u"stav"_qs, 0.5},
                                     {u"per1"_qs, QDate(2024, 1, 15)}, {u"per2"_qs, QDate(2024, 6, 30)}});
    const int empty = rows->append({{u"nn"_qs, 7}});
    hr_documents::EmployerFacts employer;
    employer.name = u"ООО «Ромашка»"_qs;
    const hr_documents::OrderEmployee employee{u"Петрова Анна Сергеевна"_qs, u"117"_qs, u"Отдел кадров"_qs,
                                               u"Инженер"_qs};

    const hr_documents::SecondJobOrderFacts f = hr_documents::secondJobOrderFacts(*rows, filled, employee, employer);
    EXPECT_EQ(f.employer.name, employer.name);
    EXPECT_EQ(f.employee.fullName, employee.fullName);
    EXPECT_EQ(f.number, u"С-2"_qs);
    EXPECT_EQ(f.date, u"10.01.2024"_qs);
    EXPECT_EQ(f.kind, u"внутреннее"_qs);
    EXPECT_EQ(f.department, u"Склад"_qs);
    EXPECT_EQ(f.position, u"Кладовщик"_qs);
    EXPECT_EQ(f.rate, u"0,5"_qs);
    EXPECT_EQ(f.period, u"с \"15\" января 2024 года по \"30\" июня 2024 года"_qs);

    const hr_documents::SecondJobOrderFacts none = hr_documents::secondJobOrderFacts(*rows, empty, {}, {});
    for (const QString& text : {none.number, none.date, none.kind, none.department, none.position, none.rate, none.period})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    QLocale::setDefault(QLocale::c());
}

}  // namespace
