#include "register/workbook_loading.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/parts.h"
#include "data/rows/counter.h"
#include "data/rows/row_writer.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "documents/name_declension.h"
#include "register/creation_template.h"
#include "register/workbook_cells.h"
#include "register/workbook_columns.h"
#include "register/workbook_rows.h"
#include "staff/employee_record.h"
#include "data/connection/long_work.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace reg {

namespace {

// Builds the rows: the creation template of an employee row, marked as made here (`zap`),
// with the sheet's cells in their columns and the computed pay.
class RowBuilder {
public:
    RowBuilder(const shell::Globals& g, const QDate& today) : vade_(*data::findTable(u"vade"))
    {
        const data::FieldValues base = creationTemplate(g, RowKind::Employee, 0, 0, QString(), today);
        for (const data::ColumnDef& c : vade_.columns) {
            index_.insert(QString::fromLatin1(c.name), static_cast<int>(fields_.size()));
            fields_ << QString::fromLatin1(c.name);
            const auto value = base.find(data::fieldName(c));
            template_ << (value != base.end() ? value->second : QVariant());
        }
        set(template_, "zap", true);
        // What each column needs per cell, looked up once: a sheet of twenty thousand rows
        // looked its columns up by name two million times.
        for (const WorkbookColumn& column : workbookColumns()) {
            const data::ColumnDef* c = vade_.column(QString::fromLatin1(column.field));
            target_.push_back({index_.value(QString::fromLatin1(column.field)), textWidth(c),
                               c && c->kind == data::ColumnKind::Integer});
        }
        salary_ = sheetColumn("CQ");
        familyColumn_ = static_cast<qsizetype>(sheetColumn("B"));
        nameColumn_ = static_cast<qsizetype>(sheetColumn("C"));
        patronymicColumn_ = static_cast<qsizetype>(sheetColumn("D"));
        for (size_t i = 0; i < std::size(kPercents); ++i)
            percents_[i] = {indexOf(kPercents[i].field), sheetColumn(kPercents[i].letter)};
        for (size_t i = 0; i < std::size(kTotal); ++i)
            total_[i] = sheetColumn(kTotal[i]);
        totalAt_ = indexOf("itogo");
        familyAt_ = indexOf("family");
        nameAt_ = indexOf("name");
        patronymicAt_ = indexOf("name1");
        sexAt_ = indexOf("pol");
        for (size_t i = 0; i < casesAt_.size(); ++i)
            casesAt_[i] = index_.value(QString::fromUtf16(staff::nameCaseFields()[i]));
        vacancyAt_ = indexOf("his");
    }

    const QStringList& fields() const { return fields_; }
    int indexOf(const char* field) const { return index_.value(QString::fromLatin1(field), -1); }

