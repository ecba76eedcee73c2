/*
 * Describes six sections of an employee's personal file as data for one common form: columns,
 * captions, value directories and callbacks. The builders touch neither database nor widgets; that
 * happens later, when the form runs a callback and passes itself in. Callbacks therefore keep no
 * state of their own and take the employee, the user's settings and the loaded rows from the form
 * at that moment. Where a section adds rows in its own way, the order is reload, insert on the
 * server, then show the new row.
 */
#include "sections/personal_file_sections.h"

#include "data/tables/schema.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/work/work_table.h"
#include "sections/additional_files_panel.h"
#include "sections/instruction_panel.h"
#include "sections/main_profession.h"
#include "sections/medical_file_panel.h"
#include "sections/section_builders.h"
#include "sections/section_form.h"
#include "sections/section_journals.h"
#include "sections/section_picks.h"
#include "data/core/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QTableView>

namespace sections {

namespace {

// A directory over the section's own stored values, with the entries a closed list adds.
DirectoryOfValues directory(const char* objectName, const char* title, const char* table, QStringList fields,
                            std::vector<QStringList> closed = {}, const char* noteCaption = "Код")
{
    // Object and table names are ASCII, while titles and captions are Cyrillic and need fromUtf8.
    // An inner list of `closed` is one entry with its values in the order of `fields`, so a
    // directory of one field takes lists of one value.
    return {QString::fromLatin1(objectName), QString::fromUtf8(title), QString::fromLatin1(table), std::move(fields),
            QString::fromUtf8(noteCaption), std::move(closed)};
}

// "Просмотр": the journal goes to the screen when ticked, to the printer otherwise.
QWidget* previewSwitch(SectionForm& form)
{
    auto* box = new QCheckBox(QStringLiteral("Просмотр"), &form);
    // previewChosen finds the box by this name; change both together.
    box->setObjectName(QStringLiteral("Check3"));
    box->setChecked(true);
    return box;
}

// Read when the journal is printed, not when the section is built, so the latest tick counts. A
// form without the box behaves as if it were ticked and shows the journal on the screen.
bool previewChosen(SectionForm& form)
{
    const auto* box = form.findChild<QCheckBox*>(QStringLiteral("Check3"));
    return !box || box->isChecked();
}

// A panel holding the section's own widgets in a row.
QWidget* row(SectionForm& form, std::initializer_list<QWidget*> widgets)
{
    auto* panel = new QWidget(&form);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    // Takes up the spare width, which keeps the widgets at the left at their own size.
    layout->addStretch(1);
    return panel;
}

}  // namespace

// Code and name of a language are two columns over one directory, so both offer the same pairs.
// The level has a directory of its own, as it does not depend on the language.
SectionSpec languagesSection()
{
    SectionSpec s = sectionOf("jazik", "spjazik", "Сведения о владении языками", "сведения о владении языками сотрудника ");
    const Pick language = pickFrom(directory("spja1", "Языки", "jazik", {QStringLiteral("jazz"), QStringLiteral("njaz")}));
    // The levels of command of the personal card.
    const Pick level = pickFrom(directory("spja2", "Уровень владения языком", "jazik", {QStringLiteral("uroven")},
                                          {{QStringLiteral("читает и переводит со словарем")},
                                           {QStringLiteral("читает и может объясняться")},
                                           {QStringLiteral("владеет свободно")}}));
    s.columns = {positionColumn(), pickedColumn("njaz", "Код языка по ОКИН", 110, language), pickedColumn("jazz", "Язык", 200, language),
                 pickedColumn("uroven", "Уровень владения", 260, level)};
    return s;
}

// Three columns share one directory of name, code and class. The mark "Основная" is kept to one
// row per employee by two paths: the addRow callback marks the first profession, and
// makeMainProfession moves the mark later.
SectionSpec professionsSection()
{
    SectionSpec s = sectionOf("profes", "spprofes", "Сведения о профессиях", "профессии сотрудника ");
    s.legend = QStringLiteral(" -  Поля с заполнением из справочника");
    const Pick profession = pickFrom(directory(
        "spprof", "Профессии", "profes", {QStringLiteral("prof"), QStringLiteral("nprof"), QStringLiteral("klprof")}));
    SectionColumn main = column("kl", "Основная", 70, ValueKind::Check);
    main.readOnly = true;  // moved only by ">  Сделать основной"
    s.columns = {positionColumn(), pickedColumn("nprof", "Код проф. по ОКПДТР", 110, profession),
                 pickedColumn("prof", "Название профессии", 220, profession),
                 pickedColumn("klprof", "Классификация профессии (рабочие/служащие)", 170, profession), main};
    s.actions = {{QStringLiteral(">  Сделать основной"), QStringLiteral("Command6"), makeMainProfession}};
    // Replaces the form's ordinary adding because the mark has to be decided together with the new
    // row.
    s.addRow = [](SectionForm& form) {
        shell::Context& ctx = form.context();
        // The working table is brought up to date before the insert, which then adds the new row
        // to it.
        form.reload();
        const data::TableDef& table = data::declaredTable(u"profes");
        // The row is inserted unmarked, since its ordinal is known only after the numbers are
        // drawn.
        data::SectionRow added{&table, ctx.g.bal1, ctx.g.basaooo, {{QStringLiteral("kl"), false}}};
        // The employee's first profession is his main one, decided in the row's own transaction.
        const auto first = [&](data::Connection& c, const data::SectionRowNumbers& numbers) -> data::Status {
            // Ordinal 1 gets the mark and ordinal 2 or higher keeps kl = false, so an existing
            // main profession is not disturbed. A failure returned from here fails the whole
            // addition.
            if (numbers.ordinal != 1)
                return {};
            return data::updateRow(c, table, numbers.key, {{QStringLiteral("kl"), true}});
        };
        const data::Result<data::SectionRowNumbers> numbers = data::addSectionRow(ctx.db, added, &form.rows(), first);
        if (!numbers.ok()) {
            // The reload has already happened, so the grid is shown again even though no row was
            // added.
            ctx.errors.report(numbers.status);
            form.showRow(0);
            return;
        }
        const int recno = form.rows().recno();
        // The callback changed the server's row only; the loaded row gets the same mark here, or
        // the grid would show the first profession as not main.
        form.rows().setValueAt(recno, u"kl", numbers.value.ordinal == 1);
        form.showNewRow(recno);
    };
    return s;
}

// The three callbacks at the end belong together: one builds the file panel, one keeps its box on
// the current row, and one removes the file with a deleted row. Leaving out the last would let the
// file outlive its examination.
SectionSpec medicalExaminationsSection()
{
    SectionSpec s = sectionOf("medob", "spmedob", "Сведения о медицинских обследованиях",
                            "медицинские обследования сотрудника ");
    // The reminder fields differ by section: za4 and kl4 here, za and kl for medical books, za6
    // and kl6 for briefings. Copying a section means changing this pair as well.
    s.reminder = ReminderFields{QStringLiteral("za4"), QStringLiteral("kl4")};
    s.columns = {positionColumn(),
                 pickedColumn("medob", "Медицинское обследование", 180,
                        pickFrom(directory("spmedob1", "Медицинские обследования", "medob", {QStringLiteral("medob")}))),
                 column("datob", "Дата обследования", 95, ValueKind::Date),
                 pickedColumn("mestoob", "Место обследования", 150,
                        pickFrom(directory("spmedob2", "Места обследования", "medob", {QStringLiteral("mestoob")}))),
                 pickedColumn("zakvra", "Заключение врачей", 150,
                        pickFrom(directory("spmedob3", "Заключения врачей", "medob", {QStringLiteral("zakvra")}))),
                 column("srokdsp", "Срок действия справки", 95, ValueKind::Date),
                 column("sernom", "Серия, номер справки", 110),
                 column("ned", "Закрыто", 60, ValueKind::Check)};
    s.extraPanel = medicalFilePanel;
    s.currentRowChanged = showMedicalFileOf;
    s.deleteWith = deleteMedicalFile;
    return s;
}

// Columns are put together in the order the grid shows them: position, registration number,
// eighteen dates, then the closing mark. The preview box of the extra panel governs the journal
// button, so the two must stay in one section.
SectionSpec medicalBookSection()
{
    SectionSpec s = sectionOf("medk", "spmedk", "Медицинская книжка", "медицинские книжки сотрудника ");
    s.largeCaption = QStringLiteral("Медицинские книжки");
    s.pictureRowButtons = true;
    s.largeClosePicture = true;
    s.addCaption = QStringLiteral("Добавить");
    s.deleteCaption = QStringLiteral("Удалить");
    s.buttons = {QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("Command5"),
                 QStringLiteral("Command3")};
    s.reminder = ReminderFields{QStringLiteral("za"), QStringLiteral("kl")};
    // A copy, so making it editable does not affect the position column of the other sections.
    SectionColumn number = positionColumn();
    number.readOnly = false;  // the officer may renumber a book
    s.columns = {number, column("nomer", "Рег. № ЛМК", 80)};
    // Go by the caption, not the field name: okonch holds "Флюорография" and period1 the
    // dermatologist's date. A swapped pair would compile and show dates under the wrong heading.
    const std::pair<const char*, const char*> dates[] = {
        {"datt2", "Дата регистрации"}, {"datt3", "Дата выдачи"},    {"datt1", "Аттестация"},
        {"nach", "Терапевт (по дату)"}, {"okonch", "Флюорография"}, {"period1", "КВД- дерматолог"},
        {"period2", "Яйцеглист"},        {"entero", "Энтеробиоз"},   {"sanbak", "Сан. бакт."},
        {"lor", "ЛОР"},                  {"stomat", "Стоматолог"},   {"stafil", "Стафилококк"},
        {"nark", "Нарколог"},            {"psih", "Психиатр"},       {"ginek", "Гинеколог"},
        {"priv1", "Прививка 1"},         {"priv2", "Прививка 2"},    {"priv3", "Прививка 3"}};
    for (const auto& [field, caption] : dates)
        s.columns.push_back(column(field, caption, 100, ValueKind::Date));
    s.columns.push_back(column("zak", "Закрыть", 60, ValueKind::Check));
    // The tick is read on each click, so the user can change between screen and printer without
    // reopening the section.
    s.actions = {{QStringLiteral("Журнал выдачи ЛМК"), QStringLiteral("Command2"),
                  [](SectionForm& form) { printMedicalBookJournal(form, previewChosen(form)); }, false}};
    s.extraPanel = [](SectionForm& form) { return row(form, {previewSwitch(form)}); };
    // The book keeps the name the employee had when it was made.
    s.addRow = [](SectionForm& form) {
        shell::Context& ctx = form.context();
        form.reload();
        // The employee's name is copied into vidot at this moment, trimmed; a later change of name
        // does not alter it through this code.
        data::SectionRow added{&data::declaredTable(u"medk"), ctx.g.bal1, ctx.g.basaooo,
                               {{QStringLiteral("vidot"), ctx.g.norga1.trimmed()}}};
        const data::Result<data::SectionRowNumbers> numbers = data::addSectionRow(ctx.db, added, &form.rows());
        // After a failure there is no new row to go to, so the error is reported and the grid
        // shown without one.
        if (!numbers.ok()) {
            ctx.errors.report(numbers.status);
            form.showRow(0);
            return;
        }
        form.showNewRow(form.rows().recno());
    };
    return s;
}

// Puts two things under the grid: the instruction files of the employee's post, which belong to
// the employee and not to a briefing row, and the preview box for the journal. That is why there
// is no currentRowChanged or deleteWith here, unlike the medical examinations.
SectionSpec briefingsSection()
{
    SectionSpec s = sectionOf("intb", "spintb", "Сведения об инструктажах по Технике Безопасности",
                            "инструктажи по технике безопасности сотрудника ");
    s.reminder = ReminderFields{QStringLiteral("za6"), QStringLiteral("kl6")};
    s.addCaption = QStringLiteral("Добавить");
    s.deleteCaption = QStringLiteral("Удалить");
    // The kinds of briefings the rules on labour protection name.
    const Pick briefing = pickFrom(directory("sptb", "Инструктажи по технике безопасности", "intb",
                                             {QStringLiteral("svintb")},
                                             {{QStringLiteral("Вводный инструктаж")},
                                              {QStringLiteral("Первичный инструктаж на рабочем месте")},
                                              {QStringLiteral("Повторный инструктаж")},
                                              {QStringLiteral("Внеплановый инструктаж")},
                                              {QStringLiteral("Целевой инструктаж")}}));
    s.columns = {positionColumn(), pickedColumn("svintb", "Сведения об инструктаже по ТБ", 300, briefing),
                 column("datpro", "Дата проведения", 100, ValueKind::Date),
                 column("datsle", "Дата след. проведения", 110, ValueKind::Date),
                 column("zak", "Закрыто", 60, ValueKind::Check)};
    s.actions = {{QStringLiteral("Журнал инструктажа"), QStringLiteral("Command6"),
                  [](SectionForm& form) { printBriefingJournal(form, previewChosen(form)); }, false}};
    s.extraPanel = [](SectionForm& form) {
        auto* panel = new QWidget(&form);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(instructionPanels(form));
        // The box sits two panels deep, yet previewChosen still finds it, because findChild
        // searches nested children too.
        layout->addWidget(row(form, {previewSwitch(form)}));
        return panel;
    };
    return s;
}

// The file column only displays a name; the bytes are handled by the additional-files callbacks
// below. As with medical examinations, the panel, the row change and the deletion are set together
// so that the three stay in step.
SectionSpec additionalInformationSection()
{
    SectionSpec s = sectionOf("dopsv", "spdopsv", "Дополнительные сведения", "дополнительные сведения сотрудника ");
    s.deleteCaption = QStringLiteral("Удалить");
    SectionColumn file = column("file", "Файл", 220);
    file.readOnly = true;  // set by "Добавить файл" only
    s.columns = {positionColumn(), column("sved", "Дополнительные сведения о сотруднике", 420, ValueKind::Memo), file};
    s.extraPanel = additionalFilesPanel;
    s.currentRowChanged = previewAdditionalFile;
    s.deleteWith = deleteAdditionalFile;
    return s;
}

// Run by the "Сделать основной" button. Without a current row it does nothing and gives no
// message.
void makeMainProfession(SectionForm& form)
{
    shell::Context& ctx = form.context();
    const int recno = form.currentRecno();
    if (recno <= 0)
        return;
    // The server is changed first; if that fails, the loaded rows still hold the old mark, so
    // reporting the error is enough and nothing has to be undone.
    if (const data::Status moved = markMainProfession(ctx.db, form.rows(), recno, ctx.g.bal1); !moved.ok()) {
        ctx.errors.report(moved);
        return;
    }
    // The former main row lost its mark as well, so the grid is shown again, staying on the chosen
    // row.
    form.showRow(recno);
    form.grid()->setFocus();
}

}  // namespace sections
