#include "ui/date_question.h"

#include "ui/date_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

DateQuestion::DateQuestion(Prompter& prompter, const DateQuestionLook& look, const QDate& date, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(look.objectName);
    setWindowTitle(look.title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* form = new QFormLayout;
    int labels = 0;
    for (const auto& [caption, text] : look.lines) {
        auto* line = new QLabel(text, this);
        line->setObjectName(QStringLiteral("Label%1").arg(++labels));
        form->addRow(caption, line);
    }
    date_ = new DateBox(prompter, this);
    date_->setObjectName(QStringLiteral("Text1"));
    date_->setFixedWidth(140);
    date_->setDate(date);
    form->addRow(look.dateCaption, date_);

    auto* ok = new QPushButton(QStringLiteral("Далее"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, emptyAllowed = look.emptyAllowed] {
        if (date_->isValidInput() && (emptyAllowed || date_->date().isValid()))
            accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    if (look.cancellable) {
        auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
        cancel->setObjectName(QStringLiteral("Command2"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(look.minimumWidth);
}

QDate DateQuestion::date() const
{
    return date_->date();
}

}  // namespace ui
