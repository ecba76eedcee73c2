#include "data/work/values.h"

#include "data/core/date_text.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace data {

namespace {
const QString kDateTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
// The drivers bind a null QString as NULL; an empty text must reach the server as ''.
QVariant serverText(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

}  // namespace

QString dateText(const QDate& date)
{
    return date.isValid() ? dayMonthYearText(date) : QString();
}

namespace {

// 'dd.mm.yyyy' read by hand: the loaders meet it in every date column of every row, and
// QDate::fromString with a format is far slower.
QDate parseFixedDate(QStringView t)
{
    if (t.size() != 10 || t[2] != QLatin1Char('.') || t[5] != QLatin1Char('.'))
        return {};
    int digits[8];
    const int at[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const QChar c = t[at[i]];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
        digits[i] = c.unicode() - '0';
    }
    return QDate(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7], digits[2] * 10 + digits[3],
                 digits[0] * 10 + digits[1]);  // invalid (31.02) stays invalid
}

}  // namespace

QDate parseDateText(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = parseFixedDate(t.left(10));
    if (!d.isValid())
        d = QDate::fromString(t.left(10).toString(), QStringLiteral("d.M.yyyy"));
    return d;  // the blank mask "  .  .    " and any other non-date read as an empty date
}

QString dateTimeText(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(kDateTimeFormat) : QString();
}

QDateTime parseDateTimeText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime m = QDateTime::fromString(t, kDateTimeFormat);
    if (!m.isValid()) {
        const QDate d = parseDateText(t);
        if (d.isValid())
            m = QDateTime(d, QTime(0, 0));
    }
    return m;
}

QString numberText(double value, int decimals)
{
    // QString::number never uses the locale, so the separator is always a point.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', decimals);
}

namespace {

QString russianNumber(double value, int decimals, bool groups)
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    if (!groups)
        russian.setNumberOptions(QLocale::OmitGroupSeparator);
    // Rounded as numberText rounds, and never "-0,00".
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(value * factor) / factor;
    return russian.toString(rounded == 0.0 ? 0.0 : rounded, 'f', decimals);
}

}  // namespace

QString shownNumber(double value, int decimals) { return russianNumber(value, decimals, true); }
QString editedNumber(double value, int decimals) { return russianNumber(value, decimals, false); }

std::optional<double> parseUserNumber(QString typed, const QLocale& locale)
{
    typed = typed.trimmed();
    typed.remove(QLatin1Char(' '));
    typed.remove(QChar(0x00A0));
    typed.remove(QChar(0x202F));
    if (typed.isEmpty())
        return 0.0;
    // Blanks are the only group separators: a comma or a point is always the decimal one,
    // so "950,999" never becomes 950999 on a workstation whose groups are commas.
    QLocale strict(locale);
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = strict.toDouble(typed, &ok);
    if (ok)
        return v;
    // Whatever the regional settings, both separators are understood.
    QString normal = typed;
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    v = normal.toDouble(&ok);
    if (ok)
        return v;
    return std::nullopt;
}

FieldKind fieldKind(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid: return FieldKind::Text;
    case ColumnKind::DateText: return FieldKind::Date;
    case ColumnKind::DateTimeText: return FieldKind::DateTime;
    case ColumnKind::Number: return FieldKind::Number;
    case ColumnKind::Integer: return FieldKind::Integer;
    case ColumnKind::Logical: return FieldKind::Logical;
    case ColumnKind::Binary: return FieldKind::Binary;
    }
    return FieldKind::Text;
}

namespace {

QString characters(int n)
{
    return QString::number(n) + (n % 10 == 1 && n % 100 != 11 ? QStringLiteral(" символа") : QStringLiteral(" символов"));
}

QString limits(const QString& in, const QString& bound)
{
    return QStringLiteral("Число") + in + QStringLiteral(" должно быть в пределах от -") + bound + QStringLiteral(" до ")
           + bound;
}

// 10^n, from a table where the double is exact (as std::pow gives it), for the many values
// of a batch.
double powerOfTen(int n)
{
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n < static_cast<int>(std::size(exact)) ? exact[n] : std::pow(10.0, n);
}

// A character no database keeps as typed: NUL ends the text in the C interfaces, half of
// a surrogate pair is no character at all (SQLite would take the letter after it as the
// pair's other half, PostgreSQL would store a replacement mark), and SQLite gives U+FFFE and
// U+FFFF, which are no characters either, back as replacement marks.
std::optional<char16_t> unstorableCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == 0 || c == 0xFFFE || c == 0xFFFF)
            return c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c))
            return c;
    }
    return std::nullopt;
}

bool isFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

}  // namespace

