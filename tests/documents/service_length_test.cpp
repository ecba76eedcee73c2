/*
 * Checks the length-of-service calculation against tables of cases worked out by hand. Texts in
 * the dd.MM.yyyy form become dates, fill a subject and its options, and go through computeService,
 * whose result is compared for each ServiceKind either as Russian text or as years, months and
 * days. Three parameterised suites cover the register's view with the last day counted, earlier
 * periods on their own, and the card's view as of a day that is not counted. The plain tests at
 * the end cover the 360-day reading, the weighted end of the current job, the word forms and the
 * bare calendar difference.
 */
#include "documents/service_length.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using documents::Fallback;
using documents::ServiceKind;
using documents::ServiceLength;
using documents::ServiceOptions;
using documents::ServicePeriod;
using documents::ServiceSubject;

namespace documents {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ServiceLength. Without it a failed comparison shows the raw bytes of the struct instead of "1y
// 7m 14d".
void PrintTo(const ServiceLength& l, std::ostream* out)
{
    *out << l.years << "y " << l.months << "m " << l.days << "d";
}
}  // namespace documents

namespace {

QDate d(const char* text)
{
    // A null pointer and an empty text both give a null date, which is how the cases say that an
    // employee has no such date.
    return text && *text ? QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")) : QDate();
}

// A period whose flags are given by name: "kl kl2".
ServicePeriod period(const char* first, const char* last, const std::string& flags, double koef = 1.0)
{
    ServicePeriod p;
    p.first = d(first);
    p.last = d(last);
    p.koef = koef;
    auto has = [&](const char* flag) {
        // The blanks around both the flag and the list make it match whole words only. In "kl1
        // kl2" the search for " kl " finds nothing, while a bare "kl" would match inside "kl1" and
        // set a flag the case never named.
        const std::string f = std::string(" ") + flag + " ";
        return (" " + flags + " ").find(f) != std::string::npos;
    };
    p.kl = has("kl");
    p.kl1 = has("kl1");
    p.kl2 = has("kl2");
    p.kl3 = has("kl3");
    p.kl4 = has("kl4");
    return p;
}

// An employee as the register sees him on `today`; an expected text left empty is the
// calendar text of the first one given.
struct RegisterCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* dattru;
    const char* dattesz;
    const char* today;
    double koef0;
    std::vector<ServicePeriod> periods;
    bool pps;
    const char* stg1;
    // The expected text for service at the organisation. It must be filled in for every case,
    // because the other expectations fall back on it and the Fifth kind is compared with it
    // directly.
    const char* stamsm;
    const char* staob;
    const char* stanep;
    const char* ifin;
};

class RegisterServiceTexts : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(RegisterServiceTexts, GivesTheFiveTexts)
{
    const RegisterCase& c = GetParam();
    ServiceSubject s;
    s.dattru = d(c.dattru);
    s.dattesz = d(c.dattesz);
    s.koef0 = c.koef0;
    s.periods = c.periods;
    s.pps = c.pps;
    s.stg1 = d(c.stg1);
    ServiceOptions o;
    // Today itself is counted: hired on 15.01.2020 and seen on 14.01.2021, the employee has
    // exactly one year.
    o.lastCountedDay = d(c.today);
    const documents::ServiceResult r = documents::computeService(s, o);

    // An empty expectation stands for the organisation's text, so a case spells out only the kinds
    // that differ from it.
    auto expected = [&](const char* text) { return QString::fromUtf8(text && *text ? text : c.stamsm); };
    EXPECT_EQ(documents::serviceText(r[ServiceKind::Organisation]), expected(c.stamsm));
    EXPECT_EQ(documents::serviceText(r[ServiceKind::Total]), expected(c.staob));
    EXPECT_EQ(documents::serviceText(r[ServiceKind::Continuous]), expected(c.stanep));
    EXPECT_EQ(documents::serviceText(r[ServiceKind::Fourth]), expected(c.ifin));
    EXPECT_EQ(documents::serviceText(r[ServiceKind::Fifth]), expected(c.stamsm)) << "no case has a kl4 period";
}

