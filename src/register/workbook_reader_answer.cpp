#include "register/workbook_reader_answer.h"

#include "register/workbook_columns.h"

#include <QStringDecoder>
#include <QtEndian>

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

class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : data_(bytes) {}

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
    bool takeMark()
    {
        if (data_.size() - at_ < kMarkSize || QByteArrayView(data_.constData() + at_, kMarkSize) != QByteArrayView(kMark))
            return false;
        at_ += kMarkSize;
        return true;
    }
    bool atEnd() const { return at_ == data_.size(); }
    qsizetype left() const { return data_.size() - at_; }

private:
    const QByteArray& data_;
    qsizetype at_ = 0;
    // One decoder for every text: an error stays marked, and the first one ends the answer.
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

}  // namespace

QByteArray encodeReaderAnswer(const ReaderAnswer& answer)
{
    QByteArray out(kMark, kMarkSize);
    out.append(static_cast<char>(answer.kind));
    switch (answer.kind) {
    case ReaderAnswer::Kind::Sheet:
        put(out, static_cast<quint32>(answer.rows.size()));
        for (const QStringList& row : answer.rows)
            for (const QString& cell : row) {
                const QByteArray text = cell.toUtf8();
                put(out, static_cast<quint32>(text.size()));
                out.append(text);
            }
        break;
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
        answer.rows.reserve(rows);
        for (quint32 r = 0; r < rows; ++r) {
            QStringList row;
            row.reserve(kWorkbookColumnCount);
            for (int c = 0; c < kWorkbookColumnCount; ++c) {
                QString cell;
                if (!in.takeText(&cell))
                    return std::nullopt;
                row << cell;
            }
            answer.rows << row;
        }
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
