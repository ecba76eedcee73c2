#include "data/work/record_text.h"

#include "data/work/row_parts.h"
#include "data/work/values.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace data {

namespace {

// A record's text as the driver handed it: UTF-16 units, or the bytes of UTF-8.
template <class Char>
using TextOf = std::basic_string_view<Char>;

// One field of the record from `at` on; `at` is left on the comma or parenthesis after it.
// False when the text is no field. A field with doubled characters is written into `scratch`.
template <class Char>
bool nextField(TextOf<Char> record, size_t& at, std::basic_string<Char>& scratch, TextOf<Char>& value, bool& null)
{
    null = false;
    if (at >= record.size())
        return false;
    if (record[at] != Char('"')) {
        const size_t start = at;
        while (at < record.size() && record[at] != Char(',') && record[at] != Char(')'))
            ++at;
        value = record.substr(start, at - start);
        null = value.empty();
        return at < record.size();
    }
    ++at;
    const size_t start = at;
    if constexpr (sizeof(Char) == 1) {
        // Most quoted fields hold no quote and no backslash: their end is the first quote,
        // found a block of bytes at a time.
        const char* const text = record.data();
        const auto* quote = static_cast<const char*>(std::memchr(text + start, '"', record.size() - start));
        if (!quote)
            return false;
        const auto end = static_cast<size_t>(quote - text);
        if ((end + 1 >= record.size() || text[end + 1] != '"') && !std::memchr(text + start, '\\', end - start)) {
            value = record.substr(start, end - start);
            at = end + 1;
            return at < record.size();
        }
    }
    bool escaped = false;
    for (; at < record.size(); ++at) {
        const Char c = record[at];
        if (c == Char('\\') || (c == Char('"') && at + 1 < record.size() && record[at + 1] == Char('"'))) {
            escaped = true;
            ++at;
        } else if (c == Char('"')) {
            break;
        }
    }
    if (at >= record.size())
        return false;
    if (!escaped) {
        value = record.substr(start, at - start);
    } else {
        scratch.clear();
        for (size_t k = start; k < at; ++k) {
            if (record[k] == Char('\\') || record[k] == Char('"'))
                ++k;  // the doubled character stands for itself
            scratch += record[k];
        }
        value = scratch;
    }
    ++at;  // past the closing quote
    return at < record.size();
}

// A number the way the server writes nearly all of them, "-1234.50": an optional minus,
// digits, a point and more digits, fifteen digits at most, so that they make an exact whole
// number of a double. Its digits as that number and how many of them follow the point;
// none for any other text.
struct PlainNumber {
    bool negative = false;
    std::int64_t digits = 0;
    int decimals = 0;
};

template <class Char>
std::optional<PlainNumber> plainNumber(TextOf<Char> text)
{
    constexpr int kMostDigits = 15;
    PlainNumber n;
    size_t k = 0;
    if (k < text.size() && text[k] == Char('-')) {
        n.negative = true;
        ++k;
    }
    int count = 0;
    bool point = false;
    bool digitBeforePoint = false;
    for (; k < text.size(); ++k) {
        const Char c = text[k];
        if (c >= Char('0') && c <= Char('9')) {
            if (++count > kMostDigits)
                return std::nullopt;
            n.digits = n.digits * 10 + (c - Char('0'));
            if (point)
                ++n.decimals;
            else
                digitBeforePoint = true;
        } else if (c == Char('.') && !point && digitBeforePoint) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitBeforePoint || (point && n.decimals == 0))
        return std::nullopt;
    return n;
}

// A number of `T` written in all of `text`, which the server writes in ASCII. A plain one is
// made by hand: a whole number of fifteen digits at most divided by an exact power of ten is
// the double nearest to the decimal, as std::from_chars makes it.
template <class T, class Char>
std::optional<T> numberOf(TextOf<Char> text)
{
    if (const std::optional<PlainNumber> n = plainNumber(text)) {
        if constexpr (std::is_integral_v<T>) {
            if (n->decimals == 0)
                return n->negative ? -n->digits : n->digits;
        } else {
            static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double value = static_cast<double>(n->digits) / kPowers[n->decimals];
            return n->negative ? -value : value;
        }
    }
    std::array<char, 64> buffer;
    const char* begin = nullptr;
    const size_t length = text.size();
    if (length >= buffer.size())
        return std::nullopt;
    if constexpr (sizeof(Char) == 1) {
        begin = text.data();
    } else {
        for (size_t k = 0; k < length; ++k) {
            if (text[k] > 0x7f)
                return std::nullopt;
            buffer[k] = static_cast<char>(text[k]);
        }
        begin = buffer.data();
    }
    T value{};
    const auto [end, error] = std::from_chars(begin, begin + length, value);
    if (error != std::errc() || end != begin + length)
        return std::nullopt;
    return value;
}

template <class Char>
std::optional<double> decimalOf(TextOf<Char> text)
{
    return numberOf<double>(text);
}

template <class Char>
bool isWord(TextOf<Char> text, std::string_view word)
{
    return text.size() == word.size() && std::equal(word.begin(), word.end(), text.begin(), [](char w, Char c) {
               return Char(static_cast<unsigned char>(w)) == c;
           });
}

// A whole number as the driver gives one of a column of whole numbers: a boolean column
// as 1 or 0, a decimal one cut to its whole part.
template <class Char>
std::optional<qint64> wholeOf(TextOf<Char> text)
{
    if (const std::optional<qint64> whole = numberOf<qint64>(text))
        return whole;
    if (isWord(text, "t") || isWord(text, "true"))
        return 1;
    if (isWord(text, "f") || isWord(text, "false"))
        return 0;
    if (const std::optional<double> d = decimalOf(text); d && *d > -9.2e18 && *d < 9.2e18)
        return static_cast<qint64>(*d);
    return std::nullopt;
}

QStringView viewOf(TextOf<char16_t> text) { return QStringView(text.data(), static_cast<qsizetype>(text.size())); }

QByteArrayView viewOf(TextOf<char> text) { return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())); }

