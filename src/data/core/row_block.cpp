#include "data/core/row_block.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringDecoder>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <limits>
#include <stdexcept>

namespace data {

QVariant blankValue(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return QString();
    case FieldKind::Number: return 0.0;
    case FieldKind::Integer: return qint64{0};
    case FieldKind::Date: return QDate();
    case FieldKind::DateTime: return QDateTime();
    case FieldKind::Logical: return false;
    case FieldKind::Binary: return QByteArray();
    }
    return {};
}

namespace {

// The characters of a column are placed by 32-bit offsets.
constexpr size_t kMostChars = std::numeric_limits<std::uint32_t>::max();

// Decodes a UTF-8 text of characters of one UTF-16 unit (ASCII, Latin, Cyrillic, and the
// dashes, quotes and "№" of three bytes: what nearly every stored text is) into `out`, and
// returns the end of what it wrote; nullptr at anything else (a character of four bytes, a
// byte order mark, a broken or overlong sequence, a surrogate), which is left to Qt's
// decoder, so that every text comes out as QString::fromUtf8 makes it. Qt's decoder is
// quick for ASCII alone and costs a call per text: this way the card block is read with
// about a sixth less CPU.
const char16_t* decodeShortUtf8(QByteArrayView utf8, char16_t* out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = b;
            ++p;
        } else if (b >= 0xC2 && b <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b <= 0xEF && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            const char16_t c = static_cast<char16_t>(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFEFF)
                return nullptr;
            *out++ = c;
            p += 3;
        } else {
            return nullptr;
        }
    }
    return out;
}

// Whether a UTF-16 unit may be a blank that trimming takes off: false for every letter,
// digit and sign of ASCII, and for the letters of Cyrillic and the other alphabets below
// U+1680, none of which is a blank; true for the rest, which trimmed() then judges.
inline bool mayBeBlank(char16_t c)
{
    return c <= u' ' || (c >= 0x7F && (c < 0x100 || c >= 0x1680));
}

// Decodes what decodeShortUtf8 leaves as QString::fromUtf8 does: a stateless decoder reads
// each text on its own and drops a byte order mark at its start.
Q_NEVER_INLINE const char16_t* decodeAnyUtf8(QByteArrayView utf8, char16_t* out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return reinterpret_cast<const char16_t*>(decoder.appendToBuffer(reinterpret_cast<QChar*>(out), utf8));
}

// Trims the `size` characters at `text` in place like QString::trimmed; their new count.
Q_NEVER_INLINE size_t trimInPlace(char16_t* text, size_t size)
{
    const QStringView trimmed = QStringView(text, static_cast<qsizetype>(size)).trimmed();
    const auto lead = static_cast<size_t>(trimmed.utf16() - text);
    if (lead > 0)
        std::copy(text + lead, text + lead + static_cast<size_t>(trimmed.size()), text);
    return static_cast<size_t>(trimmed.size());
}

// The type a value of the field kind is kept in without being put aside.
int plainType(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return QMetaType::QString;
    case FieldKind::Number: return QMetaType::Double;
    case FieldKind::Integer: return QMetaType::LongLong;
    case FieldKind::Date: return QMetaType::QDate;
    case FieldKind::Logical: return QMetaType::Bool;
    case FieldKind::DateTime:
    case FieldKind::Binary: break;
    }
    return QMetaType::UnknownType;  // any: kept as a QVariant
}

}  // namespace

RowBlock::Chars::Chars(const Chars& other) : size_(other.size_), capacity_(other.size_)
{
    if (size_ == 0)
        return;
    data_ = static_cast<char16_t*>(std::malloc(size_ * sizeof(char16_t)));
    if (!data_)
        throw std::bad_alloc();
    std::memcpy(data_, other.data_, size_ * sizeof(char16_t));
}

