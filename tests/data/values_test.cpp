#include "data/values.h"

#include <gtest/gtest.h>

namespace {

using data::ColumnDef;
using data::ColumnKind;

TEST(ValueForms, DatesTravelAsDayMonthYearText)
{
    EXPECT_EQ(data::dateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(data::parseDateText(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(data::parseDateText(QStringLiteral(" 29.02.2024 ")), QDate(2024, 2, 29));
    EXPECT_EQ(data::parseDateText(QStringLiteral("5.3.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(data::parseDateText(QStringLiteral("05.03.2024 09:07:00")), QDate(2024, 3, 5));
    EXPECT_FALSE(data::parseDateText(QStringLiteral("29.02.2023")).isValid());
    EXPECT_FALSE(data::parseDateText(QStringLiteral("05.0a.2024")).isValid());
    EXPECT_EQ(data::dateText(QDate()), QString());
    EXPECT_EQ(data::dateTimeText(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9))), QStringLiteral("31.12.2024 23:05:09"));
    EXPECT_EQ(data::parseDateTimeText(QStringLiteral("31.12.2024 23:05:09")), QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9)));
}

TEST(ValueForms, EveryFormOfAnEmptyDateReadsAsEmpty)
{
    const ColumnDef column{"duvol0", ColumnKind::DateText};
    for (const QVariant& stored : {QVariant(QString()), QVariant(QStringLiteral("  .  .    ")), QVariant(),
                                   QVariant(QStringLiteral("31.02.2024"))}) {
        const QDate read = data::fromServer(column, stored).toDate();
        EXPECT_FALSE(read.isValid()) << stored.toString().toStdString();
    }
    EXPECT_EQ(data::toServer(column, QDate()).toString(), QString());
    EXPECT_EQ(data::toServer(column, QDate()).isNull(), false) << "an empty date is written as '', not NULL";
}

TEST(ValueForms, LogicalsAreZeroAndOneBothWays)
{
    const ColumnDef column{"his", ColumnKind::Logical};
    EXPECT_EQ(data::toServer(column, true), QVariant(1));
    EXPECT_EQ(data::toServer(column, false), QVariant(0));
    for (const QVariant& one : {QVariant(1), QVariant(QStringLiteral("1")), QVariant(qint64{1}), QVariant(true)})
        EXPECT_TRUE(data::fromServer(column, one).toBool());
    for (const QVariant& zero : {QVariant(0), QVariant(QStringLiteral("0")), QVariant()})
        EXPECT_FALSE(data::fromServer(column, zero).toBool());
}

struct TypedNumber {
    const char* typed;
    double value;
    const char* asText;
};

TEST(ValueForms, NumbersTypedUnderRussianSettingsReachTheServerWithAPoint)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const TypedNumber& c : {TypedNumber{"1234,5", 1234.5, "1234.50"}, TypedNumber{"1 234,50", 1234.5, "1234.50"},
                                 TypedNumber{"1234.5", 1234.5, "1234.50"}, TypedNumber{"0,125", 0.125, "0.13"},
                                 TypedNumber{"-7", -7.0, "-7.00"}, TypedNumber{"", 0.0, "0.00"}}) {
        const auto v = data::parseUserNumber(QString::fromUtf8(c.typed), russian);
        ASSERT_TRUE(v.has_value()) << c.typed;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.typed;
        EXPECT_EQ(data::numberText(*v), QString::fromLatin1(c.asText)) << c.typed;
    }
    EXPECT_FALSE(data::parseUserNumber(QStringLiteral("12б"), russian).has_value());
}

TEST(ValueForms, NumberColumnsKeepTheirDeclaredDecimals)
{
    EXPECT_DOUBLE_EQ(data::toServer(ColumnDef{"dokl", ColumnKind::Number, 9, 3}, 0.125).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(data::toServer(ColumnDef{"okl", ColumnKind::Number, 13, 2}, 950.999).toDouble(), 951.0);
}

TEST(ValueForms, TextsAreTrimmedButOtherwiseStoredAsTyped)
{
    const ColumnDef column{"family", ColumnKind::Text};
    EXPECT_EQ(data::toServer(column, QStringLiteral("  О'Нил ")).toString(), QStringLiteral("О'Нил"));
    EXPECT_EQ(data::fromServer(column, QStringLiteral("Иванов      ")).toString(), QStringLiteral("Иванов"));
}

}  // namespace
