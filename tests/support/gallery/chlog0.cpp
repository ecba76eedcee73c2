/*
 * Shows the user dialog in its New and Change modes. The values, access choices and interface
 * names are literals, and the context supplies just the prompter, so no user has to exist in the
 * database.
 */
#include "gallery.h"

#include "shell/user_dialog.h"

namespace {

std::unique_ptr<QWidget> newUserDialog(shell::Context& ctx)
{
    // Two fields are set for a new user; the others keep the defaults of UserDialogValues.
    shell::UserDialogValues values;
    values.npopolz = 5;
    values.oof2 = 1;
    const shell::AccessChoices access{
        {1, QStringLiteral("Организация"), true},
        {2, QStringLiteral("ООО \"Береза\""), true},
        {3, QStringLiteral("АО \"Клен\" (филиал в г. Тверь)"), false},
    };
    const QStringList interfaces{QStringLiteral("Бухгалтерия"), QStringLiteral("Кадровая служба"),
                                 QStringLiteral("Полный доступ")};
    return std::make_unique<shell::UserDialog>(shell::UserDialog::Mode::New, values, access, interfaces, ctx.prompter);
}

std::unique_ptr<QWidget> changeUserDialog(shell::Context& ctx)
{
    // The interface name is put directly into aaa, and the list of interfaces passed below is
    // empty, unlike in the New dialog.
    shell::UserDialogValues values;
    values.npopolz = 2;
    values.popo1 = QStringLiteral("Иванова Мария Петровна");
    values.bbb = QStringLiteral("3");
    values.aaa = QStringLiteral("Кадровая служба");
    values.emella0 = QStringLiteral("ivanova@firma.ru");
    values.podpo0 = QStringLiteral("Инспектор по кадрам");
    const shell::AccessChoices access{{1, QStringLiteral("Организация"), true},
                                      {2, QStringLiteral("ООО \"Береза\""), false}};
    return std::make_unique<shell::UserDialog>(shell::UserDialog::Mode::Change, values, access, QStringList(),
                                               ctx.prompter);
}

}  // namespace

GALLERY_FORM("chlog0", newUserDialog);
GALLERY_FORM("chlog01", changeUserDialog);
