#include "register/workbook_reader_answer.h"

#include "data/core/parts.h"
#include "register/workbook_columns.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace reg {

namespace {

// Changes whenever the layout below changes, so a reader of another build is refused.
constexpr char kMark[] = "SHTXLS01";
constexpr qsizetype kMarkSize = sizeof(kMark) - 1;

void put(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Rows of a sheet decoded on one thread: a part of fewer is not worth a thread.
constexpr size_t kRowsPerPart = 500;
constexpr size_t kMostParts = 8;

class Cursor {
public:
    explicit Cursor(const QByteArray& bytes, qsizetype at = 0) : data_(bytes), at_(at) {}

    bool take(quint32* value)
    {
        if (data_.size() - at_ < 4)
            return false;
        *value = qFromBigEndian<quint32>(data_.constData() + at_);
        at_ += 4;
        return true;
    }
    bool take(quint8* value)
    {
        if (at_ >= data_.size())
            return false;
        *value = static_cast<quint8>(data_[at_++]);
        return true;
    }
    bool takeText(QString* text)
    {
        quint32 length = 0;
        if (!take(&length) || static_cast<quint64>(length) > static_cast<quint64>(data_.size() - at_))
            return false;
        if (length == 0) {
            text->clear();
            return true;
        }
        *text = utf8_(QByteArrayView(data_.constData() + at_, length));
        at_ += length;
        return !utf8_.hasError();
    }
    // Past a text, its length checked as takeText() checks it.
    bool skipText()
    {
        quint32 length = 0;
        if (!take(&length) || static_cast<quint64>(length) > static_cast<quint64>(data_.size() - at_))
            return false;
        at_ += length;
        return true;
    }
    bool takeMark()
    {
        if (data_.size() - at_ < kMarkSize || QByteArrayView(data_.constData() + at_, kMarkSize) != QByteArrayView(kMark))
            return false;
        at_ += kMarkSize;
        return true;
    }
    bool atEnd() const { return at_ == data_.size(); }
    qsizetype left() const { return data_.size() - at_; }
    qsizetype position() const { return at_; }

private:
    const QByteArray& data_;
    qsizetype at_ = 0;
    // One decoder for every text: an error stays marked, and the first one ends the answer.
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

// The length of the well-formed UTF-8 sequence at `p` and its code point in `c`; 0 for a
// sequence that Qt's decoder may not give back byte for byte: one not well-formed, beyond
// three bytes, a byte-order mark or a noncharacter.
int sequenceAt(const unsigned char* p, const unsigned char* end, char32_t* c)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        *c = lead;
        return 1;
    }
    const auto follows = [&](int i) { return end - p > i && (p[i] & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF && follows(1)) {
        *c = (char32_t(lead & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF && follows(1) && follows(2)) {
        const char32_t code = (char32_t(lead & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFEFF || (code >= 0xFDD0 && code <= 0xFDEF)
            || code >= 0xFFFE)
            return 0;
        *c = code;
        return 3;
    }
    return 0;
}

}  // namespace

SheetAnswerWriter::SheetAnswerWriter(quint32 rows, qsizetype expectedBytes)
{
    out_.reserve(kMarkSize + 5 + expectedBytes);
    out_.append(kMark, kMarkSize);
    out_.append(static_cast<char>(ReaderAnswer::Kind::Sheet));
    put(out_, rows);
}

SheetAnswerWriter SheetAnswerWriter::someRows(qsizetype expectedBytes)
{
    SheetAnswerWriter out;
    out.out_.reserve(expectedBytes);
    return out;
}

void SheetAnswerWriter::addCell(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    put(out_, static_cast<quint32>(bytes.size()));
    out_.append(bytes);
}

void SheetAnswerWriter::addTrimmedUtf8(const char* text)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = begin + std::strlen(text);
    const unsigned char* first = end;  // where the first character that is no blank starts
    const unsigned char* last = end;   // where the last one ends
    for (const unsigned char* p = begin; p < end;) {
        char32_t c = 0;
        const int length = sequenceAt(p, end, &c);
        if (length == 0) {
            addCell(QString::fromUtf8(text).trimmed());
            return;
        }
        if (!QChar::isSpace(c)) {
            if (first == end)
                first = p;
            last = p + length;
        }
        p += length;
    }
    const auto size = static_cast<qsizetype>(last - first);
    put(out_, static_cast<quint32>(size));
    out_.append(reinterpret_cast<const char*>(first), size);
}

QByteArray encodeReaderAnswer(const ReaderAnswer& answer)
{
    if (answer.kind == ReaderAnswer::Kind::Sheet) {
        SheetAnswerWriter out(static_cast<quint32>(answer.rows.size()));
        for (const QStringList& row : answer.rows)
            for (const QString& cell : row)
                out.addCell(cell);
        return out.take();
    }
    QByteArray out(kMark, kMarkSize);
    out.append(static_cast<char>(answer.kind));
    switch (answer.kind) {
    case ReaderAnswer::Kind::Sheet: break;
    case ReaderAnswer::Kind::Narrow: put(out, answer.columns); break;
    case ReaderAnswer::Kind::UnreadableCell:
        put(out, answer.row);
        put(out, answer.column);
        break;
    case ReaderAnswer::Kind::NotWorkbook:
    case ReaderAnswer::Kind::Protected:
    case ReaderAnswer::Kind::EmptySheet:
    case ReaderAnswer::Kind::Damaged: break;
    }
    return out;
}

std::optional<ReaderAnswer> decodeReaderAnswer(const QByteArray& bytes)
{
    Cursor in(bytes);
    ReaderAnswer answer;
    quint8 kind = 0;
    if (!in.takeMark() || !in.take(&kind))
        return std::nullopt;
    switch (kind) {
    case static_cast<quint8>(ReaderAnswer::Kind::Sheet): {
        answer.kind = ReaderAnswer::Kind::Sheet;
        quint32 rows = 0;
        // Each cell takes at least its length: a row count the bytes cannot hold is refused
        // before anything is set aside for it.
        if (!in.take(&rows) || rows == 0 || rows > kMaxSheetRows
            || static_cast<quint64>(rows) * kWorkbookColumnCount * 4 > static_cast<quint64>(in.left()))
            return std::nullopt;
        // Where each row starts, every length checked against what is left; then the texts
        // of the rows are made in parts at once, each part with a decoder of its own.
        std::vector<qsizetype> starts(rows);
        for (quint32 r = 0; r < rows; ++r) {
            starts[r] = in.position();
            for (int c = 0; c < kWorkbookColumnCount; ++c)
                if (!in.skipText())
                    return std::nullopt;
        }
        answer.rows.resize(rows);
        QStringList* const decoded = answer.rows.data();
        const size_t parts = data::partCount(rows, kRowsPerPart, kMostParts);
        std::vector<char> wellFormed(parts, 1);
        data::runInParts(parts, [&](size_t k) {
            const quint32 first = static_cast<quint32>(static_cast<quint64>(rows) * k / parts);
            const quint32 end = static_cast<quint32>(static_cast<quint64>(rows) * (k + 1) / parts);
            Cursor part(bytes, first < rows ? starts[first] : 0);
            for (quint32 r = first; r < end && wellFormed[k]; ++r) {
                QStringList& row = decoded[r];
                row.resize(kWorkbookColumnCount);
                for (QString& cell : row)
                    if (!part.takeText(&cell)) {
                        wellFormed[k] = 0;
                        break;
                    }
            }
        });
        if (std::find(wellFormed.begin(), wellFormed.end(), 0) != wellFormed.end())
            return std::nullopt;
        break;
    }
    case static_cast<quint8>(ReaderAnswer::Kind::Narrow):
        answer.kind = ReaderAnswer::Kind::Narrow;
        if (!in.take(&answer.columns) || answer.columns >= kWorkbookColumnCount)
            return std::nullopt;
        break;
    case static_cast<quint8>(ReaderAnswer::Kind::UnreadableCell):
        answer.kind = ReaderAnswer::Kind::UnreadableCell;
        if (!in.take(&answer.row) || !in.take(&answer.column) || answer.row >= kMaxSheetRows
            || answer.column >= kWorkbookColumnCount)
            return std::nullopt;
        break;
    case static_cast<quint8>(ReaderAnswer::Kind::NotWorkbook): answer.kind = ReaderAnswer::Kind::NotWorkbook; break;
    case static_cast<quint8>(ReaderAnswer::Kind::Protected): answer.kind = ReaderAnswer::Kind::Protected; break;
    case static_cast<quint8>(ReaderAnswer::Kind::EmptySheet): answer.kind = ReaderAnswer::Kind::EmptySheet; break;
    case static_cast<quint8>(ReaderAnswer::Kind::Damaged): answer.kind = ReaderAnswer::Kind::Damaged; break;
    default: return std::nullopt;
    }
    if (!in.atEnd())
        return std::nullopt;
    return answer;
}

}  // namespace reg
