#include "staff/row_kind.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// One `vade` row as the server may hold it, and what it stands for in organisation "1".
struct RowCase {
    const char* name;
    bool his;
    qint64 nfam;
    QDate duvol;
    QString nfil;
    staff::RowKind kind;
    bool ours;
};

class RowKinds : public testing::TestWithParam<RowCase> {};

TEST_P(RowKinds, ClassifyTheRow)
{
    const RowCase& c = GetParam();
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    const int recno = vade->append({{QStringLiteral("nono"), qint64{7}},
                                    {QStringLiteral("nfam"), c.nfam},
                                    {QStringLiteral("his"), c.his},
                                    {QStringLiteral("duvol"), c.duvol},
                                    {QStringLiteral("nfil"), c.nfil}});
    const staff::RowClassifier rows(*vade, QStringLiteral(" 1 "));
    EXPECT_EQ(rows.kind(*vade, recno), c.kind);
    EXPECT_EQ(staff::rowKind(*vade, recno), c.kind);
    EXPECT_EQ(rows.ours(*vade, recno), c.ours);
    EXPECT_EQ(staff::isOfOrganisation(*vade, recno, QStringLiteral("1")), c.ours);
    EXPECT_EQ(rows.working(*vade, recno), c.kind == staff::RowKind::Working && c.ours);
}

const QDate dismissed(2024, 3, 5);

INSTANTIATE_TEST_SUITE_P(
    VadeRows, RowKinds,
    testing::Values(RowCase{"Working", false, 12, {}, QStringLiteral("1"), staff::RowKind::Working, true},
                    RowCase{"Dismissed", false, 12, dismissed, QStringLiteral("1"), staff::RowKind::Dismissed, true},
                    RowCase{"HistorySnapshot", true, 12, {}, QStringLiteral("1"), staff::RowKind::HistorySnapshot, true},
                    // A snapshot taken after the dismissal is still history, not a dismissal.
                    RowCase{"HistoryOfDismissed", true, 12, dismissed, QStringLiteral("1"),
                            staff::RowKind::HistorySnapshot, true},
                    RowCase{"Vacancy", true, 0, {}, QStringLiteral("1"), staff::RowKind::Vacancy, true},
                    // An employee row without an employee number is still an employee row.
                    RowCase{"WorkingWithoutNumber", false, 0, {}, QStringLiteral("1"), staff::RowKind::Working, true},
                    RowCase{"BlanksAroundOrganisation", false, 12, {}, QStringLiteral("  1  "),
                            staff::RowKind::Working, true},
                    // Organisation "1" does not take the rows of "12", nor of none.
                    RowCase{"OtherOrganisation", false, 12, {}, QStringLiteral("12"), staff::RowKind::Working, false},
                    RowCase{"NoOrganisation", false, 12, {}, QString(), staff::RowKind::Working, false},
                    RowCase{"VacancyOfOther", true, 0, {}, QStringLiteral("2"), staff::RowKind::Vacancy, false}),
    [](const testing::TestParamInfo<RowCase>& p) { return std::string(p.param.name); });

// The date and the mark may come as text from a loader that did not type them.
TEST(RowKindsUntyped, ReadTextValuesAsTheirKind)
{
    data::WorkTable vade(QStringLiteral("vade"), {{QStringLiteral("nfil"), data::FieldKind::Text},
                                                  {QStringLiteral("his"), data::FieldKind::Text},
                                                  {QStringLiteral("duvol"), data::FieldKind::Text},
                                                  {QStringLiteral("nfam"), data::FieldKind::Text}});
    const int recno = vade.append({{QStringLiteral("nfil"), QStringLiteral("1")},
                                   {QStringLiteral("his"), QStringLiteral("0")},
                                   {QStringLiteral("duvol"), QStringLiteral("2024-03-05")},
                                   {QStringLiteral("nfam"), QStringLiteral("12")}});
    const staff::RowClassifier rows(vade, QStringLiteral("1"));
    EXPECT_EQ(rows.kind(vade, recno), staff::RowKind::Dismissed);
    EXPECT_TRUE(rows.ours(vade, recno));
}

}  // namespace
