#include "sections/section_builders.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "documents/count_words.h"
#include "orders/order_run.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "staff/directory_pick.h"

#include <QDate>
#include <QTableView>

#include <cmath>

namespace sections {

SectionColumn column(const char* field, const char* caption, int width, ValueKind kind)
{
    return {QString::fromLatin1(field), QString::fromUtf8(caption), width, kind, false, {}};
}

SectionColumn positionColumn()
{
    SectionColumn c = column("nn1", "№пп", 40, ValueKind::Whole);
    c.readOnly = true;
    return c;
}

SectionColumn closedColumn(const char* field) { return column(field, "Закрыто", 60, ValueKind::Check); }

SectionColumn pickedColumn(const char* field, const char* caption, int width, Pick pick)
{
    SectionColumn c = column(field, caption, width, ValueKind::Pick);
    c.pick = std::move(pick);
    return c;
}

SectionColumn fromDirectory(const char* field, const char* caption, int width, const char* directory)
{
    SectionColumn c = column(field, caption, width, ValueKind::Pick);
    c.pick = [field = c.field, directory = QString::fromLatin1(directory)](
                 shell::Context& ctx, const QString&) -> std::optional<data::FieldValues> {
        if (!ctx.hooks.pickFromSmallDirectory)
            return std::nullopt;
        const std::optional<QString> chosen = ctx.hooks.pickFromSmallDirectory(ctx, directory);
        if (!chosen)
            return std::nullopt;
        return data::FieldValues{{field, *chosen}};
    };
    return c;
}

Pick namePick(const char* field,
              std::function<std::optional<staff::DirectoryPick>(shell::Context&)> shell::ProgramHooks::*hook)
{
    return [name = QString::fromLatin1(field), hook](shell::Context& ctx, const QString&) -> std::optional<data::FieldValues> {
        const auto& pick = ctx.hooks.*hook;
        if (!pick)
            return std::nullopt;
        const std::optional<staff::DirectoryPick> chosen = pick(ctx);
        if (!chosen)
            return std::nullopt;
        return data::FieldValues{{name, chosen->name.trimmed()}};
    };
}

namespace {

QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

std::optional<QString> periodRefusal(const data::WorkTable& rows, int recno, const QString& field, const QVariant& value,
                                     const QString& from, const QString& to, const QString& refusal)
{
    if (field != from && field != to)
        return std::nullopt;
    const QDate start = field == from ? value.toDate() : rows.valueAt(recno, from).toDate();
    const QDate end = field == to ? value.toDate() : rows.valueAt(recno, to).toDate();
    if (start.isValid() && end.isValid() && end < start)
        return QStringLiteral("%1: дата окончания %2 раньше даты начала %3.").arg(refusal, dateText(end), dateText(start));
    return std::nullopt;
}

void countDaysOfPeriod(SectionSpec& s, const char* from, const char* to, const char* days, const char* endBeforeStart)
{
    const QString fromField = QString::fromLatin1(from), toField = QString::fromLatin1(to),
                  daysField = QString::fromLatin1(days), refusal = QString::fromUtf8(endBeforeStart);
    s.checkCell = [=](SectionForm& form, int recno, const QString& field, const QVariant& value) -> std::optional<QString> {
        if (field != fromField && field != toField && field != daysField)
            return std::nullopt;
        const data::WorkTable& rows = form.rows();
        if (field != daysField)
            return periodRefusal(rows, recno, field, value, fromField, toField, refusal);
        if (value.isNull())
            return std::nullopt;
        const QDate start = rows.valueAt(recno, fromField).toDate();
        const QDate end = rows.valueAt(recno, toField).toDate();
        const double typed = value.toDouble();
        if (typed < 0)
            return QStringLiteral("Число дней не может быть отрицательным.");
        if (start.isValid() && end.isValid() && std::llround(typed) != start.daysTo(end) + 1)
            return QStringLiteral("Дней указано %1, а с %2 по %3 — %4.")
                .arg(QString::number(std::llround(typed)), dateText(start), dateText(end),
                     documents::countText(start.daysTo(end) + 1, u"день", u"дня", u"дней"));
        return std::nullopt;
    };
    // The count is written in the one statement with the date it follows from.
    s.derivedFields = [=](SectionForm& form, int recno, const QString& field, const QVariant& value) {
        data::FieldValues out;
        if (field != fromField && field != toField)
            return out;
        const data::WorkTable& rows = form.rows();
        const QDate start = field == fromField ? value.toDate() : rows.valueAt(recno, fromField).toDate();
        const QDate end = field == toField ? value.toDate() : rows.valueAt(recno, toField).toDate();
        if (!start.isValid() || !end.isValid())
            return out;
        const qint64 count = start.daysTo(end) + 1;
        if (rows.valueAt(recno, daysField).isNull() || std::llround(rows.valueAt(recno, daysField).toDouble()) != count)
            out[daysField] = count;
        return out;
    };
    s.afterCellSaved = [=](SectionForm& form, int recno, const QString& field) {
        if (field == fromField || field == toField)
            form.showRow(recno);  // the grid shows the new count
    };
}

SectionSpec sectionOf(const char* table, const char* formName, const char* caption, const char* journalText,
                      const char* printMember)
{
    SectionSpec s;
    s.table = QString::fromLatin1(table);
    s.formName = QString::fromLatin1(formName);
    s.caption = QString::fromUtf8(caption);
    s.journalText = QString::fromUtf8(journalText);
    s.printMember = printMember ? QString::fromLatin1(printMember) : s.table;
    return s;
}

SectionAction orderButton(const char* caption, const char* objectName,
                          orders::OrderRun (*order)(shell::Context&, data::WorkTable&, int, QWidget*))
{
    return {QString::fromUtf8(caption), QString::fromLatin1(objectName), [order](SectionForm& form) {
                const int recno = form.currentRecno();
                if (recno <= 0)
                    return;
                orders::runOrder(form.context(), order(form.context(), form.rows(), recno, &form));
                // The registration may have given the row its number and date.
                form.showRow(recno);
                form.grid()->setFocus();
            }};
}

}  // namespace sections
