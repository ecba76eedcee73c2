#pragma once

#include "reminders/reminder_kinds.h"
#include "reminders/reminder_lines.h"

#include <QDialog>

#include <vector>

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace reminders {

// The reminder list of one kind (`opsob`, `medobnap`, `mednap` … with their `q` and `z`
// variants): every due date of the organisation's open records or working employees, the
// nearest first, with whose it is, what it is for, the date and the days left; overdue
// dates stand out. The list can be printed. `examined` is the kind's table and `vade` the
// employee table that names the people; both must outlive the form.
class ReminderList final : public QDialog {
    Q_OBJECT
public:
    ReminderList(shell::Context& ctx, ReminderKind kind, const data::WorkTable& examined, const data::WorkTable& vade,
                 int days, QWidget* parent = nullptr);
    ~ReminderList() override;

    const std::vector<ReminderLine>& lines() const { return lines_; }
    ui::Report report() const;

private:
    void print();

    shell::Context& ctx_;
    const ReminderKindInfo& kind_;
    ReminderScope scope_;
    std::vector<ReminderLine> lines_;
};

}  // namespace reminders
