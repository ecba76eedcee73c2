/*
 * Describes the sections of an employee's career and personal file as column lists for the section
 * form, from family and positions held to sick leave and social benefits. Most builders start from
 * sectionOf and assign their columns; some then add reminder fields, buttons or an action. Two
 * local helpers carry the shared layouts: one appends the common end of the two training sections,
 * the other builds the sections that count days between two dates. Both work on a specification
 * handed to them, so the order of calls matters there. Positions held alone take their value from
 * the positions directory through a program hook.
 */
#include "sections/career_sections.h"
#include "sections/section_builders.h"
#include "sections/liability_contract_form.h"

#include "shell/context.h"
#include "staff/directory_pick.h"

namespace sections {

namespace {

// The position chosen in the positions directory, its code and its name.
std::optional<data::FieldValues> pickPosition(shell::Context& ctx, const QString&)
{
    // The hook may be unset, so it is tested before the call. An unset hook and a directory closed
    // without a choice give the caller the same answer: no values.
    if (!ctx.hooks.pickPosition)
        return std::nullopt;
    const std::optional<staff::DirectoryPick> chosen = ctx.hooks.pickPosition(ctx);
    if (!chosen)
        return std::nullopt;
    // Code and name are returned together, so one choice yields both `ndol` and `dol` and the pair
    // stays consistent. Spaces around either text are dropped, so a code read as " 12 " is
    // returned as "12".
    return data::FieldValues{{QStringLiteral("ndol"), chosen->code.trimmed()},
                             {QStringLiteral("dol"), chosen->name.trimmed()}};
}

}  // namespace

// The specification is filled field by field here instead of through sectionOf. The table is
// `semja` and the form `spsemja`; these are separate names and are not interchangeable.
SectionSpec familySection()
{
    SectionSpec s;
    s.table = QStringLiteral("semja");
    s.formName = QStringLiteral("spsemja");
    s.caption = QStringLiteral("Состав семьи");
    s.journalText = QStringLiteral("состав семьи сотрудника ");
    s.printMember = QStringLiteral("semja");
    s.buttons = {QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("Command2"),
                 QStringLiteral("Command3")};
    s.columns = {
        positionColumn(),
        fromDirectory("who", "Степень родства", 110, "sprodd"),
        column("fam", "Фамилия", 110),
        column("nam1", "Имя", 90),
        column("nam2", "Отчество", 110),
        column("drosh", "Дата рождения", 90, ValueKind::Date),
        column("grosh", "Место рождения", 130),
        column("mrab", "Место работы", 140),
        column("dol", "Должность", 120),
    };
    return s;
}

// The only section here whose row number can be edited and whose pick fills two columns at once.
SectionSpec positionsHeldSection()
{
    SectionSpec s = sectionOf("dolsh", "spdolsh", "Должности сотрудника", "должности сотрудника ", "dolsh");
    s.legend = QStringLiteral("Поля с заполнением из справочника");
    s.buttons = {QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("Command5"),
                 QStringLiteral("Command2")};
    // A local copy is changed, so the number column of the other sections keeps the setting
    // positionColumn gives it.
    SectionColumn number = positionColumn();
    number.readOnly = false;  // the number of a position held may be corrected
    // The pick is attached to the name column only, yet its result also carries the code for
    // `ndol`. Renaming either column means changing pickPosition as well.
    SectionColumn name = column("dol", "Должность", 300, ValueKind::Pick);
    name.pick = pickPosition;
    // The list copies `number` and `name`, so their settings must be made before this point; later
    // changes to the two variables would not reach the specification.
    s.columns = {
        number,
        column("ndol", "Код должности", 100),
        name,
        column("dnaz", "Дата назначения", 100, ValueKind::Date),
        column("npri", "№ приказа", 100),
    };
    return s;
}

SectionSpec attestationSection()
{
    SectionSpec s = sectionOf("attest", "spattest", "Сведения об аттестации", "сведения об аттестации сотрудника ",
                            "attest");
    // Each section with a reminder names its own pair of fields: `za5` and `kl5` here, `za1` and
    // `kl1` for upgrades, `za2` and `kl2` for retraining. A new section copied from one of these
    // needs a pair of its own.
    s.reminder = ReminderFields{QStringLiteral("za5"), QStringLiteral("kl5")};
    s.windowIcon = QStyle::SP_FileDialogDetailedView;
    s.largePrintPicture = true;
    s.largeClosePicture = true;
    s.buttons = {QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("Command2"),
                 QStringLiteral("Command3")};
    s.columns = {
        positionColumn(),
        fromDirectory("svatt", "Сведения об аттестации", 160, "spattest1"),
        column("datat", "Дата аттестации", 90, ValueKind::Date),
        fromDirectory("reshkom", "Решение комиссии", 140, "spattest2"),
        column("ndoc", "№ документа", 80),
        column("datdoc", "Дата документа", 90, ValueKind::Date),
        fromDirectory("osnov", "Основание проведения аттестации", 160, "spattest3"),
        column("srok", "Срок действия", 90, ValueKind::Date),
        closedColumn("ned"),
    };
    return s;
}

namespace {

// Adds the columns of a training row from the institution on; the two kinds name the number
// and date of the document and the basis differently.
// `directories` names the kind's five small directories, `sppovkv` or `spperep`: the
// institution, the kind of document and the basis are its third to fifth.
void addTrainingTail(SectionSpec& s, const char* number, const char* numberCaption, const char* documentDate,
                     const char* basisCaption, const char* directories)
{
    // Builds a directory name from the prefix and a number: with `sppovkv`, directory(3) gives
    // "sppovkv3spr".
    const auto directory = [directories](int n) { return QByteArray(directories) + QByteArray::number(n) + "spr"; };
    // The names are kept in variables because constData() only points into them; they must live
    // until the fromDirectory calls below have run.
    const QByteArray institutions = directory(3), documents = directory(4), bases = directory(5);
    // The seven columns go after whatever the section already has. The caller must therefore
    // assign its own columns first, since a later assignment to `s.columns` would discard this
    // tail.
    s.columns.insert(s.columns.end(), {
        fromDirectory("namuch", "Наименование учреждения", 150, institutions.constData()),
        fromDirectory("viddoc", "Вид документа", 110, documents.constData()),
        column(number, numberCaption, 90),
        column(documentDate, "Дата док-та", 90, ValueKind::Date),
        fromDirectory("osnov", basisCaption, 130, bases.constData()),
        column("datoksv", "Окончание свидетельства", 100, ValueKind::Date),
        closedColumn("zak"),
    });
}

}  // namespace

// The first two directories are written out in full, while the tail derives numbers three to five
// from the prefix `sppovkv`. A change of prefix has to be made in both places. Five columns here
// and seven from the tail make twelve.
SectionSpec qualificationUpgradeSection()
{
    SectionSpec s = sectionOf("povkv", "sppovkv", "Сведения о повышении квалификации",
                              "сведения о повышении квалификации сотрудника ", "povkv");
    s.reminder = ReminderFields{QStringLiteral("za1"), QStringLiteral("kl1")};
    s.columns = {
        positionColumn(),
        fromDirectory("svedpov", "Сведения о повышении квалификации", 160, "sppovkv1spr"),
        column("sdat", "Дата начала обучения", 90, ValueKind::Date),
        column("datpov", "Дата оконч. обучения", 90, ValueKind::Date),
        fromDirectory("vidpov", "Вид повышения", 120, "sppovkv2spr"),
    };
    addTrainingTail(s, "nom", "Серия, номер док-та", "datt", "Основание повышения", "sppovkv");
    return s;
}

SectionSpec retrainingSection()
{
    SectionSpec s = sectionOf("perepod", "spperep", "Сведения о переподготовке", "переподготовки сотрудника ", "perepod");
    s.reminder = ReminderFields{QStringLiteral("za2"), QStringLiteral("kl2")};
    // `datt` is the start of the training in this table, but in `povkv` the same name holds the
    // date of the document. Here the document's date is `datta`, so field names cannot be carried
    // over from one section to the other.
    s.columns = {
        positionColumn(),
        column("datt", "Дата начала переподготовки", 100, ValueKind::Date),
        column("datpere", "Дата оконч. переподготовки", 100, ValueKind::Date),
        fromDirectory("svpere", "Сведения о переподготовке", 160, "spperep1spr"),
        fromDirectory("vidpere", "Вид переподготовки", 120, "spperep2spr"),
    };
    addTrainingTail(s, "nomer", "Номер документа", "datta", "Основание для переподготовки", "spperep");
    return s;
}

SectionSpec materialLiabilitySection()
{
    SectionSpec s = sectionOf("matot", "spmatot", "Сведения о материальной ответственности",
                            "сведения о материальной ответственности сотрудника ", "matot");
    // The order of this list matters to the loop below, which switches off the menu by index from
    // 4 on. Counting from 0, `datzak` is 3 and `rab` is 4; a column inserted before `rab` would
    // push `datzak` into the range and take its menu away too.
    s.columns = {
        positionColumn(),
        fromDirectory("svmat", "Сведения о материальной ответственности", 220, "spspmat1"),
        column("ndog", "№ договора", 80),
        column("datzak", "Дата заключения", 90, ValueKind::Date),
        fromDirectory("rab", "Наименование выполняемой работы", 170, "spspmat2"),
        fromDirectory("svaz", "Работа связана с ", 150, "spspmat3"),
        fromDirectory("cen", "Наименование ценностей", 160, "spspmat4"),
    };
    // The cells of the work, what it involves and the valuables open no menu on a right click.
    for (size_t i = 4; i < s.columns.size(); ++i)
        s.columns[i].shortcutMenu = false;
    // The contract is printed from the view card as well: it writes nothing.
    s.actions = {{QStringLiteral("Печать договора"), QStringLiteral("Command5"), printLiabilityContract, false}};
    return s;
}

SectionSpec eventsSection()
{
    SectionSpec s = sectionOf("sobit", "sobit", "События", "события сотрудника ", "sobit");
    // The event is free text with no directory behind it.
    s.columns = {positionColumn(), column("dat", "Дата события", 110, ValueKind::Date),
                 column("sobyt", "Событие", 360), closedColumn("zak")};
    return s;
}

SectionSpec achievementsSection()
{
    SectionSpec s = sectionOf("step", "spstep", "Достижения", "достижения сотрудника ", "step");
    s.columns = {positionColumn(), column("nam", "Звание, достижение", 420), column("dat", "Дата", 100, ValueKind::Date)};
    return s;
}

// The rank and its basis are typed as plain text; only the allowance `nadb` is kept as a number
// and `datt` as a date.
SectionSpec classRanksSection()
{
    SectionSpec s = sectionOf("klass", "spkla", "Классные чины, воинские звания",
                              "классные чины, воинские звания сотрудника ", "klass");
    s.columns = {
        positionColumn(),
        column("datt", "Дата присвоения", 100, ValueKind::Date),
        column("nam", "Классный чин, звание", 240),
        column("nadb", "Надбавка, руб.", 100, ValueKind::Number),
        column("osnov", "Основание", 220),
    };
    return s;
}

SectionSpec labourBookSection()
{
    SectionSpec s = sectionOf("trud", "sptrud", "Трудовая книжка", "трудовая книжка сотрудника ", "trud");
    // No column here draws on a directory, so the department and position are recorded as text and
    // are not tied to the codes kept for positions held. Of the plain columns, `sveper` is a memo
    // for long entries and `sovmest` a check mark.
    s.columns = {
        positionColumn(),
        column("dattr", "Дата", 90, ValueKind::Date),
        column("vidkadr", "Мероприятие", 100),
        column("sveper", "Сведения о приёме на работу, переводе, увольнении", 300, ValueKind::Memo),
        column("otdel", "Подразделение", 150),
        column("dol", "Должность", 150),
        column("osnov", "Основание", 80),
        column("nomerdok", "№ документа", 80),
        column("datadok", "Дата документа", 90, ValueKind::Date),
        column("statuvol", "Статья увольнения", 110),
        column("punkt", "Пункт", 60),
        column("sovmest", "Совмести- тельство", 90, ValueKind::Check),
    };
    return s;
}

// The table `spsovme` differs by only two letters from `spsovmest`, which holds second jobs in a
// separate section. Mixing them up would show the rows of the wrong section.
SectionSpec combinedDutiesSection()
{
    SectionSpec s = sectionOf("spsovme", "spsovme", "Совмещения", "совмещения сотрудника ", "spsovme");
    s.columns = {
        positionColumn(),
        column("nom", "№ документа", 90),
        column("datt", "Дата документа", 100, ValueKind::Date),
        column("sovdol", "Совмещаемая должность", 220),
        column("per1", "Начало", 100, ValueKind::Date),
        column("per2", "Окончание", 100, ValueKind::Date),
        column("sumdop", "Доплата, руб.", 100, ValueKind::Number),
    };
    return s;
}

namespace {

// The days an employee was away from work: the first and last day, the days between them
// (counted from the two dates) and what the row notes besides.
struct DayField {
    // Both members are bare pointers that own nothing. The callers pass string literals, which
    // last as long as the program.
    const char* field;
    const char* caption;
};

// Takes a specification by value, replaces its columns and returns it. Any columns set by the
// caller beforehand are lost, so extra ones must come through `notes`. The name `koldn` is fixed
// here, which means that each table used with this helper needs a field of that name.
SectionSpec daysAwaySection(SectionSpec s, DayField first, DayField last, std::vector<SectionColumn> notes,
                            const char* endBeforeStart)
{
    s.columns = {positionColumn(), column(first.field, first.caption, 100, ValueKind::Date),
                 column(last.field, last.caption, 100, ValueKind::Date), column("koldn", "Дней", 60, ValueKind::Whole)};
    // The notes follow the day count. For absences the row thus reads: number, `sdat`, `podat`,
    // `koldn`, `prim`.
    s.columns.insert(s.columns.end(), notes.begin(), notes.end());
    // The same three field names as in the columns above are passed on, with the caller's own
    // wording for an end that lies before the start.
    countDaysOfPeriod(s, first.field, last.field, "koldn", endBeforeStart);
    return s;
}

}  // namespace

SectionSpec absencesSection()
{
    return daysAwaySection(sectionOf("progul", "spprogul", "Прогулы", "прогулы сотрудника ", "progul"), {"sdat", "С"},
                           {"podat", "По"}, {column("prim", "Примечание", 320)},
                           "Прогул не может окончиться раньше, чем начался");
}

// The period is held in `dat1` and `dat2`, not in `sdat` and `podat` as for absences; passing the
// names in is what lets both sections share one helper.
SectionSpec sickLeaveSection()
{
    return daysAwaySection(sectionOf("bol", "spbol", "Больничные листы", "больничные листы сотрудника ", "bol"),
                           {"dat1", "Начало"}, {"dat2", "Окончание"},
                           {column("vid", "Вид нетрудоспособности", 200), column("prim", "Примечание", 220)},
                           "Нетрудоспособность не может окончиться раньше, чем началась");
}

// `lgo` names both the table and the column with the benefit itself, so a search for one also
// finds the other.
SectionSpec socialBenefitsSection()
{
    SectionSpec s = sectionOf("lgo", "splgo", "Социальные льготы", "социальные льготы сотрудника ", "lgo");
    s.columns = {
        positionColumn(),
        column("lgo", "Льгота", 240),
        column("nom", "№ документа", 90),
        column("dv", "Дата выдачи", 100, ValueKind::Date),
        column("osn", "Основание", 220),
    };
    return s;
}

}  // namespace sections