QString valueRefusal(const ColumnDef& column, const QVariant& v, QStringView caption)
{
    // Made only for a refusal: a batch checks millions of values that pass.
    const auto russian = [] { return QLocale(QLocale::Russian, QLocale::Russia); };
    const auto in = [caption] {
        return caption.isEmpty() ? QString() : QStringLiteral(" в поле «") + caption.toString() + QStringLiteral("»");
    };
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo: {
        // A text held as one is looked at where it is: a batch checks millions of them.
        const bool held = v.typeId() == QMetaType::QString;
        const QString converted = held ? QString() : v.toString();
        const QStringView text = QStringView(held ? *static_cast<const QString*>(v.constData()) : converted).trimmed();
        if (const std::optional<char16_t> bad = unstorableCharacter(text))
            return QStringLiteral("Текст") + in() + QStringLiteral(" содержит недопустимый символ (код %1)").arg(int(*bad));
        // A byte order mark at the start, as a text pasted from a file saved with one brings
        // it: the embedded database takes it for the order of the text's bytes and drops it,
        // a server keeps it. It cannot be seen, so the user is told where it is.
        if (!text.isEmpty() && text.front() == QChar(0xFEFF))
            return QStringLiteral("Текст") + in()
                   + QStringLiteral(" начинается с невидимого символа (код %1): удалите его").arg(text.front().unicode());
        if (column.kind == ColumnKind::Text && text.size() > textWidth(column))
            return QStringLiteral("Слишком длинный текст") + in() + QStringLiteral(": допустимо не более ")
                   + characters(textWidth(column)) + QStringLiteral(", введено ") + QString::number(text.size());
        return {};
    }
    case ColumnKind::Number: {
        // What the column holds after rounding to its decimals: below 10^(precision - scale).
        const double bound = powerOfTen(numberPrecision(column) - column.scale);
        const double factor = powerOfTen(column.scale);
        const double rounded = std::round(v.toDouble() * factor) / factor;
        if (std::isfinite(rounded) && std::abs(rounded) < bound)
            return {};
        return limits(in(), russian().toString(bound - 1.0 / factor, 'f', column.scale));
    }
    case ColumnKind::Integer: {
        if (!isFloating(v))
            return {};
        const double d = v.toDouble();
        // 2^63 is exactly a double; every whole double below it converts.
        if (std::isfinite(d) && std::abs(d) < 9223372036854775808.0)
            return {};
        return limits(in(), russian().toString(std::numeric_limits<qint64>::max()));
    }
    case ColumnKind::DateText:
    case ColumnKind::DateTimeText:
    case ColumnKind::Logical:
    case ColumnKind::Binary:
    case ColumnKind::Guid: return {};
    }
    return {};
}

Status checkValue(const ColumnDef& column, const QVariant& v, const QString& purpose)
{
    const QString why = valueRefusal(column, v);
    if (why.isEmpty())
        return {};
    return Status::refusal(purpose, why, QString::fromLatin1(column.name));
}

QVariant toServer(const ColumnDef& column, const QVariant& v)
{
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid: return serverText(v.toString().trimmed());
    case ColumnKind::DateText:
        if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
            return serverText(dateText(v.toDate()));
        return serverText(dateText(parseDateText(v.toString())));
    case ColumnKind::DateTimeText:
        if (v.typeId() == QMetaType::QDateTime)
            return serverText(dateTimeText(v.toDateTime()));
        return serverText(dateTimeText(parseDateTimeText(v.toString())));
    case ColumnKind::Number: {
        const double factor = powerOfTen(column.scale);
        return std::round(v.toDouble() * factor) / factor;
    }
    case ColumnKind::Integer: return v.toLongLong();
    case ColumnKind::Logical: return v.toBool() ? 1 : 0;
    case ColumnKind::Binary: return v.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(v.toByteArray());
    }
    return v;
}

QVariant fromServer(const ColumnDef& column, const QVariant& v)
{
    switch (column.kind) {
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Guid: return v.isNull() ? QString() : v.toString().trimmed();
    case ColumnKind::DateText: return parseDateText(v.toString());
    case ColumnKind::DateTimeText: return parseDateTimeText(v.toString());
    case ColumnKind::Number: return v.isNull() ? 0.0 : v.toDouble();
    case ColumnKind::Integer: return v.isNull() ? qint64{0} : v.toLongLong();
    case ColumnKind::Logical: {
        // Drivers hand 0/1 back as numbers, as text or as a boolean.
        if (v.typeId() == QMetaType::QString)
            return v.toString().trimmed() == QLatin1String("1") || v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return v.toLongLong() != 0;
    }
    case ColumnKind::Binary: return v.isNull() ? QByteArray() : v.toByteArray();
    }
    return v;
}

}  // namespace data