// Six whole months. Added to a job of 1 year 1 month 14 days they give the 1 year 7 months 14 days
// that several cases expect as the total.
const ServicePeriod firstHalf2019 = period("01.01.2019", "30.06.2019", "kl");

// Lengths add up with thirty days to a month. With coefficient 2 the 181 days of the first half of
// 2019 become 362, which from 01.01.2019 reach 28.12.2019, or 11 months 28 days; with 1 year 1
// month 14 days that makes 2 years 1 month 12 days. In the stg1 case the continuous service leaves
// out the period that ended before 01.01.2016: 3 years 11 months 22 days plus 3 years 0 months 1
// day is 6 years 11 months 23 days.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterServiceTexts,
    ::testing::Values(
        RegisterCase{"ExactAnniversaryIsWholeYears", "15.01.2020", "", "14.01.2021", 1, {}, false, "",
                     "1 год 0 месяцев 0 дней", "", "", ""},
        RegisterCase{"ExactMonthAnniversaryIsWholeMonths", "15.03.2020", "", "14.05.2023", 1, {}, false, "",
                     "3 года 2 месяца 0 дней", "", "", ""},
        RegisterCase{"MonthsAndDays", "10.05.2020", "", "14.03.2021", 1, {}, false, "",
                     "0 лет 10 месяцев 5 дней", "", "", ""},
        RegisterCase{"DaysAfterAShortFebruary", "15.03.2020", "", "09.03.2021", 1, {}, false, "",
                     "0 лет 11 месяцев 23 дня", "", "", ""},
        RegisterCase{"LeapDayHireHasItsAnniversaryOn28February", "29.02.2020", "", "14.01.2023", 1, {}, false, "",
                     "2 года 10 месяцев 18 дней", "", "", ""},
        RegisterCase{"StartOnADayTheMonthLacks", "31.01.2021", "", "28.02.2021", 1, {}, false, "",
                     "0 лет 1 месяц 1 день", "", "", ""},
        RegisterCase{"PeriodAddsToTotalOnly", "01.03.2020", "", "14.04.2021", 1, {firstHalf2019}, false, "",
                     "1 год 1 месяц 14 дней", "1 год 7 месяцев 14 дней", "", ""},
        RegisterCase{"PeriodCoefficientStretchesItsDays", "01.03.2020", "", "14.04.2021", 1,
                     {period("01.01.2019", "30.06.2019", "kl", 2.0)}, false, "", "1 год 1 месяц 14 дней",
                     "2 года 1 месяц 12 дней", "", ""},
        RegisterCase{"FullCalendarYearPeriodIsOneYear", "01.03.2020", "", "14.04.2021", 1,
                     {period("01.01.2019", "31.12.2019", "kl")}, false, "", "1 год 1 месяц 14 дней",
                     "2 года 1 месяц 14 дней", "", ""},
        RegisterCase{"PpsWithoutItsPeriodIsTheCalendarText", "01.03.2020", "", "14.04.2021", 1, {firstHalf2019},
                     true, "", "1 год 1 месяц 14 дней", "1 год 7 месяцев 14 дней", "", ""},
        RegisterCase{"PpsEndsTheCurrentJobAtItsStart", "01.03.2020", "", "14.04.2021", 1,
                     {period("01.01.2019", "30.06.2019", "kl3")}, true, "", "1 год 1 месяц 14 дней", "", "",
                     "0 лет 6 месяцев 0 дней"},
        RegisterCase{"ContinuousServiceFromStg1", "15.03.2020", "", "15.03.2023", 1,
                     {period("01.09.2010", "31.08.2015", "kl kl2"), period("10.01.2016", "31.12.2019", "kl kl2")},
                     false, "01.01.2016", "3 года 0 месяцев 1 день", "11 лет 11 месяцев 23 дня",
                     "6 лет 11 месяцев 23 дня", ""},
        RegisterCase{"AlternativeStartComesFirst", "01.01.2010", "10.05.2020", "14.03.2021", 1, {}, false, "",
                     "0 лет 10 месяцев 5 дней", "", "", ""},
        RegisterCase{"CurrentJobCoefficient", "10.03.2020", "", "09.03.2021", 2, {}, false, "",
                     "2 года 0 месяцев 0 дней", "", "", ""},
        RegisterCase{"ZeroCoefficientCountsAsOne", "15.01.2020", "", "14.01.2021", 0, {}, false, "",
                     "1 год 0 месяцев 0 дней", "", "", ""},
        RegisterCase{"FractionalPeriodCoefficientRoundsToWholeDays", "", "", "14.04.2021", 1,
                     {period("01.01.2019", "10.01.2019", "kl", 1.5)}, false, "", "0 лет 0 месяцев 0 дней",
                     "0 лет 0 месяцев 15 дней", "", ""},
        RegisterCase{"NoStartAndNoPeriods", "", "", "14.04.2021", 1, {}, false, "", "0 лет 0 месяцев 0 дней", "",
                     "", ""},
        RegisterCase{"NoStartCountsThePeriodsAlone", "", "", "14.04.2021", 1, {firstHalf2019}, false, "",
                     "0 лет 0 месяцев 0 дней", "0 лет 6 месяцев 0 дней", "", ""},
        RegisterCase{"HireAfterTodayGivesNothingEvenWithPeriods", "10.05.2021", "", "14.03.2021", 1,
                     {firstHalf2019}, false, "", "0 лет 0 месяцев 0 дней", "", "", ""},
        RegisterCase{"PeriodEndingBeforeItStartsMeasuresNothing", "01.03.2020", "", "14.04.2021", 1,
                     {period("30.06.2019", "01.01.2019", "kl")}, false, "", "1 год 1 месяц 14 дней", "", "", ""}),
    [](const ::testing::TestParamInfo<RegisterCase>& p) { return std::string(p.param.name); });

