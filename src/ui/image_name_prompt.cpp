/*
 * Asks for an image name in a one-line dialog and hands back the text, or nothing when the dialog
 * ends without acceptance. The button stores the text before it calls `accept()`, so a result
 * accepted that way has a name set, even if the box was blank.
 */
#include "ui/image_name_prompt.h"

#include "ui/prompter.h"
#include "ui/shortcut_menu.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

ImageNamePrompt::ImageNamePrompt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("namff"));
    setWindowTitle(QStringLiteral("Введите наименование фотоизображения"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint) |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    installShortcutMenu(text_);
    auto* next = new QPushButton(QStringLiteral("Далее"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, [this] {
        name_ = text_->text();
        accept();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(text_, 1);
    row->addWidget(next);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    setMinimumWidth(420);
}

std::optional<QString> askImageName(Prompter& prompter, QWidget* parent)
{
    ImageNamePrompt prompt(parent);
    if (prompter.exec(prompt) != QDialog::Accepted)
        return std::nullopt;
    // `name()` returns a reference into the local dialog, and returning by value copies it out
    // before the dialog is destroyed.
    return prompt.name();
}

}  // namespace ui
