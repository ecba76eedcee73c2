#include "register/case_forms_form.h"

#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "staff/phrase_declension.h"
#include "ui/case_boxes.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace reg {

namespace {

QStringList caseCaptions()
{
    return {QStringLiteral("Родительный (кого? чего?)"), QStringLiteral("Дательный (кому? чему?)"),
            QStringLiteral("Винительный (кого? что?)"), QStringLiteral("Творительный (кем? чем?)"),
            QStringLiteral("Предложный (о ком? о чём?)")};
}

std::array<QString, 5> asArray(const staff::CaseForms& f)
{
    return {f.genitive, f.dative, f.accusative, f.instrumental, f.prepositional};
}

}  // namespace

struct CaseFormsForm::Parts {
    std::unique_ptr<ui::FieldBinder> binder;
    std::array<QLineEdit*, 5> boxes{};
    staff::CaseForms guess;
};

CaseFormsForm::CaseFormsForm(shell::Context& ctx, staff::DirectoryKind kind, int recno, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>())
{
    const staff::DirectoryTraits& t = staff::directoryTraits(kind);
    data::WorkTable& rows = ctx.ws.table(t.table);
    Parts& p = *parts_;
    setObjectName(t.caseFormsName);
    setWindowTitle(QStringLiteral("Падежи"));

    const QString name = rows.valueAt(recno, u"nam").toString().trimmed();
    p.guess = staff::guessCaseForms(
        name, kind == staff::DirectoryKind::Positions ? staff::Animacy::Animate : staff::Animacy::Inanimate);

    const QString title =
        (kind == staff::DirectoryKind::Departments ? QStringLiteral("Отдел: ") : QStringLiteral("Должность: "))
        + (name.isEmpty() ? QStringLiteral("(название не указано)") : name);
    p.binder = std::make_unique<ui::FieldBinder>(ctx.db, ctx.errors, *data::findTable(t.table), rows);
    const QStringList& fields = staff::directoryCaseFields();
    const ui::CaseBoxes c = ui::makeCaseBoxes(*this, *p.binder, title, caseCaptions(),
                                      {fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4)}, 360);
    p.boxes = c.boxes;
    p.binder->setRecord(recno);
    const auto guessed = asArray(p.guess);
    bool anyGuessed = false;
    for (size_t i = 0; i < p.boxes.size(); ++i)
        if (p.boxes[i]->text().isEmpty() && !guessed[i].isEmpty()) {
            p.boxes[i]->setText(guessed[i]);
            anyGuessed = true;
        }
    c.hint->setVisible(anyGuessed);

    auto* save = new QPushButton(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("Command1"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Закрыть"), this);
    cancel->setObjectName(QStringLiteral("Command2"));

    connect(c.decline, &QPushButton::clicked, this, [this] {
        const auto forms = asArray(parts_->guess);
        for (size_t i = 0; i < parts_->boxes.size(); ++i)
            parts_->boxes[i]->setText(forms[i]);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        parts_->binder->flush();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    c.buttons->addWidget(save);
    c.buttons->addWidget(cancel);
}

CaseFormsForm::~CaseFormsForm() = default;

void editCaseForms(shell::Context& ctx, staff::DirectoryKind kind, int recno)
{
    CaseFormsForm form(ctx, kind, recno, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace reg
