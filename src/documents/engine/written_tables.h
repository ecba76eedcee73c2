#pragma once

// The tables a document writes out at once (Document::writeTablesAtOnce()): their text in
// the order written, packed a megabyte at a time, and the main part made of the document's
// own text with each table's mark replaced by the table, unpacked only as the package is
// written. A list of fifty thousand employees is hundreds of megabytes of text.

#include "documents/engine/package.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace documents::engine {

class WrittenTables {
public:
    // The name of the element that marks a table's place, with its number in attribute `n`.
    static const char* markName();

    // Keeps the text of the next table; its number is the count before.
    size_t add(const std::string& text);
    size_t count() const { return lengths_.size(); }

    // The main part: `text` (the document's own, with the marks) with every mark replaced by
    // its table. The tables must outlive the source.
    std::shared_ptr<PartSource> mainPart(QByteArray text) const;

    // The text of all tables one after another, read from the start.
    class Reader {
    public:
        explicit Reader(const WrittenTables& tables) : tables_(&tables) {}
        qint64 read(char* into, qint64 most);

    private:
        const WrittenTables* tables_;
        size_t piece_ = 0;  // the piece unpacked in `text_`; packed_.size() for the unpacked rest
        bool loaded_ = false;
        QByteArray text_;
        qsizetype at_ = 0;
    };

private:
    void pack();

    std::vector<QByteArray> packed_;  // qCompress()ed pieces
    QByteArray pending_;              // the text after the last piece
    std::vector<qint64> lengths_;     // of each table's text
};

}  // namespace documents::engine
