#pragma once

// A PostgreSQL custom-format archive rewritten as an attacker would: one entry's statement
// text changed, every data offset behind it moved by the change in length. The layout is
// the one pg_dump writes in archive versions 1.14 and 1.15: a header ("PGDMP", the
// version, the sizes of integers and offsets, the format, the compression, the time, three
// texts), the count of entries, then each entry as integers and texts (an integer is a
// sign byte and its bytes, lowest first; a text is its length and its bytes, -1 for none),
// its dependencies up to a missing text, and the position of its data (a flag, 2 when
// set, and the offset in the file, lowest byte first).

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace testing_support {

class CustomArchive {
public:
    explicit CustomArchive(QByteArray bytes) : in_(std::move(bytes)) {}

    // The archive with `change` applied to the texts of every entry: it is given the entry's
    // kind ("TABLE", "TABLE DATA" …), its name, the field ("defn", "copyStmt") and the text,
    // and returns the text to write.
    using Change = std::function<std::optional<QByteArray>(const QByteArray& kind, const QByteArray& tag,
                                                           const char* field, const QByteArray& text)>;
    QByteArray rewritten(const Change& change)
    {
        pos_ = 0;
        if (in_.left(5) != "PGDMP")
            throw std::runtime_error("not a custom-format archive");
        vmaj_ = byte(5), vmin_ = byte(6);
        intSize_ = byte(8), offSize_ = byte(9);
        if (vmaj_ != 1 || vmin_ < 14 || vmin_ > 15)
            throw std::runtime_error("archive version unknown to the test");
        pos_ = 11;
        if (vmin_ >= 15)
            ++pos_;  // the compression as one byte
        else
            readInt();
        for (int i = 0; i < 7; ++i)
            readInt();  // the time of the dump
        for (int i = 0; i < 3; ++i)
            readStr();  // database, server and pg_dump versions
        const qint64 count = readInt();

        // The pieces of the new file, and where offsets stand in it.
        QByteArray out = in_.left(pos_);
        std::vector<qsizetype> offsets;
        qsizetype copied = pos_;
        qint64 delta = 0;
        for (qint64 e = 0; e < count; ++e) {
            readInt(), readInt();    // dump id, whether it has data
            readStr(), readStr();    // catalogue ids
            const QByteArray tag = readStr().value_or(QByteArray());
            const QByteArray kind = readStr().value_or(QByteArray());
            readInt();  // section
            for (const char* field : {"defn", "dropStmt", "copyStmt"}) {
                const qsizetype start = pos_;
                const std::optional<QByteArray> text = readStr();
                if (!text)
                    continue;
                if (const std::optional<QByteArray> now = change(kind, tag, field, *text); now && *now != *text) {
                    out += in_.mid(copied, start - copied);
                    const QByteArray written = intBytes(now->size()) + *now;
                    out += written;
                    copied = pos_;
                    delta += written.size() - (pos_ - start);
                }
            }
            for (int i = 0; i < 5; ++i)
                readStr();  // namespace, tablespace, table access method, owner, "false"
            while (readStr()) {
            }
            out += in_.mid(copied, pos_ - copied);
            copied = pos_;
            offsets.push_back(out.size());
            pos_ += 1 + offSize_;
        }
        out += in_.mid(copied);
        // Every block of data lies behind the entries: its position moves by the change.
        for (const qsizetype at : offsets) {
            if (static_cast<unsigned char>(out[at]) != 2)  // position set
                continue;
            qint64 offset = 0;
            for (int b = 0; b < offSize_; ++b)
                offset |= static_cast<qint64>(static_cast<unsigned char>(out[at + 1 + b])) << (8 * b);
            offset += delta;
            for (int b = 0; b < offSize_; ++b)
                out[at + 1 + b] = static_cast<char>((offset >> (8 * b)) & 0xFF);
        }
        return out;
    }

private:
    int byte(qsizetype at) const { return static_cast<unsigned char>(in_.at(at)); }

    qint64 readInt()
    {
        const bool negative = in_.at(pos_++) != 0;
        qint64 value = 0;
        for (int b = 0; b < intSize_; ++b)
            value |= static_cast<qint64>(static_cast<unsigned char>(in_.at(pos_++))) << (8 * b);
        return negative ? -value : value;
    }

    std::optional<QByteArray> readStr()
    {
        const qint64 length = readInt();
        if (length < 0)
            return std::nullopt;
        const QByteArray text = in_.mid(pos_, length);
        pos_ += length;
        return text;
    }

    QByteArray intBytes(qint64 value) const
    {
        QByteArray b(1, value < 0 ? '\1' : '\0');
        const qint64 magnitude = value < 0 ? -value : value;
        for (int i = 0; i < intSize_; ++i)
            b += static_cast<char>((magnitude >> (8 * i)) & 0xFF);
        return b;
    }

    QByteArray in_;
    qsizetype pos_ = 0;
    int vmaj_ = 0, vmin_ = 0, intSize_ = 4, offSize_ = 8;
};

}  // namespace testing_support
