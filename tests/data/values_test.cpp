/*
 * Checks the conversions between a stored value, the value the program works with and the text a
 * user types or sees. fromServer and toServer are led by a ColumnDef, whose kind picks the form
 * and whose width and decimals set the limits. parseUserNumber, shownNumber and editedNumber serve
 * the user's side, and valueRefusal tells in Russian why a value does not fit its column. The
 * tests need no database and share no fixture; the one state they touch is Qt's default locale,
 * which one test sets and puts back.
 */
#include "data/work/values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using data::ColumnDef;
using data::ColumnKind;

// Writing pads day and month to two digits, while reading is laxer: blanks around the text, single
// digits as in 5.3.2024 and a time after the date are all taken.
TEST(ValueForms, DatesTravelAsDayMonthYearText)
{
    EXPECT_EQ(data::dateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(data::parseDateText(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(data::parseDateText(QStringLiteral(" 29.02.2024 ")), QDate(2024, 2, 29));
    EXPECT_EQ(data::parseDateText(QStringLiteral("5.3.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(data::parseDateText(QStringLiteral("05.03.2024 09:07:00")), QDate(2024, 3, 5));
    // 2023 is no leap year, so a well-formed text can still name no day; the answer is an invalid
    // QDate, not the nearest real one.
    EXPECT_FALSE(data::parseDateText(QStringLiteral("29.02.2023")).isValid());
    EXPECT_FALSE(data::parseDateText(QStringLiteral("05.0a.2024")).isValid());
    // QString compares null and empty as equal, so this does not tell which of the two comes back.
    EXPECT_EQ(data::dateText(QDate()), QString());
    EXPECT_EQ(data::dateTimeText(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9))), QStringLiteral("31.12.2024 23:05:09"));
    EXPECT_EQ(data::parseDateTimeText(QStringLiteral("31.12.2024 23:05:09")), QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9)));
}

TEST(ValueForms, EveryFormOfAnEmptyDateReadsAsEmpty)
{
    const ColumnDef column{"duvol0", ColumnKind::DateText};
    // An absent date may be stored as an empty text, as dots with blanks for the digits or as
    // NULL. A day that does not exist reads as no date too, rather than rolling over into March.
    for (const QVariant& stored : {QVariant(QString()), QVariant(QStringLiteral("  .  .    ")), QVariant(),
                                   QVariant(QStringLiteral("31.02.2024"))}) {
        const QDate read = data::fromServer(column, stored).toDate();
        EXPECT_FALSE(read.isValid()) << stored.toString().toStdString();
    }
    // A null QVariant also turns into an empty string, so this line alone would pass for NULL; the
    // isNull check after it tells the two apart.
    EXPECT_EQ(data::toServer(column, QDate()).toString(), QString());
    EXPECT_EQ(data::toServer(column, QDate()).isNull(), false) << "an empty date is written as '', not NULL";
}

TEST(ValueForms, LogicalsAreZeroAndOneBothWays)
{
    const ColumnDef column{"his", ColumnKind::Logical};
    EXPECT_EQ(data::toServer(column, true), QVariant(1));
    EXPECT_EQ(data::toServer(column, false), QVariant(0));
    // The same logical may come as an int, a text, a 64-bit integer or a bool, and all four must
    // read as true.
    for (const QVariant& one : {QVariant(1), QVariant(QStringLiteral("1")), QVariant(qint64{1}), QVariant(true)})
        EXPECT_TRUE(data::fromServer(column, one).toBool());
    // NULL reads as false, so the field has no third state.
    for (const QVariant& zero : {QVariant(0), QVariant(QStringLiteral("0")), QVariant()})
        EXPECT_FALSE(data::fromServer(column, zero).toBool());
}

// A typed text, the number it stands for and what numberText makes of it at its default of two
// decimals.
struct TypedNumber {
    const char* typed;
    double value;
    const char* asText;
};

TEST(ValueForms, NumbersTypedUnderRussianSettingsReachTheServerWithAPoint)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Comma and point both serve as the decimal mark, and a blank between groups is skipped.
    // Nothing typed reads as 0 instead of being refused. 0.125 is held exactly in binary, so at
    // two decimals it is a true tie, and it must go up to 0.13; rounding half to even would give
    // 0.12.
    for (const TypedNumber& c : {TypedNumber{"1234,5", 1234.5, "1234.50"}, TypedNumber{"1 234,50", 1234.5, "1234.50"},
                                 TypedNumber{"1234.5", 1234.5, "1234.50"}, TypedNumber{"0,125", 0.125, "0.13"},
                                 TypedNumber{"-7", -7.0, "-7.00"}, TypedNumber{"", 0.0, "0.00"}}) {
        const auto v = data::parseUserNumber(QString::fromUtf8(c.typed), russian);
        // Stops on a refusal, as reading *v from an empty optional is undefined.
        ASSERT_TRUE(v.has_value()) << c.typed;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.typed;
        EXPECT_EQ(data::numberText(*v), QString::fromLatin1(c.asText)) << c.typed;
    }
    // A letter after the digits refuses the whole text; the leading 12 is not taken alone.
    EXPECT_FALSE(data::parseUserNumber(QStringLiteral("12б"), russian).has_value());
}

// Grids, boxes and dialogs show a number one way whatever the regional settings, and what
// they show, grouped or in an editor, reads back as the same number under any settings.
TEST(ValueForms, NumbersLookAlikeOnScreenAndReadBackUnderAnySettings)
{
    // The shown form parts its groups with a no-break space (U+00A0), the edited form has no
    // groups, and both use a comma. 950.999 at two decimals carries over to 951,00. -0.001 rounds
    // to zero and must lose its minus as well, giving 0,00 and not -0,00.
    const struct {
        double value;
        int decimals;
        const char16_t* shown;
        const char16_t* edited;
    } cases[] = {
        {1234567.5, 2, u"1\u00A0234\u00A0567,50", u"1234567,50"},
        {-15000, 2, u"-15\u00A0000,00", u"-15000,00"},
        {950.999, 2, u"951,00", u"951,00"},
        {0.125, 3, u"0,125", u"0,125"},
        {-0.001, 2, u"0,00", u"0,00"},
    };
    // A default-made QLocale takes the default in force now, so this keeps it for the setDefault
    // at the end.
    const QLocale before;
    // English groups with commas and German with points, so 1234567,50 would turn into another
    // number if formatting or parsing followed the default locale.
    for (const QLocale& settings : {QLocale(QLocale::English), QLocale(QLocale::German), QLocale(QLocale::Russian)}) {
        QLocale::setDefault(settings);
        for (const auto& c : cases) {
            SCOPED_TRACE(settings.name().toStdString() + " " + std::to_string(c.value));
            EXPECT_EQ(data::shownNumber(c.value, c.decimals), QString::fromUtf16(c.shown));
            EXPECT_EQ(data::editedNumber(c.value, c.decimals), QString::fromUtf16(c.edited));
            for (const QString& text : {data::shownNumber(c.value, c.decimals), data::editedNumber(c.value, c.decimals)}) {
                const std::optional<double> back = data::parseUserNumber(text);
                ASSERT_TRUE(back.has_value()) << text.toStdString();
                // Compared after rounding, since the text has already lost digits: 950.999 is
                // shown as 951,00 and reads back as 951, and both sides give 951.00.
                EXPECT_EQ(data::numberText(*back, c.decimals), data::numberText(c.value, c.decimals));
            }
        }
    }
    QLocale::setDefault(before);
}

TEST(ValueForms, NumberColumnsKeepTheirDeclaredDecimals)
{
    // The last number of the ColumnDef is its count of decimals: three keep 0.125 whole, two turn
    // 950.999 into 951.
    EXPECT_DOUBLE_EQ(data::toServer(ColumnDef{"dokl", ColumnKind::Number, 9, 3}, 0.125).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(data::toServer(ColumnDef{"okl", ColumnKind::Number, 13, 2}, 950.999).toDouble(), 951.0);
}

TEST(ValueForms, TextsAreTrimmedButOtherwiseStoredAsTyped)
{
    const ColumnDef column{"family", ColumnKind::Text};
    // The apostrophe comes through undoubled: toServer trims but does no SQL quoting.
    EXPECT_EQ(data::toServer(column, QStringLiteral("  О'Нил ")).toString(), QStringLiteral("О'Нил"));
    EXPECT_EQ(data::fromServer(column, QStringLiteral("Иванов      ")).toString(), QStringLiteral("Иванов"));
}

// The refusal names the column's limits, and the count of characters agrees with its number.
TEST(ValueForms, ARefusalSaysTheColumnsLimits)
{
    // Russian digit groups are set apart by a no-break space, written _ here.
    const auto grouped = [](const char16_t* text) { return QString::fromUtf16(text).replace(u'_', QChar(0x00A0)); };
    // A Number's width counts all its digits, decimals included: width 5 with 2 decimals leaves
    // three before the comma, hence 999,99. The value is judged after rounding, so 999.994 passes
    // as 999.99 while 999.996 becomes 1000.00 and is refused. Width 0 falls back to 15 digits,
    // which with 3 decimals leaves 12 before the comma. A text is measured after trimming, so
    // twelve digits with a blank at each end still fit a width of 12.
    const struct {
        const char* name;
        ColumnDef column;
        QVariant value;
        QString refusal;  // empty: accepted
    } cases[] = {
        {"inside the digits", {"koef0", ColumnKind::Number, 5, 2}, 999.99, {}},
        {"rounded inside", {"koef0", ColumnKind::Number, 5, 2}, 999.994, {}},
        {"rounded outside", {"koef0", ColumnKind::Number, 5, 2}, 999.996,
         QStringLiteral("Число должно быть в пределах от -999,99 до 999,99")},
        {"negative outside", {"koef0", ColumnKind::Number, 5, 2}, -1000.0,
         QStringLiteral("Число должно быть в пределах от -999,99 до 999,99")},
        {"infinity", {"okl", ColumnKind::Number, 13, 2}, std::numeric_limits<double>::infinity(),
         grouped(u"Число должно быть в пределах от -99_999_999_999,99 до 99_999_999_999,99")},
        {"not a number", {"koef", ColumnKind::Number, 0, 3}, std::numeric_limits<double>::quiet_NaN(),
         grouped(u"Число должно быть в пределах от -999_999_999_999,999 до 999_999_999_999,999")},
        {"whole number from a fraction", {"ispit", ColumnKind::Integer}, 12.0, {}},
        {"whole number beyond 64 bits", {"ispit", ColumnKind::Integer}, 1e19,
         grouped(u"Число должно быть в пределах от -9_223_372_036_854_775_807 до 9_223_372_036_854_775_807")},
        {"text as wide as its column", {"inn", ColumnKind::Text, 12}, QStringLiteral(" 123456789012 "), {}},
        {"text wider", {"inn", ColumnKind::Text, 12}, QStringLiteral("1234567890123"),
         QStringLiteral("Слишком длинный текст: допустимо не более 12 символов, введено 13")},
        {"one character", {"pol", ColumnKind::Text, 1}, QStringLiteral("да"),
         QStringLiteral("Слишком длинный текст: допустимо не более 1 символа, введено 2")},
        {"twenty-one characters", {"x", ColumnKind::Text, 21}, QString(22, QLatin1Char('a')),
         QStringLiteral("Слишком длинный текст: допустимо не более 21 символа, введено 22")},
        {"NUL in a text", {"family", ColumnKind::Text}, QStringLiteral("Ив") + QChar(0) + QStringLiteral("анов"),
         QStringLiteral("Текст содержит недопустимый символ (код 0)")},
        {"long text of any length", {"objaz", ColumnKind::Memo}, QString(5000, QLatin1Char('a')), {}},
        {"first half of a pair before a letter", {"family", ColumnKind::Text},
         QStringLiteral("Ив") + QChar(0xD83D) + QStringLiteral("анов"),
         QStringLiteral("Текст содержит недопустимый символ (код 55357)")},
        {"second half of a pair alone", {"objaz", ColumnKind::Memo}, QStringLiteral("Иванов") + QChar(0xDE00),
         QStringLiteral("Текст содержит недопустимый символ (код 56832)")},
        {"halves the wrong way round", {"family", ColumnKind::Text},
         QStringLiteral("a") + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral("b"),
         QStringLiteral("Текст содержит недопустимый символ (код 56832)")},
        {"a whole pair", {"family", ColumnKind::Text}, QStringLiteral("Иванов 😀"), {}},
        {"byte order mark first", {"family", ColumnKind::Text}, QChar(0xFEFF) + QStringLiteral("Иванов"),
         QStringLiteral("Текст начинается с невидимого символа (код 65279): удалите его")},
        {"byte order mark first after blanks", {"objaz", ColumnKind::Memo},
         QStringLiteral("  ") + QChar(0xFEFF) + QStringLiteral("Иванов"),
         QStringLiteral("Текст начинается с невидимого символа (код 65279): удалите его")},
        {"byte order mark inside a text", {"family", ColumnKind::Text},
         QStringLiteral("Ива") + QChar(0xFEFF) + QStringLiteral("нов"), {}},
        {"a byte-swapped byte order mark first", {"family", ColumnKind::Text},
         QChar(0xFFFE) + QStringLiteral("Иванов"), QStringLiteral("Текст содержит недопустимый символ (код 65534)")},
        {"a byte-swapped byte order mark inside", {"family", ColumnKind::Text},
         QStringLiteral("Ива") + QChar(0xFFFE) + QStringLiteral("нов"),
         QStringLiteral("Текст содержит недопустимый символ (код 65534)")},
        {"the other no-character", {"family", ColumnKind::Text}, QStringLiteral("Иванов") + QChar(0xFFFF),
         QStringLiteral("Текст содержит недопустимый символ (код 65535)")},
    };
    // The code named is that of the first bad UTF-16 unit. A surrogate is bad unless a high one is
    // followed at once by a low one, so DE00 before D83D is reported as 56832, which is DE00.
    // U+FEFF is refused at the start, looked for after the blanks are trimmed, but accepted
    // inside; U+FFFE is refused in both places.
    for (const auto& c : cases)
        EXPECT_EQ(data::valueRefusal(c.column, c.value).toStdString(), c.refusal.toStdString()) << c.name;
    // A form names the field as its user sees it.
    EXPECT_EQ(data::valueRefusal({"osn", ColumnKind::Text, 12}, QStringLiteral("1234567890123"), u"Основание"),
              QStringLiteral("Слишком длинный текст в поле «Основание»: допустимо не более 12 символов, введено 13"));
    // The field's name goes into the middle of the sentence, so each kind of refusal words it in
    // its own place rather than sharing a prefix.
    EXPECT_EQ(data::valueRefusal({"osn", ColumnKind::Text, 12}, QStringLiteral("a") + QChar(0), u"Основание"),
              QStringLiteral("Текст в поле «Основание» содержит недопустимый символ (код 0)"));
    EXPECT_EQ(data::valueRefusal({"koef0", ColumnKind::Number, 5, 2}, 1000.0, u"Коэффициент"),
              QStringLiteral("Число в поле «Коэффициент» должно быть в пределах от -999,99 до 999,99"));
}

}  // namespace