    // The row of sheet row `sheetRow` (1 = the title row), or why a cell cannot be read.
    std::optional<PreparedRow> build(const QStringList& cells, int sheetRow, QString* refusal) const
    {
        PreparedRow row{template_, false, sheetRow};
        const auto layout = workbookColumns();
        std::vector<double> numbers(layout.size(), 0.0);
        for (size_t i = 0; i < layout.size(); ++i) {
            const WorkbookColumn& column = layout[i];
            const Target& target = target_[i];
            QVariant& value = row.values[target.index];
            const QString text = i < static_cast<size_t>(cells.size()) ? cells[static_cast<qsizetype>(i)].trimmed() : QString();
            switch (column.kind) {
            case CellKind::Text: {
                const int width = target.width;
                if (width > 0 && text.size() > width) {
                    *refusal = QStringLiteral("В строке %1, столбце %2 текст длиннее %3 знаков: «%4».")
                                   .arg(sheetRow)
                                   .arg(QString::fromLatin1(column.letter))
                                   .arg(width)
                                   .arg(text);
                    return std::nullopt;
                }
                value = text;
                break;
            }
            case CellKind::Sex: value = sexOf(text, cells); break;
            case CellKind::Union: value = readUnionCell(text); break;
            case CellKind::Date: {
                const std::optional<QDate> day = readDateCell(text);
                if (!day) {
                    *refusal = QStringLiteral("В строке %1, столбце %2 стоит невозможная дата «%3».")
                                   .arg(sheetRow)
                                   .arg(QString::fromLatin1(column.letter), text);
                    return std::nullopt;
                }
                value = *day;
                break;
            }
            case CellKind::Number: {
                const std::optional<double> n = readNumberCell(text);
                if (!n) {
                    *refusal = QStringLiteral("В строке %1, столбце %2 вместо числа стоит «%3».")
                                   .arg(sheetRow)
                                   .arg(QString::fromLatin1(column.letter), text);
                    return std::nullopt;
                }
                numbers[i] = *n;
                if (target.integer)
                    value = static_cast<qint64>(std::llround(*n));
                else
                    value = *n;
                break;
            }
            }
        }
        addPay(row.values, numbers);
        row.vacancy = row.values[familyAt_].toString().isEmpty();
        row.values[vacancyAt_] = row.vacancy;
        declineName(row.values);
        return row;
    }

private:
    // How many characters the server keeps in a text column (long texts have no limit): the
    // declared width, else the width the databases give a text column of no width of its own.
    static int textWidth(const data::ColumnDef* c)
    {
        if (!c || c->kind != data::ColumnKind::Text)
            return 0;
        return c->width > 0 ? c->width : 254;
    }

    // The sex cell's, or where the sheet leaves it empty the one the name tells, as the
    // declension reads a name; 'муж', as a new employee's row holds, when it tells none.
    QString sexOf(const QString& text, const QStringList& cells) const
    {
        if (!text.isEmpty())
            return readSexCell(text);
        const auto cell = [&cells](qsizetype column) { return column < cells.size() ? cells[column] : QString(); };
        return documents::genderFromSex(QString(), cell(familyColumn_), cell(nameColumn_), cell(patronymicColumn_))
                       == documents::Gender::Female
                   ? QStringLiteral("жен")
                   : QStringLiteral("муж");
    }

    // The name in its five cases, as the card declines it once the name is typed: the
    // orders and lists print the genitive and the dative, and a name the sheet brings has
    // no other place where they are filled. Nothing while the family or first name is empty.
    void declineName(QVariantList& values) const
    {
        const QString family = values[familyAt_].toString(), name = values[nameAt_].toString();
        if (family.trimmed().isEmpty() || name.trimmed().isEmpty())
            return;
        const std::array<QString, 5> forms =
            staff::nameCaseForms(family, name, values[patronymicAt_].toString(), values[sexAt_].toString());
        for (size_t i = 0; i < forms.size(); ++i)
            if (values[casesAt_[i]].toString().trimmed().isEmpty())
                values[casesAt_[i]] = forms[i];
    }

    void set(QVariantList& values, const char* field, const QVariant& value) const
    {
        values[index_.value(QString::fromLatin1(field))] = value;
    }

    // The sheet column of a letter of workbookColumns().
    static size_t sheetColumn(const char* letter)
    {
        const auto layout = workbookColumns();
        for (size_t i = 0; i < layout.size(); ++i)
            if (qstrcmp(layout[i].letter, letter) == 0)
                return i;
        Q_ASSERT(false);
        return 0;
    }

    // The allowances as percents of the salary (all 0 without a salary) and the total pay:
    // the salary with the main allowance and the additional allowances 1 and 2.
    struct Percent {
        const char* field;
        const char* letter;
    };
    static constexpr Percent kPercents[] = {{"nadpro", "CR"}, {"nadpro1", "CS"}, {"nadpro2", "CT"},
                                            {"upr", "CU"},    {"npnd", "CV"},    {"chepriz", "CW"}};
    static constexpr const char* kTotal[] = {"CR", "CS", "CT"};
    void addPay(QVariantList& values, const std::vector<double>& numbers) const
    {
        const double salary = numbers[salary_];
        for (const auto& [field, column] : percents_)
            values[field] = salary == 0.0 ? 0.0 : std::round(numbers[column] / salary * 10000.0) / 100.0;
        double total = salary;
        for (const size_t column : total_)
            total += numbers[column];
        values[totalAt_] = total;
    }

