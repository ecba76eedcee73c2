#include "sections/reminder_block.h"

#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/schema.h"
#include "data/workspace.h"
#include "sections/section_cells.h"
#include "shell/context.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace sections {

struct ReminderBlock::Parts {
    std::unique_ptr<ui::FieldBinder> binder;
};

ReminderBlock::ReminderBlock(shell::Context& ctx, const ReminderFields& fields, bool editing, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("ReminderBlock"));
    auto* days = new QLineEdit(this);
    days->setObjectName(QStringLiteral("Text3"));
    days->setFixedWidth(50);
    days->setAlignment(Qt::AlignRight);
    auto* on = new QCheckBox(QStringLiteral("Включить напоминание"), this);
    on->setObjectName(QStringLiteral("Check1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Напоминать за "), this));
    layout->addWidget(days);
    layout->addWidget(new QLabel(QStringLiteral("дней"), this));
    layout->addSpacing(12);
    layout->addWidget(on);
    layout->addStretch(1);

    const data::TableDef& table = *data::findTable(u"opomed");
    if (const data::Status loaded = data::zapros(ctx.db, ctx.ws, u"opomed"); !loaded.ok())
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

ReminderBlock::~ReminderBlock() = default;

}  // namespace sections
