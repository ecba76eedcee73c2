/*
 * Turns an employee's records in the working tables into the text rows of a card's sections.
 * personalCardSections goes through the sections the kind lists; for each one buildSection
 * supplies the columns and rows, and the kind's titles, minimum rows and widths are then laid over
 * them. Small readers give an empty value for a field a table lacks, and a missing table yields no
 * records, so a section can still be printed with blank rows. The cells of a row are matched to
 * columns by position alone, so the two lists in a section must change together.
 */
#include "hr_documents/personal_card_sections.h"

#include "data/work/employee_records.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/document_row.h"
#include "documents/vacation_layout.h"
#include "documents/value_forms.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace hr_documents {

namespace {

// One section table's rows: a function of a record of the employee.
using RowOf = std::function<std::vector<QString>(const data::WorkTable&, int recno)>;

// The field is looked up before it is read, so a table without it gives an empty cell. Trimming
// also makes a value of spaces alone count as empty.
QString text(const data::WorkTable& t, int r, QStringView field)
{
    return t.hasField(field) ? t.valueAt(r, field).toString().trimmed() : QString();
}

// Returns the date itself, for callers that need more than its text, such as the year of birth or
// the start of a vacation. A missing field gives an invalid date, which cellDate turns into an
// empty cell.
QDate dateAt(const data::WorkTable& t, int r, QStringView field)
{
    return t.hasField(field) ? t.valueAt(r, field).toDate() : QDate();
}

// A date in a table cell: empty when there is none, so that blank places stay blank.
QString cellDate(const QDate& d)
{
    return d.isValid() ? documents::dateText(d) : QString();
}

QString date(const data::WorkTable& t, int r, QStringView field)
{
    return cellDate(dateAt(t, r, field));
}

// A missing field reads as zero, the same as a stored zero; callers cannot tell the two apart.
double number(const data::WorkTable& t, int r, QStringView field)
{
    return t.hasField(field) ? t.valueAt(r, field).toDouble() : 0.0;
}

// Rows come in the order employeeRecords returns the records. A table that is not in the workspace
// gives an empty list, not a failure. The row function receives the table by reference and must
// return finished strings.
std::vector<std::vector<QString>> rowsOf(const data::Workspace& ws, QStringView table, qint64 nn, const RowOf& row)
{
    std::vector<std::vector<QString>> rows;
    if (const data::WorkTable* t = ws.find(table))
        for (int r : data::employeeRecords(*t, nn))
            rows.push_back(row(*t, r));
    return rows;
}

// A group heading belongs to its first column, with `span` telling how many columns it covers; the
// others pass an empty heading and only their subheading. "Дата" with a span of 2 thus stands over
// "начала" and "окончания". Office shares add up to about 100 in a section and Word's to 480,
// except in Additional, whose single column has a share of 1.
SectionColumn column(QString heading, QString subheading, double office, double word, int span = 1)
{
    SectionColumn c;
    c.heading = std::move(heading);
    c.subheading = std::move(subheading);
    c.officeShare = office;
    c.wordShare = word;
    c.span = span;
    return c;
}

// A section's columns; its title and minimum rows come from the kind of card.
CardSection recordSection(std::vector<SectionColumn> columns)
{
    CardSection s;
    s.columns = std::move(columns);
    // The minimum rows of both profiles are overwritten later from the kind's entry. The data
    // point size stays unless a section changes it, as Family and Additional do for Word.
    s.office = {0, 8, QStringLiteral(" ")};
    s.word = {0, 8, QString()};
    return s;
}

}  // namespace

int CardSection::printedRows(CardProfile p) const
{
    // The free row is added before the comparison, so it costs an extra row only once the records
    // fill the minimum. With a minimum of 6, two records print 6 rows and five records also 6, but
    // six records print 7; without the free row six records would print 6. The cast is needed
    // because std::max takes two values of one type.
    return std::max(static_cast<int>(rows.size()) + (freeRowAfterRows ? 1 : 0), profile(p).minimumRows);
}

