#include "staff/vacation_days.h"

#include "data/work/work_table.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

std::vector<QDate> days(const char* first, int count)
{
    std::vector<QDate> out;
    for (int i = 0; i < count; ++i)
        out.push_back(d(first).addDays(i));
    return out;
}

std::vector<QDate> joined(std::vector<QDate> a, const std::vector<QDate>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The public holidays of a year: 01.01–08.01, 23.02, 08.03, 01.05, 09.05, 12.06, 04.11.
std::vector<QDate> holidaysOf(int year)
{
    std::vector<QDate> out;
    for (int day = 1; day <= 8; ++day)
        out.emplace_back(year, 1, day);
    for (auto [month, day] : {std::pair{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}})
        out.emplace_back(year, month, day);
    return out;
}

struct SpanCase {
    const char* name;
    std::vector<QDate> holidays;
    staff::VacationParts parts;
    const char* previousEnd;
    int total;
    const char* end;
    const char* mainEnd;
    const char* extraStart;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class VacationSpans : public testing::TestWithParam<SpanCase> {};

TEST_P(VacationSpans, LayTheVacationOnTheCalendar)
{
    const SpanCase& c = GetParam();
    const staff::VacationSpan span = staff::vacationSpan(c.parts, staff::HolidayCalendar(c.holidays), d(c.previousEnd));
    EXPECT_EQ(span.total, c.total);
    EXPECT_EQ(span.end, d(c.end)) << span.end.toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(span.mainEnd, d(c.mainEnd)) << span.mainEnd.toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(span.extraStart, d(c.extraStart)) << span.extraStart.toString("dd.MM.yyyy").toStdString();
}

staff::VacationParts parts(const char* start, int mainDays, int extraDays, const char* mainType = "Ежегодный",
                           bool mainUnpaid = false, const char* extraType = "", bool extraUnpaid = false)
{
    return {d(start), mainDays, extraDays, QString::fromUtf8(mainType), mainUnpaid, QString::fromUtf8(extraType),
            extraUnpaid};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VacationSpans,
    testing::Values(
        // 01.01–07.01 fall inside, 08.01 into the day they add, 15.01 is free.
        SpanCase{"NewYearLengthensTheMainPart", days("01.01.2024", 8), parts("25.12.2023", 14, 0), "",
                 14, "15.01.2024", "15.01.2024", "16.01.2024"},
        SpanCase{"StudyLeaveInAnyCaseIsNotLengthened", days("01.01.2024", 8),
                 parts("25.12.2023", 14, 0, "учебный отпуск"), "", 14, "07.01.2024", "07.01.2024", "08.01.2024"},
        SpanCase{"ExemptWordAfterALeadingBlankAndWithYo", days("01.01.2024", 8),
                 parts("25.12.2023", 14, 0, " по уходу за ребёнком до 3 лет"), "", 14, "07.01.2024", "07.01.2024",
                 "08.01.2024"},
        SpanCase{"ExemptWordAfterOtherWordsDoesNotExempt", days("01.01.2024", 8),
                 parts("25.12.2023", 14, 0, "Дополнительный учебный"), "", 14, "15.01.2024", "15.01.2024",
                 "16.01.2024"},
        SpanCase{"UnpaidMarkExemptsWhateverTheType", days("01.01.2024", 8), parts("25.12.2023", 14, 0, "Ежегодный", true),
                 "", 14, "07.01.2024", "07.01.2024", "08.01.2024"},
        SpanCase{"BothPartsEachWithTheirOwnHolidays", holidaysOf(2025), parts("01.05.2025", 14, 3), "", 17,
                 "19.05.2025", "16.05.2025", "17.05.2025"},
        SpanCase{"NoMainDaysTheAdditionalPartStartsOnTheFirstDay", holidaysOf(2025), parts("10.06.2025", 0, 5), "", 5,
                 "15.06.2025", "10.06.2025", "10.06.2025"},
        SpanCase{"NoDaysKeepsTheEndItHad", holidaysOf(2025), parts("10.06.2025", 0, 0), "01.02.2025", 0,
                 "01.02.2025", "10.06.2025", "10.06.2025"},
        SpanCase{"ExemptMainThenLengthenedAdditional", holidaysOf(2025),
                 parts("01.06.2025", 10, 5, "Учебный"), "", 15, "16.06.2025", "10.06.2025", "11.06.2025"},
        SpanCase{"PaidMainThenUnpaidAdditional", holidaysOf(2025),
                 parts("01.06.2025", 10, 5, "Ежегодный", false, "Дополнительный", true), "", 15, "15.06.2025",
                 "10.06.2025", "11.06.2025"},
        // Seventeen holidays in the first window: 16 count, the next window (21.01–05.02) has none.
        SpanCase{"APassCountsAtMostSixteen", days("01.01.2025", 17), parts("01.01.2025", 20, 0), "", 20,
                 "05.02.2025", "05.02.2025", "06.02.2025"},
        SpanCase{"AHolidayEnteredTwiceCountsOnce", joined(holidaysOf(2025), {QDate(2025, 6, 12)}),
                 parts("10.06.2025", 5, 0), "", 5, "15.06.2025", "15.06.2025", "16.06.2025"},
        // 25.12, then 01.01 to 08.01 one a pass; 09.01 and 10.01 are past the ninth pass.
        SpanCase{"NinePassesAtMost", joined({QDate(2024, 12, 25)}, days("01.01.2025", 10)),
                 parts("20.12.2024", 12, 0), "", 12, "09.01.2025", "09.01.2025", "10.01.2025"},
        SpanCase{"WithoutAStartOnlyTheTotal", holidaysOf(2025), parts("", 14, 2), "01.02.2025", 16, "", "", ""}),
    [](const testing::TestParamInfo<SpanCase>& p) { return std::string(p.param.name); });

// A day count no form would take (an older database, another program) is laid out as a
// century at most: 2 147 483 648 days wrapped the arithmetic to an end before the start.
TEST(VacationSpans, AStoredDayCountBeyondAnyVacationIsHeldToACentury)
{
    data::WorkTable otpusk1(QStringLiteral("otpusk1"), {{QStringLiteral("nach"), data::FieldKind::Date},
                                                        {QStringLiteral("koldn"), data::FieldKind::Integer},
                                                        {QStringLiteral("dopot"), data::FieldKind::Integer}});
    otpusk1.append({{QStringLiteral("nach"), QDate(2024, 1, 1)},
                    {QStringLiteral("koldn"), qlonglong(2147483648LL)},
                    {QStringLiteral("dopot"), qlonglong(-2147483649LL)}});
    const staff::VacationParts parts = staff::vacationPartsOf(otpusk1, 1);
    EXPECT_EQ(parts.mainDays, 36525);
    EXPECT_EQ(parts.extraDays, -36525);
    otpusk1.append({{QStringLiteral("nach"), QDate(2024, 1, 1)}, {QStringLiteral("koldn"), qlonglong(2147483648LL)},
                    {QStringLiteral("dopot"), 0}});
    // 01.01.2024 and 36 525 days on, 2100 not a leap year: the last day is 01.01.2124.
    const staff::VacationSpan span =
        staff::vacationSpan(staff::vacationPartsOf(otpusk1, 2), staff::HolidayCalendar(std::vector<QDate>{}), QDate());
    EXPECT_EQ(span.end, QDate(2124, 1, 1));
}

// The first words of a type are compared letter by letter in place: each case here differs
// from its neighbours in what the comparison may get wrong (the letter case on either side,
// Ё, blanks before and after, a type shorter than the word, capitals longer than their letter).
TEST(VacationTypes, BeginWithAWordWhateverTheCaseBlanksAndYo)
{
    const struct {
        const char* type;
        const char* word;
        bool begins;
    } cases[] = {
        {"Ежегодный оплачиваемый", "ЕЖЕГОДНЫЙ", true},
        {"ЕЖЕГОДНЫЙ", "ежегодный", true},
        {"  учебный", "УЧЕБНЫЙ", true},
        {"\tпо уходу за ребёнком до 3 лет", "ПО УХОДУ ЗА РЕБЕНКОМ", true},
        {"ПО УХОДУ ЗА РЕБЕНКОМ", "по уходу за ребёнком", true},
        {"\u00a0Учебный", "УЧЕБНЫЙ", true},
        {"Учебный ", " УЧЕБНЫЙ ", true},
        {"Учеб", "УЧЕБНЫЙ", false},
        {"Учебный", "УЧЕБНЫЙ ОТПУСК", false},
        {"Дополнительный учебный", "УЧЕБНЫЙ", false},
        {"Учебный", "", true},
        {"   ", "", false},
        {"", "УЧЕБНЫЙ", false},
        // Beyond the two alphabets a capital may be two letters: ß is SS.
        {"Straße", "STRASSE", true},
        {"Straße", "STRASSEN", false},
        {"Ärztlich verordnet", "ärztlich", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(staff::typeBegins(QString::fromUtf8(c.type), QString::fromUtf8(c.word)), c.begins)
            << c.type << " / " << c.word;
}

TEST(WorkingYear, EndsTheDayBeforeTheSameDateAYearOn)
{
    EXPECT_EQ(staff::workingYearEnd(d("15.03.2024")), d("14.03.2025"));
    EXPECT_EQ(staff::workingYearEnd(d("01.01.2024")), d("31.12.2024"));
    EXPECT_EQ(staff::workingYearEnd(d("29.02.2024")), d("28.02.2025"));
    EXPECT_EQ(staff::workingYearEnd(d("01.03.2024")), d("28.02.2025"));
    EXPECT_FALSE(staff::workingYearEnd(QDate()).isValid());
}

struct EntitlementCase {
    const char* name;
    staff::EntitlementInput input;
    int childcare;
    int unpaidExcess;
    int used;
    double months;
    const char* whole;     // the box without decimals
    const char* decimals;  // with them
};

void PrintTo(const EntitlementCase& c, std::ostream* os) { *os << c.name; }

class Entitlements : public testing::TestWithParam<EntitlementCase> {};

TEST_P(Entitlements, CountTheRemainingDays)
{
    const EntitlementCase& c = GetParam();
    const staff::Entitlement e = staff::vacationEntitlement(c.input, staff::HolidayCalendar(holidaysOf(2020)));
    EXPECT_EQ(e.childcareDays, c.childcare);
    EXPECT_EQ(e.unpaidExcessDays, c.unpaidExcess);
    EXPECT_EQ(e.daysUsed, c.used);
    EXPECT_NEAR(e.months, c.months, 1e-4);
    EXPECT_EQ(staff::remainingDaysText(e, c.input.hireDate, false), QString::fromLatin1(c.whole));
    EXPECT_EQ(staff::remainingDaysText(e, c.input.hireDate, true), QString::fromLatin1(c.decimals));
}

staff::VacationRecord vacation(staff::VacationParts p, const char* periodStart = "", const char* periodEnd = "")
{
    return {p, {}, {}, {}, d(periodStart), d(periodEnd)};
}

staff::EntitlementInput employee(const char* hired, const char* today, std::vector<staff::VacationRecord> rows,
                                 const char* override = "", const char* dismissed = "")
{
    staff::EntitlementInput in;
    in.vacations = std::move(rows);
    in.hireDate = d(hired);
    in.countOverride = d(override);
    in.dismissal = d(dismissed);
    in.today = d(today);
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Entitlements,
    testing::Values(
        // 14 months and 25 days: 28 / 12 × 14.8333 − 28 = 6.61.
        EntitlementCase{"HireDateOnly", employee("15.03.2020", "10.06.2021", {vacation(parts("03.08.2020", 28, 0))}),
                        0, 0, 28, 14.8333, "6", "6,61"},
        // The count starts at the override; the vacation of a working year before it is settled.
        EntitlementCase{"OverrideStartsTheCountAndDropsSettledYears",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.07.2016", 28, 0), "01.02.2016", "31.01.2017"),
                                  vacation(parts("03.08.2020", 28, 0), "15.03.2020", "14.03.2021")},
                                 "15.03.2020"),
                        0, 0, 28, 14.8333, "6", "6,61"},
        // 20 unpaid days in 2020 move the start by 6 days to 21.03.2020.
        EntitlementCase{"UnpaidDaysBeyondFourteenAYear",
                        employee("15.03.2020", "10.06.2021",
                                 {vacation(parts("01.06.2020", 10, 0, "За свой счет", true)),
                                  vacation(parts("01.09.2020", 10, 0, "ЗА СВОЙ СЧЕТ", true))}),
                        0, 6, 0, 14.6333, "34", "34,14"},
        // 7 days in 2020, 5 in 2021 with 10 more: 15 in 2021, one beyond 14.
        EntitlementCase{"UnpaidLeaveAcrossTheYearEndCountsEachDayOnce",
                        employee("15.03.2020", "10.06.2021",
                                 {vacation(parts("25.12.2020", 12, 0, "Административный", true)),
                                  vacation(parts("01.03.2021", 10, 0, "Административный", true))}),
                        0, 1, 0, 14.8, "34", "34,53"},
        // An unpaid type without the unpaid mark is paid leave used up.
        EntitlementCase{"UnpaidTypeWithoutTheMarkCountsAsUsed",
                        employee("15.03.2020", "10.06.2021", {vacation(parts("01.06.2020", 20, 0, "За свой счет"))}),
                        0, 0, 20, 14.8333, "14", "14,61"},
        // Childcare from 01.02.2021 up to the count end: 130 days; the start moves to 10.05.2020.
        EntitlementCase{"ChildcareMovesTheStart",
                        employee("01.01.2020", "10.06.2021",
                                 {vacation(parts("01.02.2021", 1095, 0, "По уходу за ребенком до 3 лет"))}),
                        130, 0, 0, 13.0, "30", "30,33"},
        // 1.3 months give 3.03 days, 5 used: −1.97, cut toward zero.
        EntitlementCase{"ANegativeBalanceIsCutTowardZero",
                        employee("01.01.2021", "10.02.2021", {vacation(parts("13.01.2021", 5, 0))}), 0, 0, 5, 1.3,
                        "-1", "-1,97"},
        EntitlementCase{"AStartLaterInTheMonthGivesNoNegativeMonths", employee("20.03.2020", "05.03.2020", {}), 0, 0, 0,
                        0.0, "0", "0,00"},
        EntitlementCase{"ThePastDismissalEndsTheCount",
                        employee("15.03.2020", "01.01.2023", {vacation(parts("03.08.2020", 28, 0))}, "", "10.06.2021"),
                        0, 0, 28, 14.8333, "6", "6,61"},
        // The edges of the count from 15.07.2020 to 10.06.2021 (10 months 25 days): a vacation
        // ending on the count's first day was taken within it, one ending the day before was not.
        EntitlementCase{"VacationEndingOnTheFirstDayOfTheCountIsUsed",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("02.07.2020", 14, 0), "01.02.2020", "31.01.2021")}, "15.07.2020"),
                        0, 0, 14, 10.8333, "11", "11,28"},
        EntitlementCase{"VacationEndingTheDayBeforeTheCountIsNot",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.07.2020", 14, 0), "01.02.2020", "31.01.2021")}, "15.07.2020"),
                        0, 0, 0, 10.8333, "25", "25,28"},
        // From 15.06.2020 to 10.06.2021 (11 months 25 days): 12.06 lengthens a paid part to
        // end on the count's first day, so it was taken within the count; a part holidays
        // never lengthen ends the day before and was not.
        EntitlementCase{"AHolidayLengthensAPaidVacationIntoTheCount",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.06.2020", 14, 0), "01.02.2020", "31.01.2021")}, "15.06.2020"),
                        0, 0, 14, 11.8333, "13", "13,61"},
        EntitlementCase{"LeaveWithoutPayByNameIsNotLengthenedIntoTheCount",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.06.2020", 14, 0, "Без сохранения заработной платы"), "01.02.2020",
                                           "31.01.2021")},
                                 "15.06.2020"),
                        0, 0, 0, 11.8333, "27", "27,61"},
        EntitlementCase{"AHolidayLengthensThePaidAdditionalPartIntoTheCount",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.06.2020", 7, 7, "Ежегодный", false, "Дополнительный"), "01.02.2020",
                                           "31.01.2021")},
                                 "15.06.2020"),
                        0, 0, 7, 11.8333, "20", "20,61"},
        EntitlementCase{"AnAdditionalPartWithoutPayByNameIsNot",
                        employee("01.02.2015", "10.06.2021",
                                 {vacation(parts("01.06.2020", 7, 7, "Ежегодный", false, "без сохранения заработной платы"),
                                           "01.02.2020", "31.01.2021")},
                                 "15.06.2020"),
                        0, 0, 0, 11.8333, "27", "27,61"},
        // Childcare that starts on the count end counts no day; a day earlier, two.
        EntitlementCase{"ChildcareStartingOnTheCountEndCountsNoDay",
                        employee("01.01.2020", "10.06.2021",
                                 {vacation(parts("10.06.2021", 1095, 0, "По уходу за ребенком до 3 лет"))}),
                        0, 0, 0, 17.3, "40", "40,37"},
        EntitlementCase{"ChildcareStartingTheDayBeforeCountsTwoDays",
                        employee("01.01.2020", "10.06.2021",
                                 {vacation(parts("09.06.2021", 1095, 0, "По уходу за ребенком до 3 лет"))}),
                        2, 0, 0, 17.2333, "40", "40,21"},
        EntitlementCase{"WithoutAHireDateTheBoxShowsZero",
                        employee("", "10.06.2021", {vacation(parts("03.08.2020", 28, 0))}), 0, 0, 28, 0.0, "0", "0"}),
    [](const testing::TestParamInfo<EntitlementCase>& p) { return std::string(p.param.name); });

}  // namespace
