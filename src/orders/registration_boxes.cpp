#include "orders/registration_boxes.h"

#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/shortcut_menu.h"
#include "ui/whole_text_on_entry.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orders {

RegistrationBoxes makeRegistrationBoxes(QDialog& dialog, ui::Prompter& prompter, const RegistrationQuestion& question,
                                        std::function<void(bool registerIt)> choose)
{
    RegistrationBoxes b;
    b.title = new QLabel(question.title, &dialog);
    b.title->setObjectName(QStringLiteral("title"));
    b.title->setWordWrap(true);
    QFont bold = b.title->font();
    bold.setBold(true);
    b.title->setFont(bold);

    auto* person = new QLabel(question.person, &dialog);
    person->setObjectName(QStringLiteral("person"));
    person->setWordWrap(true);

    b.number = new QLineEdit(question.nextNumber ? *question.nextNumber : question.number, &dialog);
    b.number->setObjectName(QStringLiteral("number"));
    b.number->setFixedWidth(160);
    ui::installShortcutMenu(b.number);
    ui::selectWholeOnEntry(b.number);
    b.date = new ui::DateBox(prompter, &dialog);
    b.date->setObjectName(QStringLiteral("date"));
    b.date->setDate(question.date);
    b.date->setFixedWidth(160);

    b.form = new QFormLayout;
    b.form->setLabelAlignment(Qt::AlignRight);
    b.form->addRow(QStringLiteral("Сотрудник:"), person);
    b.form->addRow(question.numberCaption, b.number);
    if (question.nextNumber) {
        auto* hint = new QLabel(QStringLiteral("Очередной номер серии организации. Номер, введенный вместо него, "
                                               "берется как есть, а серия не сдвигается."),
                                &dialog);
        hint->setObjectName(QStringLiteral("numberHint"));
        hint->setWordWrap(true);
        b.form->addRow(QString(), hint);
    }
    b.form->addRow(question.dateCaption, b.date);

    auto* registerButton = new QPushButton(QStringLiteral("Зарегистрировать и печатать"), &dialog);
    registerButton->setObjectName(QStringLiteral("register"));
    registerButton->setDefault(true);
    auto* printOnly = new QPushButton(QStringLiteral("Только печать"), &dialog);
    printOnly->setObjectName(QStringLiteral("printOnly"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Only a numbered and dated document is registered; printing alone needs neither. A
    // date that is not a real one is the dialog's own message.
    const auto registerIt = [choose, number = b.number, date = b.date, automatic = question.automaticNumber,
                             &prompter] {
        if (number->text().trimmed().isEmpty()) {
            prompter.message(QStringLiteral("Впишите номер: документ без номера не регистрируется."), 3);
            number->setFocus();
            return;
        }
        if (!automatic && date->isValidInput() && !date->date().isValid()) {
            prompter.message(QStringLiteral("Впишите дату: документ без даты не регистрируется."), 3);
            date->setFocus();
            return;
        }
        choose(true);
    };
    QObject::connect(registerButton, &QPushButton::clicked, &dialog, registerIt);
    QObject::connect(printOnly, &QPushButton::clicked, &dialog, [choose] { choose(false); });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    b.buttons = new QHBoxLayout;
    b.buttons->addStretch();
    b.buttons->addWidget(registerButton);
    b.buttons->addWidget(printOnly);
    b.buttons->addWidget(cancel);
    return b;
}

}  // namespace orders