// One record gives one row, or two when it has additional days, so there can be more rows than
// records. Each row has seven cells in the order of the Vacations columns: kind, period from and
// to, days, start, end, ground.
std::vector<std::vector<QString>> vacationRows(const data::Workspace& ws, qint64 employeeNumber)
{
    std::vector<std::vector<QString>> rows;
    const data::WorkTable* t = ws.find(u"otpusk1");
    if (!t)
        return rows;
    // Without the `rasp` table the split below works with a default calendar.
    const data::WorkTable* rasp = ws.find(u"rasp");
    const documents::HolidayCalendar calendar = rasp ? documents::holidayCalendar(*rasp) : documents::HolidayCalendar();
    for (int r : data::employeeRecords(*t, employeeNumber)) {
        // Computed once per record, because the main and the additional row print the same ground
        // and the same work period.
        const QString ground = documents::orderReference(text(*t, r, u"plus"), date(*t, r, u"dapri"));
        const QString from = date(*t, r, u"period1");
        const QString to = date(*t, r, u"period2");
        const QDate start = dateAt(*t, r, u"nach");
        // The day counts are read as floating point, so they are rounded before use: 27.9999
        // becomes 28 where a plain cast would give 27. The tests against zero below then work on
        // whole days.
        const int mainDays = static_cast<int>(std::llround(number(*t, r, u"koldn")));
        const int extraDays = static_cast<int>(std::llround(number(*t, r, u"dopot")));
        // Nothing to divide: a single row runs from `nach` to `okonch` and prints the total in
        // `vsego`, not the main days.
        if (extraDays == 0) {
            rows.push_back({text(*t, r, u"vidot"), from, to, documents::dayCount(number(*t, r, u"vsego")), cellDate(start),
                            date(*t, r, u"okonch"), ground});
            continue;
        }
        // Where the main part ends and the additional part begins, as the vacation's own
        // recalculation stored them; else laid out on the holiday calendar as it would.
        const documents::VacationSplit split = documents::vacationSplit(*t, r, calendar);
        const QDate mainEnd = split.mainEnd;
        const QDate extraStart = split.extraStart;
        // A vacation of additional days alone prints no main row. With 28 main and 3 additional
        // days there are two: 28 days from `nach` to the end of the main part, then 3 days from
        // the start of the additional part to `okonch`.
        if (mainDays != 0)
            rows.push_back({text(*t, r, u"vidot"), from, to, QString::number(mainDays), cellDate(start),
                            cellDate(mainEnd), ground});
        // The kind of vacation comes from `dop3` here, where the main row takes it from `vidot`.
        rows.push_back({text(*t, r, u"dop3"), from, to, QString::number(extraDays), cellDate(extraStart),
                        date(*t, r, u"okonch"), ground});
    }
    return rows;
}

