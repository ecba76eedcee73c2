#include "card/directory_pickers.h"

#include "card/card_session.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "staff/directory_rows.h"
#include "staff/dismissal_ground_picker.h"
#include "ui/directory_picker_form.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QSet>

#include <algorithm>

namespace card {

namespace {

// What one picker lists. The entries come, in this order, from a closed list that the
// law or the unified forms fix, from a code list of the database, and from the values the
// employees of the database already hold in the picker's fields; each text once.
struct Catalogue {
    const char16_t* picker;
    const char16_t* title;
    const char16_t* codeList;                   // table with `nam` and its code `nn`; nullptr: none
    std::vector<const char16_t*> fields;  // of `vade`; empty: the picked field itself
    std::vector<ui::PickerEntry> closed;
    const char16_t* noteTitle = u"Код";             // heads the notes: codes, or what a value means
};

ui::PickerEntry e(const char16_t* name, const char16_t* note = u"")
{
    return {QString::fromUtf16(name), QString::fromUtf16(note)};
}

const std::vector<Catalogue>& catalogues()
{
    static const std::vector<Catalogue> all{
        // Page 1.
        {u"spmro", u"Место рождения", u"mro", {u"mrosh"}, {}},
        {u"spgr", u"Гражданство", u"gra", {u"grash"}, {}},
        {u"spnaz", u"Национальность", nullptr, {u"naz"}, {}},
        {u"spsemp", u"Семейное положение", u"spa", {u"sempol"},
         {e(u"Никогда не состоял(а) в браке", u"1"), e(u"Состоит в зарегистрированном браке", u"2"),
          e(u"Состоит в незарегистрированном браке", u"3"), e(u"Вдовец (вдова)", u"4"),
          e(u"Разведен(а)", u"5"), e(u"Разошелся (разошлась)", u"6")}},
        // Page 2: a registration picker and its residence twin list the same values.
        {u"spvor", u"Выдавший орган", nullptr, {u"vorg", u"vorgz"}, {}},
        {u"spstrana", u"Страна", nullptr, {u"spezva", u"nsu"}, {e(u"Россия")}},
        {u"spregion", u"Регион", nullptr, {u"predel", u"ssu"}, {}},
        {u"spgor", u"Город (населенный пункт)", nullptr, {u"mreggor", u"mprogor"}, {}},
        {u"spul", u"Улица", nullptr, {u"mregul", u"mproul"}, {}},
        // Page 3.
        {u"sptipob", u"Тип образования", u"tipob", {u"tipob1", u"tipob2"},
         {e(u"Основное общее"), e(u"Среднее общее"), e(u"Среднее профессиональное"),
          e(u"Высшее — бакалавриат"), e(u"Высшее — специалитет, магистратура"),
          e(u"Высшее — подготовка кадров высшей квалификации")}},
        {u"spnamd", u"Документ об образовании", nullptr, {u"naobd1", u"naobd2"},
         {e(u"Аттестат"), e(u"Диплом"), e(u"Диплом бакалавра"), e(u"Диплом специалиста"),
          e(u"Диплом магистра"), e(u"Свидетельство")}},
        {u"spnamz", u"Учебное заведение", nullptr, {u"namdip1", u"namdip2"}, {}},
        {u"spspez", u"Специальность", u"spez", {u"spedip1", u"spedip2"}, {}},
        {u"spkva", u"Квалификация", nullptr, {u"kvdip1", u"kvdip2"}, {}},
        {u"spnv", u"Послевузовское образование", u"nv", {u"namstep"},
         {e(u"Аспирантура"), e(u"Адъюнктура"), e(u"Ординатура"), e(u"Докторантура")}},
        {u"spndv", u"Документ о послевузовском образовании", nullptr, {u"nstep"}, {}},
        {u"spnvor", u"Выдавший орган", nullptr, {u"orgstep"}, {}},
        {u"spsdi", u"Направление, специальность по диплому", u"spez", {u"nauch"}, {}},
        {u"spust", u"Ученая степень", u"uchst", {u"uchstep"}, {e(u"Кандидат наук"), e(u"Доктор наук")}},
        {u"spvus", u"Военно-учетная специальность", nullptr, {}, {}},
        {u"spzva", u"Воинское звание", nullptr, {u"voizv"},
         {e(u"Рядовой"), e(u"Матрос"), e(u"Ефрейтор"), e(u"Старший матрос"), e(u"Младший сержант"),
          e(u"Сержант"), e(u"Старший сержант"), e(u"Старшина"), e(u"Прапорщик"), e(u"Старший прапорщик"),
          e(u"Мичман"), e(u"Старший мичман"), e(u"Младший лейтенант"), e(u"Лейтенант"),
          e(u"Старший лейтенант"), e(u"Капитан"), e(u"Капитан-лейтенант"), e(u"Майор"),
          e(u"Капитан 3 ранга"), e(u"Подполковник"), e(u"Капитан 2 ранга"), e(u"Полковник"),
          e(u"Капитан 1 ранга")}},
        {u"spkz", u"Категория запаса", nullptr, {u"voikat"}, {e(u"1", u"первая"), e(u"2", u"вторая")}, u"Пояснение"},
        {u"spst", u"Состав (профиль)", nullptr, {u"voisost"},
         {e(u"Солдаты и матросы"), e(u"Сержанты и старшины"), e(u"Прапорщики и мичманы"),
          e(u"Младшие офицеры"), e(u"Старшие офицеры"), e(u"Высшие офицеры")}},
        {u"spgd", u"Категория годности", nullptr, {u"voigod"},
         {e(u"А", u"годен к военной службе"),
          e(u"Б", u"годен к военной службе с незначительными ограничениями"),
          e(u"В", u"ограниченно годен к военной службе"), e(u"Г", u"временно не годен к военной службе"),
          e(u"Д", u"не годен к военной службе")},
         u"Пояснение"},
        {u"spkom", u"Военный комиссариат", nullptr, {u"naimkomi"}, {}},
        // Page 4.
        {u"sptip", u"Тип места работы", nullptr, {u"tmrtru"}, {e(u"Основное"), e(u"По совместительству")}},
    };
    return all;
}

const Catalogue* catalogue(QStringView picker)
{
    const auto find = [](QStringView name) -> const Catalogue* {
        for (const Catalogue& c : catalogues())
            if (name == QStringView(c.picker))
                return &c;
        return nullptr;
    };
    if (const Catalogue* c = find(picker))
        return c;
    // The residence and second-education twins (`spgor1`, `sptipob1` …) list what their
    // first picker lists.
    if (picker.endsWith(u'1'))
        return find(picker.chopped(1));
    return nullptr;
}

std::vector<ui::PickerEntry> sorted(std::vector<ui::PickerEntry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const ui::PickerEntry& a, const ui::PickerEntry& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return entries;
}

std::vector<ui::PickerEntry> entriesOf(CardSession& session, const Catalogue& c, const QString& field)
{
    std::vector<ui::PickerEntry> out;
    QSet<QString> seen;
    const auto add = [&](const ui::PickerEntry& entry) {
        const QString name = entry.name.trimmed();
        if (name.isEmpty() || seen.contains(name.toLower()))
            return;
        seen.insert(name.toLower());
        out.push_back({name, entry.note.trimmed()});
    };
    for (const ui::PickerEntry& entry : c.closed)
        add(entry);

    if (c.codeList) {
        data::Workspace own;
        const QString table = QString::fromUtf16(c.codeList);
        const data::Status loaded = data::zapros(session.ctx.db, own, table);
        if (loaded.ok()) {
            const data::WorkTable& list = own.table(table);
            std::vector<ui::PickerEntry> coded;
            for (int recno : list.view())
                coded.push_back({list.valueAt(recno, u"nam").toString(), list.valueAt(recno, u"nn").toString()});
            for (const ui::PickerEntry& entry : sorted(std::move(coded)))
                add(entry);
        } else {
            session.ctx.errors.report(loaded);
        }
    }

    QStringList fields;
    for (const char16_t* f : c.fields)
        fields << QString::fromUtf16(f);
    if (fields.isEmpty())
        fields << field;
    if (session.ctx.ws.isOpen(u"vade")) {
        const data::WorkTable& vade = session.ctx.ws.table(u"vade");
        std::vector<ui::PickerEntry> held;
        for (int recno = 1; recno <= vade.recordCount(); ++recno) {
            if (vade.isDeleted(recno))
                continue;
            for (const QString& f : fields)
                if (vade.hasField(f))
                    held.push_back({vade.valueAt(recno, f).toString(), {}});
        }
        for (const ui::PickerEntry& entry : sorted(std::move(held)))
            add(entry);
    }
    return out;
}

QString noteCaption(const Catalogue& c, const std::vector<ui::PickerEntry>& entries)
{
    const bool any = std::any_of(entries.begin(), entries.end(), [](const ui::PickerEntry& p) { return !p.note.isEmpty(); });
    return any ? QString::fromUtf16(c.noteTitle) : QString();
}

QString presentValue(CardSession& session, const QString& table, const QString& field)
{
    ui::FieldBinder& fields = session.fieldsOf(table);
    const int recno = fields.record();
    if (recno <= 0 || !fields.rows().hasField(field))
        return {};
    return fields.rows().valueAt(recno, field).toString();
}

// The departments and positions directories apply the choice to the employee's row
// themselves (code, name and case forms, with the question of renaming for every row).
bool applyDirectory(CardSession& session, staff::DirectoryKind kind)
{
    const QString nameField = kind == staff::DirectoryKind::Departments ? QStringLiteral("spod")
                                                                       : QStringLiteral("doltru");
    const QString before = session.employee().text(nameField);
    if (session.ctx.hooks.openDirectory)
        session.ctx.hooks.openDirectory(session.ctx, kind);
    return session.employee().text(nameField) != before;
}

// A dismissal ground brings its article and clause into the additional record, where the
// dismissal form and the labour-book entry read them.
bool pickGround(CardSession& session, const QString& table, const QString& field)
{
    staff::DismissalGroundPicker picker(session.window());
    if (session.ctx.prompter.exec(picker) != QDialog::Accepted)
        return false;
    const std::optional<staff::DismissalGround> ground = picker.chosen();
    if (!ground)
        return false;
    if (!session.fieldsOf(table).put(field, ground->text))
        return false;
    ui::FieldBinder& extra = session.extraFields();
    if (extra.record() > 0) {
        extra.put(QStringLiteral("statuvol"), ground->article);
        extra.put(QStringLiteral("punkt"), ground->clause);
    }
    return true;
}

}  // namespace

namespace {

bool runPicker(CardSession& session, QStringView picker, const QString& table, const QString& field)
{
    if (picker == u"spstpod")
        return applyDirectory(session, staff::DirectoryKind::Departments);
    if (picker == u"spdoll")
        return applyDirectory(session, staff::DirectoryKind::Positions);
    if (picker == u"spovl")
        return pickGround(session, table, field);

    const Catalogue* c = catalogue(picker);
    if (!c) {
        session.ctx.prompter.message(QStringLiteral("Справочник для этого поля не предусмотрен"), 2);
        return false;
    }
    std::vector<ui::PickerEntry> entries = entriesOf(session, *c, field);
    if (entries.empty()) {
        session.ctx.prompter.message(QStringLiteral("Список пока пуст: введите значение в поле"), 2);
        return false;
    }
    const QString notes = noteCaption(*c, entries);
    ui::DirectoryPickerForm form(picker.toString(), QString::fromUtf16(c->title), std::move(entries), notes,
                             presentValue(session, table, field), session.window());
    const int result = session.ctx.prompter.exec(form);
    if (result != QDialog::Accepted || !form.chosen())
        return false;
    return session.fieldsOf(table).put(field, *form.chosen());
}

}  // namespace

bool runDirectoryPicker(CardSession& session, QStringView picker, const QString& table, const QString& field)
{
    const bool chosen = runPicker(session, picker, table, field);
    session.formClosed();
    return chosen;
}

}  // namespace card
