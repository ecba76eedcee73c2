/*
 * Takes COPY text apart in layers: the header line into names, a row line into fields, and a bytea
 * field into its bytes. The order matters for binary columns, because byteaFromText reads a field
 * whose COPY escapes copyTextFields has already undone. A malformed header or bytea comes back as
 * nullopt, while splitting a row refuses nothing and leaves judging the values to the caller.
 * isUtf8 stands apart from these steps and checks raw bytes without changing them.
 */
#include "data/archive/copy_text.h"


#include <QRegularExpression>


namespace data {

namespace {

// A quoted identifier keeps its case and doubles its quotes; a plain one is folded to lower case.
const QString identifier = QStringLiteral(R"(("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*))");

// Expects a name that `identifier` has matched: the last character is dropped as the closing quote
// without being looked at. "De""sc" in quotes gives De"sc, while a plain Desc gives desc.
QString unquoted(const QString& name)
{
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.toLower();
}

// The -1 for a non-digit is what ends a \x escape in unescaped and refuses the text in
// byteaFromText.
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
        // A lone backslash at the end of the field is kept as it is, which also keeps the read of
        // the next character within bounds.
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
            // At most two digits are taken, so \x414 is the byte 0x41 followed by the character 4.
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
                // Three octal digits can reach 511, so only the low eight bits are kept: \101 is
                // 65, the letter A, and \777 becomes 255.
                out += static_cast<char>(value & 0xFF);
            } else {
                out += e;  // a backslash before any other character stands for that character
            }
        }
    }
    return out;
}

}  // namespace

bool isUtf8(QByteArrayView bytes)
{
    // Unsigned bytes are needed here: where char is signed, bytes from 0x80 up would be negative
    // and pass as ASCII.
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
        // The lead byte sets how many bytes follow and the smallest code that needs such a length.
        // E2 82 AC gives 2, then 130, then 8364 (U+20AC), which is above 0x800 and accepted; C0 80
        // gives 0, below 0x80, and is refused as overlong.
        if ((c & 0xE0) == 0xC0)
            more = 1, min = 0x80, code = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            more = 2, min = 0x800, code = c & 0x0F;
        else if ((c & 0xF8) == 0xF0)
            more = 3, min = 0x10000, code = c & 0x07;
        else
            return false;
        // The sequence takes more + 1 bytes, so one cut off by the end is refused before the loop
        // reads past it.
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

std::optional<CopyHeader> parseCopyHeader(QStringView line)
{
    // `identifier` brings one capturing group each time, so group 1 is the first name, group 2 the
    // name after a dot, if there is one, and group 3 the column list.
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
        // An empty list is refused here too, since splitting an empty text still yields one empty
        // part.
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
        // Splitting before unescaping is safe for the values because a tab inside one is written
        // \t; a raw tab can only be a separator. An empty line gives one empty field, and a
        // trailing tab adds an empty last one.
        qsizetype end = line.indexOf('\t', start);
        if (end < 0)
            end = line.size();
        const QByteArrayView field = line.sliced(start, end - start);
        // NULL has to be recognised in the raw field: once unescaped, \N would be the plain letter
        // N.
        if (field == "\\N")
            out.emplace_back(std::nullopt);
        else
            out.emplace_back(unescaped(field));
        if (end == line.size())
            return out;
        start = end + 1;
    }
}

std::optional<QByteArray> byteaFromText(QByteArrayView text)
{
    if (text.startsWith("\\x")) {
        // The prefix is two characters long, so an odd size means half a byte; refusing it also
        // keeps text[i + 1] in range below. The prefix alone gives an empty value, not nullopt.
        if (text.size() % 2 != 0)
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
    // The escape form (bytea_output = escape): a byte as it is, a backslash doubled, any
    // byte as a backslash and three octal digits; nothing else follows a backslash.
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        const auto octal = [&](qsizetype at) { return at < text.size() && text[at] >= '0' && text[at] <= '7'; };
        // A first digit above 3 would pass 255, the largest byte (\377). The bounds are checked by
        // `octal` before text[i + 1] is compared.
        if (!octal(i + 1) || !octal(i + 2) || !octal(i + 3) || text[i + 1] > '3')
            return std::nullopt;
        out += static_cast<char>(((text[i + 1] - '0') << 6) | ((text[i + 2] - '0') << 3) | (text[i + 3] - '0'));
        i += 3;
    }
    return out;
}

}  // namespace data
