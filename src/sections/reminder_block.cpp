#include "sections/reminder_block.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "sections/section_cells.h"
#include "shell/context.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace sections {

struct ReminderBlock::Parts {
    std::unique_ptr<ui::FieldBinder> binder;
    QVBoxLayout* rows = nullptr;
    QHBoxLayout* days = nullptr;  // the day count, and the switch beside it until stacked
    QSpacerItem* gap = nullptr;   // between the day count and the switch beside it (owned here when stacked)
    QCheckBox* on = nullptr;
};

ReminderBlock::ReminderBlock(shell::Context& ctx, const ReminderFields& fields, bool editing,
                             data::Connection& connection, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("ReminderBlock"));
    auto* days = new QLineEdit(this);
    days->setObjectName(QStringLiteral("Text3"));
    days->setFixedWidth(50);
    days->setAlignment(Qt::AlignRight);
    auto* on = new QCheckBox(QStringLiteral("Включить напоминание"), this);
    on->setObjectName(QStringLiteral("Check1"));
    parts_->on = on;
    parts_->rows = new QVBoxLayout(this);
    parts_->rows->setContentsMargins(0, 0, 0, 0);
    parts_->days = new QHBoxLayout;
    parts_->rows->addLayout(parts_->days);
    parts_->days->addWidget(new QLabel(QStringLiteral("Напоминать за "), this));
    parts_->days->addWidget(days);
    parts_->days->addWidget(new QLabel(QStringLiteral("дней"), this));
    parts_->gap = new QSpacerItem(12, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    parts_->days->addSpacerItem(parts_->gap);
    parts_->days->addWidget(on);
    parts_->days->addStretch(1);

    const data::TableDef& table = *data::findTable(u"opomed");
    if (const data::Status loaded = data::zapros0h(connection, ctx.ws, u"opomed"); !loaded.ok())
        ctx.errors.report(loaded);
    if (!ctx.ws.isOpen(u"opomed"))
        ctx.ws.put(data::makeWorkTable(table));
    data::WorkTable& settings = ctx.ws.table(u"opomed");
    settings.clearFilter();
    settings.first();
    // Without the settings row there is nothing to show or to write.
    if (!editing || settings.eof()) {
        days->setEnabled(editing && !settings.eof());
        on->setEnabled(days->isEnabled());
    }
    if (settings.eof())
        return;

    parts_->binder = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, table, settings);
    parts_->binder->setRecord(settings.recno());
    parts_->binder->bind(
        fields.days,
        [days]() -> QVariant {
            const QVariant typed = SectionCellDelegate::valueOf(ValueKind::Number, days->text());
            return typed.isValid() ? QVariant(static_cast<qint64>(std::llround(typed.toDouble()))) : QVariant();
        },
        [days](const QVariant& value) { days->setText(QString::number(value.toLongLong())); });
    parts_->binder->bindCheck(on, fields.on);
    parts_->binder->setOnRefused([&ctx](const QString& message) { ctx.prompter.error(message); });
    const QString daysField = fields.days;
    connect(days, &QLineEdit::editingFinished, this, [this, daysField] { parts_->binder->save(daysField); });
    parts_->binder->refresh();
}

ReminderBlock::~ReminderBlock()
{
    if (parts_->days->indexOf(parts_->gap) < 0)
        delete parts_->gap;
}

void ReminderBlock::setStacked(bool stacked)
{
    Parts& p = *parts_;
    if (stacked == (p.days->indexOf(p.on) < 0))
        return;
    if (stacked) {
        p.days->removeItem(p.gap);
        p.days->removeWidget(p.on);
        p.rows->addWidget(p.on);
    } else {
        p.rows->removeWidget(p.on);
        // Before the stretch that ends the row.
        p.days->insertSpacerItem(p.days->count() - 1, p.gap);
        p.days->insertWidget(p.days->count() - 1, p.on);
    }
    // The row the block stands in measures it anew at once, not only at the next layout pass.
    updateGeometry();
}

}  // namespace sections
