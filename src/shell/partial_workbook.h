#pragma once

#include "data/core/private_files.h"

#include <QString>

#include <xlsxwriter.h>

namespace shell {

// A workbook that libxlsxwriter writes under the temporary name of `file`, owner-only, and
// that finish() puts in place only when every step worked: a failed run leaves neither half
// a workbook nor an older one replaced. The library creates the file when it is closed, so
// the owner-only mask spans the whole life of the object.
class PartialWorkbook {
public:
    // `root` is the folder the file must lie below (the program folder); empty for the
    // file's own folder.
    PartialWorkbook(const QString& file, const QString& root);
    ~PartialWorkbook();
    PartialWorkbook(const PartialWorkbook&) = delete;
    PartialWorkbook& operator=(const PartialWorkbook&) = delete;

    // Nothing when the workbook could not be begun; why() then says why, for the user.
    lxw_workbook* book() const { return book_; }
    const QString& why() const { return why_; }
    lxw_worksheet* addSheet(const QString& name);

    // Closes the workbook and puts it in place of the file. `error` is the first writing
    // error the caller met. An empty text when it worked, else the reason for the user.
    QString finish(lxw_error error);

private:
    data::OwnerOnlyCreation ownerOnly_;
    QString file_;
    QString partial_;
    QString why_;
    lxw_workbook* book_ = nullptr;
};

}  // namespace shell