// One earlier period alone (no current job), measured in calendar months and days: a
// period of whole months counts whole months, whatever days its months have.
struct PeriodCase {
    const char* name;
    std::vector<ServicePeriod> periods;
    // Given as numbers in the order years, months, days, so these cases do not depend on the
    // wording of serviceText.
    ServiceLength total;
};

class PeriodLengths : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodLengths, CountCalendarMonthsAndDays)
{
    // The subject gets no start date, so there is no current job and the total holds nothing but
    // the periods.
    ServiceSubject s;
    s.periods = GetParam().periods;
    ServiceOptions o;
    // Later than the end of each period in the cases, so none of them reaches past the last
    // counted day.
    o.lastCountedDay = d("14.04.2024");
    EXPECT_EQ(documents::computeService(s, o)[ServiceKind::Total], GetParam().total);
}

// The last day belongs to the period, so a length runs to the day after it. From 10.01.2016 to
// 31.12.2019 there are 3 years 11 months up to 10.12.2019 and then 22 days up to 01.01.2020.
// February shows the same rule: 01.02.2020 to 29.02.2020 is a whole month, but stopping on the
// 28th leaves 28 days.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodLengths,
    ::testing::Values(
        PeriodCase{"LeapYearEndingOnThe31st", {period("01.01.2020", "31.12.2020", "kl")}, {1, 0, 0}},
        PeriodCase{"FiveYearsEndingOnThe31st", {period("01.09.2010", "31.08.2015", "kl")}, {5, 0, 0}},
        PeriodCase{"ThreeMonthsOfDifferentLengths", {period("01.01.2021", "31.03.2021", "kl")}, {0, 3, 0}},
        PeriodCase{"PartOfAMonthEndingOnThe31st", {period("16.01.2021", "31.01.2021", "kl")}, {0, 0, 16}},
        PeriodCase{"LeapFebruaryWhole", {period("01.02.2020", "29.02.2020", "kl")}, {0, 1, 0}},
        PeriodCase{"ShortFebruaryWhole", {period("01.02.2021", "28.02.2021", "kl")}, {0, 1, 0}},
        PeriodCase{"LeapFebruaryBeforeItsLastDay", {period("01.02.2020", "28.02.2020", "kl")}, {0, 0, 28}},
        PeriodCase{"MonthThenTheRestOfFebruary", {period("15.01.2021", "28.02.2021", "kl")}, {0, 1, 14}},
        PeriodCase{"EndingTheDayBeforeAnAnniversary", {period("15.03.2020", "14.03.2023", "kl")}, {3, 0, 0}},
        PeriodCase{"LeapDayToLeapDay", {period("29.02.2020", "28.02.2024", "kl")}, {4, 0, 0}},
        PeriodCase{"AlmostFourYearsEndingOnThe31st", {period("10.01.2016", "31.12.2019", "kl")}, {3, 11, 22}},
        PeriodCase{"TwoPeriodsInThirtyDayMonths",
                   {period("01.01.2019", "31.12.2019", "kl"), period("20.01.2020", "15.03.2020", "kl")},
                   {1, 1, 25}}),
    [](const ::testing::TestParamInfo<PeriodCase>& p) { return std::string(p.param.name); });

