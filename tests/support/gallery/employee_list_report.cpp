/*
 * Draws the employee list report from three rows made in memory, so neither the database nor the
 * context is used. sampleEmployees builds a vade table from its schema, fills it and sets its
 * order; joursot turns it into a report, and ReportPicture shows the result as a widget.
 */
#include "gallery.h"
#include "report_picture.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "shell/employee_list_report.h"

namespace {

std::unique_ptr<data::WorkTable> sampleEmployees()
{
    // The real table definition is used, so the column names below have to exist in the schema.
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    // The arguments come as plain UTF-8 text in a fixed order, many of them of the same type;
    // swapping two would compile and put values in the wrong columns.
    const auto add = [&vade](const char* tn, const char* family, const char* name, const char* name1, const char* spod,
                             const char* doltru, QDate dattru, QDate sdtru, const char* staob, const char* stanep,
                             const char* stamsm) {
        vade->append({{QStringLiteral("tn"), QString::fromUtf8(tn)},
                      {QStringLiteral("family"), QString::fromUtf8(family)},
                      {QStringLiteral("name"), QString::fromUtf8(name)},
                      {QStringLiteral("name1"), QString::fromUtf8(name1)},
                      {QStringLiteral("spod"), QString::fromUtf8(spod)},
                      {QStringLiteral("doltru"), QString::fromUtf8(doltru)},
                      {QStringLiteral("dattru"), dattru},
                      {QStringLiteral("sdtru"), sdtru},
                      {QStringLiteral("staob"), QString::fromUtf8(staob)},
                      {QStringLiteral("stanep"), QString::fromUtf8(stanep)},
                      {QStringLiteral("stamsm"), QString::fromUtf8(stamsm)}});
    };
    // The default QDate is an invalid one and leaves sdtru without a date in this row.
    add("12", "Абрамова", "Анна", "Сергеевна", "Бухгалтерия", "Главный бухгалтер", QDate(2012, 9, 3), QDate(),
        "21 год 2 месяца 5 дней", "11 лет 4 месяца 1 день", "11 лет 4 месяца 1 день");
    // Long names, department and post, which show how the report copes with text wider than its
    // columns usually hold.
    add("7", "Константинопольский", "Александр", "Владимирович", "Отдел материально-технического снабжения",
        "Ведущий специалист по закупкам", QDate(2019, 4, 1), QDate(2025, 3, 31), "15 лет 8 месяцев", "4 года 10 дней",
        "4 года 10 дней");
    add("31", "Петров", "Иван", "Ильич", "Цех № 2", "Слесарь-ремонтник 5 разряда", QDate(2023, 11, 20), QDate(2024, 11, 19),
        "2 года", "1 год", "1 год");
    vade->setOrder(QStringLiteral("1"));
    return vade;
}

}  // namespace

GALLERY_FORM("employee_list_report", [](shell::Context&) {
    // The table belongs to this lambda and is gone once it returns, so the report has to take what
    // it needs from it here.
    const auto vade = sampleEmployees();
    return std::make_unique<gallery::ReportPicture>(
        shell::joursot(*vade, QStringLiteral("ООО \"Ромашка\""), QDate(2024, 3, 5)));
});
