/*
 * Shows the employee's duties under the position and department, and can replace them with the
 * text the positions directory holds. The boxes are bound to the employee row through the card's
 * field binder, so the replacement also goes through it. The directory is searched only on
 * request, and existing text is overwritten only after the user agrees.
 */
#include "card/job_description_form.h"

#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

namespace card {

namespace {

// The duties the positions directory keeps for the employee's position: the entry of the
// position's code, else the first of its name.
std::optional<QString> directoryDuties(shell::Context& ctx, const QString& code, const QString& name)
{
    // The directory is loaded into a workspace of its own, so the session's tables are left alone
    // and the loaded copy goes away on return.
    data::Workspace own;
    const data::Status loaded = data::zapros(ctx.db, own, u"spdoll");
    if (!loaded.ok()) {
        ctx.errors.report(loaded);
        return std::nullopt;
    }
    const data::WorkTable& spdoll = own.table(u"spdoll");
    // Zero stands for no match by name yet, so only the first such entry is remembered.
    int byName = 0;
    for (int recno : spdoll.view()) {
        // A code match ends the search at once and beats a name match found earlier: if row 3 has
        // the name and row 7 the code, row 7 is used. That is why a name match alone does not stop
        // the loop.
        if (!code.isEmpty() && spdoll.valueAt(recno, u"nn").toString().trimmed() == code)
            return spdoll.valueAt(recno, u"objaz").toString().trimmed();
        if (!byName && !name.isEmpty() && spdoll.valueAt(recno, u"nam").toString().trimmed() == name)
            byName = recno;
    }
    if (byName)
        return spdoll.valueAt(byName, u"objaz").toString().trimmed();
    // No entry is kept distinct from an entry with empty duties, as the caller gives a different
    // message for each.
    return std::nullopt;
}

}  // namespace

// Link mode changes only the form's object name; the boxes and their fields are the same.
JobDescriptionForm::JobDescriptionForm(CardSession& session)
    : CardDialogFrame(session, session.ctx.g.chear == 1 ? QStringLiteral("aa1ifa") : QStringLiteral("aa1"),
                      QStringLiteral("Должностная инструкция"), session.editing())
{
    ui::FieldBinder& fields = employeeFields();
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    for (QLineEdit* shown : {textBox(grid, 0, QStringLiteral("Должность"), QStringLiteral("doltru"), fields,
                                     QStringLiteral("doltru")),
                             textBox(grid, 1, QStringLiteral("Структурное подразделение"), QStringLiteral("spod"),
                                     fields, QStringLiteral("spod"))})
        shown->setEnabled(false);
    body()->addLayout(grid);
    body()->addWidget(new QLabel(QStringLiteral("Должностные обязанности"), this));
    QPlainTextEdit* duties = memoBox(QStringLiteral("objaz"), fields, QStringLiteral("objaz"));
    duties->setMinimumHeight(220);
    body()->addWidget(duties, 1);

    // Taking the text over changes the employee's data, so the view card gets no button for it.
    if (editing()) {
        QPushButton* take = addButton(QStringLiteral("fromDirectory"), QStringLiteral("Из справочника должностей"));
        connect(take, &QPushButton::clicked, this, &JobDescriptionForm::takeFromDirectory);
    }
    // Comes after the boxes are bound, so that they all show the row's values.
    fields.refresh();
    resize(640, 440);
}

void JobDescriptionForm::takeFromDirectory()
{
    shell::Context& ctx = session().ctx;
    data::WorkTable& vade = session().employee();
    const std::optional<QString> duties =
        directoryDuties(ctx, vade.text(u"ndoltru").trimmed(), vade.text(u"doltru").trimmed());
    if (!duties) {
        ctx.prompter.message(QStringLiteral("Должность сотрудника не найдена в справочнике должностей"), 3);
        return;
    }
    if (duties->isEmpty()) {
        ctx.prompter.message(QStringLiteral("В справочнике должностей обязанности этой должности не заполнены"), 3);
        return;
    }
    // Text still being typed has to reach the row first, otherwise the comparison and the question
    // below would go by the older duties.
    employeeFields().flush();
    const QString present = session().employee().text(u"objaz").trimmed();
    if (present == *duties)
        return;
    // Empty duties are filled without asking, since nothing is lost.
    if (!present.isEmpty()
        && !ctx.prompter.yesNo(QStringLiteral("Должностная инструкция"),
                               QStringLiteral("Заменить обязанности сотрудника текстом из справочника должностей?"),
                               false))
        return;
    employeeFields().put(QStringLiteral("objaz"), *duties);
}

}  // namespace card