QString stringOf(TextOf<char16_t> text) { return viewOf(text).toString(); }

QString stringOf(TextOf<char> text) { return QString::fromUtf8(viewOf(text)); }

// A date's text, which is short and mostly ASCII, read without making a string of it.
QDate dateOf(TextOf<char16_t> text) { return parseDateText(viewOf(text)); }

QDate dateOf(TextOf<char> text)
{
    std::array<char16_t, 32> wide{};
    if (text.size() > wide.size()
        || !std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return parseDateText(stringOf(text));
    std::copy(text.begin(), text.end(), wide.begin());
    return parseDateText(QStringView(wide.data(), static_cast<qsizetype>(text.size())));
}

void addTrimmed(TextOf<char16_t> text, RowBlock& rows) { rows.addText(viewOf(text).trimmed()); }

void addTrimmed(TextOf<char> text, RowBlock& rows) { rows.addTrimmedUtf8(viewOf(text)); }

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value fromServer() makes of the driver's, made straight from the text into the
// block for the kinds every table is full of: a value of a table is read here hundreds of
// thousands of times.
template <class Char>
void addValueOf(const ColumnDef& column, TextOf<Char> text, bool null, RowBlock& rows)
{
    if (null) {
        rows.addValue(fromServer(column, QVariant()));
        return;
    }
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid: addTrimmed(text, rows); return;
    case ColumnKind::DateText: rows.addDate(dateOf(text)); return;
    case ColumnKind::Number:
        if (const std::optional<double> d = decimalOf(text)) {
            rows.addNumber(*d);
            return;
        }
        break;
    case ColumnKind::Integer:
        if (const std::optional<qint64> n = wholeOf(text)) {
            rows.addInteger(*n);
            return;
        }
        break;
    case ColumnKind::Logical:
        if (const std::optional<qint64> n = wholeOf(text)) {
            rows.addLogical(*n != 0);
            return;
        }
        break;
    case ColumnKind::Binary:
        if (std::optional<QByteArray> bytes = byteaBytes(stringOf(text))) {
            rows.addValue(fromServer(column, QVariant(std::move(*bytes))));
            return;
        }
        break;
    case ColumnKind::DateTimeText: break;
    }
    rows.addValue(fromServer(column, QVariant(stringOf(text))));
}

template <class Char>
bool addRecordOf(TextOf<Char> record, const TableDef& table, RowBlock& rows)
{
    if (record.size() < 2 || record.front() != Char('(') || table.columns.empty())
        return false;
    std::basic_string<Char> scratch;
    size_t at = 1;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        TextOf<Char> value;
        bool null = false;
        if (!nextField(record, at, scratch, value, null))
            return false;
        const bool last = c + 1 == table.columns.size();
        if (record[at] != (last ? Char(')') : Char(',')))
            return false;
        addValueOf(table.columns[c], value, null, rows);
        ++at;
    }
    if (at != record.size())
        return false;
    rows.endRow();
    return true;
}

template <class Record>
std::optional<std::vector<QVariant>> recordValuesOf(Record record, const TableDef& table)
{
    RowBlock rows = emptyRows(table);
    if (!addRecord(record, table, rows))
        return std::nullopt;
    std::vector<QVariant> row;
    row.reserve(table.columns.size());
    for (int c = 0; c < rows.columnCount(); ++c)
        row.push_back(rows.value(0, c));
    return row;
}

}  // namespace

std::optional<QByteArray> byteaBytes(QStringView text)
{
    QByteArray out;
    if (text.startsWith(u"\\x")) {
        if (text.size() % 2 != 0)
            return std::nullopt;
        out.reserve((text.size() - 2) / 2);
        for (qsizetype k = 2; k < text.size(); k += 2) {
            const int high = hexDigit(text[k]);
            const int low = hexDigit(text[k + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out.append(static_cast<char>(high * 16 + low));
        }
        return out;
    }
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        if (c > 0xff)
            return std::nullopt;
        if (c != u'\\') {
            out.append(static_cast<char>(c));
        } else if (k + 1 < text.size() && text[k + 1] == u'\\') {
            out.append('\\');
            ++k;
        } else if (k + 3 < text.size() && text[k + 1] >= u'0' && text[k + 1] <= u'3' && text[k + 2] >= u'0'
                   && text[k + 2] <= u'7' && text[k + 3] >= u'0' && text[k + 3] <= u'7') {
            out.append(static_cast<char>((text[k + 1].unicode() - u'0') * 64 + (text[k + 2].unicode() - u'0') * 8
                                         + (text[k + 3].unicode() - u'0')));
            k += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool addRecord(QStringView record, const TableDef& table, RowBlock& rows)
{
    return addRecordOf(TextOf<char16_t>(record.utf16(), static_cast<size_t>(record.size())), table, rows);
}

bool addRecord(QByteArrayView utf8, const TableDef& table, RowBlock& rows)
{
    return addRecordOf(TextOf<char>(utf8.data(), static_cast<size_t>(utf8.size())), table, rows);
}

std::optional<std::vector<QVariant>> recordValues(QStringView record, const TableDef& table)
{
    return recordValuesOf(record, table);
}

std::optional<std::vector<QVariant>> recordValues(QByteArrayView utf8, const TableDef& table)
{
    return recordValuesOf(utf8, table);
}

}  // namespace data
