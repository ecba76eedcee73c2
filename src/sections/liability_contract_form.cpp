/*
 * Shows one contract in editable boxes and prints what they hold. The row is read once, when the
 * form is opened; from then on the contract lives in contract_ and in the boxes, and print() joins
 * the two through contract(). One table of boxes drives both filling and reading back, so the two
 * directions cannot drift apart.
 */
#include "sections/liability_contract_form.h"

#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/document_output.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/date_box.h"
#include "ui/prompter.h"
#include "ui/whole_text_on_entry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sections {

namespace {

// The boxes of the form in their order: object name, label, the contract's text.
struct Box {
    // Plain ASCII, since it is read with fromLatin1; the label holds Cyrillic and is read with
    // fromUtf8.
    const char* name;
    const char* label;
    // Pointer to the member this box edits; the constructor reads through it and contract() writes
    // through it.
    QString hr_documents::LiabilityContractFacts::*text;
};

// Text2 is absent because the date needs a DateBox, not a line of text. A new text term needs just
// an entry here.
const Box kBoxes[] = {
    {"Text1", "Номер договора", &hr_documents::LiabilityContractFacts::number},
    {"Text3", "Работник", &hr_documents::LiabilityContractFacts::fullName},
    {"Text4", "Должность", &hr_documents::LiabilityContractFacts::position},
    {"Text5", "Выполняемая работа", &hr_documents::LiabilityContractFacts::work},
    {"Text6", "Работа связана с", &hr_documents::LiabilityContractFacts::involves},
    {"Text7", "Вверенные ценности", &hr_documents::LiabilityContractFacts::valuables},
    {"Text8", "Материальная ответственность", &hr_documents::LiabilityContractFacts::liability},
};

}  // namespace

LiabilityContractForm::LiabilityContractForm(shell::Context& ctx, hr_documents::LiabilityContractFacts contract, QWidget* parent)
    : QDialog(parent), ctx_(ctx), contract_(std::move(contract))
{
    setObjectName(QStringLiteral("dogmat"));
    setWindowTitle(QStringLiteral("Договор о полной индивидуальной материальной ответственности"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* fields = new QFormLayout;
    for (const Box& b : kBoxes) {
        auto* box = new QLineEdit(contract_.*b.text, this);
        box->setObjectName(QString::fromLatin1(b.name));
        box->setMinimumWidth(420);
        ui::selectWholeOnEntry(box);
        // Keyed by object name, so two entries with one name would leave the first box unread.
        boxes_[box->objectName()] = box;
        fields->addRow(QString::fromUtf8(b.label), box);
        // The date box is created right after the number, which puts it second both on the form
        // and in Qt's default tab order: Text1, Text2, Text3.
        if (b.text == &hr_documents::LiabilityContractFacts::number) {
            date_ = new ui::DateBox(ctx.prompter, this);
            date_->setObjectName(QStringLiteral("Text2"));
            date_->setDate(data::parseDateText(contract_.date));
            fields->addRow(QStringLiteral("Дата заключения"), date_);
        }
    }

    auto* printButton = new QPushButton(
        ctx.g.officeSuite() ? QStringLiteral("Печать в OO Writer") : QStringLiteral("Печать в MS Word"), this);
    printButton->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(QStringLiteral("Выход"), this);
    close->setObjectName(QStringLiteral("Command2"));
    // Buttons in a QDialog are auto-default; without this, Enter could press "Выход" and lose the
    // corrections.
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(printButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(printButton, &QPushButton::clicked, this, &LiabilityContractForm::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

hr_documents::LiabilityContractFacts LiabilityContractForm::contract() const
{
    // Starts from the contract given at opening, so the facts without a box, such as employer,
    // passport and address, reach the document unchanged.
    hr_documents::LiabilityContractFacts c = contract_;
    for (const Box& b : kBoxes)
        c.*b.text = boxes_.at(QString::fromLatin1(b.name))->text().trimmed();
    // An invalid date becomes empty text; 5 March 2024 becomes "05.03.2024".
    const QDate date = date_->date();
    c.date = date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    return c;
}

void LiabilityContractForm::print()
{
    // Checked before contract() is called, because there a wrong date would turn into empty text
    // and be printed without a word.
    if (!date_->isValidInput()) {
        ctx_.prompter.error(QStringLiteral("Неверная дата!"));
        return;
    }
    const data::Status made = documents::produceDocument(
        ctx_.g.progdir, ctx_.g.oof, QStringLiteral("dogmat"), QStringLiteral("dogmat"),
        std::vector<documents::engine::FieldTable>{hr_documents::liabilityContractFields(contract())});
    if (!made) {
        ctx_.prompter.error(made.message());
        return;
    }
    accept();
}

void printLiabilityContract(SectionForm& form)
{
    const int recno = form.currentRecno();
    data::WorkTable& rows = form.rows();
    // The record number is tested first, so no value is read without a current row; a row whose nn
    // is zero is treated as no contract.
    if (recno <= 0 || rows.valueAt(recno, u"nn").toLongLong() == 0)
        return;
    shell::Context& ctx = form.context();
    const hr_documents::LiabilityContractFacts contract = hr_documents::liabilityContractFacts(
        rows, recno, ctx.ws.find(u"vade"), ctx.g.nomrec,
        hr_documents::employerFacts(ctx.ws.find(u"chbas"), ctx.g.basaooo, ctx.g.basaooo1), ctx.g.norga1);
    // Lives on the stack: exec() must have returned before this function ends, and the corrected
    // texts go with the form.
    LiabilityContractForm contractForm(ctx, contract, &form);
    ctx.prompter.exec(contractForm);
    form.showRow(recno);
}

}  // namespace sections
