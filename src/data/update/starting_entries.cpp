/*
 * Fills a database's directories with their usual entries, each directory only while it holds no
 * rows. Constant tables of words are turned into rows of field values by startingDirectories(),
 * and fill() writes the rows of one directory, giving each its key. addStartingEntries() runs
 * through the whole list, while addStartingEntriesOf() picks one directory by name and lets the
 * caller choose how keys are drawn. Failures come back as a status, and the first one ends the
 * work.
 */
#include "data/update/starting_entries.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"

#include <vector>

namespace data {

namespace {

// A department or position with its name in the five other cases, as the directories keep
// them for the documents.
struct Declined {
    const char* code;
    const char* name;
    // The order is fixed by caseFields in declined(), which pairs form and column by position; a
    // form moved here lands in another case's column.
    const char* forms[5];  // genitive, dative, accusative, instrumental, prepositional
};

const Declined departments[] = {
    {"01", "Администрация", {"Администрации", "Администрации", "Администрацию", "Администрацией", "Администрации"}},
    {"02", "Бухгалтерия", {"Бухгалтерии", "Бухгалтерии", "Бухгалтерию", "Бухгалтерией", "Бухгалтерии"}},
    {"03", "Отдел кадров", {"Отдела кадров", "Отделу кадров", "Отдел кадров", "Отделом кадров", "Отделе кадров"}},
};

// Adding a position takes only a line here: the array's bounds are read with std::begin and
// std::end.
const Declined positions[] = {
    {"", "Директор", {"Директора", "Директору", "Директора", "Директором", "Директоре"}},
    {"", "Главный бухгалтер",
     {"Главного бухгалтера", "Главному бухгалтеру", "Главного бухгалтера", "Главным бухгалтером", "Главном бухгалтере"}},
    {"", "Бухгалтер", {"Бухгалтера", "Бухгалтеру", "Бухгалтера", "Бухгалтером", "Бухгалтере"}},
    {"", "Специалист по кадрам",
     {"Специалиста по кадрам", "Специалисту по кадрам", "Специалиста по кадрам", "Специалистом по кадрам",
      "Специалисте по кадрам"}},
};

const char* const kinship[] = {"Муж", "Жена", "Сын", "Дочь", "Отец", "Мать", "Брат", "Сестра",
                               "Дедушка", "Бабушка", "Внук", "Внучка"};

// The leading words are the ones the vacation calculation recognises; the unpaid mark is
// the one of the leave without pay.
const struct {
    const char* name;
    // Stored in the column `neop`, beside the name in `vidotp`.
    bool unpaid;
} vacationTypes[] = {
    {"Ежегодный основной оплачиваемый отпуск", false},
    {"Ежегодный дополнительный оплачиваемый отпуск", false},
    {"Учебный отпуск", false},
    {"Без сохранения заработной платы", true},
    {"По беременности и родам", false},
    {"По уходу за ребенком до достижения им возраста трех лет", false},
};

// The small directories of one wording that the office keeps its own way afterwards.
const char* const transferKinds[] = {"Постоянный перевод", "Временный перевод", "Перемещение",
                                     "Перевод по медицинским показаниям", "Перевод к другому работодателю"};
const char* const salaryOrderTopics[] = {"Об изменении должностного оклада", "Об установлении надбавки",
                                         "Об отмене надбавки", "Об индексации заработной платы",
                                         "Об изменении штатного расписания"};
const char* const salaryOrderContents[] = {"Установить должностной оклад", "Повысить должностной оклад",
                                           "Установить надбавку к должностному окладу",
                                           "Отменить надбавку к должностному окладу",
                                           "Проиндексировать должностной оклад"};

// A failed count comes back as a failure and not as "empty"; otherwise fill() could add the
// entries to a directory that already has them.
Result<bool> isEmpty(Connection& c, const TableDef& t)
{
    Result<bool> out;
    auto n = countRows(c, t);
    if (!n.ok()) {
        out.status = n.status;
        return out;
    }
    out.value = n.value == 0;
    return out;
}

// Adds `rows` to `table` unless it holds rows already; each row gets its key from the
// table's counter where it has one. True when the rows were added.
Result<bool> fill(Connection& c, const char* table, const std::vector<FieldValues>& rows, EntryKeys keys = EntryKeys::DrawnEach)
{
    // The pointer is used unchecked, so every name in startingDirectories() must be a table the
    // schema declares.
    const TableDef& t = *findTable(QString::fromLatin1(table));
    Result<bool> empty = isEmpty(c, t);
    // Returns both the failed count and the directory that holds rows; the latter is a success
    // with the value false, which callers read as "nothing added".
    if (!empty.ok() || !empty.value)
        return empty;
    qint64 reserved = 0;
    // The whole block of numbers is reserved before the first insert, in one step on the caller's
    // open transaction, instead of a draw for each row.
    if (t.key && t.counter && keys == EntryKeys::InCallersTransaction) {
        const Result<qint64> first = reserveNumbers(c, QString::fromLatin1(t.counter), static_cast<int>(rows.size()));
        if (!first.ok())
            return first.status;
        reserved = first.value;
    }
    // Each row is taken as a copy because its key is written into it, while the caller's list
    // stays const.
    for (FieldValues values : rows) {
        if (t.key && t.counter) {
            // The reserved numbers are handed out in sequence: with 7 as the first and three rows,
            // the keys are 7, 8 and 9. Only the chosen branch runs, so no number is drawn from the
            // counter on top of a reserved one.
            const Result<qint64> key = keys == EntryKeys::InCallersTransaction ? Result<qint64>(reserved++)
                                                                               : drawNumber(c, QString::fromLatin1(t.counter));
            if (!key.ok())
                return key.status;
            values[QString::fromLatin1(t.key)] = key.value;
        }
        if (Status s = insertRow(c, t, values); !s)
            return s;
    }
    // Still true from the check at the start, which here means that the rows were added.
    return empty;
}

// Makes a row of each entry from `first` up to but not including `last`.
std::vector<FieldValues> declined(const Declined* first, const Declined* last)
{
    // Columns in the order of Declined::forms: for "Бухгалтер" the form at index 1, "Бухгалтеру",
    // goes to `dat`.
    static const char* const caseFields[] = {"rodit", "dat", "vinit", "tvorit", "predl"};
    std::vector<FieldValues> out;
    for (const Declined* d = first; d != last; ++d) {
        FieldValues values{{QStringLiteral("nn"), QString::fromUtf8(d->code)}, {QStringLiteral("nam"), QString::fromUtf8(d->name)}};
        for (int i = 0; i < 5; ++i)
            values[QString::fromLatin1(caseFields[i])] = QString::fromUtf8(d->forms[i]);
        out.push_back(values);
    }
    return out;
}

// Takes the array by reference so that its length is deduced and the loop can run over it; a plain
// pointer would not do.
template <size_t N>
std::vector<FieldValues> wordings(const char* const (&texts)[N])
{
    std::vector<FieldValues> out;
    for (const char* text : texts)
        out.push_back({{QStringLiteral("nam"), QString::fromUtf8(text)}});
    return out;
}

// Every directory with usual entries, and its entries.
std::vector<std::pair<const char*, std::vector<FieldValues>>> startingDirectories()
{
    std::vector<FieldValues> types;
    // Numbers the vacation types from 1 in the order of the array, so the first gets `nn1` 1 and
    // the sixth 6. The index order N1 of `vidot` sorts by this field, so the array's order is the
    // listed one.
    int ordinal = 0;
    for (const auto& type : vacationTypes)
        types.push_back({{QStringLiteral("nn"), 0}, {QStringLiteral("nn1"), ++ordinal},
                         {QStringLiteral("vidotp"), QString::fromUtf8(type.name)}, {QStringLiteral("neop"), type.unpaid}});
    // The code of the citizenship is the one of the statistical card (ОКИН).
    const std::vector<FieldValues> citizenship{{{QStringLiteral("nam"), QStringLiteral("Российская Федерация")},
                                                {QStringLiteral("nn"), QStringLiteral("1")}}};
    return {
        {"sprodd", wordings(kinship)},
        {"vidot", types},
        {"gra", citizenship},
        {"spstpod", declined(std::begin(departments), std::end(departments))},
        {"spdoll", declined(std::begin(positions), std::end(positions))},
        {"spprv", wordings(transferKinds)},
        {"spspokl1", wordings(salaryOrderTopics)},
        {"spspokl2", wordings(salaryOrderContents)},
    };
}

}  // namespace

Status addStartingEntries(Connection& c)
{
    // Keys are drawn one by one here, by the default of fill(). A directory that already has rows
    // is passed over and the loop goes on; only a failure stops it.
    for (const auto& [table, rows] : startingDirectories())
        if (const Result<bool> filled = fill(c, table, rows); !filled.ok())
            return filled.status;
    return {};
}

Result<bool> addStartingEntriesOf(Connection& c, QStringView table, EntryKeys keys)
{
    // The name must match exactly, in lower case as listed.
    for (const auto& [name, rows] : startingDirectories())
        if (table == QLatin1String(name))
            return fill(c, name, rows, keys);
    // No entries for this table is a success, not a failure: the schema update asks for every
    // table it has created, whether or not it is a directory.
    return false;
}

}  // namespace data