RowBlock::Chars::Chars(Chars&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

RowBlock::Chars& RowBlock::Chars::operator=(Chars other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

RowBlock::Chars::~Chars() { std::free(data_); }

char16_t* RowBlock::Chars::room(size_t n)
{
    if (capacity_ - size_ < n) {
        const size_t capacity = std::max(size_ + n, capacity_ + capacity_ / 2 + 256);
        auto* grown = static_cast<char16_t*>(std::realloc(data_, capacity * sizeof(char16_t)));
        if (!grown)
            throw std::bad_alloc();
        data_ = grown;
        capacity_ = capacity;
    }
    return data_ + size_;
}

void RowBlock::Chars::append(const char16_t* begin, size_t n)
{
    if (n == 0)
        return;
    // A text taken from these very characters stays readable while they move to grow.
    const auto at = reinterpret_cast<std::uintptr_t>(begin);
    const auto first = reinterpret_cast<std::uintptr_t>(data_);
    const bool inside = data_ && at >= first && at < first + size_ * sizeof(char16_t);
    const size_t offset = inside ? static_cast<size_t>(begin - data_) : 0;
    char16_t* const to = room(n);
    std::memcpy(to, inside ? data_ + offset : begin, n * sizeof(char16_t));
    size_ += n;
}

void RowBlock::Chars::shrinkToFit()
{
    if (size_ == capacity_)
        return;
    if (size_ == 0) {
        std::free(std::exchange(data_, nullptr));
        capacity_ = 0;
        return;
    }
    if (auto* fitted = static_cast<char16_t*>(std::realloc(data_, size_ * sizeof(char16_t)))) {
        data_ = fitted;
        capacity_ = size_;
    }
}

RowBlock::Segment RowBlock::emptySegment(size_t start) const
{
    Segment segment;
    segment.start = start;
    segment.columns.resize(kinds_.size());
    for (size_t i = 0; i < kinds_.size(); ++i)
        segment.columns[i].kind = kinds_[i];
    return segment;
}

RowBlock::RowBlock(const std::vector<FieldKind>& kinds) : kinds_(kinds)
{
    segments_.push_back(emptySegment(0));
}

size_t RowBlock::Column::size() const
{
    switch (kind) {
    case FieldKind::Text: return spans.size();
    case FieldKind::Number: return numbers.size();
    case FieldKind::Integer:
    case FieldKind::Date: return integers.size();
    case FieldKind::Logical: return logicals.size();
    case FieldKind::DateTime:
    case FieldKind::Binary: return variants.size();
    }
    return 0;
}

void RowBlock::Column::pushText(QStringView text)
{
    // Texts are written after the rest: the span's place is reserved first.
    spans.emplace_back();
    putText(spans.size() - 1, text);
}

void RowBlock::Column::putText(size_t row, QStringView text)
{
    Span& span = spans[row];
    if (span.size == kAside)
        aside.erase(static_cast<std::uint32_t>(row));
    if (text.isNull()) {
        span = {0, kNullText};
        return;
    }
    const auto size = static_cast<size_t>(text.size());
    // A text no longer than the one it replaces takes its place; a longer one goes at the end.
    if (span.size < 0 || static_cast<size_t>(span.size) < size) {
        if (chars.size() + size > kMostChars) {
            aside[static_cast<std::uint32_t>(row)] = text.toString();
            span = {0, kAside};
            return;
        }
        span.start = static_cast<std::uint32_t>(chars.size());
        chars.append(text.utf16(), size);
    } else {
        std::copy(text.utf16(), text.utf16() + size, chars.data() + span.start);
    }
    span.size = static_cast<std::int32_t>(size);
}

void RowBlock::Column::push(const QVariant& value)
{
    switch (kind) {
    case FieldKind::Text: spans.emplace_back(); break;
    case FieldKind::Number: numbers.push_back(0); break;
    case FieldKind::Integer: integers.push_back(0); break;
    case FieldKind::Date: integers.push_back(0); break;
    case FieldKind::Logical: logicals.push_back(0); break;
    case FieldKind::DateTime:
    case FieldKind::Binary: variants.emplace_back(); break;
    }
    put(size() - 1, value);
}

void RowBlock::Column::put(size_t row, const QVariant& value)
{
    const int plain = plainType(kind);
    if (plain != QMetaType::UnknownType && value.typeId() != plain) {
        if (kind == FieldKind::Text)
            spans[row] = {0, kAside};
        aside[static_cast<std::uint32_t>(row)] = value;
        return;
    }
    if (kind != FieldKind::Text && !aside.empty())
        aside.erase(static_cast<std::uint32_t>(row));
    switch (kind) {
    case FieldKind::Text: putText(row, *static_cast<const QString*>(value.constData())); break;
    case FieldKind::Number: numbers[row] = value.toDouble(); break;
    case FieldKind::Integer: integers[row] = value.toLongLong(); break;
    case FieldKind::Date: integers[row] = value.toDate().toJulianDay(); break;
    case FieldKind::Logical: logicals[row] = value.toBool() ? 1 : 0; break;
    case FieldKind::DateTime:
    case FieldKind::Binary: variants[row] = value; break;
    }
}

QVariant RowBlock::Column::at(size_t row) const
{
    if (kind == FieldKind::Text) {
        const Span span = spans[row];
        if (span.size == kNullText)
            return QString();
        if (span.size == kAside)
            return aside.at(static_cast<std::uint32_t>(row));
        if (span.size == 0)
            return QStringLiteral("");
        return QString(reinterpret_cast<const QChar*>(chars.data() + span.start), span.size);
    }
    if (!aside.empty())
        if (const auto it = aside.find(static_cast<std::uint32_t>(row)); it != aside.end())
            return it->second;
    switch (kind) {
    case FieldKind::Text: break;
    case FieldKind::Number: return numbers[row];
    case FieldKind::Integer: return integers[row];
    case FieldKind::Date: return QDate::fromJulianDay(integers[row]);
    case FieldKind::Logical: return logicals[row] != 0;
    case FieldKind::DateTime:
    case FieldKind::Binary: return variants[row];
    }
    return {};
}

std::pair<size_t, size_t> RowBlock::place(size_t row) const
{
    if (row >= rows_)
        throw std::out_of_range("no such row");
    if (segments_.size() == 1)
        return {0, row};
    const auto after = std::upper_bound(segments_.begin(), segments_.end(), row,
                                        [](size_t r, const Segment& s) { return r < s.start; });
    const auto segment = static_cast<size_t>(after - segments_.begin()) - 1;
    return {segment, row - segments_[segment].start};
}

QVariant RowBlock::value(size_t row, int column) const
{
    const auto [segment, at] = place(row);
    return segments_[segment].columns.at(static_cast<size_t>(column)).at(at);
}

QStringView RowBlock::text(size_t row, int column, QString& spare) const
{
    const auto [segment, at] = place(row);
    const Column& c = segments_[segment].columns.at(static_cast<size_t>(column));
    if (c.kind == FieldKind::Text) {
        const Span span = c.spans[at];
        if (span.size == kNullText)
            return {};
        // A column of empty texts holds no characters at all, and a view of none is null.
        if (span.size == 0)
            return QStringView(u"");
        if (span.size > 0)
            return QStringView(c.chars.data() + span.start, span.size);
    }
    spare = c.at(at).toString();
    return spare;
}

void RowBlock::setValue(size_t row, int column, const QVariant& value)
{
    const auto [segment, at] = place(row);
    segments_[segment].columns.at(static_cast<size_t>(column)).put(at, value);
}

void RowBlock::appendRow(const std::vector<QVariant>& values)
{
    if (values.size() != kinds_.size())
        throw std::invalid_argument("a row needs one value per field");
    Segment& last = segments_.back();
    for (size_t i = 0; i < values.size(); ++i)
        last.columns[i].push(values[i]);
    ++last.rows;
    ++rows_;
}

void RowBlock::appendBlankRow()
{
    Segment& last = segments_.back();
    for (Column& c : last.columns)
        c.push(blankValue(c.kind));
    ++last.rows;
    ++rows_;
}

void RowBlock::addValue(const QVariant& value) { next().push(value); }

void RowBlock::addText(QStringView text)
{
    Column& c = next();
    if (c.kind == FieldKind::Text)
        c.pushText(text);
    else
        c.push(text.isNull() ? QString() : text.toString());
}

void RowBlock::addTrimmedUtf8(QByteArrayView utf8)
{
    Column& c = next();
    if (c.kind != FieldKind::Text || c.chars.size() + static_cast<size_t>(utf8.size()) > kMostChars) {
        c.push(QString::fromUtf8(utf8).trimmed());
        return;
    }
    // Converted straight into the column's characters: a UTF-8 text never has fewer bytes
    // than UTF-16 units.
    const size_t at = c.chars.size();
    if (utf8.isEmpty()) {
        c.spans.push_back({static_cast<std::uint32_t>(at), 0});
        return;
    }
    char16_t* const begin = c.chars.room(static_cast<size_t>(utf8.size()));
    const char16_t* end = decodeShortUtf8(utf8, begin);
    if (!end)
        end = decodeAnyUtf8(utf8, begin);
    auto size = static_cast<size_t>(end - begin);
    if (size > 0 && (mayBeBlank(begin[0]) || mayBeBlank(end[-1])))
        size = trimInPlace(begin, size);
    c.chars.resize(at + size);
    c.spans.push_back({static_cast<std::uint32_t>(at), static_cast<std::int32_t>(size)});
}

void RowBlock::addNumber(double value)
{
    Column& c = next();
    if (c.kind == FieldKind::Number)
        c.numbers.push_back(value);
    else
        c.push(value);
}

void RowBlock::addInteger(qint64 value)
{
    Column& c = next();
    if (c.kind == FieldKind::Integer)
        c.integers.push_back(value);
    else
        c.push(value);
}

void RowBlock::addDate(QDate value)
{
    Column& c = next();
    if (c.kind == FieldKind::Date)
        c.integers.push_back(value.toJulianDay());
    else
        c.push(value);
}

void RowBlock::addLogical(bool value)
{
    Column& c = next();
    if (c.kind == FieldKind::Logical)
        c.logicals.push_back(value ? 1 : 0);
    else
        c.push(value);
}

void RowBlock::endRow()
{
    if (filling_ != kinds_.size())
        throw std::logic_error("a row needs one value per field");
    filling_ = 0;
    ++segments_.back().rows;
    ++rows_;
}

void RowBlock::append(RowBlock&& other)
{
    if (other.kinds_ != kinds_) {
        if (other.rows_ == 0 && other.kinds_.empty())
            return;
        if (rows_ == 0 && kinds_.empty()) {
            *this = std::move(other);
            return;
        }
        throw std::invalid_argument("rows of other fields");
    }
    if (other.rows_ == 0)
        return;
    if (rows_ == 0) {
        *this = std::move(other);
        return;
    }
    if (segments_.back().rows == 0)
        segments_.pop_back();
    for (Segment& s : other.segments_) {
        if (s.rows == 0)
            continue;
        s.start += rows_;
        segments_.push_back(std::move(s));
    }
    rows_ += other.rows_;
    other.segments_.clear();
    other.segments_.push_back(other.emptySegment(0));
    other.rows_ = 0;
}

void RowBlock::reserve(size_t rows)
{
    Segment& s = segments_.back();
    const size_t room = s.rows + rows;
    for (Column& c : s.columns) {
        switch (c.kind) {
        case FieldKind::Text: c.spans.reserve(room); break;
        case FieldKind::Number: c.numbers.reserve(room); break;
        case FieldKind::Integer:
        case FieldKind::Date: c.integers.reserve(room); break;
        case FieldKind::Logical: c.logicals.reserve(room); break;
        case FieldKind::DateTime:
        case FieldKind::Binary: c.variants.reserve(room); break;
        }
    }
}

void RowBlock::squeeze()
{
    for (Segment& s : segments_) {
        for (Column& c : s.columns) {
            c.chars.shrinkToFit();
            c.spans.shrink_to_fit();
            c.numbers.shrink_to_fit();
            c.integers.shrink_to_fit();
            c.logicals.shrink_to_fit();
            c.variants.shrink_to_fit();
        }
    }
}

void RowBlock::clear()
{
    segments_.clear();
    segments_.push_back(emptySegment(0));
    rows_ = 0;
    filling_ = 0;
}

}  // namespace data
