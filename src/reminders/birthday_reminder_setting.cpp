/*
 * Two input boxes are filled from the first row of `nap`'s view, and each later change goes
 * through saveField for that one field. The row is looked up again at every save, and with no row
 * the save handlers do nothing. After an error the box is set back from `nap_`.
 */
#include "reminders/birthday_reminder_setting.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "shell/context.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace reminders {

BirthdayReminderSetting::BirthdayReminderSetting(shell::Context& ctx, data::WorkTable& nap, QWidget* parent)
    : QObject(parent), ctx_(ctx), nap_(nap)
{
    // The switch stands before the days where it is shown.
    on_ = new QCheckBox(QStringLiteral("Включить напоминание"), parent);
    on_->setObjectName(QStringLiteral("reminderOn"));
    days_ = new QSpinBox(parent);
    days_->setObjectName(QStringLiteral("daysBox"));
    // setValue clamps to this range, so a stored 400 would show as 366, while storedDays() still
    // returns 400.
    days_->setRange(0, 366);
    if (const int recno = record()) {
        days_->setValue(storedDays());
        on_->setChecked(nap_.valueAt(recno, u"kl").toBool());
    } else {
        days_->setEnabled(false);
        on_->setEnabled(false);
    }
    // Connected only after the boxes are filled: setChecked(true) emits toggled, which would
    // otherwise save the value just read.
    connect(days_, &QSpinBox::editingFinished, this, &BirthdayReminderSetting::saveDays);
    connect(on_, &QCheckBox::toggled, this, &BirthdayReminderSetting::saveSwitch);
}

// Record numbers start at 1, so 0 can stand for "no row".
int BirthdayReminderSetting::record() const { return nap_.view().empty() ? 0 : nap_.view().front(); }

int BirthdayReminderSetting::storedDays() const
{
    const int recno = record();
    return recno ? static_cast<int>(nap_.valueAt(recno, u"kol").toLongLong()) : 0;
}

void BirthdayReminderSetting::saveDays()
{
    const int recno = record();
    if (!recno)
        return;
    const data::TableDef* napDef = data::findTable(u"nap");
    if (data::Status s = data::saveField(ctx_.db, *napDef, nap_, recno, QStringLiteral("kol"), days_->value()); !s) {
        ctx_.errors.report(s);
        days_->setValue(storedDays());
    }
}

void BirthdayReminderSetting::saveSwitch(bool on)
{
    const int recno = record();
    if (!recno)
        return;
    const data::TableDef* napDef = data::findTable(u"nap");
    if (data::Status s = data::saveField(ctx_.db, *napDef, nap_, recno, QStringLiteral("kl"), on); !s) {
        ctx_.errors.report(s);
        // Without the blocker, setChecked would emit toggled and run saveSwitch again. saveDays
        // needs none, because setValue does not emit editingFinished.
        const QSignalBlocker quiet(on_);
        on_->setChecked(nap_.valueAt(recno, u"kl").toBool());
    }
}

}  // namespace reminders