    // Where a sheet column goes: its place in the row, the width of a text, whether a
    // number is whole.
    struct Target {
        int index;
        int width;
        bool integer;
    };

    const data::TableDef& vade_;
    std::vector<Target> target_;  // one per column of workbookColumns()
    // The places of the pay's columns, looked up once.
    size_t salary_ = 0;
    qsizetype familyColumn_ = 0;
    qsizetype nameColumn_ = 0;
    qsizetype patronymicColumn_ = 0;
    std::pair<int, size_t> percents_[std::size(kPercents)];  // the field's place, the sheet column
    size_t total_[std::size(kTotal)] = {};
    int totalAt_ = 0;
    int familyAt_ = 0;
    int nameAt_ = 0;
    int patronymicAt_ = 0;
    int sexAt_ = 0;
    std::array<int, 5> casesAt_{};
    int vacancyAt_ = 0;
    QStringList fields_;
    QHash<QString, int> index_;
    QVariantList template_;
};

// The sheet column that feeds `field`, or an empty text for a value the import works out.
QString sheetColumnOf(const QString& field)
{
    for (const WorkbookColumn& column : workbookColumns())
        if (field == QLatin1String(column.field))
            return QString::fromLatin1(column.letter);
    return {};
}

// `s` as the user is told it: the sheet rows it is about and, for a refused value, the
// sheet column it came from, everything else of the failure as it was.
data::Status atRows(data::Status s, int firstRow, int lastRow)
{
    if (s.ok())
        return s;
    QString place = firstRow == lastRow ? QStringLiteral(", строка %1 файла").arg(firstRow)
                                        : QStringLiteral(", строки %1–%2 файла").arg(firstRow).arg(lastRow);
    if (const QString column = sheetColumnOf(s.refusedField()); !column.isEmpty())
        place += QStringLiteral(", столбец ") + column;
    s.at(place);
    return s;
}

// The rows of one table, written many to a statement, with the sheet rows they came from:
// a value refused names its row, a statement the server refused the rows it carried.
class SheetRowWriter {
public:
    SheetRowWriter(data::Connection& c, const data::TableDef& table, const QStringList& fields) : writer_(c, table, fields)
    {
    }
    const data::Status& status() const { return writer_.status(); }

    data::Status add(const QVariantList& values, int sheetRow) { return add(writer_.ready(values), sheetRow); }
    // A row data::RowWriter::ready() made of the values of sheet row `sheetRow`.
    data::Status add(data::RowWriter::ReadyRow row, int sheetRow)
    {
        const data::Status s = writer_.add(std::move(row));
        if (s.refused())
            return atRows(s, sheetRow, sheetRow);
        if (!s.ok())
            return atRows(s, firstPending_ > 0 ? firstPending_ : sheetRow, sheetRow);
        if (firstPending_ == 0)
            firstPending_ = sheetRow;
        lastPending_ = sheetRow;
        if (++pending_ >= writer_.rowsPerStatement())
            pending_ = firstPending_ = 0;
        return s;
    }
    data::Status flush() { return atRows(writer_.flush(), firstPending_, lastPending_); }
    const data::RowWriter& writer() const { return writer_; }

private:
    data::RowWriter writer_;
    int pending_ = 0;
    int firstPending_ = 0;
    int lastPending_ = 0;
};

// What a loaded sheet row takes in the database file: the employee row of 233 columns,
// about 2 kB with the sheet's texts, its companion rows and their index entries. The room
// asked for them stays within 128 MB; the pages of a larger sheet beyond it go to the file
// before the commit, as before.
constexpr qint64 kSheetRowBytes = 3000;
constexpr qint64 kMostRoomBytes = qint64{128} << 20;

// Sheet rows checked and built on one thread: a part of fewer is not worth a thread.
constexpr size_t kRowsPerPart = 500;
constexpr size_t kMostParts = 8;

// The countdown of the progress window moves at most this many times: with every row of
// a short sheet, every so many rows of a long one, whose rows pass too quickly to read.
constexpr int kMostProgressSteps = 200;

}  // namespace

