#include "data/archive/copy_text.h"

#include "data/archive/restore_steps.h"
#include "data/tables/schema.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace data {

namespace {

// A quoted identifier keeps its case and doubles its quotes; a plain one is folded to lower case.
const QString identifier = QStringLiteral(R"(("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*))");

QString unquoted(const QString& name)
{
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.toLower();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray unescaped(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const char e = field[++i];
        switch (e) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
            int value = 0, digits = 0;
            while (digits < 2 && i + 1 < field.size() && hexValue(field[i + 1]) >= 0)
                value = value * 16 + hexValue(field[++i]), ++digits;
            if (digits == 0)
                out += 'x';
            else
                out += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                for (int digits = 1; digits < 3 && i + 1 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '7';
                     ++digits)
                    value = value * 8 + (field[++i] - '0');
                out += static_cast<char>(value & 0xFF);
            } else {
                out += e;  // a backslash before any other character stands for that character
            }
        }
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number written as the server writes one: an optional minus and digits.
std::optional<qint64> wholeNumber(const QByteArray& v)
{
    const qsizetype start = v.startsWith('-') ? 1 : 0;
    if (v.size() == start || !std::all_of(v.begin() + start, v.end(), isDigit))
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A short value quoted in a refusal, when it can be shown as text at all.
QString quoted(const QByteArray& v)
{
    if (!isUtf8(v) || std::any_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return {};
    const QString text = QString::fromUtf8(v);
    return QStringLiteral(" «%1»").arg(text.size() > 30 ? text.left(30) + QStringLiteral("…") : text);
}

// The parts of a number in the one form the server writes: "-12.50", "7"; nothing for any
// other text.
struct NumberParts {
    qsizetype intStart, intEnd, fracStart, fracEnd;
};

std::optional<NumberParts> plainNumber(const QByteArray& v)
{
    qsizetype i = v.startsWith('-') ? 1 : 0;
    NumberParts p{};
    p.intStart = i;
    while (i < v.size() && isDigit(v[i]))
        ++i;
    p.intEnd = i;
    p.fracStart = p.fracEnd = i;
    if (i < v.size() && v[i] == '.') {
        p.fracStart = ++i;
        while (i < v.size() && isDigit(v[i]))
            ++i;
        p.fracEnd = i;
        if (p.fracEnd == p.fracStart)
            return std::nullopt;
    }
    if (p.intEnd == p.intStart || i != v.size())
        return std::nullopt;
    return p;
}

// Why the number `v` (in the server's form) is no value of a NUMERIC of `column`'s digits,
// or an empty text: a value with more digits than the column holds would be refused or
// rounded by the server, so it is no value of this column.
QString digitsFault(const ColumnDef& column, const QByteArray& v)
{
    NumberParts p = *plainNumber(v);
    qsizetype firstSignificant = p.intStart;
    while (firstSignificant < p.intEnd && v[firstSignificant] == '0')
        ++firstSignificant;
    while (p.fracEnd > p.fracStart && v[p.fracEnd - 1] == '0')
        --p.fracEnd;
    const int precision = numberPrecision(column);
    if (p.intEnd - firstSignificant > precision - column.scale || p.fracEnd - p.fracStart > column.scale)
        return QStringLiteral("число%1 не помещается (до %2 цифр, из них %3 после запятой)")
            .arg(quoted(v))
            .arg(precision)
            .arg(column.scale);
    return {};
}

bool isGuid(const QByteArray& v)
{
    if (v.size() != 36)
        return false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? v[i] != '-' : hexValue(v[i]) < 0)
            return false;
    }
    return true;
}

}  // namespace

bool isUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned min = 0, code = 0;
        if ((c & 0xE0) == 0xC0)
            more = 1, min = 0x80, code = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            more = 2, min = 0x800, code = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            more = 3, min = 0x10000, code = c & 0x07;
        else
            return false;
        if (end - p <= more)
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[k] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

QString restoreValueFault(const TableDef& table, const ColumnDef& column, const std::optional<QByteArray>& value)
{
    using namespace restore_detail;
    const auto fault = [&](const QString& why) {
        return QStringLiteral("в столбце %1 %2").arg(columnNamed(table, column), why);
    };
    if (!value) {
        if (table.key && qstrcmp(table.key, column.name) == 0)
            return fault(QStringLiteral("нет значения ключа строки"));
        return {};
    }
    const QByteArray& v = *value;
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::DateText:
    case ColumnKind::DateTimeText: return textFault(table, column, v);
    case ColumnKind::Number: {
        if (!plainNumber(v))
            return notANumber(table, column, v);
        const QString why = digitsFault(column, v);
        return why.isEmpty() ? QString() : fault(why);
    }
    case ColumnKind::Integer:
        if (!wholeNumber(v))
            return notANumber(table, column, v);
        return {};
    case ColumnKind::Logical: {
        const std::optional<qint64> n = wholeNumber(v);
        if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max())
            return fault(QStringLiteral("значение%1 не отметка").arg(quoted(v)));
        return {};
    }
    case ColumnKind::Binary:
        if (!byteaFromHexText(v))
            return fault(QStringLiteral("повреждены двоичные данные"));
        return {};
    case ColumnKind::Guid:
        if (!isGuid(v))
            return fault(QStringLiteral("значение%1 не идентификатор").arg(quoted(v)));
        return {};
    }
    return {};
}

std::optional<CopyHeader> parseCopyHeader(QStringView line)
{
    static const QRegularExpression header(QStringLiteral(R"(^COPY %1(?:\.%1)? \((.*)\) FROM stdin;$)").arg(identifier));
    static const QRegularExpression column(QStringLiteral("^%1$").arg(identifier));
    const QRegularExpressionMatch m = header.match(line.toString());
    if (!m.hasMatch())
        return std::nullopt;
    CopyHeader out;
    out.table = unquoted(m.captured(2).isEmpty() ? m.captured(1) : m.captured(2));
    // A quoted name with a comma in it is none the program declares.
    for (const QString& part : m.captured(3).split(QLatin1Char(','))) {
        const QRegularExpressionMatch c = column.match(part.trimmed());
        if (!c.hasMatch())
            return std::nullopt;
        out.columns << unquoted(c.captured(1));
    }
    if (out.columns.isEmpty())
        return std::nullopt;
    return out;
}

std::vector<std::optional<QByteArray>> copyTextFields(QByteArrayView line)
{
    std::vector<std::optional<QByteArray>> out;
    qsizetype start = 0;
    while (true) {
        qsizetype end = line.indexOf('\t', start);
        if (end < 0)
            end = line.size();
        const QByteArrayView field = line.sliced(start, end - start);
        if (field == "\\N")
            out.emplace_back(std::nullopt);
        else
            out.emplace_back(unescaped(field));
        if (end == line.size())
            return out;
        start = end + 1;
    }
}

std::optional<QByteArray> byteaFromHexText(QByteArrayView text)
{
    if (!text.startsWith("\\x") || text.size() % 2 != 0)
        return std::nullopt;
    QByteArray out;
    out.reserve((text.size() - 2) / 2);
    for (qsizetype i = 2; i < text.size(); i += 2) {
        const int high = hexValue(text[i]), low = hexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

}  // namespace data
