#include "card/full_name_cases_form.h"

#include "card/card_session.h"
#include "data/schema.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "documents/name_declension.h"
#include "register/employee_record.h"
#include "shell/context.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace card {

namespace {

QStringList caseCaptions()
{
    return {QStringLiteral("Родительный (кого?)"), QStringLiteral("Дательный (кому?)"),
            QStringLiteral("Винительный (кого?)"), QStringLiteral("Творительный (кем?)"),
            QStringLiteral("Предложный (о ком?)")};
}

std::array<QString, 5> declinedForms(const data::WorkTable& vade, int recno)
{
    const QString patronymic = vade.valueAt(recno, u"name1").toString();
    return documents::declineFullName(vade.valueAt(recno, u"family").toString(),
                                      vade.valueAt(recno, u"name").toString(), patronymic,
                                      documents::genderFromSex(vade.valueAt(recno, u"pol").toString(), patronymic))
        .list();
}

}  // namespace

struct FullNameCasesForm::Parts {
    std::unique_ptr<ui::FieldBinder> binder;
    std::array<QLineEdit*, 5> boxes{};
};

FullNameCasesForm::FullNameCasesForm(shell::Context& ctx, int vadeRecno, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>())
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    Parts& p = *parts_;
    setObjectName(QStringLiteral("padeg"));
    setWindowTitle(QStringLiteral("Падежи"));

    const QString name = reg::fullName(vade, vadeRecno);
    auto* title = new QLabel(
        QStringLiteral("Сотрудник: ") + (name.isEmpty() ? QStringLiteral("(Ф.И.О. не указаны)") : name), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setWordWrap(true);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    p.binder = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, data::declaredTable(u"vade"), vade);
    p.binder->setOnRefused([&ctx](const QString& message) { ctx.prompter.error(message); });
    auto* form = new QFormLayout;
    const QStringList captions = caseCaptions();
    for (size_t i = 0; i < p.boxes.size(); ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setMinimumWidth(380);
        p.binder->bindText(box, QString::fromUtf16(reg::nameCaseFields()[i]));
        p.boxes[i] = box;
        form->addRow(captions.at(static_cast<qsizetype>(i)), box);
    }
    p.binder->setRecord(vadeRecno);

    const std::array<QString, 5> declined = declinedForms(vade, vadeRecno);
    bool anyFilled = false;
    for (size_t i = 0; i < p.boxes.size(); ++i)
        if (p.boxes[i]->text().trimmed().isEmpty() && !declined[i].isEmpty()) {
            p.binder->put(QString::fromUtf16(reg::nameCaseFields()[i]), declined[i]);
            anyFilled = true;
        }

    auto* hint = new QLabel(QStringLiteral("Пустые падежи заполнены по правилам склонения: проверьте их и при "
                                           "необходимости исправьте."),
                            this);
    hint->setObjectName(QStringLiteral("Label2"));
    hint->setWordWrap(true);
    hint->setVisible(anyFilled);

    auto* decline = new QPushButton(QStringLiteral("Просклонять"), this);
    decline->setObjectName(QStringLiteral("Command3"));
    decline->setToolTip(QStringLiteral("Заполнить все падежи по правилам склонения"));
    decline->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Command2"));
    close->setDefault(true);

    connect(decline, &QPushButton::clicked, this, [this, &vade, vadeRecno] {
        const std::array<QString, 5> forms = declinedForms(vade, vadeRecno);
        for (size_t i = 0; i < parts_->boxes.size(); ++i)
            parts_->boxes[i]->setText(forms[i]);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(decline);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

FullNameCasesForm::~FullNameCasesForm() = default;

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
        FullNameCasesForm form(session.ctx, recno, session.window());
        session.ctx.prompter.exec(form);
    }
    session.formClosed();
    const data::WorkTable& vade = session.ctx.ws.table(u"vade");
    return !vade.valueAt(recno, u"rpad").toString().trimmed().isEmpty()
           && !vade.valueAt(recno, u"dpad").toString().trimmed().isEmpty();
}

}  // namespace card
