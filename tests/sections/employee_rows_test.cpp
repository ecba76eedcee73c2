#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/employee_records.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/employee_rows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The live rows of the employee found the slow way: every row asked.
std::vector<int> scanned(const data::WorkTable& rows, qint64 employee)
{
    std::vector<int> out;
    for (int recno = 1; recno <= rows.recordCount(); ++recno)
        if (!rows.isDeleted(recno) && rows.valueAt(recno, u"nn").toLongLong() == employee)
            out.push_back(recno);
    return out;
}

int appendRow(data::WorkTable& rows, qint64 employee, int position)
{
    return rows.append({{QStringLiteral("nn"), employee}, {QStringLiteral("nn1"), position}});
}

// The kept rows of each employee follow every change of the table, made one after another
// on the same table as the forms and the card make them, and a table read again in its place.
TEST(EmployeeRows, FollowEveryChangeOfTheTable)
{
    data::Workspace ws;
    ws.put(data::makeWorkTable(*data::findTable(u"semja")));
    for (const auto& [nn, nn1] : std::vector<std::pair<int, int>>{{7, 2}, {8, 1}, {7, 1}, {9, 1}, {8, 2}})
        appendRow(ws.table(u"semja"), nn, nn1);

    const struct {
        const char* what;
        std::function<void(data::WorkTable&)> change;
    } steps[] = {
        {"as read", [](data::WorkTable&) {}},
        {"a row of 7 added", [](data::WorkTable& t) { appendRow(t, 7, 3); }},
        {"a row of 8 added", [](data::WorkTable& t) { appendRow(t, 8, 3); }},
        {"a row of 7 deleted", [](data::WorkTable& t) { t.removeAt(1); }},
        {"a row of 8 moved to 7", [](data::WorkTable& t) { t.setValueAt(2, u"nn", 7); }},
        {"a row of 7 moved to 9", [](data::WorkTable& t) { t.setValueAt(3, u"nn", 9); }},
        {"another field changed", [](data::WorkTable& t) { t.setValueAt(4, u"fam", QStringLiteral("Орлова")); }},
        {"filtered and ordered", [](data::WorkTable& t) {
             t.setFilter([](const data::WorkTable& w, int r) { return w.valueAt(r, u"nn").toLongLong() == 8; });
             t.defineTag(QStringLiteral("nn1"), QStringList{QStringLiteral("nn1")});
             t.setOrder(QStringLiteral("nn1"));
         }},
        {"emptied", [](data::WorkTable& t) { t.clear(); }},
        {"filled again", [](data::WorkTable& t) {
             for (int nn : {9, 7, 8, 7})
                 appendRow(t, nn, 1);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        data::WorkTable& rows = ws.table(u"semja");
        step.change(rows);
        for (qint64 employee : {7, 8, 9, 10})
            EXPECT_EQ(data::employeeRecords(rows, employee), scanned(rows, employee)) << employee;
    }

    // A table read again in place of the one looked at: the same name, other rows.
    ws.put(data::makeWorkTable(*data::findTable(u"semja")));
    for (int nn : {7, 7, 8})
        appendRow(ws.table(u"semja"), nn, 1);
    EXPECT_EQ(data::employeeRecords(ws.table(u"semja"), 7), (std::vector<int>{1, 2}));
    EXPECT_EQ(data::employeeRecords(ws.table(u"semja"), 9), std::vector<int>{});
}

// The filter to an employee views what a filter asking every row views, before and after
// the table changes under it.
TEST(EmployeeRows, TheFilterToAnEmployeeKeepsHisRowsOnly)
{
    data::Workspace ws;
    data::WorkTable& rows = ws.put(data::makeWorkTable(*data::findTable(u"semja")));
    for (const auto& [nn, nn1] : std::vector<std::pair<int, int>>{{7, 2}, {8, 1}, {7, 1}, {9, 1}, {7, 3}})
        appendRow(rows, nn, nn1);
    sections::filterToEmployee(rows, 7);
    EXPECT_EQ(rows.view(), (std::vector<int>{1, 3, 5}));
    appendRow(rows, 7, 4);
    rows.setValueAt(3, u"nn", 8);
    EXPECT_EQ(rows.view(), (std::vector<int>{1, 5, 6}));
    sections::filterToEmployee(rows, 10);
    EXPECT_TRUE(rows.view().empty());
}

}  // namespace
