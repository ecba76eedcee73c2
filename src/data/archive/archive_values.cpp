// The value checks of an archive's rows, one for every server's archive: what a value must
// be to go into its declared column as it is, worded alike whichever database made the file.

#include "data/archive/copy_text.h"
#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace data {

namespace restore_detail {

namespace {

// What textFault needs to know of a text's bytes, in one pass over them.
struct TextShape {
    bool utf8 = true;  // well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF
    bool nul = false;
    // U+FFFE or U+FFFF, which are no characters: refused when typed, as the embedded
    // database gives them back as replacement marks.
    char16_t noncharacter = 0;
    qsizetype characters = 0;
};

TextShape shapeOf(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    TextShape shape;
    qsizetype i = 0;
    constexpr quint64 high = 0x8080808080808080ULL, ones = 0x0101010101010101ULL;
    while (i < n) {
        // Eight characters of ASCII at a time, the usual run of a text.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & high)
                break;
            shape.nul = shape.nul || ((word - ones) & ~word & high) != 0;
            i += 8;
            shape.characters += 8;
        }
        if (i >= n)
            break;
        const unsigned char lead = p[i];
        ++shape.characters;
        if (lead < 0x80) {
            shape.nul = shape.nul || lead == 0;
            ++i;
            continue;
        }
        // A character of two or three bytes (Cyrillic, the usual signs) is read whole: its
        // lead byte tells how many follow, and the bits of all of them are checked at once.
        if ((lead & 0xE0) == 0xC0) {
            if (i + 1 >= n || (p[i + 1] & 0xC0) != 0x80 || lead < 0xC2) {
                shape.utf8 = false;
                return shape;
            }
            i += 2;
            continue;
        }
        if ((lead & 0xF0) == 0xE0) {
            if (i + 2 >= n || (p[i + 1] & 0xC0) != 0x80 || (p[i + 2] & 0xC0) != 0x80) {
                shape.utf8 = false;
                return shape;
            }
            const char32_t code = (char32_t(lead & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) {
                shape.utf8 = false;
                return shape;
            }
            if (code >= 0xFFFE && !shape.noncharacter)
                shape.noncharacter = static_cast<char16_t>(code);
            i += 3;
            continue;
        }
        if ((lead & 0xF8) == 0xF0) {
            if (i + 3 >= n || (p[i + 1] & 0xC0) != 0x80 || (p[i + 2] & 0xC0) != 0x80 || (p[i + 3] & 0xC0) != 0x80) {
                shape.utf8 = false;
                return shape;
            }
            const char32_t code = (char32_t(lead & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12)
                                  | (char32_t(p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
            if (code < 0x10000 || code > 0x10FFFF) {
                shape.utf8 = false;
                return shape;
            }
            i += 4;
            continue;
        }
        shape.utf8 = false;
        return shape;
    }
    return shape;
}

QString charactersGenitive(int n)
{
    return QString::number(n) + (n % 10 == 1 && n % 100 != 11 ? QStringLiteral(" символа") : QStringLiteral(" символов"));
}

// The widest text a column of this kind holds, or 0 when it holds any.
int widestText(const ColumnDef& column)
{
    switch (column.kind) {
    case ColumnKind::Text: return textWidth(column);
    case ColumnKind::DateText: return 10;
    case ColumnKind::DateTimeText: return 19;
    default: return 0;
    }
}

bool isNumberKind(ColumnKind kind)
{
    return kind == ColumnKind::Number || kind == ColumnKind::Integer || kind == ColumnKind::Logical;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

QByteArrayView withoutBlanks(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// A whole number as a text holds one (blanks around it allowed, as every server reads it),
// when it is one and fits in 64 bits.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    const QByteArrayView v = withoutBlanks(text);
    const qsizetype start = (!v.isEmpty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
    if (v.size() == start || !std::all_of(v.begin() + start, v.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// The digits of a decimal text that matter for a column's precision: those before the
// point and after it once the exponent is applied, leading and trailing zeros left out.
struct DecimalDigits {
    qint64 whole = 0;
    qint64 fraction = 0;
};

// A decimal as every server reads one: blanks around it, a sign, digits with a point or
// without, an exponent; nothing for any other text.
std::optional<DecimalDigits> decimalDigits(QByteArrayView text)
{
    const QByteArrayView v = withoutBlanks(text);
    qsizetype i = 0;
    if (i < v.size() && (v[i] == '+' || v[i] == '-'))
        ++i;
    QByteArray digits;
    qint64 point = 0;
    while (i < v.size() && isDigit(v[i]))
        digits += v[i++];
    point = digits.size();
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && isDigit(v[i]))
            digits += v[i++];
    }
    if (digits.isEmpty())
        return std::nullopt;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        const bool negative = i < v.size() && v[i] == '-';
        if (i < v.size() && (v[i] == '+' || v[i] == '-'))
            ++i;
        const qsizetype from = i;
        qint64 exponent = 0;
        while (i < v.size() && isDigit(v[i]))
            exponent = std::min<qint64>(exponent * 10 + (v[i++] - '0'), 1'000'000);
        if (i == from)
            return std::nullopt;
        point += negative ? -exponent : exponent;
    }
    if (i != v.size())
        return std::nullopt;
    qsizetype lead = 0, end = digits.size();
    while (lead < end && digits[lead] == '0')
        ++lead;
    while (end > lead && digits[end - 1] == '0')
        --end;
    if (lead == end)
        return DecimalDigits{};  // zero
    return DecimalDigits{std::max<qint64>(0, point - lead), std::max<qint64>(0, end - point)};
}

// A short value quoted in a refusal, when it can be shown as text at all.
QString quoted(QByteArrayView v)
{
    if (!shapeOf(v).utf8 || std::any_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return {};
    const QString text = QString::fromUtf8(v);
    return QStringLiteral(" «%1»").arg(text.size() > 30 ? text.left(30) + QStringLiteral("…") : text);
}

QString inColumn(const TableDef& table, const ColumnDef& column, const QString& why)
{
    return QStringLiteral("в столбце %1 %2").arg(columnNamed(table, column), why);
}

QString doesNotFit(const TableDef& table, const ColumnDef& column, const QString& shown)
{
    return inColumn(table, column,
                    QStringLiteral("число%1 не помещается (до %2 цифр, из них %3 после запятой)")
                        .arg(shown)
                        .arg(numberPrecision(column))
                        .arg(column.scale));
}

QString notAMark(const TableDef& table, const ColumnDef& column, const QString& shown)
{
    return inColumn(table, column, QStringLiteral("значение%1 не отметка").arg(shown));
}

// A Logical column holds 0 or 1: the program writes nothing else there, and reads any other
// number as a mark set.
bool isAMark(qint64 n) { return n == 0 || n == 1; }

// Whole digits a Number column holds before its point.
qint64 wholeDigitsOf(const ColumnDef& column) { return numberPrecision(column) - column.scale; }

// 10^n for the whole digits a column may hold: past 10^19 every 64-bit number fits.
quint64 powerOfTen(qint64 n)
{
    quint64 p = 1;
    for (qint64 i = 0; i < n; ++i)
        p *= 10;
    return p;
}

QString wholeDigitsFault(const TableDef& table, const ColumnDef& column, qint64 n)
{
    const qint64 digits = wholeDigitsOf(column);
    if (digits >= 19)
        return {};
    const quint64 magnitude = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    return magnitude >= powerOfTen(digits) ? doesNotFit(table, column, QStringLiteral(" «%1»").arg(n)) : QString();
}

// A real number as SQLite holds one: its binary fraction is not a decimal one, so it is
// looked at as the number the program would have written, rounded to the column's decimals.
QString realFault(const TableDef& table, const ColumnDef& column, double d)
{
    // The shortest form that reads back as the same number: 1.005, as the text a dump holds
    // it in, not the 1.0049999999999999 that the binary fraction spelt out to 17 digits is.
    const auto shown = [d] {
        char digits[32];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, d);
        return QStringLiteral(" «%1»").arg(QString::fromLatin1(digits, written.ptr - digits));
    };
    switch (column.kind) {
    case ColumnKind::Number: {
        if (const qint64 digits = wholeDigitsOf(column);
            !std::isfinite(d)
            || std::fabs(d) >= (digits < 19 ? static_cast<double>(powerOfTen(digits)) : std::pow(10.0, static_cast<double>(digits))))
            return doesNotFit(table, column, shown());
        // The program writes a number rounded to its column's decimals: a value between two
        // of them it never wrote, and a server would round it.
        const double factor = static_cast<double>(powerOfTen(column.scale));
        if (std::round(d * factor) / factor != d)
            return doesNotFit(table, column, shown());
        return {};
    }
    case ColumnKind::Integer:
        // Within 64 bits: 2^63 itself is the first real past them.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return inColumn(table, column, QStringLiteral("число%1 не целое или больше 64 бит").arg(shown()));
        return {};
    case ColumnKind::Logical:
        if (d != 0.0 && d != 1.0)
            return notAMark(table, column, shown());
        return {};
    default: return {};
    }
}

bool isGuid(QByteArrayView v)
{
    if (v.size() != 36)
        return false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = v[i];
        const bool hex = isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex)
            return false;
    }
    return true;
}

}  // namespace

QString columnNamed(const TableDef& table, const ColumnDef& column)
{
    return QString::fromLatin1(table.name) + QLatin1Char('.') + QString::fromLatin1(column.name);
}

QString textFault(const TableDef& table, const ColumnDef& column, QByteArrayView bytes)
{
    const TextShape shape = shapeOf(bytes);
    if (!shape.utf8)
        return QStringLiteral("в столбце %1 есть текст не в кодировке UTF-8").arg(columnNamed(table, column));
    if (shape.nul)
        return QStringLiteral("в столбце %1 есть текст с нулевым символом").arg(columnNamed(table, column));
    if (shape.noncharacter)
        return QStringLiteral("в столбце %1 есть текст с недопустимым символом (код %2)")
            .arg(columnNamed(table, column))
            .arg(int(shape.noncharacter));
    // A byte order mark at a text's start the program refuses when it is typed: it cannot
    // be seen, and the embedded database and a server keep it differently.
    if (withoutBlanks(bytes).startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("в столбце %1 есть текст, начинающийся с невидимого символа (код 65279)")
            .arg(columnNamed(table, column));
    if (const int widest = widestText(column); widest > 0 && shape.characters > widest)
        return QStringLiteral("в столбце %1 есть текст длиннее %2")
            .arg(columnNamed(table, column), charactersGenitive(widest));
    return {};
}

QString notANumber(const TableDef& table, const ColumnDef& column, QByteArrayView bytes)
{
    // Shown only when it can be shown: the text first checked as one.
    const QString shown = shapeOf(bytes).utf8 ? QString::fromUtf8(bytes.data(), std::min<qsizetype>(bytes.size(), 40))
                                              : QStringLiteral("…");
    return QStringLiteral("в числовом столбце %1 лежит текст «%2»").arg(columnNamed(table, column), shown);
}

QString valueFault(const TableDef& table, const ColumnDef& column, ArchivedValue value)
{
    switch (value.kind) {
    case ArchivedValue::Kind::Null:
        // A row without its key would be numbered anew, or not written at all.
        if (table.key && qstrcmp(table.key, column.name) == 0)
            return inColumn(table, column, QStringLiteral("нет значения ключа строки"));
        return {};
    case ArchivedValue::Kind::Integer:
        if (column.kind == ColumnKind::Number)
            return wholeDigitsFault(table, column, value.integer);
        if (column.kind == ColumnKind::Logical && !isAMark(value.integer))
            return notAMark(table, column, QStringLiteral(" «%1»").arg(value.integer));
        return {};
    case ArchivedValue::Kind::Real: return realFault(table, column, value.real);
    case ArchivedValue::Kind::Blob:
        if (column.kind == ColumnKind::Binary)
            return {};
        return QStringLiteral("в столбце %1 вместо %2 лежат двоичные данные")
            .arg(columnNamed(table, column), isNumberKind(column.kind) ? QStringLiteral("числа") : QStringLiteral("текста"));
    case ArchivedValue::Kind::Text: break;
    }
    if (column.kind == ColumnKind::Binary)
        return {};
    if (const QString fault = textFault(table, column, value.bytes); !fault.isEmpty())
        return fault;
    switch (column.kind) {
    case ColumnKind::Number: {
        const std::optional<DecimalDigits> digits = decimalDigits(value.bytes);
        if (!digits)
            return notANumber(table, column, value.bytes);
        // More digits than the column holds would be refused or rounded by a server.
        if (digits->whole > wholeDigitsOf(column) || digits->fraction > column.scale)
            return doesNotFit(table, column, quoted(value.bytes));
        return {};
    }
    case ColumnKind::Integer:
        if (wholeNumber(value.bytes))
            return {};
        // A number all the same, but with a fraction or past 64 bits.
        if (decimalDigits(value.bytes))
            return inColumn(table, column, QStringLiteral("число%1 не целое или больше 64 бит").arg(quoted(value.bytes)));
        return notANumber(table, column, value.bytes);
    case ColumnKind::Logical: {
        const std::optional<qint64> n = wholeNumber(value.bytes);
        return n && isAMark(*n) ? QString() : notAMark(table, column, quoted(value.bytes));
    }
    default: return {};
    }
}

QString valueFault(const TableDef& table, const ColumnDef& column, sqlite3_value* value)
{
    ArchivedValue archived;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        archived.kind = ArchivedValue::Kind::Integer;
        archived.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        archived.kind = ArchivedValue::Kind::Real;
        archived.real = sqlite3_value_double(value);
        break;
    case SQLITE_NULL: archived.kind = ArchivedValue::Kind::Null; break;
    case SQLITE_BLOB: archived.kind = ArchivedValue::Kind::Blob; break;
    default: {
        // The bytes as stored: the text first, its length after it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        archived.kind = ArchivedValue::Kind::Text;
        archived.bytes = QByteArrayView(text, text ? sqlite3_value_bytes(value) : 0);
        break;
    }
    }
    return valueFault(table, column, archived);
}

QString valueFault(const TableDef& table, const ColumnDef& column, const std::optional<QByteArray>& text)
{
    if (!text)
        return valueFault(table, column, ArchivedValue{});
    // A text dump codes what is not a text: binary data in one of the server's two forms, an
    // identifier in its own.
    if (column.kind == ColumnKind::Binary)
        return byteaFromText(*text) ? QString() : inColumn(table, column, QStringLiteral("повреждены двоичные данные"));
    if (column.kind == ColumnKind::Guid)
        return isGuid(*text) ? QString() : inColumn(table, column, QStringLiteral("значение%1 не идентификатор").arg(quoted(*text)));
    return valueFault(table, column, ArchivedValue{ArchivedValue::Kind::Text, QByteArrayView(*text), 0, 0});
}

}  // namespace restore_detail

}  // namespace data
