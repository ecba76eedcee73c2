/*
 * Exercises WorkTable in memory: rows are appended, changed and removed, and the view is compared
 * with the record numbers it must hold. A view comes from three things together: the rows not
 * removed, the filter, and the tag chosen by setOrder, with equal keys in record order. Tags must
 * be defined before setOrder can choose them, while filters and rows may change afterwards and the
 * next view() has to follow. The large tests compute the expected order on their own, and the last
 * test builds a table from a declared schema instead of listing its fields.
 */
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using data::FieldKind;
using data::WorkTable;

namespace {

// Four rows appended out of alphabetical order. nfam equals the record number, so a list of nfam
// values reads as a list of records, and row 2 is the one with a date.
WorkTable people()
{
    WorkTable t(QStringLiteral("people"), {{QStringLiteral("family"), FieldKind::Text},
                                           {QStringLiteral("nfam"), FieldKind::Integer},
                                           {QStringLiteral("duvol"), FieldKind::Date}});
    t.append({{QStringLiteral("family"), QStringLiteral("Яковлев")}, {QStringLiteral("nfam"), 1}});
    t.append({{QStringLiteral("family"), QStringLiteral("абрамов")}, {QStringLiteral("nfam"), 2},
              {QStringLiteral("duvol"), QDate(2024, 3, 5)}});
    t.append({{QStringLiteral("family"), QStringLiteral("Ёлкин")}, {QStringLiteral("nfam"), 3}});
    t.append({{QStringLiteral("family"), QStringLiteral("Борисов")}, {QStringLiteral("nfam"), 4}});
    return t;
}

// Goes through view(), so filter, order and removals all show in the result; valueAt reads by
// record number and leaves the table's pointer out of it.
std::vector<qint64> numbersInView(const WorkTable& t)
{
    std::vector<qint64> out;
    for (int r : t.view())
        out.push_back(t.valueAt(r, u"nfam").toLongLong());
    return out;
}

TEST(WorkTable, TagOrdersRussianNamesAlphabeticallyWithoutRegardToCase)
{
    WorkTable t = people();
    t.defineTag(QStringLiteral("1"), QStringList{QStringLiteral("family")});
    ASSERT_TRUE(t.setOrder(QStringLiteral("1")));
    // абрамов, Борисов, Ёлкин, Яковлев. Comparing character codes would give 3, 4, 1, 2 instead,
    // since Ё is coded before А and the small letters after Я.
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{2, 4, 3, 1}));
    // A changed or added row takes its new place: the order's keys follow the rows.
    t.setValueAt(1, u"family", QStringLiteral("Аксёнов"));
    // Row 1 now holds Аксёнов and goes right after абрамов; Бабушкин, appended last as row 5,
    // lands before Борисов.
    t.append({{QStringLiteral("family"), QStringLiteral("Бабушкин")}, {QStringLiteral("nfam"), 5}});
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{2, 1, 5, 4, 3}));
    // An unknown tag is told by the return value, so callers can check it.
    EXPECT_FALSE(t.setOrder(QStringLiteral("no such tag")));
}

TEST(WorkTable, FilteredViewsOfAnOrderKeepItAndTheRecordOrderOfEqualKeys)
{
    WorkTable t(QStringLiteral("people"), {{QStringLiteral("family"), FieldKind::Text},
                                           {QStringLiteral("nfam"), FieldKind::Integer}});
    int n = 0;
    // Иванов and иванов (rows 1 and 3) and the two Петров (rows 2 and 5) are equal keys when case
    // is ignored, so their places show whether ties keep the record order.
    for (const char16_t* family : {u"Иванов", u"Петров", u"иванов", u"Абрамов", u"Петров"})
        t.append({{QStringLiteral("family"), QString::fromUtf16(family)}, {QStringLiteral("nfam"), ++n}});
    t.defineTag(QStringLiteral("1"), QStringList{QStringLiteral("family")});
    ASSERT_TRUE(t.setOrder(QStringLiteral("1")));
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{4, 1, 3, 2, 5}));

    // Each new filter picks its rows out of the same order.
    t.setFilter([](const WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() % 2 == 1; });
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{1, 3, 5}));
    // Row 4 failed the filter before and comes back at the front: a new filter picks from all the
    // rows, not from those the last one left.
    t.setFilter([](const WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() != 1; });
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{4, 3, 2, 5}));
    // Rows removed or changed under a filter take the order along.
    t.removeAt(3);
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{4, 2, 5}));
    // Аа sorts before Абрамов, so row 5 moves from the end of the view to its front.
    t.setValueAt(5, u"family", QStringLiteral("Аа"));
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{5, 4, 2}));
    // Back in the order of appending, and in the order again.
    t.setOrder(QString());
    // An empty name drops the order but not the filter: row 1 stays hidden and row 3 is removed,
    // which leaves 2, 4, 5.
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{2, 4, 5}));
    t.setOrder(QStringLiteral("1"));
    t.clearFilter();
    // Row 1 was hidden while row 5 changed its key and row 3 went, yet it returns to its right
    // place between Абрамов and Петров.
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{5, 4, 1, 2}));
}