namespace {

// Returns the section's columns, layout and rows; title and minimum rows are left for
// personalCardSections to fill in. A kind without a case here ends at the last return, as a
// section with no columns or rows of its own, so a new enumerator needs its case.
CardSection buildSection(const data::Workspace& ws, const EmployeeCardFacts& f, CardSectionKind kind)
{
    const qint64 nn = f.employeeNumber;
    switch (kind) {
    case CardSectionKind::Family: {
        CardSection s = recordSection({column(QStringLiteral("Степень родства (ближайшие родственники)"), {}, 23.3, 120),
                                       column(QStringLiteral("Фамилия, имя, отчество"), {}, 63.3, 300),
                                       column(QStringLiteral("Год рождения"), {}, 13.3, 60)});
        s.columns[2].align = documents::engine::Align::Centre;
        s.titleAlign = documents::engine::Align::Left;
        s.titlePointSize = 9;
        s.titleBold = false;
        // These columns have no subheadings, so a single heading row is enough; Hiring and Grades
        // set it for the same reason.
        s.headingRows = 1;
        s.numberPointSize = 7;
        s.word.dataPointSize = 9;
        s.rows = rowsOf(ws, u"semja", nn, [](const data::WorkTable& t, int r) {
            // Joining three names leaves spare spaces when one is empty; simplified() removes
            // them, so a relative without a patronymic reads "Иванова Анна". Only the year of the
            // birth date is printed.
            return std::vector<QString>{
                text(t, r, u"who"),
                QStringList{text(t, r, u"fam"), text(t, r, u"nam1"), text(t, r, u"nam2")}.join(u' ').simplified(),
                documents::yearText(dateAt(t, r, u"drosh"))};
        });
        return s;
    }
    case CardSectionKind::Hiring: {
        CardSection s = recordSection(
            {column(QStringLiteral("Дата"), {}, 12.7, 50), column(QStringLiteral("Структурное подразделение"), {}, 18.7, 90),
             column(QStringLiteral("Должность (специальность, профессия), разряд, класс (категория) квалификации"), {},
                    22.7, 140),
             column(QStringLiteral("Тарифная ставка (оклад), надбавка, руб."), {}, 12.7, 50),
             column(QStringLiteral("Основание"), {}, 18.7, 80),
             column(QStringLiteral("Личная подпись владельца трудовой книжки"), {}, 14.7, 70)});
        // The hiring row is built from the facts, not from a table, so this section has a row even
        // for an employee without transfers. An empty department or position at hiring falls back
        // to the current one.
        s.headingRows = 1;
        // The hiring row first, then one row per transfer.
        s.rows.push_back({cellDate(f.hireDate), f.hireDepartment.isEmpty() ? f.department : f.hireDepartment,
                          f.hirePosition.isEmpty() ? f.position : f.hirePosition,
                          documents::payText(f.hireSalary, f.hireAllowance), f.hireBasis, QString()});
        // The transfers are collected in a list of their own and moved behind the hiring row;
        // assigning the result to the rows, as other sections do, would lose that first row.
        for (auto& row : rowsOf(ws, u"perev", nn, [](const data::WorkTable& t, int r) {
                 // The last cell is kept empty for the signature and brings the row to the six
                 // cells of the heading.
                 return std::vector<QString>{date(t, r, u"dperev"), text(t, r, u"newotd"), text(t, r, u"newdol"),
                                             documents::payText(number(t, r, u"newokl"), number(t, r, u"nnadrub")),
                                             text(t, r, u"osnov"), QString()};
             }))
            s.rows.push_back(std::move(row));
        return s;
    }
    case CardSectionKind::Grades: {
        CardSection s = recordSection(
            {column(QStringLiteral("Дата"), {}, 14, 50),
             column(QStringLiteral("Квалификационный разряд, классный чин, дипломатический ранг, воинское звание"), {},
                    34, 200),
             column(QStringLiteral("Размер надбавки, руб"), {}, 16, 80), column(QStringLiteral("Основание"), {}, 16, 80),
             column(QStringLiteral("Личная подпись владельца трудовой книжки"), {}, 20, 70)});
        s.headingRows = 1;
        // The allowance is an amount, set to the right so that its digits line up.
        s.columns[2].align = documents::engine::Align::Right;
        s.rows = rowsOf(ws, u"klass", nn, [](const data::WorkTable& t, int r) {
            return std::vector<QString>{date(t, r, u"datt"), text(t, r, u"nam"), documents::wholeNumber(number(t, r, u"nadb")),
                                        text(t, r, u"osnov"), QString()};
        });
        return s;
    }
    case CardSectionKind::Attestation: {
        CardSection s = recordSection(
            {column(QStringLiteral("Дата аттестации"), {}, 12, 50), column(QStringLiteral("Решение комиссии"), {}, 40, 230),
             column(QStringLiteral("Документ (протокол)"), QStringLiteral("номер"), 14, 50, 2),
             column({}, QStringLiteral("дата"), 14, 50), column(QStringLiteral("Основание"), {}, 20, 100)});
        // The number and date of the protocol are separate cells under one document heading, in
        // the order number, then date.
        s.rows = rowsOf(ws, u"attest", nn, [](const data::WorkTable& t, int r) {
            return std::vector<QString>{date(t, r, u"datat"), text(t, r, u"reshkom"), text(t, r, u"ndoc"),
                                        date(t, r, u"datdoc"), text(t, r, u"osnov")};
        });
        return s;
    }
    case CardSectionKind::Qualification: {
        // The T-2GS(MS) card replaces Word's widths here by position, so a column added, removed
        // or moved needs the same change in that card's list of eight.
        CardSection s = recordSection(
            {column(QStringLiteral("Дата"), QStringLiteral("начала обучения"), 12.5, 50, 2),
             column({}, QStringLiteral("оконч. обучения"), 12.5, 50),
             column(QStringLiteral("Вид повышения квалификации"), {}, 16.5, 75),
             column(QStringLiteral("Наименование образова\u00ADтельного учреждения, место его нахождения"), {}, 12.5,
                    100),
             // Soft hyphens: the words are longer than their narrow column. The document's
             // name gets what "удостоверение" needs at 8 points from the ground's column.
             column(QStringLiteral("Документ (удостове\u00ADрение, свидетель\u00ADство)"),
                    QStringLiteral("наимено\u00ADвание"), 12.5, 60, 3),
             column({}, QStringLiteral("серия, номер"), 10.5, 45), column({}, QStringLiteral("дата"), 10.5, 50),
             column(QStringLiteral("Основание"), {}, 12.5, 50)});
        s.rows = rowsOf(ws, u"povkv", nn, [](const data::WorkTable& t, int r) {
            return std::vector<QString>{date(t, r, u"sdat"),   date(t, r, u"datpov"), text(t, r, u"vidpov"),
                                        text(t, r, u"namuch"), text(t, r, u"viddoc"), text(t, r, u"nom"),
                                        date(t, r, u"datt"),   text(t, r, u"osnov")};
        });
        return s;
    }
    case CardSectionKind::Retraining: {
        CardSection s = recordSection(
            {column(QStringLiteral("Дата"), QStringLiteral("начала переподгот."), 12.3, 70, 2),
             column({}, QStringLiteral("окончания переподгот."), 12.3, 70),
             column(QStringLiteral("Специальность (направление, профессия)"), {}, 15.3, 100),
             column(QStringLiteral("Документ (диплом, свидетельство)"), QStringLiteral("наименование"), 17.3, 60, 3),
             column({}, QStringLiteral("номер"), 12.3, 40), column({}, QStringLiteral("дата"), 12.3, 40),
             column(QStringLiteral("Основание"), {}, 18.3, 100)});
        // Three different dates are read here: `datt` begins the training, `datpere` ends it and
        // `datta` belongs to the document.
        s.rows = rowsOf(ws, u"perepod", nn, [](const data::WorkTable& t, int r) {
            return std::vector<QString>{date(t, r, u"datt"),   date(t, r, u"datpere"), text(t, r, u"vidpere"),
                                        text(t, r, u"viddoc"), text(t, r, u"nomer"),   date(t, r, u"datta"),
                                        text(t, r, u"osnov")};
        });
        return s;
    }
    case CardSectionKind::Awards: {
        CardSection s = recordSection({column(QStringLiteral("Наименование награды (поощрения)"), {}, 45, 220),
                                       column(QStringLiteral("Документ"), QStringLiteral("наименование"), 23, 120, 3),
                                       column({}, QStringLiteral("номер"), 17, 70), column({}, QStringLiteral("дата"), 15, 70)});
        // Honorary titles first, then awards: one minimum for both.
        s.rows = rowsOf(ws, u"step", nn, [](const data::WorkTable& t, int r) {
            // Titles from `step` have no document name or number to print; the two empty cells
            // keep the date in the fourth column.
            return std::vector<QString>{text(t, r, u"nam"), QString(), QString(), date(t, r, u"dat")};
        });
        // Appended to the titles, not assigned, so both tables share one section. Awards leave
        // only the document's name empty.
        for (auto& row : rowsOf(ws, u"poosh", nn, [](const data::WorkTable& t, int r) {
                 return std::vector<QString>{text(t, r, u"vidpoosh"), QString(), text(t, r, u"ndoc"),
                                             date(t, r, u"datpoo")};
             }))
            s.rows.push_back(std::move(row));
        return s;
    }
    case CardSectionKind::Vacations: {
        CardSection s = recordSection(
            {column(QStringLiteral("Вид отпуска (ежегодный, учебный, без сохранения заработной платы и др.)"), {}, 32.3,
                    150),
             column(QStringLiteral("Период работы"), QStringLiteral("с"), 10.3, 45, 2),
             column({}, QStringLiteral("по"), 10.3, 45),
             column(QStringLiteral("Колич. календ. дней отпуска"), {}, 8.3, 80),
             column(QStringLiteral("Дата"), QStringLiteral("начала"), 12.3, 45, 2),
             column({}, QStringLiteral("окончания"), 12.3, 45), column(QStringLiteral("Основание"), {}, 14.3, 70)});
        s.columns[3].align = documents::engine::Align::Centre;
        // The four date columns, which are the narrowest in Word at 45 each, get smaller type
        // there; column 3 between them holds the number of days and is left as it is.
        for (int c : {1, 2, 4, 5})
            s.columns[static_cast<size_t>(c)].wordPointSize = 7;
        // Does not go through rowsOf, since a record may give two rows here.
        s.rows = vacationRows(ws, nn);
        return s;
    }
    case CardSectionKind::Benefits: {
        CardSection s = recordSection({column(QStringLiteral("Наименование льготы"), {}, 39, 180),
                                       column(QStringLiteral("Документ"), QStringLiteral("номер"), 23, 90, 2),
                                       column({}, QStringLiteral("дата выдачи"), 17, 90),
                                       column(QStringLiteral("Основание"), {}, 21, 120)});
        s.rows = rowsOf(ws, u"lgo", nn, [](const data::WorkTable& t, int r) {
            return std::vector<QString>{text(t, r, u"lgo"), text(t, r, u"nom"), date(t, r, u"dv"), text(t, r, u"osn")};
        });
        return s;
    }
    case CardSectionKind::Additional: {
        // Free text in one column across the table: with no headings to print, the heading rows
        // are set to 0 and the lines are ruled instead.
        CardSection s = recordSection({column({}, {}, 1, 1)});
        s.headingRows = 0;
        s.ruledLines = true;
        s.word.dataPointSize = 9;
        s.rows = rowsOf(ws, u"dopsv", nn, [](const data::WorkTable& t, int r) {
            // The record's own number is put before its text: 3 in `nn1` starts the line with "3.
            // ". It is not the position in the list, so gaps in the numbering show on the card.
            return std::vector<QString>{QString::number(t.valueAt(r, u"nn1").toLongLong()) + QStringLiteral(". ") +
                                        text(t, r, u"sved")};
        });
        return s;
    }
    }
    return {};
}

}  // namespace

