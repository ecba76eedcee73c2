#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace reg {

// What the workbook reader process hands back on its standard output: the cells of the
// first worksheet, or why it could not give them. The program reads the answer strictly
// (every length checked against what is left, nothing after the end) and trusts nothing
// else of the reader.
struct ReaderAnswer {
    enum class Kind : quint8 {
        Sheet = 0,         // `rows`: the sheet's rows, the title row first, each of A to DJ
        NotWorkbook = 1,   // no .xls workbook, or one the library cannot open
        Protected = 2,     // the workbook is protected with a password
        EmptySheet = 3,    // the first sheet has not even a title row
        Narrow = 4,        // the sheet ends before DJ: `columns` is its width
        UnreadableCell = 5, // the cell at `row`, `column` (0-based) could not be read
        Damaged = 6        // the sheet's records stop early or are garbled: not all its rows could be read
    };
    Kind kind = Kind::Sheet;
    QList<QStringList> rows;
    quint32 columns = 0;
    quint32 row = 0;
    quint32 column = 0;

    bool operator==(const ReaderAnswer&) const = default;
};

// A sheet of more rows than an .xls sheet can hold is no answer of the reader.
inline constexpr quint32 kMaxSheetRows = 65536;

QByteArray encodeReaderAnswer(const ReaderAnswer& answer);

// The answer of a sheet written cell by cell as the reader walks it, bytes as
// encodeReaderAnswer() writes them: the reader never holds the sheet's two million texts.
// Exactly `rows` rows of A to DJ are to follow.
class SheetAnswerWriter {
public:
    explicit SheetAnswerWriter(quint32 rows, qsizetype expectedBytes = 0);
    // Cells of some of the rows written apart from the answer's start (on a thread of their
    // own), to be appended in their order with append().
    static SheetAnswerWriter someRows(qsizetype expectedBytes);
    void append(const SheetAnswerWriter& rows) { out_.append(rows.out_); }
    qsizetype size() const { return out_.size(); }
    void addCell(QStringView text);
    // The same as addCell(QString::fromUtf8(text).trimmed()), without the text made: a
    // well-formed text is copied as it is, past the blanks at its ends.
    void addTrimmedUtf8(const char* text);
    QByteArray take() { return std::move(out_); }

private:
    SheetAnswerWriter() = default;
    QByteArray out_;
};
// Nothing for bytes that are not exactly one well-formed answer: a wrong mark, a length
// past the end, a text that is not UTF-8, a row not as wide as A to DJ, bytes left over.
std::optional<ReaderAnswer> decodeReaderAnswer(const QByteArray& bytes);

}  // namespace reg
