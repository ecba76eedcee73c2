#pragma once

#include "sections/section_spec.h"

#include <QWidget>

#include <memory>

namespace data {
class Connection;
}

namespace shell {
struct Context;
}

namespace sections {

// "Напоминать за [n] дней" and "Включить напоминание": one pair of the reminder settings,
// which hold for every employee and take effect at the next start-up check. The days are
// written when the box is left (a fraction rounded to whole days), the switch when it is
// clicked; each only when it changed and only into what the server took. The switch
// stands beside the day count, or under it once stacked. The settings are read afresh on
// `connection`, the one the form opening it reads its rows on.
class ReminderBlock final : public QWidget {
public:
    ReminderBlock(shell::Context& ctx, const ReminderFields& fields, bool editing, data::Connection& connection,
                  QWidget* parent = nullptr);
    ~ReminderBlock() override;

    // Puts the switch under the day count, for a row too narrow for both side by side, or
    // back beside it.
    void setStacked(bool stacked);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sections