TEST(WorkTable, ALargeTableSortsAsOneCollatorWouldSortIt)
{
    // Thousands of rows have their collation keys made in parts at once; the order must be
    // the one a single collator's comparison gives, equal keys keeping the record order.
    WorkTable t(QStringLiteral("people"), {{QStringLiteral("family"), FieldKind::Text},
                                           {QStringLiteral("name"), FieldKind::Text},
                                           {QStringLiteral("nfam"), FieldKind::Integer}});
    // The list mixes pairs differing in case alone, Ё beside Е, numbers inside the text and an
    // empty name, where a collator and a plain comparison part ways.
    const char16_t* families[] = {u"Иванов", u"иванов", u"Ёлкин", u"Елкин", u"Абрамов", u"Петров 2", u"Петров 10", u""};
    const char16_t* names[] = {u"Анна", u"Пётр", u"анна", u"Борис", u"Ян"};
    const int rows = 6007;
    // The steps run through all 8 * 13 * 5 = 520 combinations of family, suffix and name, so 6007
    // rows hold each one at least eleven times and ties are plentiful.
    for (int i = 0; i < rows; ++i)
        t.append({{QStringLiteral("family"), QString::fromUtf16(families[(i * 7) % 8]) + QString::number(i % 13)},
                  {QStringLiteral("name"), QString::fromUtf16(names[(i * 3) % 5])},
                  {QStringLiteral("nfam"), i + 1}});
    t.defineTag(QStringLiteral("1"), QStringList{QStringLiteral("family"), QStringLiteral("name")});
    ASSERT_TRUE(t.setOrder(QStringLiteral("1")));

    // The reference collator: Russian, blind to case, and with digits compared as numbers, so that
    // Петров 9 comes before Петров 10. These settings have to agree with those the table sorts by.
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // A lambda, not a stored list, because it reads the table anew: it is called again after the
    // rows change. It takes in records 1 to recordCount() without asking for deleted ones, as this
    // test removes none.
    const auto expected = [&] {
        std::vector<int> order;
        for (int r = 1; r <= t.recordCount(); ++r)
            order.push_back(r);
        // The stable sort is what keeps equal rows in record order; std::sort would leave ties in
        // no set order and the comparison could fail at random.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // The name counts just where the families are equal, so the fields are compared one
            // after the other and not as one joined text.
            for (const char16_t* field : {u"family", u"name"}) {
                const int c = collator.compare(t.valueAt(a, field).toString(), t.valueAt(b, field).toString());
                if (c != 0)
                    return c < 0;
            }
            return false;
        });
        return order;
    };
    EXPECT_EQ(t.view(), expected());
    // Changed rows get new keys, the others keep theirs.
    t.setValueAt(17, u"family", QStringLiteral("Аа"));
    // Row 17 changed the first field of the tag, this row changes the second, so both parts of a
    // key are renewed.
    t.setValueAt(4000, u"name", QStringLiteral("Ааа"));
    EXPECT_EQ(t.view(), expected());
}

