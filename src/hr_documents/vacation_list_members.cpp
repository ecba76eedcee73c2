#include "hr_documents/list_member_families.h"

#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "documents/vacation_layout.h"

namespace hr_documents {

namespace {

// A vacation prints one row when it has no additional part; otherwise a row of its main
// part (when it has main days) and a row of its additional part.
enum class Part { Whole, Main, Additional };

Part partOf(const ListRecord& r, int line)
{
    if (r.whole(u"dopot") == u"0")
        return Part::Whole;
    return line == 0 && r.whole(u"koldn") != u"0" ? Part::Main : Part::Additional;
}

// The cell of each part: the field printed, or none for an empty cell.
struct PartFields {
    const char16_t* whole;
    const char16_t* main;
    const char16_t* additional;

    QStringView of(Part part) const
    {
        switch (part) {
        case Part::Main:
            return main;
        case Part::Additional:
            return additional;
        case Part::Whole:
            break;
        }
        return whole;
    }
};

// The boundary between the parts as stored, or laid out on the holiday calendar as the
// vacations form would lay it out.
QString boundaryDate(const ListRecord& r, QStringView field)
{
    r.date(field);  // a table without the field refuses the list
    const data::WorkTable* rasp = r.workspace() ? r.workspace()->find(u"rasp") : nullptr;
    const documents::VacationSplit split =
        documents::vacationSplit(r.table(), r.recno(), rasp ? documents::holidayCalendar(*rasp) : documents::HolidayCalendar());
    const QDate date = field == u"pmm1" ? split.mainEnd : split.extraStart;
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("  .  .    ");
}

CellValue partDate(PartFields fields)
{
    return [fields](const ListRecord& r, int line) {
        const QStringView field = fields.of(partOf(r, line));
        if (field == u"pmm1" || field == u"pmm2")
            return boundaryDate(r, field);
        return field.isEmpty() ? QString() : r.date(field);
    };
}

CellValue partDays(PartFields fields)
{
    return [fields](const ListRecord& r, int line) {
        return documents::dayCount(r.stored(fields.of(partOf(r, line))).toDouble());
    };
}

// The kind of the part; Word prints the kind of a one-part vacation as the row holds it.
CellValue partKind(bool wholeAsStored)
{
    return [wholeAsStored](const ListRecord& r, int line) {
        switch (partOf(r, line)) {
        case Part::Additional:
            return r.trimmed(u"dop3");
        case Part::Main:
            return r.trimmed(u"vidot");
        case Part::Whole:
            break;
        }
        return wholeAsStored ? r.stored(u"vidot") : r.trimmed(u"vidot");
    };
}

CellValue orderOf()
{
    return [](const ListRecord& r, int) {
        return documents::orderReference(r.trimmed(u"plus"), r.date(u"dapri"));
    };
}

// Word's columns are as wide as a date printed at 8 points needs, so that no date breaks
// over two lines; the kind of vacation and the days give up what the dates take.
ListColumn dateOfPart(const QString& header, const QString& shortHeader, PartFields fields)
{
    ListColumn c{header, {}, partDate(fields), {}, 48};
    c.wordAllEmployeesHeader = shortHeader;
    return c;
}

}  // namespace

std::vector<ListMember> vacationListMembers()
{
    ListMember m;
    m.id = QStringLiteral("otpusk");
    m.sectionTable = QStringLiteral("otpusk1");
    m.heading = QStringLiteral("Сведения об отпусках сотрудника: ");
    m.columns = {
        {QStringLiteral("№пп"), {}, tableRowNumber(), {}, 20},
        {QStringLiteral("Вид отпуска"), {}, partKind(false), partKind(true), 86},
        dateOfPart(QStringLiteral("Начало отпуска"), QStringLiteral("Нач."), {u"nach", u"nach", u"pmm2"}),
        {QStringLiteral("Кол. дней"), {}, partDays({u"koldn", u"koldn", u"dopot"}), {}, 32},
        dateOfPart(QStringLiteral("Окончание отпуска"), QStringLiteral("Оконч."), {u"okonch", u"pmm1", u"okonch"}),
        dateOfPart(QStringLiteral("Начало периода"), QStringLiteral("Нач. периода"), {u"period1", u"period1", u""}),
        dateOfPart(QStringLiteral("Окончание периода"), QStringLiteral("Оконч. периода"), {u"period2", u"period2", u""}),
        textColumn(QStringLiteral("Дорога"), QStringLiteral("dop1"), 50),
        {QStringLiteral("№ и дата приказа"), {}, orderOf(), {}, 90},
    };
    m.separatorShifts = {-800, 400, 350, 300, 250, 200, 250, 200};
    m.outputName = QStringLiteral("otp");
    m.rowsPerRecord = [](const ListRecord& r) {
        return r.whole(u"dopot") != u"0" && r.whole(u"koldn") != u"0" ? 2 : 1;
    };
    return {m};
}

}  // namespace hr_documents