// The T-2 card: as of a date that is not counted, from the hire date alone, and kinds
// without a period of their own take the service at the organisation.
struct AsOfCase {
    const char* name;
    const char* asOf;
    std::vector<ServicePeriod> periods;
    ServiceLength organisation;
    ServiceLength total;
    ServiceLength continuous;
};

class AsOfDateService : public ::testing::TestWithParam<AsOfCase> {};

TEST_P(AsOfDateService, GivesTheThreeKinds)
{
    const AsOfCase& c = GetParam();
    ServiceSubject s;
    s.dattru = d("15.03.2020");
    s.dattesz = d("01.01.2022");  // ignored: the card measures from the hire date
    s.periods = c.periods;
    ServiceOptions o;
    // The options take the last day that counts, while the card's date is the first that does not,
    // hence the step back. As of 16.03.2023 the count ends with 15.03.2023, and from 15.03.2020
    // that is 3 years and 1 day.
    o.lastCountedDay = d(c.asOf).addDays(-1);
    // With this left on, dattesz would take the place of the hire date, as the register case
    // AlternativeStartComesFirst shows.
    o.alternativeStart = false;
    // The fallback is the organisation's service with its own periods included: a five-year kl1
    // period raises all three kinds from 3 years 1 day to 8 years 1 day.
    o.fallback = Fallback::OrganisationService;
    const documents::ServiceResult r = documents::computeService(s, o);
    EXPECT_EQ(r[ServiceKind::Organisation], c.organisation);
    EXPECT_EQ(r[ServiceKind::Total], c.total);
    EXPECT_EQ(r[ServiceKind::Continuous], c.continuous);
}

const ServicePeriod fiveYears = period("01.09.2010", "31.08.2015", "kl");

// The two early dates mark a boundary. As of the hire date the job is still empty but the periods
// count, giving five years; as of 01.03.2020 the last counted day lies further back and even the
// periods give nothing. A period with coefficient zero is treated as absent, so its kind takes the
// fallback, unlike a zero koef0, which the register cases count as one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AsOfDateService,
    ::testing::Values(AsOfCase{"NoPeriods", "16.03.2023", {}, {3, 0, 1}, {3, 0, 1}, {3, 0, 1}},
                      AsOfCase{"ExactAnniversary", "15.03.2023", {}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}},
                      AsOfCase{"TotalPeriodOnly", "16.03.2023", {fiveYears}, {3, 0, 1}, {8, 0, 1}, {3, 0, 1}},
                      AsOfCase{"OrganisationPeriodIsTheFallbackOfTheOthers",
                               "16.03.2023",
                               {period("01.09.2010", "31.08.2015", "kl1")},
                               {8, 0, 1},
                               {8, 0, 1},
                               {8, 0, 1}},
                      AsOfCase{"AsOfTheHireDateCountsThePeriodAlone",
                               "15.03.2020",
                               {period("01.09.2010", "31.08.2015", "kl kl1 kl2")},
                               {5, 0, 0},
                               {5, 0, 0},
                               {5, 0, 0}},
                      AsOfCase{"AsOfBeforeTheHireDateIsNothing", "01.03.2020", {fiveYears}, {}, {}, {}},
                      AsOfCase{"ZeroCoefficientPeriodTakesTheFallback",
                               "16.03.2023",
                               {period("01.09.2010", "31.08.2015", "kl", 0.0)},
                               {3, 0, 1},
                               {3, 0, 1},
                               {3, 0, 1}}),
    [](const ::testing::TestParamInfo<AsOfCase>& p) { return std::string(p.param.name); });