TEST(WorkTable, AFilteredViewHoldsTheRowsOfTheWholeOrderThatPassInThatOrder)
{
    // The filter runs over the rows in storage order and the rows found are put in the
    // order afterwards, by their places in it when they are few and by picking when they
    // are many: either way the view must be the whole order with the other rows left out.
    WorkTable t(QStringLiteral("people"), {{QStringLiteral("family"), FieldKind::Text},
                                           {QStringLiteral("nfam"), FieldKind::Integer},
                                           {QStringLiteral("mark"), FieldKind::Logical}});
    const char16_t* families[] = {u"Иванов", u"иванов", u"Ёлкин", u"Елкин", u"Абрамов", u" Петров", u"Петров 10", u""};
    const int rows = 20011;
    for (int i = 0; i < rows; ++i)
        t.append({{QStringLiteral("family"), QString::fromUtf16(families[(i * 7) % 8]) + QString::number(i % 97)},
                  {QStringLiteral("nfam"), i + 1}});
    // Leaves holes in the record numbers, so places in the order and record numbers cannot be
    // taken for each other.
    for (int r = 5; r <= rows; r += 311)
        t.removeAt(r);
    t.defineTag(QStringLiteral("1"), QStringList{QStringLiteral("family")});
    ASSERT_TRUE(t.setOrder(QStringLiteral("1")));
    const std::vector<int> whole = t.view();
    // Rows 5, 316, 627 and so on are gone: 20006 / 311 gives 64, plus the first makes 65, which
    // leaves 19946.
    ASSERT_EQ(whole.size(), static_cast<size_t>(rows - (rows - 5) / 311 - 1));

    // From no row to all of them. The multiples of 17 and of 15 number 1177 and 1334 before
    // removals, and their labels put them on either side of the change of method. If that limit
    // moves, these two divisors have to move with it.
    const struct {
        const char* what;
        std::function<bool(qint64)> keeps;
    } cases[] = {
        {"none", [](qint64) { return false; }},
        {"one", [](qint64 n) { return n == 12345; }},
        {"a few", [](qint64 n) { return n % 101 == 3; }},
        {"just below the picking", [](qint64 n) { return n % 17 == 0; }},
        {"just above it", [](qint64 n) { return n % 15 == 0; }},
        {"half", [](qint64 n) { return n % 2 == 0; }},
        {"all but a few", [](qint64 n) { return n % 997 != 0; }},
        {"all", [](qint64) { return true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table holds its filter until the next one is set, which is after this iteration has
        // ended, so the lambda takes its own copy of the predicate.
        const auto keeps = c.keeps;
        t.setFilter([keeps](const WorkTable& w, int r) { return keeps(w.valueAt(r, u"nfam").toLongLong()); });
        // Worked out from the order taken before any filter was set, so the expectation does not
        // lean on the filtering under test.
        std::vector<int> expected;
        for (int r : whole)
            if (keeps(t.valueAt(r, u"nfam").toLongLong()))
                expected.push_back(r);
        EXPECT_EQ(t.view(), expected);
    }

    // A mark set on every row leaves the order as it was; a changed surname still moves.
    t.clearFilter();
    // Removed records keep their numbers, so a walk from 1 to rows meets them and has to step over
    // them.
    for (int r = 1; r <= rows; ++r)
        if (!t.isDeleted(r))
            t.setValueAt(r, u"mark", true);
    EXPECT_EQ(t.view(), whole);
    // No other family begins with Я, so the row goes from the very front to the very end and the
    // rest close up without changing order.
    t.setValueAt(whole.front(), u"family", QStringLiteral("Яяяя"));
    std::vector<int> moved(whole.begin() + 1, whole.end());
    moved.push_back(whole.front());
    EXPECT_EQ(t.view(), moved);
}

// A filter told the rows it can keep must give the view the same filter gives alone, in
// the tag's order with equal keys in record order, whatever happened to the rows since.
TEST(WorkTable, AFilterToldItsRowsViewsWhatTheFilterAloneViews)
{
    // Builds a fresh table for each use, as the changes below alter the rows for good.
    const auto make = [] {
        WorkTable t(QStringLiteral("family"), {{QStringLiteral("nn"), FieldKind::Integer},
                                               {QStringLiteral("nn1"), FieldKind::Integer},
                                               {QStringLiteral("fam"), FieldKind::Text}});
        // Employee 7 has rows 1, 4, 5 and 8; its positions 2 and 3 twice, given out of order.
        const std::vector<std::tuple<int, int, const char16_t*>> rows{
            {7, 3, u"Петрова"}, {8, 1, u"Сидоров"}, {9, 1, u"Орлов"}, {7, 2, u"петров"},
            {7, 2, u"Абрамов"}, {8, 2, u"Сидорова"}, {9, 2, u"Орлова"}, {7, 3, u"Ёлкина"}};
        for (const auto& [nn, nn1, fam] : rows)
            t.append({{QStringLiteral("nn"), nn}, {QStringLiteral("nn1"), nn1}, {QStringLiteral("fam"), QString::fromUtf16(fam)}});
        return t;
    };
    const auto ofSeven = [](const WorkTable& w, int r) { return w.valueAt(r, u"nn").toLongLong() == 7; };
    // The list told describes the rows at the moment the filter is set. The changes then make it
    // stale in different ways: a row appended or moved to 7 is missing from it, and a row removed
    // or moved away is still in it.
    const struct {
        const char* what;
        std::vector<int> among;  // told with the filter
        std::function<void(WorkTable&)> change;  // made after the filter was set
    } cases[] = {
        {"nothing changed", {1, 4, 5, 8}, [](WorkTable&) {}},
        {"told out of order, twice and with rows the filter drops", {8, 2, 5, 1, 4, 1, 3}, [](WorkTable&) {}},
        {"a row of the employee appended",
         {1, 4, 5, 8},
         [](WorkTable& w) { w.append({{QStringLiteral("nn"), 7}, {QStringLiteral("nn1"), 1}}); }},
        {"a row of the employee removed", {1, 4, 5, 8}, [](WorkTable& w) { w.removeAt(4); }},
        {"a row moved to another employee", {1, 4, 5, 8}, [](WorkTable& w) { w.setValueAt(1, u"nn", 8); }},
        {"a row moved to the employee", {1, 4, 5, 8}, [](WorkTable& w) { w.setValueAt(3, u"nn", 7); }},
        {"a row of the employee renumbered", {1, 4, 5, 8}, [](WorkTable& w) { w.setValueAt(8, u"nn1", 1); }},
        {"a name changed, then a row moved to the employee",
         {1, 4, 5, 8},
         [](WorkTable& w) {
             // The view is asked for between the two changes, so the second one meets a view
             // already brought up to date after the first.
             w.setValueAt(1, u"fam", QStringLiteral("Антонова"));
             (void)w.view();
             w.setValueAt(3, u"nn", 7);
         }},
        {"a name of another employee changed", {1, 4, 5, 8},
         [](WorkTable& w) { w.setValueAt(2, u"fam", QStringLiteral("Абрамцев")); }},
        {"every row cleared and others appended",
         {1, 4, 5, 8},
         [](WorkTable& w) {
             // The rows the list was told about are all gone, and the two new ones with nn 7 must
             // show nonetheless.
             w.clear();
             for (int nn : {8, 7, 7})
                 w.append({{QStringLiteral("nn"), nn}, {QStringLiteral("nn1"), 10 - nn}});
         }},
    };
    // The same rows in three orders: before any change the filter gives 1, 4, 5, 8 by record, 4,
    // 5, 1, 8 by nn1, and 5, 8, 4, 1 by fam (Абрамов, Ёлкина, петров, Петрова).
    for (const QString& order : {QString(), QStringLiteral("nn1"), QStringLiteral("fam")}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", order " + order.toStdString());
            WorkTable told = make(), alone = make(), byField = make();
            for (WorkTable* t : {&told, &alone, &byField}) {
                t->defineTag(QStringLiteral("nn1"), QStringList{QStringLiteral("nn1")});
                t->defineTag(QStringLiteral("fam"), QStringList{QStringLiteral("fam")});
                ASSERT_TRUE(t->setOrder(order));
            }
            told.setFilter(ofSeven, c.among);
            // The yardstick: with no list to go by, this table's filter alone decides.
            alone.setFilter(ofSeven);
            // told the field that picks the rows too: a change of another keeps the rows told
            byField.setFilter(ofSeven, c.among, byField.fieldIndex(u"nn"));
            // The same change goes to all three tables after their filters are set, so any
            // difference comes from what each filter was told.
            c.change(told);
            c.change(alone);
            c.change(byField);
            EXPECT_EQ(told.view(), alone.view());
            EXPECT_EQ(byField.view(), alone.view());
            // Equal views do not prove equal pointers, so the first record reached is compared as
            // well.
            told.first();
            alone.first();
            EXPECT_EQ(told.recno(), alone.recno());
        }
    }
    // Worked by hand: position 2 (rows 4 and 5, equal keys in record order), then 3 (rows 1
    // and 8).
    WorkTable t = make();
    t.defineTag(QStringLiteral("nn1"), QStringList{QStringLiteral("nn1")});
    t.setOrder(QStringLiteral("nn1"));
    t.setFilter(ofSeven, {1, 4, 5, 8});
    EXPECT_EQ(t.view(), (std::vector<int>{4, 5, 1, 8}));
}

