#include "shell/dismissal_ground_pick.h"

#include "ui/prompter.h"

namespace shell {

ui::ValuePicker dismissalGroundPicker()
{
    return {QStringLiteral("spovl"), QStringLiteral("Основания увольнения"), QStringLiteral("Статья, пункт"),
            QString(), true};
}

std::optional<staff::DismissalGround> pickDismissalGround(ui::Prompter& prompter, QWidget* parent)
{
    const std::optional<size_t> chosen =
        ui::pickValue(prompter, dismissalGroundPicker(), staff::dismissalGroundEntries(), parent);
    if (!chosen || *chosen >= staff::dismissalGrounds().size())
        return std::nullopt;
    return staff::dismissalGrounds()[*chosen];
}

}  // namespace shell
