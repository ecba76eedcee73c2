#include "sections/transfer_section.h"

#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "orders/pay_change_dialog.h"
#include "orders/transfer_orders.h"
#include "orders/transfer_record.h"
#include "sections/salary_history_section.h"
#include "sections/section_builders.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/directory_pick.h"
#include "staff/vacancy_rules.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace sections {

namespace {

SectionColumn amount(const char* field, const char* caption) { return column(field, caption, 90, ValueKind::Number); }

const QString onVacancyName = QStringLiteral("Check5");

QWidget* transferPanel(SectionForm& form)
{
    auto* panel = new QWidget(&form);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* onVacancy = new QCheckBox(QStringLiteral("на базе вакансии"), panel);
    onVacancy->setObjectName(onVacancyName);
    onVacancy->setVisible(form.editing());
    layout->addWidget(onVacancy);
    layout->addStretch(1);
    layout->addWidget(new QLabel(
        QStringLiteral("* Сведения о переводах сотрудников за период можно получить в статистических отчетах"), panel));
    return panel;
}

// The post and pay a vacancy offers: its department, position, salary, percents and KTU,
// the amounts as its percents give them at the full rate.
orders::PostPay vacancyOffer(const data::WorkTable& vade, int recno)
{
    orders::PostPay offer = orders::offeredPay(orders::postPayOf(vade, recno));
    offer.total = vade.valueAt(recno, u"itogo").toDouble();
    return offer;
}

void addTransfer(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.reload(form.currentRecno());
    data::WorkTable* vade = ctx.ws.find(u"vade");
    if (!vade || ctx.g.nomrec <= 0) {
        ctx.prompter.message(QStringLiteral("Выберите сотрудника"), 2);
        return;
    }
    orders::Transfer transfer;
    transfer.employeeRecno = ctx.g.nomrec;
    transfer.before = orders::postPayOf(*vade, ctx.g.nomrec);
    orders::PostPay offer = transfer.before;

    const auto* onVacancy = form.findChild<QCheckBox*>(onVacancyName);
    if (onVacancy && onVacancy->isChecked()) {
        // A cancelled pick adds nothing: a transfer on a vacancy needs the vacancy.
        const std::optional<int> chosen = ctx.hooks.pickVacancy ? ctx.hooks.pickVacancy(ctx) : std::nullopt;
        if (!chosen)
            return;
        transfer.vacancyKey = vade->valueAt(*chosen, u"nono").toLongLong();
        offer = vacancyOffer(*vade, *chosen);
    }

    orders::PayChangeQuestion question;
    question.objectName = QStringLiteral("vvdop3");
    question.title = QStringLiteral("Перевод сотрудника");
    question.withPost = true;
    question.fromCaption = QStringLiteral("Дата перевода:");
    question.toCaption = QStringLiteral("Срок перевода:");
    question.choices = {QStringLiteral("Изменить отдел, должность и оклад в карточке сотрудника"),
                        QStringLiteral("Открыть вакансию на прежней должности"),
                        QStringLiteral("Добавить период в историю окладов")};
    question.before = transfer.before;
    question.offered = offer;
    question.from = QDate::currentDate();
    const std::optional<orders::PayChange> change = orders::askPayChange(ctx, question);
    if (!change)
        return;
    transfer.after = change->after;
    transfer.date = change->from;
    transfer.term = change->to;
    transfer.applyToEmployee = change->choices.at(0);
    transfer.openVacancy = change->choices.at(1);
    transfer.addSalaryPeriod = change->choices.at(2);

    const data::Result<orders::TransferAdded> added = orders::addTransfer(ctx, transfer);
    if (!added.ok()) {
        ctx.errors.report(added.status);
        form.showRow(form.currentRecno());
        return;
    }
    form.showNewRow(added.value.recno);
    // The box asked for a vacancy the transfer could not leave.
    if (transfer.openVacancy && !staff::postMakesAVacancy(transfer.before.position))
        ctx.prompter.inform(QStringLiteral("Перевод сотрудника"), staff::noVacancyWithoutPositionMessage());
    form.grid()->setFocus();
}

// Whether the employee still holds what the transfer gave him, so that undoing it puts
// back the post and pay he had before it and nothing later.
bool employeeHoldsTransfer(const data::WorkTable& perev, int recno, const data::WorkTable& vade, int employee)
{
    const auto same = [&](const char16_t* was, const char16_t* is) {
        return perev.valueAt(recno, QStringView(was)).toString().trimmed()
               == vade.valueAt(employee, QStringView(is)).toString().trimmed();
    };
    return same(u"newotd", u"spod") && same(u"newdol", u"doltru")
           && qFuzzyCompare(1.0 + perev.valueAt(recno, u"newokl").toDouble(), 1.0 + vade.valueAt(employee, u"okl").toDouble())
           && (perev.valueAt(recno, u"oldotd") != perev.valueAt(recno, u"newotd")
               || perev.valueAt(recno, u"olddol") != perev.valueAt(recno, u"newdol")
               || perev.valueAt(recno, u"oldokl").toDouble() != perev.valueAt(recno, u"newokl").toDouble());
}

void deleteTransfer(SectionForm& form)
{
    shell::Context& ctx = form.context();
    data::WorkTable& perev = form.rows();
    const int recno = form.currentRecno();
    const std::vector<int>& view = perev.view();
    const int place = recno > 0 ? perev.viewPosition(recno) : -1;
    if (!ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false) || recno <= 0) {
        const int next = place >= 0 && place + 1 < static_cast<int>(view.size()) ? view[place + 1] : recno;
        form.showRow(next);
        form.grid()->setFocus();
        return;
    }
    const data::WorkTable* vade = ctx.ws.find(u"vade");
    bool undo = false;
    if (vade && ctx.g.nomrec > 0 && employeeHoldsTransfer(perev, recno, *vade, ctx.g.nomrec)) {
        undo = ctx.prompter.yesNo(
            QStringLiteral("Удаление"),
            QStringLiteral("Вернуть сотруднику прежние отдел, должность и оклад: %1, %2, %3?")
                .arg(perev.valueAt(recno, u"oldotd").toString().trimmed(),
                     perev.valueAt(recno, u"olddol").toString().trimmed(),
                     QString::number(perev.valueAt(recno, u"oldokl").toDouble(), 'f', 2)),
            false);
    }
    const data::Status deleted = orders::deleteTransfer(ctx, recno, undo);
    if (!deleted) {
        ctx.errors.report(deleted);
        form.showRow(recno);
        return;
    }
    ctx.prompter.message(
        QString(undo ? QStringLiteral("Перевод удалён, сотруднику возвращены прежние должность и оклад. ")
                     : QStringLiteral("Перевод удалён, должность и оклад сотрудника не изменены. "))
            + QStringLiteral("Вакансии, период в истории окладов, приказ в журнале приказов и запись в трудовой "
                             "книжке остались как были."),
        4);
    const std::vector<int>& left = perev.view();
    const int next = left.empty() ? 0 : left[static_cast<size_t>(std::min<int>(place, static_cast<int>(left.size()) - 1))];
    form.showRow(next);
    form.grid()->setFocus();
}

}  // namespace

