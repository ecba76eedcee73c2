#include "staff/employee_record.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The name parts of one `vade` row as typed, and the three forms the documents and orders
// print of it.
struct NameCase {
    const char* name;
    QString family, firstName, patronymic;
    QString fullName, shortName, shortNameJoined;
};

class EmployeeNames : public testing::TestWithParam<NameCase> {};

TEST_P(EmployeeNames, EveryFormLeavesNoStrayPointOrBlank)
{
    const NameCase& c = GetParam();
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    const int recno = vade->append({{QStringLiteral("nono"), qint64{7}},
                                    {QStringLiteral("family"), c.family},
                                    {QStringLiteral("name"), c.firstName},
                                    {QStringLiteral("name1"), c.patronymic}});
    EXPECT_EQ(staff::fullName(*vade, recno), c.fullName);
    EXPECT_EQ(staff::shortName(*vade, recno), c.shortName);
    EXPECT_EQ(staff::shortNameJoined(*vade, recno), c.shortNameJoined);
}

INSTANTIATE_TEST_SUITE_P(
    NameParts, EmployeeNames,
    testing::Values(
        NameCase{"Full", u" Петров "_qs, u"Иван"_qs, u"Сергеевич "_qs, u"Петров Иван Сергеевич"_qs, u"Петров И. С."_qs,
                 u"Петров И.С."_qs},
        NameCase{"NoPatronymic", u"Петров"_qs, u"Иван"_qs, {}, u"Петров Иван"_qs, u"Петров И."_qs, u"Петров И."_qs},
        // The patronymic's initial stands alone; nothing marks the missing first name.
        NameCase{"NoFirstName", u"Петров"_qs, {}, u"Сергеевич"_qs, u"Петров Сергеевич"_qs, u"Петров С."_qs,
                 u"Петров С."_qs},
        NameCase{"SurnameOnly", u"Петров"_qs, u"  "_qs, {}, u"Петров"_qs, u"Петров"_qs, u"Петров"_qs},
        NameCase{"NoSurname", {}, u"Иван"_qs, u"Сергеевич"_qs, u"Иван Сергеевич"_qs, u"И. С."_qs, u"И.С."_qs},
        NameCase{"Empty", {}, {}, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<NameCase>& c) { return std::string(c.param.name); });

}  // namespace
