#include "sections/vacation_section.h"

#include "sections/cell_bounds.h"
#include "sections/section_builders.h"

#include "data/core/error_handler.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/section_rows.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/holiday_calendar_form.h"
#include "sections/section_form.h"
#include "sections/vacation_order.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/help_icon.h"
#include "shell/print_icon.h"
#include "staff/additional_record.h"
#include "staff/directory_pick.h"
#include "staff/vacation_days.h"
#include "staff/vacation_row.h"
#include "staff/work_regimes.h"
#include "ui/choice_button.h"
#include "ui/directory_picker_form.h"
#include "ui/prompter.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace sections {

namespace {

const QString kPanel = QStringLiteral("VacationPanel");

// A type chosen in the vacation types directory comes with its unpaid mark; a directory
// closed without a choice leaves both as they were.
SectionColumn typeColumn(const char* field, const char* unpaidField, const char* caption, int width)
{
    SectionColumn c = column(field, caption, width, ValueKind::Pick);
    c.pick = [type = QString::fromLatin1(field), unpaid = QString::fromLatin1(unpaidField)](
                 shell::Context& ctx, const QString&) -> std::optional<data::FieldValues> {
        if (!ctx.hooks.pickVacationType)
            return std::nullopt;
        const std::optional<staff::DirectoryPick> chosen = ctx.hooks.pickVacationType(ctx);
        if (!chosen)
            return std::nullopt;
        return data::FieldValues{{type, chosen->name.trimmed()}, {unpaid, chosen->unpaid}};
    };
    return c;
}

data::WorkTable* openTable(shell::Context& ctx, const QString& name)
{
    if (!ctx.ws.isOpen(name)) {
        if (const data::Status loaded = data::zapros(ctx.db, ctx.ws, name); !loaded.ok())
            ctx.errors.report(loaded);
    }
    return ctx.ws.find(name);
}

// The employee's row of `vade`: the card's, or the employee row of the number when the
// record position does not hold it.
int employeeRecno(shell::Context& ctx)
{
    data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade)
        return 0;
    const int at = ctx.g.nomrec;
    if (at > 0 && at <= vade->recordCount() && !vade->isDeleted(at) && vade->valueAt(at, u"nfam").toLongLong() == ctx.g.bal1)
        return at;
    for (int recno = 1; recno <= vade->recordCount(); ++recno)
        if (!vade->isDeleted(recno) && !vade->valueAt(recno, u"his").toBool()
            && vade->valueAt(recno, u"nfam").toLongLong() == ctx.g.bal1)
            return recno;
    return 0;
}

QDate hireDate(shell::Context& ctx)
{
    const int recno = employeeRecno(ctx);
    return recno ? ctx.ws.table(u"vade").valueAt(recno, u"dattru").toDate() : QDate();
}

staff::HolidayCalendar calendar(shell::Context& ctx)
{
    const data::WorkTable* rasp = ctx.ws.find(u"rasp");
    return rasp ? staff::holidayCalendar(*rasp) : staff::HolidayCalendar();
}

QWidget* panelOf(SectionForm& form) { return form.findChild<QWidget*>(kPanel); }

// The remaining-days box counted afresh from the employee's rows as they stand.
void showRemainingDays(SectionForm& form)
{
    QWidget* panel = panelOf(form);
    auto* box = panel ? panel->findChild<QLineEdit*>(QStringLiteral("Text3")) : nullptr;
    if (!box)
        return;
    shell::Context& ctx = form.context();
    staff::EntitlementInput input;
    const data::WorkTable& rows = form.rows();
    for (int recno : rows.view())
        input.vacations.push_back(staff::vacationRecordOf(rows, recno));
    if (const int recno = employeeRecno(ctx)) {
        const data::WorkTable& vade = ctx.ws.table(u"vade");
        input.hireDate = vade.valueAt(recno, u"dattru").toDate();
        input.dismissal = vade.valueAt(recno, u"duvol").toDate();
        input.history = vade.valueAt(recno, u"his").toBool();
    }
    if (const data::WorkTable* sotrdop = ctx.ws.find(u"sotrdop"))
        if (const int recno = staff::additionalRecordOf(*sotrdop, ctx.g.bal1))
            input.countOverride = sotrdop->valueAt(recno, u"sdati").toDate();
    input.annualDays = ctx.g.dneot;
    input.today = QDate::currentDate();
    bool withDecimals = false;
    if (const data::WorkTable* nast = ctx.ws.find(u"nast"); nast && nast->viewCount() > 0)
        withDecimals = nast->valueAt(nast->view().front(), u"otpusk").toBool();
    const staff::Entitlement entitlement = staff::vacationEntitlement(input, calendar(ctx));
    box->setText(staff::remainingDaysText(entitlement, input.hireDate, withDecimals));
}

