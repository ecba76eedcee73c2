#pragma once

// Large texts deflated as they are made: in blocks of about a megabyte, each deflated
// alone on a thread of its own while the next is made, the blocks joined into one raw
// deflate stream as the archive takes it. A list of fifty thousand employees is tens to
// hundreds of megabytes of text, which one thread deflates several times slower.

#include "documents/engine/package.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <functional>
#include <future>
#include <vector>

namespace documents::engine {

// `size` bytes deflated alone as raw deflate blocks that end on a byte boundary with no
// last block, so that such streams can follow one another.
QByteArray deflatedAlone(const char* data, qint64 size, int level);
// The CRC-32 of `size` bytes, going on from `crc` (by default that of no bytes).
quint32 crcOf(const char* data, qint64 size, quint32 crc);
quint32 crcOf(const char* data, qint64 size);

// The empty last block (fixed codes) that ends a stream of blocks deflated alone.
QByteArray lastDeflateBlock();

// Text given piece by piece, deflated in blocks. Each block carries the tag it was
// submitted with (the caller's run of text, say); `collected` is called for the blocks in
// the order they were submitted, on the caller's thread, from append(), submit() and finish().
class BlockDeflater {
public:
    struct Block {
        QByteArray deflated;
        quint32 crc = 0;  // of its text
        qint64 size = 0;  // of its text
        size_t tag = 0;
    };

    explicit BlockDeflater(std::function<void(Block)> collected);
    ~BlockDeflater();
    BlockDeflater(const BlockDeflater&) = delete;
    BlockDeflater& operator=(const BlockDeflater&) = delete;

    // Text of the block under way; once it holds a megabyte it is submitted with `tag`.
    void append(const char* data, qint64 size, size_t tag);
    // The text since the last block deflated as the next block, if only an empty one.
    void submit(size_t tag);
    // Waits for every block submitted and hands it over.
    void finish();

private:
    void collectOldest();

    std::function<void(Block)> collected_;
    QByteArray raw_;  // the text since the last block
    std::deque<std::future<Block>> inFlight_;
};

// Bytes read from a list of pieces one after another.
class Pieces {
public:
    Pieces() = default;
    explicit Pieces(std::vector<QByteArray> pieces) : pieces_(std::move(pieces)) {}
    void rewind();
    qint64 read(char* into, qint64 most);

private:
    std::vector<QByteArray> pieces_;
    size_t piece_ = 0;
    qsizetype at_ = 0;
};

// A part whose text is appended as it is made and deflated in blocks, never held whole;
// the archive takes the stream as it is. finish() ends it before the package is written.
class DeflatedText final : public PartSource {
public:
    DeflatedText();
    ~DeflatedText() override;

    void append(QByteArrayView text) { deflater_.append(text.data(), text.size(), 0); }
    // Ends the text. `before` goes ahead of everything appended: a head that depends on
    // what followed it (a sheet's extent, known once its rows are written).
    void finish(QByteArrayView before = {});

    qint64 size() const override { return size_; }
    void rewind() override { stream_.rewind(); }
    qint64 read(char* into, qint64 most) override { return stream_.read(into, most); }
    std::optional<Deflated> deflated() const override { return Deflated{packedSize_, crc_}; }

private:
    std::vector<QByteArray> blocks_;
    qint64 size_ = 0, packedSize_ = 0;
    quint32 crc_ = 0;
    BlockDeflater deflater_;
    Pieces stream_;
};

}  // namespace documents::engine
