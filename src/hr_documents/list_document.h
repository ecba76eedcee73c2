#pragma once

// The one list generator of the personal-file sections: for one employee, or for every
// working employee of the organisation who has rows in the section, a heading with the
// employee's full name and a table of the employee's rows, written as .odt (`oof` 1) or
// .docx under shabl/ and opened for the user.

#include "data/core/status.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/engine/document.h"
#include "hr_documents/list_member.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace hr_documents {

enum class ListScope { OneEmployee, AllEmployees };

// What the section form hands the generator: its workspace (the employee table `vade` and
// the section table), the form's employee and the organisation, and the two values the
// program keeps for the employee being printed, which the all-employees run moves from
// employee to employee and puts back.
struct ListContext {
    QString programFolder;
    data::Workspace& workspace;
    int nomrec = 0;  // the form's employee's record in `vade`
    QString upravl;  // the current organisation's number
    qint64& bal1;
    QString& norga1;
};

// Puts back, on every way out, what a list run moves: the record pointers of the employee
// table and the section table, the section table's filter, `bal1` and `norga1`.
class ListRunGuard {
public:
    ListRunGuard(data::WorkTable& employees, data::WorkTable& section, qint64& bal1, QString& norga1);
    ~ListRunGuard();
    ListRunGuard(const ListRunGuard&) = delete;
    ListRunGuard& operator=(const ListRunGuard&) = delete;

private:
    data::WorkTable& employees_;
    data::WorkTable& section_;
    qint64& bal1_;
    QString& norga1_;
    int employeeRecord_;
    int sectionRecord_;
    data::WorkTable::Filter sectionFilter_;
    qint64 savedBal1_;
    QString savedNorga1_;
};

// One employee's block: the heading and the table rows under the header row.
struct ListBlock {
    QString heading;
    std::vector<std::vector<QString>> rows;
};

// The blocks of a list in the cell values of `format`, as data: the employees of `scope`
// in the employee table's record order, each one's rows in the section table's record
// order. A failure (no such employee, a field the section table lacks) says why.
data::Result<std::vector<ListBlock>> listBlocks(ListContext& context, const ListMember& member, ListScope scope,
                                                documents::engine::Format format);

// The same blocks handed to `take` one at a time, as each is made, so that a list of every
// employee never holds all of them at once; a failure of `take` stops the run and is given.
data::Status forEachListBlock(ListContext& context, const ListMember& member, ListScope scope, documents::engine::Format format,
                              const std::function<data::Status(const ListBlock&)>& take);

// Draws blocks one after another into `document`, opened from the template `spisok`; with
// `writeAtOnce` each employee's tables are written out as they are drawn
// (engine::Document::writeTablesAtOnce()), else they stay in the document to be read.
class ListDrawer {
public:
    ListDrawer(documents::engine::Document& document, const ListMember& member, ListScope scope, bool writeAtOnce = false);
    data::Status add(const ListBlock& block);
    // The closing paragraph and the page margins, after the last block.
    data::Status finish();

private:
    documents::engine::Document& document_;
    const ListMember& member_;
    ListScope scope_;
    bool office_;
    HeadingShape shape_;
    std::vector<QString> headers_;
    documents::engine::TableBlock heading_;
    documents::engine::TableBlock table_;
    bool marginsSet_ = false;
};

// Draws the blocks into `document`, opened from the template `spisok`.
data::Status fillListDocument(documents::engine::Document& document, const ListMember& member, ListScope scope,
                              const std::vector<ListBlock>& blocks);

// The print button of a section form: the list of the member `memberId` for `scope` in the
// format of `oof`, written whole under shabl/<output name> and opened only when written.
data::Status printSectionList(ListContext& context, QStringView memberId, ListScope scope, int oof);
data::Status printSectionList(ListContext& context, const ListMember& member, ListScope scope, int oof);

}  // namespace hr_documents