// The work regime from the directory `spdop2`, written into the employee's row.
void pickWorkRegime(SectionForm& form, QLineEdit* box)
{
    shell::Context& ctx = form.context();
    const int recno = employeeRecno(ctx);
    if (!recno)
        return;
    const data::Result<std::vector<staff::WorkRegime>> regimes = staff::workRegimes(ctx.db, ctx.ws);
    if (!regimes) {
        ctx.errors.report(regimes.status);
        return;
    }
    std::vector<ui::PickerEntry> entries;
    for (const staff::WorkRegime& regime : regimes.value)
        entries.push_back({regime.name, data::numberText(regime.annualDays, 0)});
    data::WorkTable& vade = ctx.ws.table(u"vade");
    ui::DirectoryPickerForm picker(QStringLiteral("spdop2"), QStringLiteral("Режим труда"), std::move(entries),
                                   QStringLiteral("Дней отпуска"), vade.valueAt(recno, u"reshim").toString().trimmed(),
                                   &form);
    if (ctx.prompter.exec(picker) != QDialog::Accepted || !picker.chosen())
        return;
    const QString chosen = picker.chosen()->trimmed();
    const data::Status saved = data::updateRowAndWorkRow(ctx.db, data::declaredTable(u"vade"), vade, recno,
                                                         {{QStringLiteral("reshim"), chosen}});
    if (!saved.ok()) {
        ctx.errors.report(saved);
        return;
    }
    // The annual days of the regime now held count from the next "Рассчитать отпуск" on.
    for (const staff::WorkRegime& regime : regimes.value)
        if (regime.name.trimmed() == chosen)
            ctx.g.dneot = static_cast<int>(std::lround(regime.annualDays));
    box->setText(vade.valueAt(recno, u"reshim").toString().trimmed());
}

