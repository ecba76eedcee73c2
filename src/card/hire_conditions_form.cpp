/*
 * Shows the conditions of hire in boxes bound to the employee's fields, either for viewing or for
 * editing. Two boxes suggest usual wordings, and when editing the work regime can also be picked
 * from a directory, whose choice goes through the field binder into the record.
 */
#include "card/hire_conditions_form.h"

#include "card/box_with_button.h"
#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "staff/work_regimes.h"
#include "ui/directory_picker_form.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace card {

namespace {

// The list only suggests: any other text can still be typed. The unfiltered mode offers all the
// wordings whatever the box already holds. The box owns the completer.
void offer(QLineEdit* box, const QStringList& usual)
{
    auto* completer = new QCompleter(usual, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    box->setCompleter(completer);
}

// The regimes with the days of annual additional vacation each gives.
std::vector<ui::PickerEntry> regimes(shell::Context& ctx)
{
    const data::Result<std::vector<staff::WorkRegime>> read = staff::workRegimes(ctx.db, ctx.ws);
    if (!read) {
        // A failed read is reported and gives an empty list, so the picker still opens, with no
        // regimes in it.
        ctx.errors.report(read.status);
        return {};
    }
    std::vector<ui::PickerEntry> out;
    for (const staff::WorkRegime& regime : read.value)
        out.push_back({regime.name, data::numberText(regime.annualDays, 0)});
    return out;
}

}  // namespace

// The form's name tells the two uses apart: `vvdop` when the conditions can be edited, `vvdopp`
// when they are only shown.
HireConditionsForm::HireConditionsForm(CardSession& session, bool editable)
    : CardDialogFrame(session, editable ? QStringLiteral("vvdop") : QStringLiteral("vvdopp"),
                      QStringLiteral("Дополнительные условия приема на работу"), editable)
{
    ui::FieldBinder& fields = employeeFields();
    auto* frame = new QGroupBox(QStringLiteral("Условия приема"), this);
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);

    QLineEdit* hara = textBox(grid, 0, QStringLiteral("Характер работы"), QStringLiteral("hara"), fields,
                              QStringLiteral("hara"));
    offer(hara, {QStringLiteral("Постоянная"), QStringLiteral("Временная"), QStringLiteral("Сезонная"),
                 QStringLiteral("Дистанционная")});

    reshim_ = textBox(grid, 1, QStringLiteral("Режим работы"), QStringLiteral("reshim"), fields,
                      QStringLiteral("reshim"));
    if (editing()) {
        // textBox has already put the box into the grid; it is taken out so that the box and its
        // dots button can share the same cell as one row.
        grid->removeWidget(reshim_);
        const BoxWithButton choose = withDotsButton(reshim_, frame, QStringLiteral("pickRegime"),
                                                    QStringLiteral("Выбрать из справочника режимов работы (F4)"));
        grid->addWidget(choose.row, 1, 1);
        connect(choose.button, &QToolButton::clicked, this, &HireConditionsForm::pickRegime);
    }

    QLineEdit* prodol = textBox(grid, 2, QStringLiteral("Продолжительность работы"), QStringLiteral("prodol"),
                                fields, QStringLiteral("prodol"));
    offer(prodol, {QStringLiteral("На неопределенный срок"), QStringLiteral("На определенный срок")});

    // printHireOrder takes a probation of 0 as not filled in and opens this form again before
    // printing.
    wholeBox(grid, 3, QStringLiteral("Срок испытания, дней"), QStringLiteral("ispit"), fields,
             QStringLiteral("ispit"), 366);
    textBox(grid, 4, QStringLiteral("Основание приема"), QStringLiteral("osnov"), fields, QStringLiteral("osnov"));
    body()->addWidget(frame);
    body()->addStretch();
    // Comes after all the boxes are bound, so that each of them gets its stored value.
    fields.refresh();
    resize(620, sizeHint().height());
}

// The box's present text is handed to the picker. Only an accepted picker with a chosen entry
// writes the field; closing it otherwise leaves the regime as it was.
void HireConditionsForm::pickRegime()
{
    ui::DirectoryPickerForm picker(QStringLiteral("spreshim"), QStringLiteral("Режим работы"), regimes(session().ctx),
                               QStringLiteral("Доп. отпуск, дней"), reshim_->text(), this);
    if (session().ctx.prompter.exec(picker) == QDialog::Accepted && picker.chosen())
        employeeFields().put(QStringLiteral("reshim"), *picker.chosen());
}

}  // namespace card
