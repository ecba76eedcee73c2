/*
 * Prints the rows of one section as a heading and a table per employee, with the columns described
 * by a ListMember. forEachListBlock finds the employees, turns their rows into text and hands over
 * one block at a time; listBlocks collects those blocks, while printSectionList passes each
 * straight to a ListDrawer. The drawer settles margins, headers and widths once in its
 * constructor, then takes add() for each block and finish() last. During a run the caller's `bal1`
 * and `norga1` follow the current employee, and ListRunGuard puts them back. Failures travel up as
 * a data::Status, and the first one stops the run.
 */
#include "hr_documents/list_document.h"

#include "documents/document_output.h"
#include "hr_documents/list_members.h"
#include "staff/employee_record.h"
#include "staff/row_kind.h"

#include <exception>
#include <functional>
#include <unordered_map>

namespace hr_documents {

namespace {

const QString listTemplate = QStringLiteral("spisok");

QString purpose(const ListMember& member)
{
    return QStringLiteral("список «%1»").arg(member.outputName);
}

// The shared form of a refusal, so that each names the list by its output name and opens with the
// same words before the particular reason.
data::Status refused(const ListMember& member, const QString& why)
{
    return data::Status::localFailure(purpose(member), QStringLiteral("Список не сформирован: ") + why);
}

// The first of the columns of `vade` the generator reads that the table lacks, empty when
// it has them all.
QString missingEmployeeField(const data::WorkTable& t)
{
    for (const char* field : {"family", "name", "name1", "nfam", "duvol", "his", "nfil"})
        if (const QString name = QString::fromLatin1(field); !t.hasField(name))
            return name;
    return {};
}

}  // namespace

// The references lead to the caller's own variables, while the saved members are copies taken now.
// The guard must therefore be built before anything is moved, and both tables must outlive it.
ListRunGuard::ListRunGuard(data::WorkTable& employees, data::WorkTable& section, qint64& bal1, QString& norga1)
    : employees_(employees), section_(section), bal1_(bal1), norga1_(norga1), employeeRecord_(employees.recno()),
      sectionRecord_(section.recno()), sectionFilter_(section.filter()), savedBal1_(bal1), savedNorga1_(norga1)
{
}

ListRunGuard::~ListRunGuard()
{
    bal1_ = savedBal1_;
    norga1_ = savedNorga1_;
    section_.setFilter(sectionFilter_);
    section_.go(sectionRecord_);
    employees_.go(employeeRecord_);
}

data::Status forEachListBlock(ListContext& context, const ListMember& member, ListScope scope, documents::engine::Format format,
                              const std::function<data::Status(const ListBlock&)>& take)
{
    data::WorkTable* employees = context.workspace.find(u"vade");
    data::WorkTable* section = context.workspace.find(member.sectionTable);
    // The employee table is named first when both are absent, since its absence alone decides
    // which name goes into the message.
    if (!employees || !section)
        return refused(member, QStringLiteral("не открыта рабочая таблица «%1»")
                                   .arg(employees ? member.sectionTable : QStringLiteral("vade")));
    // Looked up once here because the scan below reads this column for each row that is not
    // deleted.
    const int nnField = section->fieldIndex(u"nn");
    // These checks stand before the guard and the first block, so a refusal here leaves the tables
    // and the caller's values untouched and hands nothing to `take`.
    if (const QString missing = missingEmployeeField(*employees); !missing.isEmpty())
        return refused(member, QStringLiteral("в таблице сотрудников нет поля «%1»").arg(missing));
    if (nnField < 0)
        return refused(member, QStringLiteral("в таблице «%1» нет поля «nn»").arg(member.sectionTable));
    // Only a single-employee run depends on `nomrec`. Records count from 1, so 0, the default,
    // means that nobody is chosen.
    if (scope == ListScope::OneEmployee && (context.nomrec < 1 || context.nomrec > employees->recordCount()))
        return refused(member, QStringLiteral("не выбран сотрудник"));

    ListRunGuard guard(*employees, *section, context.bal1, context.norga1);
    // Working employees of the organisation (the number compared whole: "12" is not "1").
    const staff::RowClassifier kinds(*employees, context.upravl);

    // The employee's rows in the section table's record order, deleted rows left out.
    std::unordered_map<qint64, std::vector<int>> rowsOf;
    // One pass groups the section by employee number, so each employee needs a lookup and not
    // another scan. Rows 1, 4 and 7 with `nn` 5 become rowsOf[5] = {1, 4, 7}. A value that is not
    // a number converts to 0 and is grouped there.
    for (int recno = 1; recno <= section->recordCount(); ++recno)
        if (!section->isDeleted(recno))
            rowsOf[section->valueAt(recno, nnField).toLongLong()].push_back(recno);

    // ListRecord writes the first absent field's name here while cells are being read. An empty
    // string therefore means that no cell has asked for a column the section lacks.
    QString missingField;
    data::Status taken;
    // Makes one employee's block and passes it on; false tells the loop over all employees to
    // stop, with the reason left in `missingField` or `taken`. The number put into `bal1` is also
    // the key for the rows. An employee without rows still gets a block with a heading and no
    // rows.
    auto addBlock = [&](int employee) {
        employees->go(employee);
        context.bal1 = kinds.employee(*employees, employee);
        context.norga1 = staff::fullName(*employees, employee);
        ListBlock block;
        block.heading = member.heading + context.norga1;
        const auto found = rowsOf.find(context.bal1);
        if (found != rowsOf.end())
            for (int recno : found->second) {
                const ListRecord record(*section, recno, &missingField, static_cast<int>(block.rows.size()),
                                        &context.workspace);
                // A count of zero or less still prints one row, so no record drops out of the
                // list.
                const int lines = member.rowsPerRecord ? qMax(1, member.rowsPerRecord(record)) : 1;
                for (int line = 0; line < lines; ++line) {
                    std::vector<QString> row;
                    row.reserve(member.columns.size());
                    for (const ListColumn& column : member.columns)
                        row.push_back(column.value(format)(record, line));
                    block.rows.push_back(std::move(row));
                }
            }
        // Tested before `take`, so a block with blanks in place of an absent column is never
        // handed on.
        if (!missingField.isEmpty())
            return false;
        taken = take(block);
        return taken.ok();
    };

    try {
        if (scope == ListScope::OneEmployee) {
            addBlock(context.nomrec);
        } else {
            // Unlike the single-employee run, this one passes over deleted records, employees who
            // are not working and those without rows in the section.
            for (int employee = 1; employee <= employees->recordCount(); ++employee) {
                if (employees->isDeleted(employee) || !kinds.working(*employees, employee))
                    continue;
                if (rowsOf.count(kinds.employee(*employees, employee)) && !addBlock(employee))
                    break;
            }
        }
    } catch (const std::exception& e) {
        // An exception from a cell value or from `take` becomes an ordinary refusal here, and the
        // guard still restores the saved state on return.
        return refused(member, QString::fromStdString(e.what()));
    }
    if (!missingField.isEmpty())
        return refused(member, QStringLiteral("в таблице «%1» нет поля «%2»").arg(member.sectionTable, missingField));
    return taken;
}

data::Result<std::vector<ListBlock>> listBlocks(ListContext& context, const ListMember& member, ListScope scope,
                                                documents::engine::Format format)
{
    std::vector<ListBlock> blocks;
    const data::Status s = forEachListBlock(context, member, scope, format, [&](const ListBlock& block) {
        // The block is only lent for the call, so it is copied. If a later block fails, the ones
        // collected so far are dropped and only the failure is returned.
        blocks.push_back(block);
        return data::Status();
    });
    if (!s)
        return s;
    return data::Result<std::vector<ListBlock>>(std::move(blocks));
}

ListDrawer::ListDrawer(documents::engine::Document& document, const ListMember& member, ListScope scope, bool writeAtOnce)
    : document_(document), member_(member), scope_(scope), office_(document.format() == documents::engine::Format::Odf),
      shape_(scope == ListScope::OneEmployee ? member.oneEmployeeHeading : member.allEmployeesHeading)
{
    // Comes ahead of everything else because the choice has to be made before the first table is
    // appended.
    if (writeAtOnce)
        document.writeTablesAtOnce();
    // The margins first: the tables are as wide as the text between them.
    marginsSet_ = document.setPageMargins(20, 15, 20, 30);
    const documents::engine::Format format = document.format();
    const bool office = office_;
    const QString officeFont = QStringLiteral("Times New Roman");
    // The headers must be final before the Word widths are computed below, since the longest word
    // of each one is measured.
    std::vector<QString>& headers = headers_;
    for (const ListColumn& column : member.columns)
        headers.push_back(column.header(format, scope == ListScope::AllEmployees));
    // Applied after the columns have given their headers, so for the first column it wins over
    // that column's own all-employees header.
    if (!office && scope == ListScope::AllEmployees && !member.wordAllEmployeesFirstHeader.isEmpty() && !headers.empty())
        headers.front() = member.wordAllEmployeesFirstHeader;

    documents::engine::TableBlock& heading = heading_;
    documents::engine::TableBlock& table = table_;
    table.headerRows = 1;
    table.header.borders = table.body.borders = true;
    table.header.text.pointSize = table.body.text.pointSize = 8;
    table.header.text.align = documents::engine::Align::Left;
    if (office) {
        heading.widths = {1};
        heading.spanTextWidth = true;
        heading.body = {{false, 14, documents::engine::Align::Left}, officeFont, false};
        table.widths = officeColumnShares(member);
        table.spanTextWidth = true;
        table.header.font = officeFont;
    } else {
        // Word's widths are the columns' own points, as long as the page has room for them
        // and each heading for its longest word.
        table.widths = fittedWidths(wordColumnWidths(member), document.textWidth(), headers,
                                    table.header.text.pointSize);
        // Replaces the 8 points set above for the data rows only; the header row keeps them, which
        // is also the size the widths were fitted to.
        table.body.text.pointSize = member.wordBodyPointSize;
        double total = 0;
        for (double width : table.widths)
            total += width;
        // The heading's single cell takes the sum of the fitted widths, so columns of 20, 60 and
        // 100 points give a heading of 180 and both tables share their edges.
        heading.widths = {total};
        heading.body = {{true, 12, documents::engine::Align::Left}, {}, false};
    }
}

data::Status ListDrawer::add(const ListBlock& block)
{
    // The two table members keep the layout from the constructor and only their rows are replaced,
    // so nothing of the previous employee carries over.
    documents::engine::Document& document = document_;
    if (!office_)
        heading_.rows = {{block.heading}};
    else if (shape_ == HeadingShape::MiddleOfThree)
        heading_.rows = {{QString()}, {block.heading}, {QString()}};
    else
        heading_.rows = {{u'\n' + block.heading}};
    table_.rows.clear();
    table_.rows.reserve(block.rows.size() + 1);
    // The header goes in as the first row, the one that `headerRows = 1` counts.
    table_.rows.push_back(headers_);
    table_.rows.insert(table_.rows.end(), block.rows.begin(), block.rows.end());
    const bool headingBuilt = document.appendTable(heading_);
    if (!office_)
        document.appendParagraph();
    // The table is not attempted when the heading failed, and either failure is reported with the
    // employee's heading.
    if (!headingBuilt || !document.appendTable(table_))
        return refused(member_, QStringLiteral("таблица сотрудника «%1» не построена").arg(block.heading));
    // Word joins tables that touch: a paragraph keeps one employee's table from the next one's heading.
    if (!office_ && scope_ == ListScope::AllEmployees)
        document.appendParagraph();
    return {};
}

data::Status ListDrawer::finish()
{
    document_.appendParagraph({false, 0, office_ ? std::optional(documents::engine::Align::Centre) : std::nullopt});
    // The result of setting the margins was kept in the constructor, which cannot return a status,
    // and is reported here. A caller that skips finish() would not learn of it.
    if (!marginsSet_)
        return refused(member_, QStringLiteral("поля страницы не заданы"));
    return {};
}

data::Status fillListDocument(documents::engine::Document& document, const ListMember& member, ListScope scope,
                              const std::vector<ListBlock>& blocks)
{
    ListDrawer drawer(document, member, scope);
    for (const ListBlock& block : blocks)
        if (data::Status s = drawer.add(block); !s)
            return s;
    return drawer.finish();
}

data::Status printSectionList(ListContext& context, const ListMember& member, ListScope scope, int oof)
{
    // The cell texts and the document both take their format from the same `oof`, so Word values
    // are not mixed with office headers.
    const documents::engine::Format format = documents::engine::formatForSetting(oof);
    // Each employee's block goes into the document as soon as it is made.
    return documents::produceDocument(context.programFolder, oof, listTemplate, member.outputName, [&](documents::engine::Document& document) {
        // A list of every employee is thousands of tables: each is written out as it is drawn.
        ListDrawer drawer(document, member, scope, true);
        if (data::Status s = forEachListBlock(context, member, scope, format,
                                              [&](const ListBlock& block) { return drawer.add(block); });
            !s)
            return s;
        return drawer.finish();
    });
}

data::Status printSectionList(ListContext& context, QStringView memberId, ListScope scope, int oof)
{
    const ListMember* member = findListMember(memberId);
    if (!member)
        return data::Status::localFailure(QStringLiteral("список раздела"),
                                          QStringLiteral("Список не сформирован: нет списка «%1»").arg(memberId));
    return printSectionList(context, *member, scope, oof);
}

}  // namespace hr_documents
