/*
 * Shows the five oblique cases of an employee's name in boxes bound to the employee table and
 * fills in those still missing. Captions, field names, declined forms and boxes are parallel lists
 * joined by index alone, so they must keep one order of cases. The constructor binds the boxes,
 * loads the record and then fills the gaps; done() writes what is left, and openFullNameCases()
 * reads the outcome back from the table.
 */
#include "card/full_name_cases_form.h"

#include "card/card_session.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "staff/employee_record.h"
#include "ui/case_boxes.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace card {

namespace {

QStringList caseCaptions()
{
    return {QStringLiteral("Родительный (кого?)"), QStringLiteral("Дательный (кому?)"),
            QStringLiteral("Винительный (кого?)"), QStringLiteral("Творительный (кем?)"),
            QStringLiteral("Предложный (о ком?)")};
}

}  // namespace

struct FullNameCasesForm::Parts {
    std::unique_ptr<ui::FieldBinder> binder;
    std::array<QLineEdit*, 5> boxes{};
};

// The button's handler and the refusal callback keep references to `vade` and `ctx`, so both must
// outlive the form.
FullNameCasesForm::FullNameCasesForm(shell::Context& ctx, int vadeRecno, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>())
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    Parts& p = *parts_;
    setObjectName(QStringLiteral("padeg"));
    setWindowTitle(QStringLiteral("Падежи"));

    const QString name = staff::fullName(vade, vadeRecno);
    const QString title = QStringLiteral("Сотрудник: ") + (name.isEmpty() ? QStringLiteral("(Ф.И.О. не указаны)") : name);
    p.binder = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"vade"), vade);
    p.binder->setOnRefused([&ctx](const QString& message) { ctx.prompter.error(message); });
    std::array<QString, 5> fields;
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i] = QString::fromUtf16(staff::nameCaseFields()[i]);
    const ui::CaseBoxes c = ui::makeCaseBoxes(*this, *p.binder, title, caseCaptions(), fields, 380);
    p.boxes = c.boxes;
    // This has to come before the gaps are looked for, because the check below judges a case by
    // the text in its box.
    p.binder->setRecord(vadeRecno);

    const std::array<QString, 5> declined = staff::nameCaseForms(vade, vadeRecno);
    bool anyFilled = false;
    // A case that holds a text is left alone, so a corrected form survives reopening. One for
    // which no declined form could be had stays empty and does not count as filled.
    for (size_t i = 0; i < p.boxes.size(); ++i)
        if (p.boxes[i]->text().trimmed().isEmpty() && !declined[i].isEmpty()) {
            p.binder->put(fields[i], declined[i]);
            anyFilled = true;
        }
    c.hint->setVisible(anyFilled);

    // Push buttons in a dialog are auto-default, so Enter on this one could decline again over
    // corrected texts. With it off and "Закрыть" as the default, Enter closes the form.
    c.decline->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Command2"));
    close->setDefault(true);

    // Unlike the filling at opening, this replaces all five texts, corrected ones included. The
    // forms are computed at the click, from the name the row holds then.
    connect(c.decline, &QPushButton::clicked, this, [this, &vade, vadeRecno] {
        const std::array<QString, 5> forms = staff::nameCaseForms(vade, vadeRecno);
        for (size_t i = 0; i < parts_->boxes.size(); ++i)
            parts_->boxes[i]->setText(forms[i]);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    c.buttons->addWidget(close);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
FullNameCasesForm::~FullNameCasesForm() = default;

// accept(), reject(), Esc and the window's close button all arrive here, so one override covers
// each way of closing.
void FullNameCasesForm::done(int result)
{
    // Closing leaves the box the user was in: what it holds is written like any leave.
    parts_->binder->flush();
    QDialog::done(result);
}

bool openFullNameCases(CardSession& session)
{
    const int recno = session.record();
    {
        // The inner block destroys the form, and its binder with it, before the session is told
        // that a form has closed.
        FullNameCasesForm form(session.ctx, recno, session.window());
        session.ctx.prompter.exec(form);
    }
    session.formClosed();
    const data::WorkTable& vade = session.ctx.ws.table(u"vade");
    // Both cases are required: a filled `rpad` with a blank `dpad` gives false.
    return !vade.valueAt(recno, u"rpad").toString().trimmed().isEmpty()
           && !vade.valueAt(recno, u"dpad").toString().trimmed().isEmpty();
}

}  // namespace card
