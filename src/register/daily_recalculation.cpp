#include "register/daily_recalculation.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/error_handler.h"
#include "data/core/json_rows.h"
#include "data/core/parts.h"
#include "data/rows/loaders.h"
#include "data/rows/one_transaction.h"
#include "data/rows/sqlite_text_update.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/workspace.h"
#include "documents/service_length.h"
#include "documents/service_subject.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/progress_steps.h"
#include "ui/prompter.h"
#include "data/connection/long_work.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace reg {

namespace {

using documents::ServiceKind;

// The text columns in the order of documents::ServiceKind.
constexpr std::array<const char16_t*, documents::serviceKindCount> textFields = {u"stamsm", u"staob", u"stanep",
                                                                                 u"ifin", u"nprz"};

QString purposeText() { return QStringLiteral("расчет стажа сотрудников"); }

using Progress = std::function<void(int done, int total)>;

// The new texts of one current employee, for the row they go to.
struct EmployeeTexts {
    int recno = 0;
    qint64 nono = 0;
    std::array<QString, documents::serviceKindCount> texts;
    bool koef0WasZero = false;
    bool changed = false;
};

// The texts of the current employees (his false, no dismissal date) among the records
// `first` … `last` of vade.
using Periods = QHash<qint64, std::vector<documents::ServicePeriod>>;

std::vector<EmployeeTexts> computeTexts(const data::WorkTable& vade, const Periods& periods, const QDate& today,
                                        int first, int last)
{
    const int his = vade.fieldIndex(u"his");
    const int duvol = vade.fieldIndex(u"duvol");
    const int nfam = vade.fieldIndex(u"nfam");
    const int nono = vade.fieldIndex(u"nono");
    std::array<int, documents::serviceKindCount> textIndex{};
    for (size_t i = 0; i < textFields.size(); ++i)
        textIndex[i] = vade.fieldIndex(textFields[i]);

    documents::ServiceOptions options;
    options.lastCountedDay = today;

    std::vector<EmployeeTexts> out;
    for (int recno = first; recno <= last; ++recno) {
        if (vade.isDeleted(recno) || vade.valueAt(recno, his).toBool() || vade.valueAt(recno, duvol).toDate().isValid())
            continue;
        const documents::ServiceSubject subject =
            documents::serviceSubject(vade, recno, periods.value(vade.valueAt(recno, nfam).toLongLong()));
        const documents::ServiceResult result = documents::computeService(subject, options);

        EmployeeTexts row;
        row.recno = recno;
        row.nono = vade.valueAt(recno, nono).toLongLong();
        row.koef0WasZero = subject.koef0 == 0.0;
        for (size_t i = 0; i < textFields.size(); ++i) {
            row.texts[i] = documents::serviceText(result.lengths[i]);
            if (vade.valueAt(recno, textIndex[i]).toString().trimmed() != row.texts[i])
                row.changed = true;
        }
        out.push_back(std::move(row));
    }
    return out;
}

// The texts of every current employee of every organisation, whatever the working table's
// filter, in record order. Tens of thousands of employees are worked out on several threads:
// each reads the tables only.
std::vector<EmployeeTexts> computeTexts(const data::WorkTable& vade, const data::WorkTable& intsta, const QDate& today)
{
    const auto periods = documents::periodsByEmployee(intsta);
    const int records = vade.recordCount();
    const size_t parts = data::partCount(static_cast<size_t>(records), 2000, 8);
    std::vector<std::vector<EmployeeTexts>> done(parts);
    data::runInParts(parts, [&](size_t k) {
        const auto bound = [&](size_t part) {
            return static_cast<int>(static_cast<qint64>(records) * static_cast<qint64>(part) / static_cast<qint64>(parts));
        };
        done[k] = computeTexts(vade, periods, today, bound(k) + 1, bound(k + 1));
    });
    std::vector<EmployeeTexts> out = std::move(done[0]);
    for (size_t k = 1; k < parts; ++k)
        std::move(done[k].begin(), done[k].end(), std::back_inserter(out));
    return out;
}

// Rows written by one statement: each round trip to a server costs more than the statement's
// work, so a pass over ten thousand employees writes the texts a hundred rows at a time.
// 100 rows bind 1,100 values, within what every supported server accepts in one statement.
constexpr int kRowsPerStatement = 100;

// One UPDATE of the five texts of `rows` rows by the row key: for each text a CASE over
// the keys, and the keys listed in the condition.
QString textsUpdate(int rows)
{
    const QString key = data::Dialect::quote(QStringLiteral("nono"));
    QString whens;
    for (int i = 0; i < rows; ++i)
        whens += QStringLiteral(" WHEN ? THEN ?");
    QStringList sets;
    for (const char16_t* f : textFields)
        sets << data::Dialect::quote(QString::fromUtf16(f)) + QStringLiteral(" = CASE ") + key + whens
                    + QStringLiteral(" END");
    QStringList marks;
    for (int i = 0; i < rows; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("UPDATE ") + data::Dialect::quote(QStringLiteral("vade")) + QStringLiteral(" SET ")
           + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + key + QStringLiteral(" IN (")
           + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The rows of `changed` from `from` on, `n` of them, bound to textsUpdate(n).
void bindCases(QSqlQuery& query, const std::vector<const EmployeeTexts*>& changed, int from, int n)
{
    int at = 0;
    for (size_t k = 0; k < textFields.size(); ++k)
        for (int i = 0; i < n; ++i) {
            const EmployeeTexts& row = *changed[static_cast<size_t>(from + i)];
            query.bindValue(at++, row.nono);
            query.bindValue(at++, row.texts[k]);
        }
    for (int i = 0; i < n; ++i)
        query.bindValue(at++, changed[static_cast<size_t>(from + i)]->nono);
}

// The rows of `changed` from `from` on, `n` of them, as the JSON rows of
// Dialect::updateFromJsonRows: the key, then the texts in the order of textFields.
QString jsonRows(const std::vector<const EmployeeTexts*>& changed, int from, int n)
{
    data::JsonRows rows;
    for (int i = from; i < from + n; ++i)
        rows.add(changed[static_cast<size_t>(i)]->nono, changed[static_cast<size_t>(i)]->texts);
    return rows.take();
}

// What an employee row takes in the database file: 111 columns, about 2.2 kB once its
// texts are filled; a page holding a row whose texts change is written whole. The room
// asked for them stays within 128 MB, beside the register's own tables in memory: the
// pages of a larger organisation beyond it go to the file before the commit, as before.
constexpr qint64 kEmployeeRowBytes = 2500;
constexpr qint64 kMostRoomBytes = qint64{128} << 20;

// Rows written by one statement that takes them as one list (JSON rows, or on SQLite rows
// of VALUES, 12,000 bound values): the list stays within a few hundred kilobytes and the
// progress window moves a couple of dozen times over fifty thousand.
constexpr int kRowsPerListStatement = 2000;

// Writes the texts of the rows that changed, as few statements as the server allows: on
// SQLite a couple of thousand rows to a statement of VALUES run straight through the
// library, where the server reads a table of JSON rows as many to one parameter, else a
// hundred rows to a statement of CASEs. The rows reached are not counted: the texts are
// worked out again from each row's own dates every day, and an employee another
// workstation deleted since the reading needs none.
data::Status writeTexts(data::Connection& c, const std::vector<EmployeeTexts>& rows, const Progress& progress)
{
    std::vector<const EmployeeTexts*> changed;
    for (const EmployeeTexts& row : rows)
        if (row.changed)
            changed.push_back(&row);
    const int total = static_cast<int>(rows.size());
    const int count = static_cast<int>(changed.size());
    if (progress && total > 0)
        progress(0, total);
    if (data::Status room = c.dialect().roomForLargeWrite(c, std::min(count * kEmployeeRowBytes, kMostRoomBytes)); !room)
        return room;
    QSqlQuery query(c.sql());
    QStringList columns;
    for (const char16_t* f : textFields)
        columns << QString::fromUtf16(f);
    data::SqliteTextUpdate direct(c, purposeText(), QStringLiteral("vade"), QStringLiteral("nono"), columns);
    const QString fromJson = direct.applies() ? QString()
                                              : c.dialect().updateFromJsonRows(QStringLiteral("vade"),
                                                                               QStringLiteral("nono"), columns);
    // A server library too old for it refuses the statement here, before anything is written.
    const bool json = !fromJson.isEmpty() && query.prepare(fromJson);
    const int perStatement = direct.applies() || json ? kRowsPerListStatement : kRowsPerStatement;
    int prepared = 0;
    for (int from = 0; from < count; from += perStatement) {
        const int n = std::min(perStatement, count - from);
        if (direct.applies()) {
            for (int i = from; i < from + n; ++i)
                direct.add(changed[static_cast<size_t>(i)]->nono, changed[static_cast<size_t>(i)]->texts);
            if (data::Status s = direct.send(); !s)
                return s;
        } else {
            if (json) {
                query.bindValue(0, jsonRows(changed, from, n));
            } else {
                if (n != prepared) {
                    if (!query.prepare(textsUpdate(n)))
                        return data::Status::failure(purposeText(), query);
                    prepared = n;
                }
                bindCases(query, changed, from, n);
            }
            const data::CallUnderWay call = c.calling();
            if (!query.exec())
                return data::Status::failure(purposeText(), query);
        }
        if (progress)
            progress(static_cast<int>(static_cast<qint64>(from + n) * total / count), total);
    }
    if (progress && total > 0)
        progress(total, total);
    return {};
}

// The day in the single `ldds` row: an UPDATE of every row, after an INSERT when the
// table has none.
data::Status writeDay(data::Connection& c, bool rowMissing, const QDate& today)
{
    const data::TableDef& ldds = *data::findTable(u"ldds");
    if (rowMissing)
        if (data::Status s = data::insertRow(c, ldds, {{QStringLiteral("dd"), today}}); !s)
            return s;
    return data::updateRow(c, ldds, {}, {{QStringLiteral("dd"), today}});
}

// Inside the transaction: takes the `ldds` table from every other workstation until the
// commit and gives its day as it then stands (nothing when it has no row).
data::Result<std::optional<QDate>> holdDay(data::Connection& c)
{
    data::Result<std::optional<QDate>> out;
    if (out.status = c.dialect().lockTable(c, purposeText(), QStringLiteral("ldds")); !out.ok())
        return out;
    auto day = data::select(c, purposeText(), QStringLiteral("SELECT \"dd\" FROM \"ldds\""), {},
                            data::findTable(u"ldds"));
    if (!day.ok()) {
        out.status = day.status;
        return out;
    }
    if (day.value->viewCount() > 0)
        out.value = day.value->valueAt(day.value->view().front(), u"dd").toDate();
    return out;
}

data::Status ensureOpen(shell::Context& ctx, QStringView table)
{
    if (ctx.ws.isOpen(table))
        return {};
    return data::zapros(ctx.db, ctx.ws, table);
}

// The stored day, read afresh from the server: another workstation may have moved it.
data::Result<std::optional<QDate>> storedDay(shell::Context& ctx)
{
    data::Result<std::optional<QDate>> out;
    out.status = data::zapros(ctx.db, ctx.ws, u"ldds");
    if (!out.ok())
        return out;
    const data::WorkTable& ldds = ctx.ws.table(u"ldds");
    if (ldds.viewCount() > 0)
        out.value = ldds.valueAt(ldds.view().front(), u"dd").toDate();
    return out;
}

bool workingDayIs(shell::Context& ctx, const QDate& today)
{
    const data::WorkTable* ldds = ctx.ws.find(u"ldds");
    return ldds && ldds->viewCount() > 0 && ldds->valueAt(ldds->view().front(), u"dd").toDate() >= today;
}

}  // namespace

bool runDailyCheck(shell::Context& ctx, const QDate& today)
{
    if (workingDayIs(ctx, today))
        return false;
    const auto stored = storedDay(ctx);
    if (!stored.ok()) {
        ctx.errors.report(stored.status);
        return false;
    }
    if (stored.value && stored.value->isValid() && *stored.value >= today)
        return false;

    ctx.g.peza = 1;
    const bool recalculate = ctx.g.stara == 1;
    std::vector<EmployeeTexts> rows;
    if (recalculate) {
        for (QStringView table : {u"vade", u"intsta"})
            if (data::Status s = ensureOpen(ctx, table); !s) {
                ctx.errors.report(s);
                return false;
            }
        rows = computeTexts(ctx.ws.table(u"vade"), ctx.ws.table(u"intsta"), today);
    }

    // One workstation recalculates a day: the day's table is held to the commit, and one
    // that waited for it finds the day taken and writes nothing.
    bool takenElsewhere = false;
    const data::Status s = data::inOneTransaction(ctx.db, purposeText(), [&](data::Connection& c) -> data::Status {
        const data::LongWork everyEmployee(c);  // rewrites the texts of every employee
        const auto held = holdDay(c);
        if (!held.ok())
            return held.status;
        if (held.value && held.value->isValid() && *held.value >= today) {
            takenElsewhere = true;
            return {};
        }
        const bool noDayRow = !held.value.has_value();
        if (recalculate) {
            const ui::ProgressSteps progress = ui::progressSteps(
                ctx.mainWindow, QStringLiteral("Расчет стажа"),
                QStringLiteral("Выполняется расчет стажа сотрудников на текущую дату..."));
            if (data::Status written = writeTexts(c, rows, progress); !written)
                return written;
        }
        return writeDay(c, noDayRow, today);
    });
    if (!s) {
        ctx.errors.report(s);
        return false;
    }
    if (takenElsewhere) {
        (void)storedDay(ctx);  // the working table follows the server's day
        return false;
    }

    // The server has taken it all: now the working tables follow.
    if (recalculate) {
        data::WorkTable& vade = ctx.ws.table(u"vade");
        for (const EmployeeTexts& row : rows) {
            for (size_t i = 0; i < textFields.size(); ++i)
                vade.setValueAt(row.recno, textFields[i], row.texts[i]);
            // The current job counts once; the server row keeps its 0.
            if (row.koef0WasZero)
                vade.setValueAt(row.recno, u"koef0", 1.0);
        }
    }
    data::WorkTable& ldds = ctx.ws.table(u"ldds");
    const int dayRow = ldds.viewCount() > 0 ? ldds.view().front() : ldds.append();
    ldds.setValueAt(dayRow, u"dd", today);

    if (recalculate)
        ctx.prompter.message(QStringLiteral("Расчет стажа завершен!"), 3);
    return recalculate;
}

void runDailyRecalculation(shell::Context& ctx)
{
    runDailyCheck(ctx, QDate::currentDate());
}

bool recalculateIfNewDay(shell::Context& ctx)
{
    return runDailyCheck(ctx, QDate::currentDate());
}

}  // namespace reg