QString LoadResult::message() const
{
    if (!refusal.isEmpty())
        return refusal + QStringLiteral("\nСотрудники не загружены: исправьте файл и повторите загрузку.");
    if (!status.ok())
        return status.message() + QStringLiteral("\nСотрудники не загружены: в базу ничего не записано.");
    return {};
}

QString remainingText(int left)
{
    return QStringLiteral("Импорт базы: ОСТАЛОСЬ записей-") + QStringLiteral("%1").arg(left, 10);
}

PreparedSheet prepareSheet(const shell::Globals& g, const SheetTable& table, const QDate& today)
{
    PreparedSheet out;
    if (table.rows.isEmpty()) {
        out.refusal = checkTitleRow({});
        return out;
    }
    if (out.refusal = checkTitleRow(table.rows.front()); !out.ok())
        return out;
    const RowBuilder builder(g, today);
    out.fields = builder.fields();
    // The rows are checked and built in parts at once, each part up to its first refusal;
    // the parts are then joined in sheet order up to the first part that was refused, so
    // the refusal is that of the first row that has one, as row by row.
    const int count = static_cast<int>(table.rows.size());
    const size_t parts = data::partCount(static_cast<size_t>(count - 1), kRowsPerPart, kMostParts);
    std::vector<PreparedSheet> done(parts);
    data::runInParts(parts, [&](size_t k) {
        const auto bound = [&](size_t part) {
            return 1 + static_cast<int>(static_cast<size_t>(count - 1) * part / parts);
        };
        PreparedSheet& part = done[k];
        for (int r = bound(k), end = bound(k + 1); r < end; ++r) {
            const QStringList& cells = table.rows[r];
            if (isEmptyRow(cells))
                continue;
            if (part.refusal = checkRowHolds(cells, r + 1); !part.ok())
                break;
            std::optional<PreparedRow> row = builder.build(cells, r + 1, &part.refusal);
            if (!row)
                break;
            ++(row->vacancy ? part.vacancies : part.employees);
            part.rows.push_back(std::move(*row));
        }
    });
    out.rows.reserve(static_cast<size_t>(count));
    for (PreparedSheet& part : done) {
        std::move(part.rows.begin(), part.rows.end(), std::back_inserter(out.rows));
        out.employees += part.employees;
        out.vacancies += part.vacancies;
        if (out.refusal = part.refusal; !out.ok())
            break;
    }
    if (!out.ok()) {
        out.rows.clear();
        out.employees = out.vacancies = 0;
    }
    return out;
}