// The result has one section for each entry of the kind, in the same order, so an index such as
// lastPageSection means the same section in both lists.
std::vector<CardSection> personalCardSections(const data::Workspace& ws, const EmployeeCardFacts& f,
                                              const PersonalCardKind& kind)
{
    std::vector<CardSection> out;
    out.reserve(kind.sections.size());
    for (const CardSectionEntry& entry : kind.sections) {
        CardSection s = buildSection(ws, f, entry.section);
        // Set after buildSection, which knows nothing of the kind of card; this is where the same
        // Awards section becomes VII on one form and VIII on the other.
        s.title = entry.title;
        s.wordTitle = entry.wordTitle;
        s.office.minimumRows = entry.officeMinimum;
        s.word.minimumRows = entry.wordMinimum;
        s.freeRowAfterRows = entry.freeRowAfterRecords;
        // Copies widths over the section's own, column by column; the member pointer selects the
        // office or the Word share. An empty list changes nothing, a short one changes the first
        // columns only, and values beyond the last column are ignored.
        auto widths = [&](const std::vector<double>& shares, double SectionColumn::*share) {
            for (size_t i = 0; i < shares.size() && i < s.columns.size(); ++i)
                s.columns[i].*share = shares[i];
        };
        widths(entry.officeShares, &SectionColumn::officeShare);
        widths(entry.wordShares, &SectionColumn::wordShare);
        // The section is moved out with its rows, so it must not be used after this point.
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace hr_documents