TEST(WorkTable, DeletedRowsAreHiddenAndRecordNumbersStayStable)
{
    WorkTable t = people();
    ASSERT_TRUE(t.go(2));
    // Removes the row the pointer stands on, which is record 2 after go(2).
    t.remove();
    EXPECT_EQ(t.recno(), 3) << "the pointer moves on to the next row";
    EXPECT_EQ(numbersInView(t), (std::vector<qint64>{1, 3, 4}));
    // recordCount() still counts the removed row, so it is the highest record number and not the
    // number of visible rows; row 4 likewise stays number 4.
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(t.valueAt(4, u"nfam").toLongLong(), 4);
    EXPECT_FALSE(t.go(2)) << "a deleted row cannot be reached";
}

TEST(WorkTable, FilterAndPointerWalkTheViewOnly)
{
    WorkTable t = people();
    // Keeps the rows without a date, which drops row 2.
    t.setFilter([](const WorkTable& w, int r) { return !w.valueAt(r, u"duvol").toDate().isValid(); });
    t.first();
    std::vector<qint64> walked;
    for (; !t.eof(); t.next())
        walked.push_back(t.integer(u"nfam"));
    EXPECT_EQ(walked, (std::vector<qint64>{1, 3, 4}));
    EXPECT_TRUE(t.locate([](const WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() == 3; }));
    EXPECT_EQ(t.text(u"family"), QStringLiteral("Ёлкин"));
    // Row 2 exists and matches, but the filter hides it: locate searches the view, and a failed
    // search leaves the pointer at the end.
    EXPECT_FALSE(t.locate([](const WorkTable& w, int r) { return w.valueAt(r, u"nfam").toLongLong() == 2; }));
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.text(u"family"), QString()) << "beyond the end every field reads empty";
}

