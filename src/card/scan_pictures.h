#pragma once

#include "sections/row_file.h"

#include <QString>
#include <QVariant>

#include <map>

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace card {

// The picture column of a scan page: each row's file as a small picture when it is an
// image, or what it is in words («PDF», «файл .docx»). A picture is made once for a row's
// file, the first time the row is drawn, and kept while the page is open: a stored file
// never changes under its row's key and name. Only what the grid draws is ever fetched,
// so a hidden column costs nothing.
class ScanPictures {
public:
    ScanPictures(shell::Context& ctx, sections::RowFileKind kind);

    // The row height the pictures are scaled to.
    void setHeight(int height) { height_ = height; }
    // What the column gives for `role` of row `recno`: a picture for the decoration, the
    // words for the display, the stored name as the tooltip.
    QVariant shown(const data::WorkTable& rows, int recno, int role);

    // The words for a file named `name` whose picture is not shown; empty for no file.
    static QString kindOf(const QString& name);

private:
    struct Made {
        QVariant picture;  // a QPixmap, or nothing
        QString words;
    };
    const Made& madeFor(const data::WorkTable& rows, int recno);

    shell::Context& ctx_;
    sections::RowFileKind kind_;
    int height_ = 24;
    std::map<QString, Made> made_;  // by the row's key and stored name
};

}  // namespace card