SectionSpec transferSection()
{
    SectionSpec s = sectionOf("perev", "spperev", "Сведения о переводе", "переводы сотрудника ");
    s.columns = {
        positionColumn(),
        fromDirectory("vidper", "Вид перевода", 110, "spprv"),
        column("dperev", "Дата перевода", 90, ValueKind::Date),
        column("srokper", "Срок перевода", 90, ValueKind::Date),
        column("svperev", "Причина перевода", 150),
        column("npri", "№ приказа", 80),
        column("dapri", "Дата приказа", 90, ValueKind::Date),
        column("osnov", "Основание", 130),
        column("oldotd", "Старый отдел", 140),
        pickedColumn("newotd", "Новый отдел", 140, namePick("newotd", &shell::ProgramHooks::pickDepartment)),
        column("olddol", "Старая должность", 140),
        pickedColumn("newdol", "Новая должность", 140, namePick("newdol", &shell::ProgramHooks::pickPosition)),
        amount("oldokl", "Старый оклад"),
        amount("oldstv", "Старая ставка"),
        amount("oldnpro", "Старая надбавка %"),
        amount("oldnrub", "Старая надбавка руб."),
        amount("oldnpro1", "Старая Доп. надбавка 1 %"),
        amount("oldnrub1", "Старая Доп. надбавка 1 руб."),
        amount("oldnpro2", "Старая Доп. надбавка 2 %"),
        amount("oldnrub2", "Старая Доп. надбавка 2 руб."),
        amount("oldnpro3", "Старая Доп. надбавка 3 %."),
        amount("oldnrub3", "Старая Доп. надбавка 3 руб."),
        amount("oldnpro4", "Старая Доп. надбавка 4 %."),
        amount("oldnrub4", "Старая Доп. надбавка 4 руб."),
        amount("oldnpro5", "Старая Доп. надбавка 5 %."),
        amount("oldnrub5", "Старая Доп. надбавка 5 руб."),
        amount("oldktu", "Старый КТУ"),
        amount("newokl", "Новый оклад"),
        amount("newstv", "Новая ставка"),
        amount("nnadpro", "Надбавка %"),
        amount("nnadrub", "Надбавка руб."),
        amount("nnadpro1", "Доп. надбавка 1 %."),
        amount("nnadrub1", "Доп. надбавка 1 руб."),
        amount("nnadpro2", "Доп. надбавка 2 %."),
        amount("nnadrub2", "Доп. надбавка 2 руб."),
        amount("nnadpro3", "Доп. надбавка 3 %."),
        amount("nnadrub3", "Доп. надбавка 3 руб."),
        amount("nnadpro4", "Доп. надбавка 4 %."),
        amount("nnadrub4", "Доп. надбавка 4 руб."),
        amount("nnadpro5", "Доп. надбавка 5 %."),
        amount("nnadrub5", "Доп. надбавка 5 руб."),
        amount("newktu", "КТУ"),
        column("datvoen", "Дата сведений", 90, ValueKind::Date),
        column("nomvoen", "Номер сведений гражданина", 130),
    };
    s.extraPanel = transferPanel;
    s.addRow = addTransfer;
    s.deleteRow = deleteTransfer;
    s.actions = {{QStringLiteral("Перевод (Т-5)"), QStringLiteral("Command5"), [](SectionForm& form) {
                      if (const int recno = form.currentRecno(); recno > 0) {
                          orders::runTransferOrder(form.context(), recno, &form);
                          form.showRow(recno);
                      }
                  }}};
    return s;
}

}  // namespace sections
