#pragma once

#include "staff/dismissal_grounds.h"
#include "ui/directory_picker_form.h"

#include <optional>

class QWidget;

namespace ui {
class Prompter;
}

namespace shell {

// The picker of dismissal grounds (`spovl`) as the one picker of values shows it.
ui::ValuePicker dismissalGroundPicker();

// The dismissal form and the edit card open the grounds here: the ground chosen, with its
// article and clause; nothing when the picker was closed without a choice.
std::optional<staff::DismissalGround> pickDismissalGround(ui::Prompter& prompter, QWidget* parent);

}  // namespace shell
