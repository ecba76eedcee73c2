#include "documents/engine/written_tables.h"

#include "documents/engine/deflated_blocks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace documents::engine {

namespace {

constexpr qint64 kMostIn = 1 << 30;  // of output per zlib call, which counts in 32 bits

// A part of more than this is deflated at the quickest level, as the package does with its parts.
constexpr qsizetype kLargePart = 1 << 20;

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

// The main part deflated: the document's text around the runs deflated now, each run's
// stream as it was packed, and the last block.
class AsPacked final : public PartSource {
public:
    AsPacked(std::vector<QByteArray> pieces, qint64 size, qint64 packedSize, quint32 crc)
        : pieces_(std::move(pieces)), size_(size), deflated_{packedSize, crc}
    {
    }
    qint64 size() const override { return size_; }
    void rewind() override { pieces_.rewind(); }
    qint64 read(char* into, qint64 most) override { return pieces_.read(into, most); }
    std::optional<Deflated> deflated() const override { return deflated_; }

private:
    Pieces pieces_;
    qint64 size_;
    PartSource::Deflated deflated_;
};

// The main text as the tables come in order: the text up to a mark, the mark's table, on.
// The text packed between two tables of a run is passed over: the document's own is read.
class InOrder final : public PartSource {
public:
    InOrder(QByteArray text, std::vector<Mark> marks, std::vector<WrittenTables::Table> tables,
            const WrittenTables& written, qint64 size)
        : text_(std::move(text)), marks_(std::move(marks)), tables_(std::move(tables)), written_(written),
          size_(size), reader_(written)
    {
    }
    qint64 size() const override { return size_; }
    void rewind() override
    {
        reader_ = WrittenTables::Reader(written_);
        at_ = 0;
        mark_ = 0;
        tableLeft_ = -1;
        skipLeft_ = 0;
    }
    qint64 read(char* into, qint64 most) override
    {
        qint64 done = 0;
        while (done < most) {
            if (skipLeft_ > 0) {
                char scratch[4096];
                const qint64 got = reader_.read(scratch, std::min<qint64>(skipLeft_, sizeof scratch));
                if (got <= 0)
                    return -1;
                skipLeft_ -= got;
                continue;
            }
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
                const WrittenTables::Table& table = tables_[mark_];
                tableLeft_ = table.length;
                skipLeft_ = table.joined ? table.between.size() : 0;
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
    std::vector<WrittenTables::Table> tables_;  // of each mark
    const WrittenTables& written_;
    qint64 size_;
    WrittenTables::Reader reader_;
    qsizetype at_ = 0;
    size_t mark_ = 0;
    qint64 tableLeft_ = -1;  // of the mark's table still to read; -1 in the document's text
    qint64 skipLeft_ = 0;    // of the packed text before the mark's table still to pass over
};

// The whole text at once, for marks out of the order the tables were written in.
class Whole final : public PartSource {
public:
    explicit Whole(QByteArray text) : size_(text.size()), text_({std::move(text)}) {}
    qint64 size() const override { return size_; }
    void rewind() override { text_.rewind(); }
    qint64 read(char* into, qint64 most) override { return text_.read(into, most); }

private:
    qint64 size_;
    Pieces text_;
};

}  // namespace

struct WrittenTables::Reader::Inflater {
    z_stream z{};
    bool ready = false;
    size_t piece = 0;  // the next piece of the stream to give the inflater
    Inflater() { ready = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&z);
    }
};

WrittenTables::WrittenTables() : deflater_([this](BlockDeflater::Block block) { collect(std::move(block)); }) {}
WrittenTables::~WrittenTables() = default;

const char* WrittenTables::markName() { return "shtatoria-written"; }

void WrittenTables::feed(const char* data, qint64 size)
{
    deflater_.append(data, size, runs_.size() - 1);
}

void WrittenTables::collect(BlockDeflater::Block block)
{
    Run& run = runs_[block.tag];
    if (run.from < 0)
        run.from = packedSize_;
    packedSize_ += block.deflated.size();
    run.to = packedSize_;
    run.crc = static_cast<quint32>(crc32_combine(run.crc, block.crc, static_cast<z_off_t>(block.size)));
    run.size += block.size;
    packed_.push_back(std::move(block.deflated));
}

void WrittenTables::closeRun()
{
    if (!open_)
        return;
    // Every run has a block, if only an empty one, so it has its place in the stream.
    deflater_.submit(runs_.size() - 1);
    open_ = false;
}

size_t WrittenTables::add(const std::string& text, std::optional<std::string_view> between)
{
    Table table;
    table.length = static_cast<qint64>(text.size());
    table.joined = open_ && between;
    if (!table.joined) {
        closeRun();
        Run run;
        run.first = run.end = tables_.size();
        run.crc = static_cast<quint32>(crc32(0, nullptr, 0));
        runs_.push_back(run);
        open_ = true;
    } else {
        const QByteArrayView given(between->data(), static_cast<qsizetype>(between->size()));
        // Mostly the same text between every two tables: kept once.
        if (tables_.back().joined && tables_.back().between == given)
            table.between = tables_.back().between;
        else
            table.between = given.toByteArray();
        feed(between->data(), static_cast<qint64>(between->size()));
    }
    feed(text.data(), table.length);
    tables_.push_back(std::move(table));
    runs_.back().end = tables_.size();
    return tables_.size() - 1;
}

WrittenTables::Reader::Reader(const WrittenTables& tables) : tables_(&tables), inflater_(std::make_unique<Inflater>()) {}
WrittenTables::Reader::~Reader() = default;
WrittenTables::Reader::Reader(Reader&&) noexcept = default;
WrittenTables::Reader& WrittenTables::Reader::operator=(Reader&&) noexcept = default;

qint64 WrittenTables::Reader::read(char* into, qint64 most)
{
    if (!inflater_->ready)
        return -1;
    z_stream& z = inflater_->z;
    const std::vector<QByteArray>& pieces = tables_->packed_;
    qint64 done = 0;
    while (done < most) {
        if (z.avail_in == 0 && inflater_->piece < pieces.size()) {
            const QByteArray& piece = pieces[inflater_->piece++];
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
            z.avail_in = static_cast<uInt>(piece.size());
        }
        const uInt room = static_cast<uInt>(std::min(most - done, kMostIn));
        z.next_out = reinterpret_cast<Bytef*>(into + done);
        z.avail_out = room;
        const uInt inBefore = z.avail_in;
        const int result = inflate(&z, Z_NO_FLUSH);
        done += room - z.avail_out;
        if (result != Z_OK && result != Z_BUF_ERROR)
            break;  // the stream has no last block, so this is its end or damage
        const bool moved = z.avail_out != room || z.avail_in != inBefore;
        if (!moved && (z.avail_in > 0 || inflater_->piece >= pieces.size()))
            break;
    }
    return done;
}

std::shared_ptr<PartSource> WrittenTables::mainPart(QByteArray text)
{
    closeRun();
    deflater_.finish();
    std::vector<Mark> marks = marksOf(text);
    bool inOrder = marks.size() == tables_.size();
    for (size_t i = 0; inOrder && i < marks.size(); ++i)
        inOrder = marks[i].number == i;
    if (inOrder) {
        qint64 size = text.size();
        for (size_t i = 0; i < marks.size(); ++i)
            size += tables_[i].length - (marks[i].end - marks[i].start);
        // The text between two tables of a run as packed, still the document's?
        bool asPacked = true;
        for (size_t i = 1; asPacked && i < marks.size(); ++i)
            asPacked = !tables_[i].joined
                       || QByteArrayView(text.constData() + marks[i - 1].end, marks[i].start - marks[i - 1].end)
                              == tables_[i].between;
        if (!asPacked)
            return std::make_shared<InOrder>(std::move(text), std::move(marks), tables_, *this, size);

        std::vector<QByteArray> pieces;
        qint64 packedSize = 0;
        quint32 crc = static_cast<quint32>(crc32(0, nullptr, 0));
        // The document's own text from `from` to `to`, deflated alone.
        const auto around = [&](qsizetype from, qsizetype to) {
            if (to <= from)
                return;
            crc = crcOf(text.constData() + from, to - from, crc);
            pieces.push_back(deflatedAlone(text.constData() + from, to - from,
                                           to - from > kLargePart ? 1 : Z_DEFAULT_COMPRESSION));
            packedSize += pieces.back().size();
        };
        qsizetype at = 0;
        for (const Run& run : runs_) {
            around(at, marks[run.first].start);
            // The run's bytes as they lie in the packed pieces, not copied.
            qint64 pieceStart = 0;
            for (const QByteArray& piece : packed_) {
                const qint64 from = std::max(run.from, pieceStart), to = std::min(run.to, pieceStart + piece.size());
                if (from < to)
                    pieces.push_back(QByteArray::fromRawData(piece.constData() + (from - pieceStart), to - from));
                pieceStart += piece.size();
            }
            packedSize += run.to - run.from;
            crc = static_cast<quint32>(crc32_combine(crc, run.crc, static_cast<z_off_t>(run.size)));
            at = marks[run.end - 1].end;
        }
        around(at, text.size());
        // The last block: empty, fixed codes.
        pieces.push_back(lastDeflateBlock());
        packedSize += 2;
        return std::make_shared<AsPacked>(std::move(pieces), size, packedSize, crc);
    }
    // Tables placed before ones written earlier: every table unpacked, each put in its place.
    std::vector<qint64> offsets;  // of each table's text in the unpacked stream
    qint64 unpacked = 0;
    for (const Table& table : tables_) {
        unpacked += table.joined ? table.between.size() : 0;
        offsets.push_back(unpacked);
        unpacked += table.length;
    }
    QByteArray all(static_cast<qsizetype>(unpacked), Qt::Uninitialized);
    Reader reader(*this);
    reader.read(all.data(), all.size());
    QByteArray out;
    qsizetype from = 0;
    for (const Mark& m : marks) {
        out.append(text.constData() + from, m.start - from);
        if (m.number < tables_.size())
            out.append(all.constData() + offsets[m.number], static_cast<qsizetype>(tables_[m.number].length));
        from = m.end;
    }
    out.append(text.constData() + from, text.size() - from);
    return std::make_shared<Whole>(std::move(out));
}

}  // namespace documents::engine
