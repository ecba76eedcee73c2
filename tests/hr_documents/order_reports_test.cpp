/*
 * Builds report facts for HR orders and checks the report each builder returns, down to the order
 * and text of its lines. The first test fills one set of facts per kind of order, passes it and a
 * default-constructed set through the same builder, and compares both results with a table of
 * expected layouts, numbers, dates and caption and fact pairs. The second feeds the vacation
 * builder a range of day counts and looks at the wording alone. The expected strings are written
 * out by hand from the facts, so a change to a fact usually needs a matching change in the table.
 */
#include "hr_documents/dismissal_order_fields.h"
#include "hr_documents/hire_order_fields.h"
#include "hr_documents/order_report.h"
#include "hr_documents/section_order_fields.h"
#include "hr_documents/transfer_order_fields.h"
#include "hr_documents/vacation_order_fields.h"

#include <gtest/gtest.h>

namespace {

using hr_documents::OrderReport;
using hr_documents::OrderReportLine;
using Lines = std::vector<OrderReportLine>;

// One employer serves all the filled orders. The checking loop compares the report's employer name
// with the same literal, so the name has to be changed in both places together.
hr_documents::EmployerFacts employer()
{
    hr_documents::EmployerFacts e;
    e.name = QStringLiteral("ООО «Ромашка»");
    e.headPosition = QStringLiteral("Директор");
    e.headName = QStringLiteral("И.П. Сидоров");
    return e;
}

// Used for the transfer, award, trip and second-job facts, while the hire, dismissal and vacation
// facts spell the same person out in fields of their own.
hr_documents::OrderEmployee employee()
{
    // The strings are matched to members by position: full name, personnel number, department,
    // position. As all four are text, reordering the members would still compile and would put
    // values under the wrong captions.
    return {QStringLiteral("Иванова Мария Петровна"), QStringLiteral("15"), QStringLiteral("Бухгалтерия"),
            QStringLiteral("Бухгалтер")};
}

// Every line with its caption and an empty fact.
Lines blank(std::initializer_list<const char*> captions)
{
    // Suits the empty orders whose lines keep their captions. An order that prints some words even
    // without facts, as the hire order does, needs its lines written out instead.
    Lines out;
    // The captions are Cyrillic, so they are decoded as UTF-8; Latin-1, enough for the layout
    // names further down, would garble them. The null QString stands for an empty fact, since
    // QString compares null and empty as equal.
    for (const char* caption : captions)
        out.push_back({QString::fromUtf8(caption), QString()});
    return out;
}

// Each order as a report, for an order with every fact and for one with none: the layout,
// the number and date the header prints, and the lines, caption against fact, in order.
TEST(OrderReports, EveryOrderFullAndEmpty)
{
    hr_documents::HireOrderFacts hire;
    hire.employer = employer();
    hire.number = QStringLiteral("К-15/п");
    hire.date = QStringLiteral("01.03.2024");
    // Both ends of the term are given, so the date line is expected as a range, "с 01.03.2024 по
    // 31.12.2024". With neither end the line stays and its fact is empty, without stray
    // prepositions.
    hire.from = QStringLiteral("01.03.2024");
    hire.to = QStringLiteral("31.12.2024");
    hire.personnelNumber = QStringLiteral("15");
    hire.fullName = QStringLiteral("Иванова Мария Петровна");
    hire.department = QStringLiteral("Бухгалтерия");
    hire.position = QStringLiteral("Бухгалтер");
    hire.conditions = QStringLiteral("Основное место работы, постоянно");
    // Money is a pair of texts, roubles already grouped by thousands and then kopecks. The report
    // adds the units: "45 000" and "50" become "45 000 руб. 50 коп.", while an empty pair must
    // give an empty fact and not the bare units.
    hire.salary = {QStringLiteral("45 000"), QStringLiteral("50")};
    hire.allowance = {QStringLiteral("4 500"), QStringLiteral("00")};
    // The count and its word are separate facts, expected joined as "90 дней". Without them the
    // line doesn't go blank but reads "без испытания".
    hire.probation = QStringLiteral("90");
    hire.probationWord = QStringLiteral("дней");
    // The date and number extend the fixed words of the ground: "Трудовой договор от 28.02.2024 №
    // 12". When both are empty "Трудовой договор" remains, without a dangling "от" or "№".
    hire.contractDate = QStringLiteral("28.02.2024");
    hire.contractNumber = QStringLiteral("12");
    // This one fact changes two things: the layout becomes "t1ktu" instead of "t1", and a line
    // appears between the allowance and the probation, making eleven lines against the ten of the
    // empty order.
    hire.ktu = QStringLiteral("1,2");

    hr_documents::DismissalOrderFacts dismissal;
    dismissal.employer = employer();
    dismissal.number = QStringLiteral("К-16/у");
    dismissal.date = QStringLiteral("15.04.2024");
    dismissal.contractDate = QStringLiteral("28.02.2024");
    dismissal.contractNumber = QStringLiteral("12");
    dismissal.dismissalDate = QStringLiteral("15.04.2024");
    dismissal.fullName = QStringLiteral("Иванова Мария Петровна");
    dismissal.personnelNumber = QStringLiteral("15");
    dismissal.department = QStringLiteral("Бухгалтерия");
    dismissal.position = QStringLiteral("Бухгалтер");
    // The adjacent literals form one string, and the space that ends the first keeps the words
    // apart. The expected line refers back to this field, so the long text must come through
    // unshortened.
    dismissal.ground = QStringLiteral("Трудовой договор расторгнут по инициативе работника, пункт 3 части первой "
                                      "статьи 77 Трудового кодекса Российской Федерации");

    hr_documents::VacationOrderFacts vacation;
    vacation.employer = employer();
    vacation.number = QStringLiteral("К-17");
    vacation.date = QStringLiteral("20.06.2024");
    // The name is given already declined, to follow "Предоставить отпуск", and is expected
    // unchanged. That is why the expected line has its own literal and not the shared nominative
    // name.
    vacation.employee = QStringLiteral("Ивановой Марии Петровне");
    vacation.personnelNumber = QStringLiteral("15");
    vacation.department = QStringLiteral("Бухгалтерия");
    vacation.position = QStringLiteral("Бухгалтер");
    vacation.workingYear = QStringLiteral("с 01.03.2024 по 28.02.2025");
    // The kind ends up in the caption, after "А. ", and not in the fact. The additional part has a
    // fixed caption and so needs just its days and period.
    vacation.mainKind = QStringLiteral("ежегодный основной оплачиваемый отпуск");
    vacation.mainDays = QStringLiteral("28");
    vacation.mainPeriod = QStringLiteral("с 01.07.2024 по 28.07.2024");
    vacation.additionalDays = QStringLiteral("3");
    vacation.additionalPeriod = QStringLiteral("с 29.07.2024 по 31.07.2024");
    // The total is a fact of its own and must be kept in step with the parts by hand: 28 + 3 = 31.
    // The three counts also call for three different word forms: "28 календарных дней", "3
    // календарных дня", "31 календарный день".
    vacation.totalDays = QStringLiteral("31");
    vacation.wholePeriod = QStringLiteral("с 01.07.2024 по 31.07.2024");

    hr_documents::TransferOrderFacts transfer;
    transfer.employer = employer();
    transfer.number = QStringLiteral("К-18");
    transfer.date = QStringLiteral("30.04.2024");
    transfer.from = QStringLiteral("01.05.2024");
    transfer.employee = employee();
    transfer.kind = QStringLiteral("постоянный");
    // The old place differs from the new one in both department and position, so a report that
    // mixed them up would fail. Each pair is expected as one fact joined by a comma, "Бухгалтерия,
    // Бухгалтер" and "Склад, Кладовщик".
    transfer.oldDepartment = QStringLiteral("Бухгалтерия");
    transfer.oldPosition = QStringLiteral("Бухгалтер");
    transfer.reason = QStringLiteral("производственная необходимость");
    transfer.newDepartment = QStringLiteral("Склад");
    transfer.newPosition = QStringLiteral("Кладовщик");
    // No allowance is set beside the salary, which covers a filled order with one missing sum: the
    // "Надбавка" line must stay, with an empty fact.
    transfer.salary = {QStringLiteral("40 000"), QStringLiteral("00")};
    transfer.ground = QStringLiteral("заявление работника");

    hr_documents::AwardOrderFacts award;
    award.employer = employer();
    award.employee = employee();
    award.number = QStringLiteral("К-19");
    award.date = QStringLiteral("10.05.2024");
    award.motive = QStringLiteral("добросовестный труд");
    award.kind = QStringLiteral("премия");
    // The sum in words and the sum in figures share one line, the figures in brackets: "Десять
    // тысяч рублей 00 копеек (10 000 руб. 00 коп.)". With neither given, the fact must be empty,
    // brackets included.
    award.amountInWords = QStringLiteral("Десять тысяч рублей 00 копеек");
    award.amount = {QStringLiteral("10 000"), QStringLiteral("00")};
    award.ground = QStringLiteral("представление начальника отдела");

    hr_documents::TripOrderFacts trip;
    trip.employer = employer();
    trip.employee = employee();
    trip.number = QStringLiteral("К-3/к");
    trip.date = QStringLiteral("28.02.2024");
    trip.destination = QStringLiteral("г. Тверь, ООО «Вектор»");
    // The days are a number here, not text as in the vacation facts, and the report words them: 3
    // gives "3 календарных дня". Left at its default, the count must print nothing rather than a
    // zero.
    trip.days = 3;
    trip.period = QStringLiteral("с \"1\" марта 2024 года по \"3\" марта 2024 года");
    trip.aim = QStringLiteral("наладка оборудования");
    trip.funding = QStringLiteral("средств организации");
    trip.ground = QStringLiteral("служебное задание");

    hr_documents::SecondJobOrderFacts secondJob;
    secondJob.employer = employer();
    secondJob.employee = employee();
    secondJob.number = QStringLiteral("К-20");
    secondJob.date = QStringLiteral("31.05.2024");
    secondJob.kind = QStringLiteral("внутреннее");
    // These describe the second job, while the main one comes from the employee's own department
    // and position. The two places differ so that swapping them would show.
    secondJob.department = QStringLiteral("Склад");
    secondJob.position = QStringLiteral("Кладовщик");
    secondJob.rate = QStringLiteral("0,5");
    secondJob.period = QStringLiteral("с 01.06.2024 по 31.08.2024");

    // Must equal the full name written in the hire and dismissal facts and in employee(), because
    // the expected lines of those orders all use it.
    const QString name = QStringLiteral("Иванова Мария Петровна");
    // The reports are built while this array is initialised, before the loop starts, so a crash in
    // a builder carries no case name. A row's empty number also marks it as an order without an
    // employer, so a filled order added here needs a number.
    const struct {
        const char* what;
        OrderReport report;
        const char* layout;
        QString number, date;
        Lines lines;
    } cases[] = {
        {"the hire order with a KTU",
         hr_documents::hireOrderReport(hire),
         "t1ktu",
         hire.number,
         hire.date,
         {{QStringLiteral("Принять на работу"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Дата приема"), QStringLiteral("с 01.03.2024 по 31.12.2024")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Бухгалтерия")},
          {QStringLiteral("Должность"), QStringLiteral("Бухгалтер")},
          {QStringLiteral("Условия приема, характер работы"), QStringLiteral("Основное место работы, постоянно")},
          {QStringLiteral("Тарифная ставка (оклад)"), QStringLiteral("45 000 руб. 50 коп.")},
          {QStringLiteral("Надбавка"), QStringLiteral("4 500 руб. 00 коп.")},
          {QStringLiteral("Коэффициент трудового участия"), QStringLiteral("1,2")},
          {QStringLiteral("Испытание"), QStringLiteral("90 дней")},
          {QStringLiteral("Основание"), QStringLiteral("Трудовой договор от 28.02.2024 № 12")}}},
        {"an empty hire order",
         hr_documents::hireOrderReport({}),
         "t1",
         {},
         {},
         {{QStringLiteral("Принять на работу"), {}},
          {QStringLiteral("Табельный номер"), {}},
          {QStringLiteral("Дата приема"), {}},
          {QStringLiteral("Структурное подразделение"), {}},
          {QStringLiteral("Должность"), {}},
          {QStringLiteral("Условия приема, характер работы"), {}},
          {QStringLiteral("Тарифная ставка (оклад)"), {}},
          {QStringLiteral("Надбавка"), {}},
          {QStringLiteral("Испытание"), QStringLiteral("без испытания")},
          {QStringLiteral("Основание"), QStringLiteral("Трудовой договор")}}},
        {"the dismissal order",
         hr_documents::dismissalOrderReport(dismissal),
         "t8",
         dismissal.number,
         dismissal.date,
         {{QStringLiteral("Прекратить действие трудового договора"), QStringLiteral("от 28.02.2024 № 12")},
          {QStringLiteral("Уволить"), QStringLiteral("15.04.2024")},
          {QStringLiteral("Фамилия, имя, отчество"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Бухгалтерия")},
          {QStringLiteral("Должность"), QStringLiteral("Бухгалтер")},
          {QStringLiteral("Основание прекращения трудового договора"), dismissal.ground}}},
        {"an empty dismissal order",
         hr_documents::dismissalOrderReport({}),
         "t8",
         {},
         {},
         blank({"Прекратить действие трудового договора", "Уволить", "Фамилия, имя, отчество", "Табельный номер",
                "Структурное подразделение", "Должность", "Основание прекращения трудового договора"})},
        {"the vacation order with both parts",
         hr_documents::vacationOrderReport(vacation),
         "t6",
         vacation.number,
         vacation.date,
         {{QStringLiteral("Предоставить отпуск"), QStringLiteral("Ивановой Марии Петровне")},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Бухгалтерия")},
          {QStringLiteral("Должность"), QStringLiteral("Бухгалтер")},
          {QStringLiteral("За период работы"), QStringLiteral("с 01.03.2024 по 28.02.2025")},
          {QStringLiteral("А. ежегодный основной оплачиваемый отпуск"),
           QStringLiteral("на 28 календарных дней с 01.07.2024 по 28.07.2024")},
          {QStringLiteral("Б. дополнительный отпуск"), QStringLiteral("на 3 календарных дня с 29.07.2024 по 31.07.2024")},
          {QStringLiteral("В. Всего"), QStringLiteral("на 31 календарный день с 01.07.2024 по 31.07.2024")}}},
        {"an empty vacation order: no parts, the total's line stays",
         hr_documents::vacationOrderReport({}),
         "t6",
         {},
         {},
         blank({"Предоставить отпуск", "Табельный номер", "Структурное подразделение", "Должность", "За период работы",
                "В. Всего"})},
        {"the transfer order, permanent, without an allowance",
         hr_documents::transferOrderReport(transfer),
         "t5",
         transfer.number,
         transfer.date,
         {{QStringLiteral("Перевести на другую работу"), QStringLiteral("с 01.05.2024")},
          {QStringLiteral("Фамилия, имя, отчество"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Вид перевода"), QStringLiteral("постоянный")},
          {QStringLiteral("Прежнее место работы"), QStringLiteral("Бухгалтерия, Бухгалтер")},
          {QStringLiteral("Причина перевода"), QStringLiteral("производственная необходимость")},
          {QStringLiteral("Новое место работы"), QStringLiteral("Склад, Кладовщик")},
          {QStringLiteral("Тарифная ставка (оклад)"), QStringLiteral("40 000 руб. 00 коп.")},
          {QStringLiteral("Надбавка"), QString()},
          {QStringLiteral("Основание"), QStringLiteral("заявление работника")}}},
        {"an empty transfer order",
         hr_documents::transferOrderReport({}),
         "t5",
         {},
         {},
         blank({"Перевести на другую работу", "Фамилия, имя, отчество", "Табельный номер", "Вид перевода",
                "Прежнее место работы", "Причина перевода", "Новое место работы", "Тарифная ставка (оклад)", "Надбавка",
                "Основание"})},
        {"the award order",
         hr_documents::awardOrderReport(award),
         "t11",
         award.number,
         award.date,
         {{QStringLiteral("Поощрить"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Бухгалтерия")},
          {QStringLiteral("Должность"), QStringLiteral("Бухгалтер")},
          {QStringLiteral("За"), QStringLiteral("добросовестный труд")},
          {QStringLiteral("Вид поощрения"), QStringLiteral("премия")},
          {QStringLiteral("На сумму"), QStringLiteral("Десять тысяч рублей 00 копеек (10 000 руб. 00 коп.)")},
          {QStringLiteral("Основание"), QStringLiteral("представление начальника отдела")}}},
        {"an empty award order",
         hr_documents::awardOrderReport({}),
         "t11",
         {},
         {},
         blank({"Поощрить", "Табельный номер", "Структурное подразделение", "Должность", "За", "Вид поощрения",
                "На сумму", "Основание"})},
        {"the trip order",
         hr_documents::tripOrderReport(trip),
         "t9",
         trip.number,
         trip.date,
         {{QStringLiteral("Направить в командировку"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Бухгалтерия")},
          {QStringLiteral("Должность"), QStringLiteral("Бухгалтер")},
          {QStringLiteral("Место назначения"), QStringLiteral("г. Тверь, ООО «Вектор»")},
          {QStringLiteral("Сроком на"), QStringLiteral("3 календарных дня")},
          {QStringLiteral("Срок командировки"), trip.period},
          {QStringLiteral("С целью"), QStringLiteral("наладка оборудования")},
          {QStringLiteral("За счет средств"), QStringLiteral("средств организации")},
          {QStringLiteral("Основание"), QStringLiteral("служебное задание")}}},
        {"an empty trip order: no days, no count",
         hr_documents::tripOrderReport({}),
         "t9",
         {},
         {},
         blank({"Направить в командировку", "Табельный номер", "Структурное подразделение", "Должность",
                "Место назначения", "Сроком на", "Срок командировки", "С целью", "За счет средств", "Основание"})},
        {"the second-job order",
         hr_documents::secondJobOrderReport(secondJob),
         "prikaz_sovmest",
         secondJob.number,
         secondJob.date,
         {{QStringLiteral("Работник"), name},
          {QStringLiteral("Табельный номер"), QStringLiteral("15")},
          {QStringLiteral("Основное место работы"), QStringLiteral("Бухгалтерия, Бухгалтер")},
          {QStringLiteral("Совместительство"), QStringLiteral("внутреннее")},
          {QStringLiteral("Структурное подразделение"), QStringLiteral("Склад")},
          {QStringLiteral("Должность"), QStringLiteral("Кладовщик")},
          {QStringLiteral("Ставка"), QStringLiteral("0,5")},
          {QStringLiteral("Срок работы"), QStringLiteral("с 01.06.2024 по 31.08.2024")}}},
        {"an empty second-job order: it leaves out what it has nothing for",
         hr_documents::secondJobOrderReport({}),
         "prikaz_sovmest",
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.report.layout, QString::fromLatin1(c.layout));
        // The wording of the title isn't fixed by this test; it just has to be present, even for
        // an order without facts.
        EXPECT_FALSE(c.report.title.isEmpty());
        EXPECT_EQ(c.report.number, c.number);
        EXPECT_EQ(c.report.date, c.date);
        // The full orders carry the employer to their header; the empty ones were given none.
        EXPECT_EQ(c.report.employer.name, c.number.isEmpty() ? QString() : QStringLiteral("ООО «Ромашка»"));
        // The loop below indexes the report's lines by the expected count, so a mismatch must stop
        // here to avoid reading past the end. Being an ASSERT, it ends the whole test, and later
        // cases aren't checked in that run. The empty second-job order expects zero lines and
        // skips the loop.
        ASSERT_EQ(c.report.lines.size(), c.lines.size());
        // Differing lines are reported one by one, each with its index and the caption and fact
        // actually produced, so a shifted line shows up as a run of failures from that index on.
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(c.report.lines[i], c.lines[i])
                << i << ": " << c.report.lines[i].caption.toStdString() << " | " << c.report.lines[i].fact.toStdString();
    }
}

// The T-6 as a report prints each part's days with the word that agrees with their count.
TEST(OrderReports, VacationDaysAgreeWithTheirCount)
{
    struct Case {
        QString days;
        QString expected;
    };
    // The counts cover the Russian plural rule: 1 and 21 take "день", 3 takes "дня", 28 takes
    // "дней", and 14 takes "дней" although it ends in 4, as the teens are an exception. The period
    // stays the same in every row, so the word has to follow the count and not the dates.
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("на 1 календарный день с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("3"), QStringLiteral("на 3 календарных дня с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("14"), QStringLiteral("на 14 календарных дней с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("21"), QStringLiteral("на 21 календарный день с 01.07.2026 по 01.07.2026")},
        {QStringLiteral("28"), QStringLiteral("на 28 календарных дней с 01.07.2026 по 01.07.2026")},
    };
    for (const Case& c : cases) {
        hr_documents::VacationOrderFacts f;
        f.mainKind = QStringLiteral("ежегодный основной оплачиваемый отпуск");
        f.mainDays = c.days;
        f.mainPeriod = QStringLiteral("с 01.07.2026 по 01.07.2026");
        // The total repeats the main part's count, so one expected string serves both lines.
        f.totalDays = c.days;
        f.wholePeriod = f.mainPeriod;
        const OrderReport r = hr_documents::vacationOrderReport(f);
        // Gathers the facts of the main part and the total. The main part is found by its prefix,
        // because its caption goes on with the kind of leave, and the total by its whole caption.
        QStringList values;
        for (const OrderReportLine& line : r.lines)
            if (line.caption.startsWith(QStringLiteral("А. ")) || line.caption == QStringLiteral("В. Всего"))
                values << line.fact;
        // Comparing whole lists also checks that both lines were found: a missing or renamed
        // caption leaves fewer than two values and fails, where a check inside the loop would pass
        // unnoticed.
        EXPECT_EQ(values, QStringList({c.expected, c.expected})) << c.days.toStdString();
    }
}

}  // namespace
