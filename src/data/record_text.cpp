/*
 * Turns the text form of one PostgreSQL record into typed values and appends them to a block of
 * rows. The parser walks the record with a single position: a field is cut out, the delimiter
 * after it is checked against the table's column count, and the text is converted by column kind.
 * Unquoted or unescaped text is passed on as a view into the record, while escaped text is rebuilt
 * in one scratch string shared by the fields of the row. Text that a direct conversion does not
 * accept goes to fromServer() as a string, so an odd value does not reject the row; a wrong shape
 * does.
 */
#include "data/record_text.h"

#include "data/row_parts.h"
#include "data/values.h"

#include <QString>

#include <array>
#include <charconv>
#include <cstdint>

namespace data {

namespace {

// One field of the record from `at` on; `at` is left on the comma or parenthesis after it.
// False when the text is no field.
bool nextField(QStringView record, qsizetype& at, QString& scratch, QStringView& value, bool& null)
{
    // Stays false for a quoted field, so "" gives an empty text while nothing between commas gives
    // NULL.
    null = false;
    if (at >= record.size())
        return false;
    if (record[at] != u'"') {
        const qsizetype start = at;
        while (at < record.size() && record[at] != u',' && record[at] != u')')
            ++at;
        value = record.mid(start, at - start);
        null = value.isEmpty();
        return at < record.size();
    }
    ++at;
    const qsizetype start = at;
    bool escaped = false;
    for (; at < record.size(); ++at) {
        const QChar c = record[at];
        // A backslash or a doubled quote is stepped over as a pair, so its second character cannot
        // end the field: a""b is read on to the b. A lone quote closes the field.
        if (c == u'\\' || (c == u'"' && at + 1 < record.size() && record[at + 1] == u'"')) {
            escaped = true;
            ++at;
        } else if (c == u'"') {
            break;
        }
    }
    // Reached without a closing quote; a backslash as the last character even leaves `at` one past
    // the end, hence >= and not ==.
    if (at >= record.size())
        return false;
    if (!escaped) {
        value = record.mid(start, at - start);
    } else {
        scratch.clear();
        for (qsizetype k = start; k < at; ++k) {
            if (record[k] == u'\\' || record[k] == u'"')
                ++k;  // the doubled character stands for itself
            scratch += record[k];
        }
        // This view points into `scratch` and must be used before the next call, which clears it.
        value = scratch;
    }
    ++at;  // past the closing quote
    return at < record.size();
}

// A number of `T` written in all of `text`, which the server writes in ASCII.
template <class T>
std::optional<T> numberOf(QStringView text)
{
    std::array<char, 64> buffer{};
    // Room for 63 characters; longer text counts as no number.
    if (text.size() >= static_cast<qsizetype>(buffer.size()))
        return std::nullopt;
    size_t length = 0;
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        buffer[length++] = static_cast<char>(c.unicode());
    }
    T value{};
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    // The whole text must be used up: for an integer, "12.7" stops at the point and is refused.
    // Empty or out-of-range text sets an error.
    if (error != std::errc() || end != buffer.data() + length)
        return std::nullopt;
    return value;
}

std::optional<double> decimalOf(QStringView text) { return numberOf<double>(text); }

// A whole number as the driver gives one of a column of whole numbers: a boolean column
// as 1 or 0, a decimal one cut to its whole part.
std::optional<qint64> wholeOf(QStringView text)
{
    // Tried before the decimal way because a double is exact only up to 2^53: 9007199254740993
    // would lose its last digit.
    if (const std::optional<qint64> whole = numberOf<qint64>(text))
        return whole;
    if (text == u"t" || text == u"true")
        return 1;
    if (text == u"f" || text == u"false")
        return 0;
    // The limits lie just inside the range of qint64, where the cast is defined; NaN fails both
    // comparisons. "-12.7" gives -12.
    if (const std::optional<double> d = decimalOf(text); d && *d > -9.2e18 && *d < 9.2e18)
        return static_cast<qint64>(*d);
    return std::nullopt;
}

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
void addValueOf(const ColumnDef& column, QStringView text, bool null, RowBlock& rows)
{
    if (null) {
        rows.addValue(fromServer(column, QVariant()));
        return;
    }
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid: rows.addText(text.trimmed()); return;
    case ColumnKind::DateText: rows.addDate(parseDateText(text)); return;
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
        if (std::optional<QByteArray> bytes = byteaBytes(text)) {
            rows.addValue(fromServer(column, QVariant(std::move(*bytes))));
            return;
        }
        break;
    case ColumnKind::DateTimeText: break;
    }
    // Reached by a `break` above, so a value is added on every path and the columns stay in step.
    rows.addValue(fromServer(column, QVariant(text.toString())));
}

}  // namespace

std::optional<QByteArray> byteaBytes(QStringView text)
{
    QByteArray out;
    if (text.startsWith(u"\\x")) {
        // An even length also keeps text[k + 1] inside the text; "\x" alone gives an empty array.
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
            // A first digit of at most 3 keeps the octal value within a byte: \101 is 64 + 0 + 1 =
            // 65, and \377 is 255.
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
    if (record.size() < 2 || record.front() != u'(' || table.columns.empty())
        return false;
    QString scratch;
    qsizetype at = 1;
    for (size_t c = 0; c < table.columns.size(); ++c) {
        QStringView value;
        bool null = false;
        if (!nextField(record, at, scratch, value, null))
            return false;
        const bool last = c + 1 == table.columns.size();
        // nextField() returned true, so `at` is inside the record. Too few fields meet the
        // parenthesis early, too many meet a comma at the last column, and text after a closing
        // quote matches neither.
        if (record[at] != (last ? u')' : u','))
            return false;
        addValueOf(table.columns[c], value, null, rows);
        ++at;
    }
    if (at != record.size())
        return false;
    // The row is closed only after the entire record has matched; on an earlier false the block
    // may already hold values of the unfinished row.
    rows.endRow();
    return true;
}

std::optional<std::vector<QVariant>> recordValues(QStringView record, const TableDef& table)
{
    // A block of its own for this one record, dropped on failure together with any values already
    // added; on success its single row has index 0.
    RowBlock rows = emptyRows(table);
    if (!addRecord(record, table, rows))
        return std::nullopt;
    std::vector<QVariant> row;
    row.reserve(table.columns.size());
    for (int c = 0; c < rows.columnCount(); ++c)
        row.push_back(rows.value(0, c));
    return row;
}

}  // namespace data
