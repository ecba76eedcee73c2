/*
 * Asks whether a new department or position name replaces the old one in every record, in this
 * record, or not at all. The dialog only records the choice and changes no data; acting on it is
 * left to the caller of askRename. The answer starts as Cancel and is changed by the two replacing
 * buttons alone, so every other way out leaves it at Cancel.
 */
#include "register/rename_question.h"

#include "shell/context.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reg {

RenameQuestion::RenameQuestion(staff::DirectoryKind kind, const QString& oldName, const QString& newName,
                               QWidget* parent)
    : QDialog(parent)
{
    const bool department = kind == staff::DirectoryKind::Departments;
    setObjectName(staff::directoryTraits(kind).questionName);
    setWindowTitle(department ? QStringLiteral("Замена отдела") : QStringLiteral("Замена должности"));

    // The two-argument form fills both places in one pass, so a "%2" inside the old name is not
    // taken for a marker. The second literal has its own `arg`, which binds tighter than the plus
    // sign.
    const QString text =
        (department ? QStringLiteral("В записи указан отдел «%1».\nВыбран отдел «%2».")
                    : QStringLiteral("В записи указана должность «%1».\nВыбрана должность «%2»."))
            .arg(oldName, newName)
        + QStringLiteral("\n\nЗаменить «%1» во всех записях, где указано это название "
                         "(во всех организациях, в истории и вакансиях), или только в этой записи?")
              .arg(oldName);
    auto* question = new QLabel(text, this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    question->setMinimumWidth(420);

    auto* everyRow = new QPushButton(QStringLiteral("Во всех записях"), this);
    everyRow->setObjectName(QStringLiteral("Command1"));
    auto* thisRow = new QPushButton(QStringLiteral("Только в этой записи"), this);
    thisRow->setObjectName(QStringLiteral("Command2"));
    // As the default button, it makes a plain Enter choose the narrower change.
    thisRow->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Command3"));

    connect(everyRow, &QPushButton::clicked, this, [this] {
        // Stored before accept(), because askRename reads the answer as soon as the dialog has
        // finished.
        answer_ = RenameAnswer::EveryRow;
        accept();
    });
    connect(thisRow, &QPushButton::clicked, this, [this] {
        answer_ = RenameAnswer::ThisRow;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(everyRow);
    buttons->addWidget(thisRow);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

RenameAnswer askRename(shell::Context& ctx, staff::DirectoryKind kind, const QString& oldName, const QString& newName)
{
    RenameQuestion question(kind, oldName, newName, ctx.mainWindow);
    if (ctx.prompter.exec(question) != QDialog::Accepted)
        return RenameAnswer::Cancel;
    return question.answer();
}

}  // namespace reg
