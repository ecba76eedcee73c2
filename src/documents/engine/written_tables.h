#pragma once

// The tables a document writes out at once (Document::writeTablesAtOnce()): their text in
// the order written, deflated as it comes, and the main part made of the document's own
// text with each table's mark replaced by the table. A list of fifty thousand employees is
// hundreds of megabytes of text.
//
// The tables are deflated in runs, each in blocks of about a megabyte deflated alone on
// threads of their own while the next tables are made: a table whose mark lies right after the one before,
// with only known text between them (an empty paragraph, say), joins that one's run with
// the text between. When the main part is made and its text between the marks is still
// that, each run goes into the package deflated as it is, and only the document's own
// text around the runs is deflated then: nothing is deflated twice.

#include "documents/engine/deflated_blocks.h"
#include "documents/engine/package.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace documents::engine {

class WrittenTables {
public:
    WrittenTables();
    ~WrittenTables();
    WrittenTables(const WrittenTables&) = delete;
    WrittenTables& operator=(const WrittenTables&) = delete;

    // The name of the element that marks a table's place, with its number in attribute `n`.
    static const char* markName();

    // Keeps the text of the next table; its number is the count before. `between` is the
    // document's text from the end of the mark before to this table's mark, when both
    // marks lie side by side in one element; without it the table begins a run of its own.
    size_t add(const std::string& text, std::optional<std::string_view> between = std::nullopt);
    size_t count() const { return tables_.size(); }

    // The main part: `text` (the document's own, with the marks) with every mark replaced by
    // its table. The tables must outlive the source; tables added later go into runs of
    // their own.
    std::shared_ptr<PartSource> mainPart(QByteArray text);

    // The deflated stream of the runs, read back: each table's text after the text between
    // it and the table before when it joined that one's run.
    class Reader {
    public:
        explicit Reader(const WrittenTables& tables);
        ~Reader();
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;
        qint64 read(char* into, qint64 most);

    private:
        struct Inflater;
        const WrittenTables* tables_;
        std::unique_ptr<Inflater> inflater_;
    };

    struct Table {
        qint64 length = 0;  // of its text
        bool joined = false;  // packed in the run of the table before, after `between`
        QByteArray between;
    };
    // A run of tables [first, end) deflated on its own: its bytes are [from, to) of the
    // stream, ending on a byte boundary without a last block.
    struct Run {
        size_t first = 0, end = 0;
        qint64 from = -1, to = -1;
        qint64 size = 0;  // of its text
        quint32 crc = 0;  // of its text
    };

private:
    void feed(const char* data, qint64 size);  // of the last run
    void collect(BlockDeflater::Block block);  // a block deflated, into the stream
    void closeRun();

    std::vector<QByteArray> packed_;  // the stream, a block a piece
    qint64 packedSize_ = 0;
    std::vector<Table> tables_;
    std::vector<Run> runs_;
    bool open_ = false;  // the last run still takes tables
    BlockDeflater deflater_;  // last: its blocks in flight finish before the rest goes
};

}  // namespace documents::engine