// The 360-day reading is filled only on request and must leave the ordinary lengths as they were.
// The expected value comes from the kl2 period alone, without the days of the current job: 362
// days are one year of 360 and 2 days.
TEST(ServiceLength, Reading360IsExtraAndNeverChangesTheLengths)
{
    ServiceSubject s;
    s.dattru = d("01.03.2020");
    s.periods = {period("01.01.2019", "30.06.2019", "kl2", 2.0)};
    ServiceOptions o;
    o.lastCountedDay = d("14.04.2021");
    const documents::ServiceResult plain = documents::computeService(s, o);
    EXPECT_FALSE(plain.continuous360.has_value());

    o.st360 = true;
    const documents::ServiceResult with360 = documents::computeService(s, o);
    // ASSERT ends the test here if the value is absent, before the next line dereferences the
    // optional.
    ASSERT_TRUE(with360.continuous360.has_value());
    EXPECT_EQ(*with360.continuous360, (ServiceLength{1, 0, 2})) << "181 days x 2 = 362 days";
    EXPECT_EQ(with360.lengths, plain.lengths);
}

// A year has 360 days and a month 30. So 751 days are two years (720), one month (30) and one day,
// and 359 is the largest remainder short of a year.
TEST(ServiceLength, DayTotalsIn360DayYears)
{
    EXPECT_EQ(documents::fromDays360(0), (ServiceLength{0, 0, 0}));
    EXPECT_EQ(documents::fromDays360(359), (ServiceLength{0, 11, 29}));
    EXPECT_EQ(documents::fromDays360(360), (ServiceLength{1, 0, 0}));
    EXPECT_EQ(documents::fromDays360(751), (ServiceLength{2, 1, 1}));
}

// The end is the first day after the weighted service. The leap year 2020 has 366 days, doubled
// 732; from 01.01.2020 they run through 01.01.2022, so the end is 02.01.2022. The start stays at
// the hire date.
TEST(ServiceLength, CurrentJobEndsAfterTheWeightedDays)
{
    ServiceSubject s;
    s.dattru = d("01.01.2020");
    s.koef0 = 2;
    ServiceOptions o;
    o.lastCountedDay = d("31.12.2020");
    const documents::ServiceResult r = documents::computeService(s, o);
    EXPECT_EQ(r.end, d("02.01.2022")) << "366 days counted twice";
    EXPECT_EQ(r.start, s.dattru);
}

// The word follows the last digit, as in 21 год and 22 дня, except that 11 to 14 take the plural
// form: 11 лет, 14 дней.
TEST(ServiceLength, TextWordsFollowEveryNumber)
{
    EXPECT_EQ(documents::serviceText({21, 1, 1}), QStringLiteral("21 год 1 месяц 1 день"));
    EXPECT_EQ(documents::serviceText({32, 3, 22}), QStringLiteral("32 года 3 месяца 22 дня"));
    EXPECT_EQ(documents::serviceText({11, 11, 14}), QStringLiteral("11 лет 11 месяцев 14 дней"));
}

// Here the end day is not counted, unlike lastCountedDay in the options: the same date given twice
// is already zero. An end before the start gives zero too, never a negative length.
TEST(ServiceLength, CalendarDifferenceOfAnEndBeforeTheStartIsZero)
{
    EXPECT_EQ(documents::calendarDifference(d("10.05.2020"), d("09.05.2020")), (ServiceLength{}));
    EXPECT_EQ(documents::calendarDifference(d("10.05.2020"), d("10.05.2020")), (ServiceLength{}));
}

}  // namespace
