#include "documents/document_row.h"
#include "documents/value_forms.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Amounts are rounded once, in kopecks, and a negative one keeps a single sign; the
// roubles stand in groups of three digits apart by a no-break blank.
TEST(DocumentAmounts, RoublesAndKopecksAreRoundedOnce)
{
    const struct {
        double amount;
        const char* roubles;
        const char* kopecks;
    } cases[] = {{950.999, "951", "00"},        {45000.5, "45\u00a0000", "50"},  {0.0, "0", "00"},
                 {-12.345, "-12", "35"},       {-0.004, "0", "00"},             {1234.05, "1\u00a0234", "05"},
                 {-12345.0, "-12\u00a0345", "00"}, {1234567.8, "1\u00a0234\u00a0567", "80"}};
    for (const auto& c : cases) {
        const documents::RoublesKopecks rk = documents::roublesKopecks(c.amount);
        EXPECT_EQ(rk.roubles, QString::fromUtf8(c.roubles)) << c.amount;
        EXPECT_EQ(rk.kopecks, QString::fromLatin1(c.kopecks)) << c.amount;
    }
    // The lists' columns keep an amount in one piece.
    EXPECT_EQ(documents::amountText(1234567.8), QStringLiteral("1234567,80"));
}

// What the documents put together from parts prints no blank, point or separator for a
// part that is missing.
TEST(DocumentParts, AMissingPartLeavesNoSeparatorBehind)
{
    using documents::surnameWithInitials;
    EXPECT_EQ(surnameWithInitials(u"Иванов"_qs, u"Иван"_qs, u"Ильич"_qs), u"Иванов И. И."_qs);
    EXPECT_EQ(surnameWithInitials(u"Пустов"_qs, u"Петр"_qs, QString()), u"Пустов П."_qs);
    EXPECT_EQ(surnameWithInitials(u"Пустов"_qs, QString(), u" "_qs), u"Пустов"_qs);
    EXPECT_EQ(documents::initialsWithSurname(u"Сидоров"_qs, u"Петр"_qs, u"Ильич"_qs), u"П.И. Сидоров"_qs);
    EXPECT_EQ(documents::initialsWithSurname(u"Сидоров"_qs, QString(), QString()), u"Сидоров"_qs);

    const struct {
        const char *number, *date, *reference;
    } orders[] = {{"55-о", "20.06.2023", "55-о, 20.06.2023"}, {"90-о", "  .  .    ", "90-о"},
                  {"", "20.06.2023", "20.06.2023"},            {"", "  .  .    ", ""}};
    for (const auto& o : orders)
        EXPECT_EQ(documents::orderReference(QString::fromUtf8(o.number), QString::fromLatin1(o.date)),
                  QString::fromUtf8(o.reference))
            << o.number << " " << o.date;

    EXPECT_EQ(documents::groundWithArticle(u"по инициативе работника,"_qs, u" пункт 3 части первой статьи 77 ТК РФ"_qs),
              u"по инициативе работника, пункт 3 части первой статьи 77 ТК РФ"_qs);
    EXPECT_EQ(documents::groundWithArticle(u"соглашение сторон"_qs, QString()), u"соглашение сторон"_qs);
    EXPECT_EQ(documents::groundWithArticle(QString(), u"статья 78 ТК РФ"_qs), u"статья 78 ТК РФ"_qs);
    EXPECT_EQ(documents::datedNumber(QString(), u"ТД-7"_qs), u"№ ТД-7"_qs);
    EXPECT_EQ(documents::datedNumber(QString(), QString()), QString());
    EXPECT_EQ(documents::trimmedDateText(QDate()), QString());
}

}  // namespace