LoadResult writeSheet(data::Database& db, PreparedSheet sheet, const LoadProgress& progress)
{
    LoadResult out;
    out.refusal = sheet.refusal;
    std::vector<PreparedRow>& rows = sheet.rows;
    if (!out.ok() || rows.empty())
        return out;

    data::Connection c = db.connect();
    const data::LongWork importing(c);
    data::Transaction tx(c);
    const QString purpose = QStringLiteral("загрузка списка сотрудников");
    // Opening with the lock of a counter draw takes the write lock before the first read.
    if (out.status = tx.beginCounterDraw(QStringLiteral("lastn12")); !out.status)
        return out;
    const int n = static_cast<int>(rows.size());
    if (out.status = c.dialect().roomForLargeWrite(c, std::min(n * kSheetRowBytes, kMostRoomBytes)); !out.status)
        return out;
    const auto firstNfam = data::reserveNumbers(c, QStringLiteral("lastn12"), n);
    if (!firstNfam) {
        out.status = firstNfam.status;
        return out;
    }
    const auto firstNono = data::reserveNumbers(c, QStringLiteral("lnsotr"), n);
    if (!firstNono) {
        out.status = firstNono.status;
        return out;
    }
    SheetRowWriter vade(c, *data::findTable(u"vade"), sheet.fields);
    SheetRowWriter sotrdop(c, *data::findTable(u"sotrdop"),
                           {QStringLiteral("nfam"), QStringLiteral("sgoda"), QStringLiteral("sdati0"), QStringLiteral("smenna"),
                            QStringLiteral("datsmenn0"), QStringLiteral("vred"), QStringLiteral("instb"), QStringLiteral("inspg")});
    SheetRowWriter filesotr(c, *data::findTable(u"filesotr"), {QStringLiteral("nom")});
    for (const SheetRowWriter* w : {&vade, &sotrdop, &filesotr})
        if (!w->status()) {
            out.status = w->status();
            return out;
        }
    const int nonoAt = static_cast<int>(sheet.fields.indexOf(QStringLiteral("nono")));
    const int nfamAt = static_cast<int>(sheet.fields.indexOf(QStringLiteral("nfam")));
    Q_ASSERT(nonoAt >= 0 && nfamAt >= 0);  // prepareSheet() gives every column of `vade`
    // The employee rows are numbered, checked and converted for the server in parts at once
    // (what each row cost the writing was mostly this); they are then sent in sheet order.
    std::vector<data::RowWriter::ReadyRow> ready(static_cast<size_t>(n));
    const size_t parts = data::partCount(static_cast<size_t>(n), kRowsPerPart, kMostParts);
    data::runInParts(parts, [&](size_t k) {
        const size_t rowCount = static_cast<size_t>(n);
        for (size_t i = rowCount * k / parts, end = rowCount * (k + 1) / parts; i < end; ++i) {
            PreparedRow& row = rows[i];
            // Every row uses up an employee number, a vacancy too, whose number goes to no row.
            row.values[nonoAt] = firstNono.value + static_cast<qint64>(i);
            row.values[nfamAt] = row.vacancy ? qint64{0} : firstNfam.value + static_cast<qint64>(i);
            ready[i] = vade.writer().ready(row.values);
            row.values = QVariantList();
        }
    });
    // The rows after the one being written are counted down as it goes to its batch.
    const int rowsPerStep = std::max(1, n / kMostProgressSteps);
    for (int i = 0; i < n; ++i) {
        if (progress && (i % rowsPerStep == 0 || i == n - 1))
            progress(n - 1 - i, i, n);
        const PreparedRow& row = rows[static_cast<size_t>(i)];
        const qint64 nfam = firstNfam.value + i;
        if (out.status = vade.add(std::move(ready[static_cast<size_t>(i)]), row.sheetRow); !out.status)
            return out;
        if (row.vacancy) {
            ++out.vacancies;
            continue;
        }
        if (out.status = sotrdop.add({nfam, 0, QDate(), 0, QDate(), QString(), QString(), QString()}, row.sheetRow);
            !out.status)
            return out;
        if (out.status = filesotr.add({nfam}, row.sheetRow); !out.status)
            return out;
        ++out.employees;
    }
    for (SheetRowWriter* w : {&vade, &sotrdop, &filesotr})
        if (out.status = w->flush(); !out.status)
            return out;
    if (progress)
        progress(0, n, n);
    out.status = tx.commit(purpose);
    if (!out.status) {
        out.employees = 0;
        out.vacancies = 0;
    }
    return out;
}

LoadResult loadSheet(data::Database& db, const shell::Globals& g, const SheetTable& table, const LoadProgress& progress,
                     const QDate& today)
{
    return writeSheet(db, prepareSheet(g, table, today), progress);
}

}  // namespace reg