QLineEdit* shownBox(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The hire date, the work regime and the remaining days above the grid; the holiday
// calendar is read afresh for the vacations laid out while the form is open.
QWidget* vacationPanel(SectionForm& form)
{
    shell::Context& ctx = form.context();
    if (const data::Status loaded = data::zapros(ctx.db, ctx.ws, u"rasp"); !loaded.ok())
        ctx.errors.report(loaded);
    openTable(ctx, QStringLiteral("sotrdop"));
    openTable(ctx, QStringLiteral("nast"));

    auto* panel = new QWidget(&form);
    panel->setObjectName(kPanel);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const int recno = employeeRecno(ctx);
    const QString regime = recno ? ctx.ws.table(u"vade").valueAt(recno, u"reshim").toString().trimmed() : QString();

    QLineEdit* hired = shownBox(QStringLiteral("Text4"), data::dateText(hireDate(ctx)), panel);
    hired->setEnabled(false);
    hired->setFixedWidth(100);
    QLineEdit* regimeBox = shownBox(QStringLiteral("Text5"), regime, panel);
    QToolButton* chooseRegime = ui::choiceButton(QStringLiteral("pickRegime"),
                                                 QStringLiteral("Выбрать из справочника режимов труда (F4)"), panel);
    ui::pressOnF4(regimeBox, chooseRegime);
    chooseRegime->setEnabled(form.editing() && recno > 0);
    QLineEdit* remaining = shownBox(QStringLiteral("Text3"), QString(), panel);
    remaining->setEnabled(false);
    remaining->setFixedWidth(80);
    remaining->setAlignment(Qt::AlignRight);

    layout->addWidget(new QLabel(QStringLiteral("Дата приема на работу"), panel), 0, 0);
    layout->addWidget(hired, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Режим труда"), panel), 0, 2);
    layout->addWidget(regimeBox, 0, 3);
    layout->addWidget(chooseRegime, 0, 4);
    layout->addWidget(new QLabel(QStringLiteral("Осталось дней отпуска"), panel), 0, 5);
    layout->addWidget(remaining, 0, 6);
    layout->setColumnStretch(3, 1);
    QObject::connect(chooseRegime, &QToolButton::clicked, &form,
                     [&form, regimeBox] { pickWorkRegime(form, regimeBox); });
    showRemainingDays(form);
    return panel;
}

// The fields from which a row's total, end and part boundaries follow.
bool laysOutTheRow(const QString& field)
{
    static const QStringList fields{QStringLiteral("nach"), QStringLiteral("koldn"), QStringLiteral("dopot"),
                                    QStringLiteral("vidot"), QStringLiteral("neop"), QStringLiteral("dop3"),
                                    QStringLiteral("neop1")};
    return fields.contains(field);
}

// Lays row `recno` out on the calendar again where the form's copy of it no longer agrees
// with its layout (a holiday added since); what is written is worked out from the row as the
// server holds it, so a day count another workstation stored meanwhile keeps its own end.
data::Status layOutAgain(SectionForm& form, int recno)
{
    const staff::HolidayCalendar holidays = calendar(form.context());
    if (staff::vacationRowLayoutDifferences(holidays, form.rows(), recno).empty())
        return {};
    return data::changeStoredRow(form.context().db, data::declaredTable(u"otpusk1"), form.rows(), recno,
                                 [&](const data::WorkTable& rows, int at) -> data::Result<data::FieldValues> {
                                     return staff::vacationRowLayoutDifferences(holidays, rows, at);
                                 });
}

// Leaving the start, days, additional days or additional type of a row lays the row out
// again, changed or not: that is how a holiday added to the calendar since, or a total typed
// by hand, reaches a row entered before. Only what the layout changes is written and shown.
void vacationCellLeft(SectionForm& form, int recno, const QString& field)
{
    static const QStringList fields{QStringLiteral("nach"), QStringLiteral("koldn"), QStringLiteral("dopot"),
                                    QStringLiteral("dop3")};
    if (!fields.contains(field))
        return;
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    const auto laidOut = [&] {
        QVariantList values;
        for (const char16_t* f : {u"vsego", u"okonch", u"pmm1", u"pmm2"})
            values << rows.valueAt(recno, f);
        return values;
    };
    const QVariantList before = laidOut();
    if (const data::Status status = layOutAgain(form, recno); !status.ok()) {
        ctx.errors.report(status);
        return;
    }
    if (laidOut() == before)
        return;
    form.showRow(form.currentRecno());
    showRemainingDays(form);
}

void afterVacationCell(SectionForm& form, int recno, const QString& field)
{
    shell::Context& ctx = form.context();
    data::WorkTable& rows = form.rows();
    if (recno <= 0 || recno > rows.recordCount() || rows.isDeleted(recno))
        return;
    if (!laysOutTheRow(field))
        return;
    if (const data::Status status = layOutAgain(form, recno); !status.ok())
        ctx.errors.report(status);
    form.showRow(recno);
    showRemainingDays(form);
}

// A vacation is added with its document number, which the vacation order prints it by.
void addVacation(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.reload(form.currentRecno());
    const data::Result<qint64> document = data::drawNumber(ctx.db, QStringLiteral("ln3"));
    if (!document) {
        ctx.errors.report(document.status);
        return;
    }
    ctx.g.nrp12 = document.value;
    const data::SectionRow row{&data::declaredTable(u"otpusk1"), ctx.g.bal1, ctx.g.basaooo,
                               {{QStringLiteral("n0"), document.value}}};
    const data::Result<data::SectionRowNumbers> added = data::addSectionRow(ctx.db, row, &form.rows());
    if (!added) {
        ctx.errors.report(added.status);
        return;
    }
    form.showNewRow(form.rows().recno());
    showRemainingDays(form);
}

void showHelp(SectionForm& form)
{
    QDialog note(&form);
    note.setObjectName(QStringLiteral("vopros1"));
    note.setWindowTitle(QStringLiteral("Как считаются отпуска"));
    auto* text = new QLabel(QStringLiteral(
        "Окончание отпуска: к дате начала прибавляются дни основного и дополнительного отпуска; "
        "праздничные дни из списка «Праздничные дни», попавшие на оплачиваемый отпуск, продлевают его.\n\n"
        "Не продлеваются отпуска по уходу за ребенком, декретные, в связи с родами, по беременности и родам, "
        "учебные, без сохранения заработной платы и отмеченные в справочнике видов отпусков как не оплачиваемые.\n\n"
        "Осталось дней отпуска: дни ежегодного отпуска по режиму труда, начисленные за месяцы работы с даты "
        "приема (или с даты начала расчета отпусков в дополнительных сведениях), минус использованные "
        "оплачиваемые дни. Отпуск по уходу за ребенком и дни без сохранения заработной платы сверх 14 в году "
        "сдвигают начало расчета. Кнопка «Рассчитать отпуск» пересчитывает остаток."), &note);
    text->setWordWrap(true);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), &note);
    QObject::connect(close, &QPushButton::clicked, &note, &QDialog::accept);
    auto* layout = new QVBoxLayout(&note);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignRight);
    note.resize(520, note.sizeHint().height());
    form.context().prompter.exec(note);
}

}  // namespace

