#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

enum class FieldKind { Text, Number, Integer, Date, DateTime, Logical, Binary };

// The value of an empty field of the kind: a null text, 0, an invalid date, false, no bytes.
QVariant blankValue(FieldKind kind);

// Rows of typed fields kept column by column: the texts of a column in one block of
// characters with a place per value, numbers, dates and logicals in plain arrays. A value
// costs its characters and a few bytes, where a QVariant per value (and a heap block per
// text) cost the register of a large organisation most of its memory and its reading most
// of its time. A value of another type than its column's form (a number set into a text
// field, say) is kept as it was given, aside. Every value comes back as it was stored:
// a null text stays null, an empty one empty.
//
// A block is filled by one thread at a time; reading threads fill blocks of their own,
// which are then joined: each keeps its arrays as a segment of the whole, so joining
// copies nothing.
class RowBlock {
public:
    RowBlock() : RowBlock(std::vector<FieldKind>{}) {}
    explicit RowBlock(const std::vector<FieldKind>& kinds);

    int columnCount() const { return static_cast<int>(kinds_.size()); }
    FieldKind kind(int column) const { return kinds_[static_cast<size_t>(column)]; }
    size_t rowCount() const { return rows_; }

    QVariant value(size_t row, int column) const;
    // The text in place when the value is one (a null view for a null text), else the
    // value converted into `spare`. Valid until the block changes.
    QStringView text(size_t row, int column, QString& spare) const;
    void setValue(size_t row, int column, const QVariant& value);

    // Whole rows: one value per column, or every column blank (blankValue).
    void appendRow(const std::vector<QVariant>& values);
    void appendBlankRow();

    // A row added column by column, in column order, closed by endRow(). A text given as
    // UTF-8 is converted in place and trimmed like QString::trimmed.
    void addValue(const QVariant& value);
    void addText(QStringView text);
    void addTrimmedUtf8(QByteArrayView utf8);
    void addNumber(double value);
    void addInteger(qint64 value);
    void addDate(QDate value);
    void addLogical(bool value);
    void endRow();

    // The rows of `other` (of the same columns, or an empty block of none) after these.
    void append(RowBlock&& other);
    // Room for `rows` rows more in the arrays of the values (the texts' characters aside,
    // whose length is not known), for a reader that knows about how many rows will come.
    void reserve(size_t rows);
    // Gives back the room reserved for more rows.
    void squeeze();
    void clear();

private:
    // Where a text lies in its column's characters; a negative size marks a null text or
    // a value kept aside.
    struct Span {
        std::uint32_t start = 0;
        std::int32_t size = 0;
    };
    static constexpr std::int32_t kNullText = -1;
    static constexpr std::int32_t kAside = -2;

    // The characters of a column's texts. A text read is decoded straight into the room
    // made for it, which is neither zeroed first nor touched before it is written; the
    // block grows and shrinks by realloc, which moves a large one by remapping its pages.
    class Chars {
    public:
        Chars() = default;
        Chars(const Chars& other);
        Chars(Chars&& other) noexcept;
        Chars& operator=(Chars other) noexcept;
        ~Chars();

        size_t size() const { return size_; }
        char16_t* data() { return data_; }
        const char16_t* data() const { return data_; }
        // Room for `n` characters after the last, valid until the block grows again.
        char16_t* room(size_t n);
        void resize(size_t size) { size_ = size; }  // no larger than the room made
        void append(const char16_t* begin, size_t n);
        void shrinkToFit();

    private:
        char16_t* data_ = nullptr;
        size_t size_ = 0;
        size_t capacity_ = 0;
    };

    struct Column {
        FieldKind kind = FieldKind::Text;
        Chars chars;                  // texts
        std::vector<Span> spans;      // texts
        std::vector<double> numbers;
        std::vector<qint64> integers;  // integers, and dates as Julian days
        std::vector<std::uint8_t> logicals;
        std::vector<QVariant> variants;  // date-times and binary values
        std::unordered_map<std::uint32_t, QVariant> aside;  // by row

        size_t size() const;
        void push(const QVariant& value);
        void put(size_t row, const QVariant& value);
        QVariant at(size_t row) const;
        void putText(size_t row, QStringView text);
        void pushText(QStringView text);
    };

    // Rows `start`… of the block.
    struct Segment {
        size_t start = 0;
        size_t rows = 0;
        std::vector<Column> columns;
    };

    Segment emptySegment(size_t start) const;
    // The segment that holds the row, and the row's place in it.
    std::pair<size_t, size_t> place(size_t row) const;
    Column& next()
    {
        if (filling_ >= kinds_.size())
            throw std::logic_error("a row needs one value per field");
        return segments_.back().columns[filling_++];
    }

    std::vector<FieldKind> kinds_;
    std::vector<Segment> segments_;  // one at least; rows are added to the last
    size_t rows_ = 0;
    size_t filling_ = 0;  // the column the row being added goes on with
};

}  // namespace data
