#include "documents/engine/deflated_blocks.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace documents::engine {

namespace {

constexpr qsizetype kBlockSize = 1 << 20;  // of text deflated at once, on a thread of its own
constexpr size_t kBlocksInFlight = 4;
constexpr qint64 kMostIn = 1 << 30;  // of input per zlib call, which counts in 32 bits

}  // namespace

QByteArray deflatedAlone(const char* data, qint64 size, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    QByteArray out;
    qint64 wrote = 0;
    do {
        const qint64 in = std::min(size, kMostIn);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = static_cast<uInt>(in);
        data += in;
        size -= in;
        do {
            if (out.size() - wrote < 64)
                out.resize(wrote + std::max<qsizetype>(static_cast<qsizetype>(deflateBound(&z, z.avail_in)) + 64, 1 << 16));
            z.next_out = reinterpret_cast<Bytef*>(out.data() + wrote);
            z.avail_out = static_cast<uInt>(std::min<qint64>(out.size() - wrote, kMostIn));
            const uInt room = z.avail_out;
            deflate(&z, size > 0 ? Z_NO_FLUSH : Z_SYNC_FLUSH);
            wrote += room - z.avail_out;
        } while (z.avail_out == 0);
    } while (size > 0);
    deflateEnd(&z);
    out.resize(wrote);
    out.squeeze();
    return out;
}

quint32 crcOf(const char* data, qint64 size, quint32 crc)
{
    for (qint64 at = 0; at < size;) {
        const qint64 n = std::min(size - at, kMostIn);
        crc = static_cast<quint32>(crc32(crc, reinterpret_cast<const Bytef*>(data + at), static_cast<uInt>(n)));
        at += n;
    }
    return crc;
}

quint32 crcOf(const char* data, qint64 size)
{
    return crcOf(data, size, static_cast<quint32>(crc32(0, nullptr, 0)));
}

QByteArray lastDeflateBlock()
{
    return QByteArrayLiteral("\x03\x00");
}

BlockDeflater::BlockDeflater(std::function<void(Block)> collected) : collected_(std::move(collected)) {}

BlockDeflater::~BlockDeflater() = default;  // the futures wait for their threads

void BlockDeflater::append(const char* data, qint64 size, size_t tag)
{
    raw_.append(data, static_cast<qsizetype>(size));
    if (raw_.size() >= kBlockSize)
        submit(tag);
}

void BlockDeflater::submit(size_t tag)
{
    // Each block is deflated alone, on a thread while the next text is made: its stream
    // refers to nothing before it and ends on a byte boundary, so the blocks join.
    inFlight_.push_back(std::async(std::launch::async, [text = std::exchange(raw_, QByteArray()), tag] {
        Block block;
        block.deflated = deflatedAlone(text.constData(), text.size(), 1);
        block.crc = crcOf(text.constData(), text.size());
        block.size = text.size();
        block.tag = tag;
        return block;
    }));
    raw_.reserve(kBlockSize + kBlockSize / 4);  // the next block's text appended without a copy
    while (inFlight_.size() > kBlocksInFlight)
        collectOldest();
}

void BlockDeflater::collectOldest()
{
    Block block = inFlight_.front().get();
    inFlight_.pop_front();
    collected_(std::move(block));
}

void BlockDeflater::finish()
{
    while (!inFlight_.empty())
        collectOldest();
}

void Pieces::rewind()
{
    piece_ = 0;
    at_ = 0;
}

qint64 Pieces::read(char* into, qint64 most)
{
    qint64 done = 0;
    while (done < most && piece_ < pieces_.size()) {
        const QByteArray& piece = pieces_[piece_];
        const qint64 n = std::min<qint64>(most - done, piece.size() - at_);
        std::memcpy(into + done, piece.constData() + at_, static_cast<size_t>(n));
        done += n;
        at_ += n;
        if (at_ >= piece.size()) {
            ++piece_;
            at_ = 0;
        }
    }
    return done;
}

DeflatedText::DeflatedText()
    : crc_(static_cast<quint32>(crc32(0, nullptr, 0))), deflater_([this](BlockDeflater::Block block) {
          crc_ = static_cast<quint32>(crc32_combine(crc_, block.crc, static_cast<z_off_t>(block.size)));
          size_ += block.size;
          packedSize_ += block.deflated.size();
          blocks_.push_back(std::move(block.deflated));
      })
{
}

DeflatedText::~DeflatedText() = default;

void DeflatedText::finish(QByteArrayView before)
{
    deflater_.submit(0);
    deflater_.finish();
    std::vector<QByteArray> stream;
    stream.reserve(blocks_.size() + 2);
    if (!before.isEmpty()) {
        const quint32 head = crcOf(before.data(), before.size());
        crc_ = static_cast<quint32>(crc32_combine(head, crc_, static_cast<z_off_t>(size_)));
        size_ += before.size();
        stream.push_back(deflatedAlone(before.data(), before.size(), Z_DEFAULT_COMPRESSION));
        packedSize_ += stream.back().size();
    }
    for (QByteArray& block : blocks_)
        stream.push_back(std::move(block));
    blocks_.clear();
    stream.push_back(lastDeflateBlock());
    packedSize_ += stream.back().size();
    stream_ = Pieces(std::move(stream));
}

}  // namespace documents::engine
