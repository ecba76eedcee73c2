#include "card/service_calculation_form.h"

#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/service_length.h"
#include "documents/service_subject.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/date_box.h"
#include "ui/date_picker.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace card {

ServiceFigures serviceFigures(const data::WorkTable& vade, int recno, const data::WorkTable& intsta,
                              const QDate& lastDay)
{
    const documents::ServiceSubject subject = documents::serviceSubject(vade, recno, intsta);
    documents::ServiceOptions options;
    options.lastCountedDay = lastDay;
    const documents::ServiceResult result = documents::computeService(subject, options);
    ServiceFigures out;
    out.total = documents::serviceText(result[documents::ServiceKind::Total]);
    out.continuous = documents::serviceText(result[documents::ServiceKind::Continuous]);
    out.organisation = documents::serviceText(result[documents::ServiceKind::Organisation]);
    out.periods = static_cast<int>(subject.periods.size());
    return out;
}

ServiceCalculationForm::ServiceCalculationForm(CardSession& session)
    : CardDialogFrame(session, QStringLiteral("rassta"), QStringLiteral("Расчет стажа"), session.editing())
{
    data::WorkTable& vade = session.employee();
    auto* when = new QGridLayout;
    when->setColumnStretch(2, 1);
    when->addWidget(new QLabel(QStringLiteral("Дата приема на работу"), this), 0, 0);
    auto* hired = new QLabel(data::dateText(vade.date(u"dattru")), this);
    hired->setObjectName(QStringLiteral("datapa"));
    when->addWidget(hired, 0, 1);
    when->addWidget(new QLabel(QStringLiteral("Расчет по дату (включительно)"), this), 1, 0);
    lastDay_ = new ui::DateBox(session.ctx.prompter, this);
    lastDay_->setObjectName(QStringLiteral("lastDay"));
    lastDay_->setDate(QDate::currentDate());
    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(2);
    dayRow->addWidget(lastDay_);
    QToolButton* calendar = ui::calendarButton(lastDay_, QStringLiteral("lastDayCalendar"), this);
    dayRow->addWidget(calendar);
    auto* count = new QPushButton(QStringLiteral("Рассчитать"), this);
    count->setObjectName(QStringLiteral("calculate"));
    count->setAutoDefault(false);
    dayRow->addWidget(count);
    dayRow->addStretch();
    when->addLayout(dayRow, 1, 1, 1, 2);
    body()->addLayout(when);

    auto* frame = new QGroupBox(QStringLiteral("Стаж"), this);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    const auto line = [&](int row, const QString& caption, const QString& name) {
        grid->addWidget(new QLabel(caption, frame), row, 0);
        auto* value = new QLabel(frame);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        grid->addWidget(value, row, 1);
        return value;
    };
    total_ = line(0, QStringLiteral("Стаж работы общий"), QStringLiteral("staob"));
    continuous_ = line(1, QStringLiteral("Стаж работы страховой"), QStringLiteral("stanep"));
    organisation_ = line(2, QStringLiteral("Стаж работы на предприятии"), QStringLiteral("stamsm"));
    periods_ = new QLabel(frame);
    periods_->setObjectName(QStringLiteral("periods"));
    grid->addWidget(periods_, 3, 0, 1, 2);
    body()->addWidget(frame);
    body()->addStretch();

    connect(count, &QPushButton::clicked, this, &ServiceCalculationForm::calculate);
    // The figures shown are always those of the date shown: a date typed is counted once
    // Enter or Tab confirms it, so that "Записать в карточку" never writes another day's.
    connect(lastDay_, &QLineEdit::editingFinished, this, [this] {
        if (lastDay_->date() != figuresDay_)
            calculate();
    });
    connect(calendar, &QToolButton::clicked, this, [this] {
        if (const auto chosen = ui::pickDate(this->session().ctx.prompter, this, lastDay_->date())) {
            lastDay_->setDate(*chosen);
            calculate();
        }
    });
    if (editing()) {
        QPushButton* write = addButton(QStringLiteral("writeToCard"), QStringLiteral("Записать в карточку"));
        connect(write, &QPushButton::clicked, this, &ServiceCalculationForm::writeToCard);
    }
    calculate();
    resize(560, sizeHint().height());
}

void ServiceCalculationForm::calculate()
{
    shell::Context& ctx = session().ctx;
    if (!lastDay_->isValidInput() || !lastDay_->date().isValid()) {
        ctx.prompter.message(QStringLiteral("Укажите дату расчета"), 2);
        return;
    }
    if (!ctx.ws.isOpen(u"intsta")) {
        const data::Status loaded = data::zapros(ctx.db, ctx.ws, u"intsta");
        if (!loaded.ok()) {
            ctx.errors.report(loaded);
            return;
        }
    }
    figuresDay_ = lastDay_->date();
    figures_ = serviceFigures(session().employee(), session().record(), ctx.ws.table(u"intsta"), figuresDay_);
    total_->setText(figures_.total);
    continuous_->setText(figures_.continuous);
    organisation_->setText(figures_.organisation);
    periods_->setText(QStringLiteral("Учтено периодов прежней работы: %1").arg(figures_.periods));
}

void ServiceCalculationForm::writeToCard()
{
    ui::FieldBinder& fields = employeeFields();
    const bool written = fields.put(QStringLiteral("staob"), figures_.total)
                         && fields.put(QStringLiteral("stanep"), figures_.continuous)
                         && fields.put(QStringLiteral("stamsm"), figures_.organisation);
    if (written)
        session().ctx.prompter.message(QStringLiteral("Стаж записан в карточку"), 2);
}

}  // namespace card
