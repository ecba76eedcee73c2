/*
 * Describes four sections of an employee's records (awards, penalties, business trips and second
 * jobs) as column lists, checks and buttons for the section form. Each builder starts from
 * sectionOf, fills the columns, adds the button that runs the order, and returns the specification
 * by value. Columns with recurring wording go through one local helper, which joins a fixed list
 * of usual entries with the texts already stored in that column. Trips and second jobs also put a
 * rule on their two dates, and second jobs limit the rate. The builders keep nothing between
 * calls.
 */
#include "sections/award_penalty_trip_sections.h"
#include "sections/section_builders.h"

#include "data/core/error_handler.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "orders/section_orders.h"
#include "sections/section_form.h"
#include "sections/section_picks.h"
#include "shell/context.h"

namespace sections {

namespace {

// A directory of a section column: the usual entries of its kind, then what the section's
// rows hold in the column, each text once whatever its letter case; the choice fills the column.
SectionColumn directory(const char* field, const char* caption, int width, const char* picker, const char* title,
                        std::vector<const char*> usual, const char* table, bool pickOnClick = false)
{
    // `table` has to be the section's own table, because the stored texts are looked up there
    // under `field`; another section's table would offer texts that do not belong to this column.
    DirectoryOfValues d;
    d.objectName = QString::fromLatin1(picker);
    d.title = QString::fromUtf8(title);
    d.table = QString::fromLatin1(table);
    d.fields = {QString::fromLatin1(field)};
    // Each usual entry becomes a row of one value, matching the single name in `fields`. An empty
    // `usual` adds nothing, so the list then consists of the stored texts alone.
    for (const char* entry : usual)
        d.closed.push_back({QString::fromUtf8(entry)});
    d.stored = StoredValues::WorkingTable;
    // With this, a row holding "выговор" adds no second line beside the usual entry "Выговор".
    d.sameText = Qt::CaseInsensitive;
    d.emptyRefused = true;
    // `d` is moved into the pick, so it must be complete before this line and must not be read
    // after it.
    SectionColumn c = pickedColumn(field, caption, width, pickFrom(std::move(d)));
    // Only the trip's purpose and source of funds ask for this; the other columns keep the default
    // false.
    c.pickOnClick = pickOnClick;
    return c;
}

}  // namespace

// The kind and the basis of an award have separate lists although both read `poosh`: each list is
// tied to its own field, so a text entered as a basis is not offered as a kind.
SectionSpec awardSection()
{
    SectionSpec s = sectionOf("poosh", "sppoosh", "Сведения о поощрениях, награждениях",
                            "сведения о поощрениях, награждениях сотрудника ", "poosh");
    s.documentCounter = QStringLiteral("ln1");
    s.columns = {
        positionColumn(),
        column("svpoosh", "Мотив поощрения, награждения", 220, ValueKind::Memo),
        directory("vidpoosh", "Вид поощрения, награждения", 170, "sppo1", "Виды поощрений, награждений",
                  {"Объявление благодарности", "Выдача премии", "Награждение ценным подарком",
                   "Награждение почетной грамотой", "Представление к званию лучшего по профессии"},
                  "poosh"),
        column("datpoo", "Дата", 90, ValueKind::Date),
        column("ndoc", "№ документа", 90),
        directory("osnov", "Основание", 170, "sppo2", "Основания поощрений, награждений",
                  {"Представление руководителя структурного подразделения", "Служебная записка",
                   "Решение руководителя организации"},
                  "poosh"),
        column("summ", "Сумма", 100, ValueKind::Number),
    };
    s.actions = {orderButton("Поощрение (Т-11)", "Command5", orders::awardOrderRun)};
    return s;
}

// Unlike awards and trips, this section names no document counter. Its four directories all read
// `vsiska`, each under its own field.
SectionSpec penaltySection()
{
    SectionSpec s = sectionOf("vsiska", "spvsiska", "Сведения о взысканиях", "взыскания сотрудника ", "vsiska");
    s.columns = {
        positionColumn(),
        directory("svvsi", "Сведения о взыскании", 200, "spspvsis1", "Сведения о взысканиях",
                  {"О применении дисциплинарного взыскания"}, "vsiska"),
        column("ndoc", "№ документа", 80),
        column("datvsi", "Дата документа", 90, ValueKind::Date),
        directory("prich", "Причина", 170, "spspvsis2", "Причины взысканий",
                  {"Опоздание на работу", "Прогул", "Появление на работе в состоянии опьянения",
                   "Неисполнение трудовых обязанностей", "Нарушение требований охраны труда"},
                  "vsiska"),
        column("dat", "Дата события", 90, ValueKind::Date),
        directory("vidvsi", "Вид взыскания", 120, "spspvsis3", "Виды взысканий", {"Замечание", "Выговор", "Увольнение"},
                  "vsiska"),
        directory("osnov", "Основание взыскания", 170, "spspvsis4", "Основания взысканий",
                  {"Акт", "Докладная записка", "Служебная записка", "Объяснительная записка работника"}, "vsiska"),
        column("nomakt", "№ акта", 70),
        column("datakt", "Дата акта", 90, ValueKind::Date),
    };
    s.actions = {orderButton("Печать приказа", "Command5", orders::penaltyOrderRun)};
    return s;
}

SectionSpec tripSection()
{
    SectionSpec s = sectionOf("koma", "spkoma", "Сведения о командировках", "командировки сотрудника ", "koma");
    s.documentCounter = QStringLiteral("ln4");
    // No places are given in advance, so both destination lists hold only what earlier trips
    // contain and are empty while there are none. The vector is named and typed because the helper
    // takes a vector of C strings.
    const std::vector<const char*> noUsualPlaces;
    // The two destination columns share one picker name and title but read different fields,
    // `kuda` and `orgas`, so cities and organisations stay in separate lists. The names `sdat`,
    // `podat` and `koldn` are repeated in the period rule below and must be changed in both
    // places.
    s.columns = {
        positionColumn(),
        directory("kuda", "Куда командирован (страна, город)", 170, "spkukom", "Места командировок", noUsualPlaces,
                  "koma"),
        directory("orgas", "Куда командирован (организация)", 170, "spkukom", "Места командировок", noUsualPlaces,
                  "koma"),
        column("prikaz", "Номер приказа", 80),
        column("dapri", "Дата приказа", 90, ValueKind::Date),
        column("sdat", "С Даты", 90, ValueKind::Date),
        column("podat", "По Дату", 90, ValueKind::Date),
        column("koldn", "Кол-во дней", 60, ValueKind::Whole),
        directory("sel", "Цель командировки", 170, "spcekom", "Цели командировок",
                  {"Выполнение служебного задания", "Участие в переговорах", "Участие в совещании, конференции",
                   "Обучение, повышение квалификации", "Монтаж, наладка оборудования"},
                  "koma", true),
        directory("za", "За счет средств", 140, "spifi1", "Источники финансирования",
                  {"Собственных средств организации", "Принимающей стороны", "Средств по договору"}, "koma", true),
        column("osn", "Основание командировки", 170),
    };
    // A trip cannot end before it begins, and its day count follows its dates.
    countDaysOfPeriod(s, "sdat", "podat", "koldn", "Командировка не может окончиться раньше, чем началась");
    s.actions = {orderButton("Командировка (Т-9)", "Command5", orders::tripOrderRun)};
    return s;
}

// The employee's second jobs as the personnel office keeps them: internal (a second post
// with the employer itself) or external, the department and position, the share of a full
// rate, the period and the order.
SectionSpec secondJobSection()
{
    SectionSpec s = sectionOf("spsovmest", "spsovmest", "Совместительства", "совместительства сотрудника ",
                              "spsovmest");
    // The department and the position come from the program's own directories, reached through the
    // hooks, while the kind of second job uses the local helper with two usual entries.
    s.columns = {
        positionColumn(),
        directory("vid", "Вид совместительства", 120, "spsovvid", "Виды совместительства",
                  {"Внутреннее", "Внешнее"}, "spsovmest"),
        pickedColumn("spod", "Подразделение", 160, namePick("spod", &shell::ProgramHooks::pickDepartment)),
        pickedColumn("dol", "Должность", 160, namePick("dol", &shell::ProgramHooks::pickPosition)),
        column("stav", "Ставка", 60, ValueKind::Number),
        column("per1", "Начало", 90, ValueKind::Date),
        column("per2", "Окончание", 90, ValueKind::Date),
        column("npri", "№ приказа", 80),
        column("dapri", "Дата приказа", 90, ValueKind::Date),
    };
    // Returns the text of the refusal, or nothing when the value may stand. The rate is tested
    // first; a rate in range and every other field go on to the period check, so one function
    // serves the whole row.
    s.checkCell = [](SectionForm& form, int recno, const QString& field, const QVariant& value) -> std::optional<QString> {
        if (field == u"stav" && !value.isNull() && (value.toDouble() <= 0 || value.toDouble() > 1))
            return QStringLiteral("Ставка совместителя — доля полной ставки, больше 0 и не больше 1 (например, 0,5).");
        // The check gets the rows and the record number along with the new value, because a
        // changed start or end has to be compared with the other date of the same row. This
        // section has no day-count column to fill.
        return periodRefusal(form.rows(), recno, field, value, QStringLiteral("per1"), QStringLiteral("per2"),
                             QStringLiteral("Совместительство не может окончиться раньше, чем началось"));
    };
    s.actions = {orderButton("Печать приказа", "Command5", orders::secondJobOrderRun)};
    return s;
}

}  // namespace sections