SectionSpec vacationSection()
{
    SectionSpec s;
    s.table = QStringLiteral("otpusk1");
    s.formName = QStringLiteral("spotpusk");
    s.caption = QStringLiteral("Сведения об отпусках");
    s.journalText = QStringLiteral("отпуска сотрудника ");
    s.printMember = QStringLiteral("otpusk");
    s.reminder = ReminderFields{QStringLiteral("za7"), QStringLiteral("kl7")};
    s.columns = {
        column("nn1", "№пп", 40, ValueKind::Whole),
        typeColumn("vidot", "neop", "Вид отпуска", 150),
        column("nach", "Начало отпуска", 90, ValueKind::Date),
        column("koldn", "Колич. дней", 60, ValueKind::Whole),
        column("dopot", "Дней доп. отп.", 60, ValueKind::Whole),
        column("vsego", "Всего дней", 60, ValueKind::Whole),
        column("okonch", "Окончание отпуска", 90, ValueKind::Date),
        column("period1", "Начало периода", 90, ValueKind::Date),
        column("period2", "Окончание периода", 90, ValueKind::Date),
        column("plus", "№ приказа", 80),
        column("dapri", "Дата приказа", 90, ValueKind::Date),
        column("osnov", "Основание", 120),
        typeColumn("dop3", "neop1", "Вид дополнительного отпуска", 150),
        column("dop2", "Основание дополнительного отпуска", 150),
        column("godop", "Год. доп. отп.", 60, ValueKind::Number),
        column("dop1", "Дорога", 70),
        column("ned", "Закрыто", 60, ValueKind::Check),
    };
    s.pictureRowButtons = true;
    s.printPicture = true;
    s.officePrintCaption = QStringLiteral("в OO Writer");
    s.wordPrintCaption = QStringLiteral("в MS Word");
    s.buttons = {QStringLiteral("Command1"), QStringLiteral("Command3"), QStringLiteral("Command5"),
                 QStringLiteral("Command4")};
    s.actions = {
        // The order of the current row; its printing lives with the order documents.
        {QStringLiteral("Отпуск (Т-6)"), QStringLiteral("Command6"), [](SectionForm& f) { printVacationOrder(f); }, true,
         shell::printIcon},
        {QStringLiteral("Рассчитать отпуск"), QStringLiteral("Command2"), showRemainingDays, false},
        {QStringLiteral("Праздничные дни"), QStringLiteral("Command7"),
         [](SectionForm& f) { openHolidayCalendar(f.context()); }},
        {QStringLiteral("Справка"), QStringLiteral("Command8"), showHelp, false, shell::helpIcon, true},
    };
    s.extraPanel = vacationPanel;
    // A vacation's days: at most the three years of a childcare leave, its additional days
    // at most a year, and the total no more than the two together.
    s.checkCell = [](SectionForm&, int, const QString& field, const QVariant& value) -> std::optional<QString> {
        constexpr qint64 mostDays = 1096;
        constexpr qint64 mostAdditionalDays = 366;
        if (field == u"koldn")
            return daysOutOfBounds(QStringLiteral("Колич. дней"), value, mostDays);
        if (field == u"dopot")
            return daysOutOfBounds(QStringLiteral("Дней доп. отп."), value, mostAdditionalDays);
        if (field == u"vsego")
            return daysOutOfBounds(QStringLiteral("Всего дней"), value, mostDays + mostAdditionalDays);
        return std::nullopt;
    };
    // The working year's end follows its start; the layout its start, days and types.
    s.derivedFields = [](SectionForm& form, int recno, const QString& field, const QVariant& value) {
        if (field == u"period1")
            return data::FieldValues{{QStringLiteral("period2"), staff::workingYearEnd(value.toDate())}};
        return staff::vacationRowLayoutWith(calendar(form.context()), form.rows(), recno, field, value);
    };
    s.afterCellSaved = afterVacationCell;
    s.cellLeft = vacationCellLeft;
    s.rowsChanged = showRemainingDays;
    s.addRow = addVacation;
    return s;
}

}  // namespace sections
