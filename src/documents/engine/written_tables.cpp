#include "documents/engine/written_tables.h"

#include <algorithm>
#include <cstring>

namespace documents::engine {

namespace {

constexpr qsizetype kPieceSize = 1 << 20;

// A mark of the main text: where it starts and ends, and its number.
struct Mark {
    qsizetype start = 0, end = 0;
    size_t number = 0;
};

std::vector<Mark> marksOf(const QByteArray& text)
{
    static const QByteArray opening = QByteArray("<") + WrittenTables::markName() + " n=\"";
    std::vector<Mark> marks;
    for (qsizetype from = text.indexOf(opening); from >= 0; from = text.indexOf(opening, from)) {
        Mark m;
        m.start = from;
        qsizetype at = from + opening.size();
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            m.number = m.number * 10 + static_cast<size_t>(text[at++] - '0');
        const qsizetype close = text.indexOf("/>", at);
        if (close < 0)
            break;
        m.end = close + 2;
        marks.push_back(m);
        from = m.end;
    }
    return marks;
}

// The main text as the tables come in order: the text up to a mark, the mark's table, on.
class InOrder final : public PartSource {
public:
    InOrder(QByteArray text, std::vector<Mark> marks, std::vector<qint64> lengths, const WrittenTables& tables, qint64 size)
        : text_(std::move(text)), marks_(std::move(marks)), lengths_(std::move(lengths)), tables_(tables), size_(size),
          reader_(tables)
    {
    }
    qint64 size() const override { return size_; }
    void rewind() override
    {
        reader_ = WrittenTables::Reader(tables_);
        at_ = 0;
        mark_ = 0;
        tableLeft_ = -1;
    }
    qint64 read(char* into, qint64 most) override
    {
        qint64 done = 0;
        while (done < most) {
            if (tableLeft_ > 0) {
                const qint64 got = reader_.read(into + done, std::min(most - done, tableLeft_));
                if (got <= 0)
                    return -1;  // the tables ran out before their marks: never written so
                done += got;
                tableLeft_ -= got;
                continue;
            }
            if (tableLeft_ == 0) {
                at_ = marks_[mark_].end;
                ++mark_;
                tableLeft_ = -1;
            }
            const qsizetype until = mark_ < marks_.size() ? marks_[mark_].start : text_.size();
            if (at_ >= until) {
                if (mark_ >= marks_.size())
                    break;
                tableLeft_ = lengths_[mark_];
                continue;
            }
            const qint64 n = std::min<qint64>(most - done, until - at_);
            std::memcpy(into + done, text_.constData() + at_, static_cast<size_t>(n));
            done += n;
            at_ += n;
        }
        return done;
    }

private:
    QByteArray text_;
    std::vector<Mark> marks_;
    std::vector<qint64> lengths_;  // of each mark's table
    const WrittenTables& tables_;
    qint64 size_;
    WrittenTables::Reader reader_;
    qsizetype at_ = 0;
    size_t mark_ = 0;
    qint64 tableLeft_ = -1;  // of the mark's table still to read; -1 in the document's text
};

// The whole text at once, for marks out of the order the tables were written in.
class Whole final : public PartSource {
public:
    explicit Whole(QByteArray text) : text_(std::move(text)) {}
    qint64 size() const override { return text_.size(); }
    void rewind() override { at_ = 0; }
    qint64 read(char* into, qint64 most) override
    {
        const qint64 n = std::min<qint64>(most, text_.size() - at_);
        std::memcpy(into, text_.constData() + at_, static_cast<size_t>(n));
        at_ += n;
        return n;
    }

private:
    QByteArray text_;
    qsizetype at_ = 0;
};

}  // namespace

const char* WrittenTables::markName() { return "shtatoria-written"; }

size_t WrittenTables::add(const std::string& text)
{
    pending_.append(text.data(), static_cast<qsizetype>(text.size()));
    lengths_.push_back(static_cast<qint64>(text.size()));
    if (pending_.size() >= kPieceSize)
        pack();
    return lengths_.size() - 1;
}

void WrittenTables::pack()
{
    packed_.push_back(qCompress(pending_, 1));
    pending_.clear();
}

qint64 WrittenTables::Reader::read(char* into, qint64 most)
{
    qint64 done = 0;
    while (done < most) {
        if (!loaded_) {
            if (piece_ < tables_->packed_.size())
                text_ = qUncompress(tables_->packed_[piece_]);
            else if (piece_ == tables_->packed_.size())
                text_ = tables_->pending_;
            else
                break;
            loaded_ = true;
            at_ = 0;
        }
        if (at_ >= text_.size()) {
            ++piece_;
            loaded_ = false;
            text_.clear();
            continue;
        }
        const qint64 n = std::min<qint64>(most - done, text_.size() - at_);
        std::memcpy(into + done, text_.constData() + at_, static_cast<size_t>(n));
        done += n;
        at_ += n;
    }
    return done;
}

std::shared_ptr<PartSource> WrittenTables::mainPart(QByteArray text) const
{
    std::vector<Mark> marks = marksOf(text);
    bool inOrder = marks.size() == lengths_.size();
    for (size_t i = 0; inOrder && i < marks.size(); ++i)
        inOrder = marks[i].number == i;
    if (inOrder) {
        qint64 size = text.size();
        for (size_t i = 0; i < marks.size(); ++i)
            size += lengths_[i] - (marks[i].end - marks[i].start);
        return std::make_shared<InOrder>(std::move(text), std::move(marks), lengths_, *this, size);
    }
    // Tables placed before ones written earlier: every table unpacked, each put in its place.
    std::vector<qint64> offsets{0};
    for (qint64 length : lengths_)
        offsets.push_back(offsets.back() + length);
    QByteArray all(static_cast<qsizetype>(offsets.back()), Qt::Uninitialized);
    Reader reader(*this);
    reader.read(all.data(), all.size());
    QByteArray out;
    qsizetype from = 0;
    for (const Mark& m : marks) {
        out.append(text.constData() + from, m.start - from);
        if (m.number < lengths_.size())
            out.append(all.constData() + offsets[m.number], static_cast<qsizetype>(lengths_[m.number]));
        from = m.end;
    }
    out.append(text.constData() + from, text.size() - from);
    return std::make_shared<Whole>(std::move(out));
}

}  // namespace documents::engine