TEST(WorkTable, DeclaredTableTurnsDateColumnsIntoDateFieldsWithoutTheZero)
{
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    // fieldIndex gives -1 for an unknown name, so this stops the test before field() is called
    // with it.
    ASSERT_GE(vade->fieldIndex(u"duvol"), 0);
    EXPECT_EQ(vade->field(vade->fieldIndex(u"duvol")).kind, FieldKind::Date);
    EXPECT_EQ(vade->fieldIndex(u"duvol0"), -1);
    EXPECT_EQ(vade->field(vade->fieldIndex(u"datizm")).kind, FieldKind::DateTime);
    // The trailing 0 is dropped for date columns, not for any name that ends in one: duvol0
    // becomes duvol, koef0 stays.
    EXPECT_EQ(vade->field(vade->fieldIndex(u"koef0")).kind, FieldKind::Number) << "koef0 is a number, not a date";
    EXPECT_EQ(vade->field(vade->fieldIndex(u"his")).kind, FieldKind::Logical);
    auto ldds = data::makeWorkTable(*data::findTable(u"ldds"));
    EXPECT_EQ(ldds->field(ldds->fieldIndex(u"dd")).kind, FieldKind::Date) << "a date column without the 0 keeps its name";
    // The declared table brings its tags along, so setOrder works without a defineTag here.
    for (const char* tag : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        EXPECT_TRUE(vade->setOrder(QString::fromLatin1(tag))) << tag;
}

}  // namespace
