#include "data/core/json_rows.h"

#include <QLocale>

#include <utility>

namespace data {

namespace {

// `text` as a JSON string: quotes and backslashes escaped, control characters as \u00XX.
void appendString(QString& out, QStringView text)
{
    out += u'"';
    qsizetype plain = 0;  // where the run of characters that need no escape began
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out += text.sliced(plain, i - plain);
        plain = i + 1;
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += QChar(c);
        } else {
            out += u"\\u00";
            out += QChar(u"0123456789abcdef"[c >> 4]);
            out += QChar(u"0123456789abcdef"[c & 0xF]);
        }
    }
    out += text.sliced(plain);
    out += u'"';
}

}  // namespace

void JsonRows::add(qint64 key, std::span<const QString> texts)
{
    text_ += text_.isEmpty() ? u'[' : u',';
    text_ += u'[';
    text_ += QString::number(key);
    for (const QString& t : texts) {
        text_ += u',';
        appendString(text_, t);
    }
    text_ += u']';
}

void JsonRows::add(std::span<const QVariant> values)
{
    text_ += text_.isEmpty() ? u'[' : u',';
    text_ += u'[';
    bool first = true;
    for (const QVariant& v : values) {
        if (!std::exchange(first, false))
            text_ += u',';
        // A null text is NULL too, as the drivers bind it.
        if (v.isNull() || (v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isNull())) {
            text_ += u"null";
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::QString: appendString(text_, v.toString()); break;
        // The shortest digits that give the double back: for a value already rounded to its
        // column's decimals, the digits the server keeps of it bound as a double.
        case QMetaType::Double:
            appendString(text_, QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
            break;
        case QMetaType::Bool: text_ += v.toBool() ? u"\"1\"" : u"\"0\""; break;
        default: appendString(text_, v.toString()); break;
        }
    }
    text_ += u']';
}

void JsonRows::append(JsonRows&& other)
{
    if (other.text_.isEmpty())
        return;
    if (text_.isEmpty()) {
        text_ = std::exchange(other.text_, {});
        return;
    }
    // Each text starts the array with '[' where the rows' ',' goes between the two.
    text_ += u',';
    text_ += QStringView(other.text_).sliced(1);
    other.text_.clear();
}

QString JsonRows::take()
{
    if (text_.isEmpty())
        return QStringLiteral("[]");
    text_ += u']';
    return std::exchange(text_, {});
}

}  // namespace data
