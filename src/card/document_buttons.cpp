/*
 * Builds the card's row of document buttons and keeps it in step with the settings. The
 * constructor creates the office-suite and the Word button of both personal cards at once, and
 * `applySettings` then only shows, hides and recaptions them, so nothing is rebuilt when a setting
 * changes. Each click works on the card session held by reference, which has to outlive the row.
 */
#include "card/document_buttons.h"

#include "card/card_session.h"
#include "card/personal_card_print.h"
#include "card/section_buttons.h"
#include "card/employee_summary_print.h"
#include "card/full_report_print.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace card {

DocumentButtons::DocumentButtons(CardSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    const QString t2 = QStringLiteral("Личная карточка (Т-2)");
    const QString t2gs = QStringLiteral("Личная карточка (Т-2ГС)");
    auto printT2 = [](CardSession& s) { printPersonalCard(s, hr_documents::t2Card()); };
    auto printT2gs = [](CardSession& s) { printPersonalCard(s, hr_documents::t2gsCard()); };
    // The office and the Word button of one card run the same print function, so the choice of
    // destination isn't made by which of the two was clicked. The lambdas capture nothing, which
    // lets them pass as the plain function pointers `documentButton` takes.
    t2Office_ = documentButton(t2, Control::T2Office, printT2);
    t2Word_ = documentButton(t2, Control::T2Word, printT2);
    t2gsOffice_ = documentButton(t2gs, Control::T2gsOffice, printT2gs);
    t2gsWord_ = documentButton(t2gs, Control::T2gsWord, printT2gs);
    // None of the personal-card buttons of its kind shows until the first activation.
    t2gsOffice_->hide();
    for (QPushButton* b : {t2Office_, t2Word_, t2gsOffice_, t2gsWord_})
        row->addWidget(b);

    auto* options = new QWidget(this);
    options->setObjectName(session.nameOf(Control::SummaryContents));
    auto* optionRows = new QVBoxLayout(options);
    optionRows->setContentsMargins(0, 0, 0, 0);
    optionRows->setSpacing(0);
    // The group's ids carry the choice: 1 is the main data, 2 the further data. The click handler
    // of the summary compares with 2 alone, so any other id gives the main data.
    contents_ = new QButtonGroup(options);
    auto* mainData = new QRadioButton(QStringLiteral("Основные сведения"), options);
    auto* extraData = new QRadioButton(QStringLiteral("Дополнительные сведения"), options);
    mainData->setObjectName(QStringLiteral("Option1"));
    extraData->setObjectName(QStringLiteral("Option2"));
    contents_->addButton(mainData, 1);
    contents_->addButton(extraData, 2);
    mainData->setChecked(true);
    optionRows->addWidget(mainData);
    optionRows->addWidget(extraData);
    row->addWidget(options);

    toWordProcessor_ = new QCheckBox(this);
    toWordProcessor_->setObjectName(session.nameOf(Control::SummaryToWordProcessor));
    row->addWidget(toWordProcessor_);

    summary_ = new QPushButton(this);
    summary_->setObjectName(session.nameOf(Control::Summary));
    // Contents and destination are read at the click, not when the row is built, so the print
    // follows what is marked at that moment.
    connect(summary_, &QPushButton::clicked, this, [this] {
        printEmployeeSummary(session_, contents_->checkedId() == 2 ? CardReport::FurtherData : CardReport::MainData,
                             toWordProcessor_->isChecked());
    });
    shell::showPictureOnly(*summary_, session.pictureOf(Control::Summary), QStringLiteral("Сведения о сотруднике"));
    row->addWidget(summary_);

    // Created without a caption, because `applySettings` gives the text that names the word
    // processor in use.
    fullReport_ = documentButton(QString(), Control::FullReport, printFullReport);
    row->addWidget(fullReport_);
    row->addStretch(1);
    // Dereferences the four card buttons, the check box and the full-report button, so it can't
    // run before all of them exist.
    applySettings();
    // With the office suite on and `lalala` at 1 the call above has just shown this button; it is
    // hidden again until `applySettings` next runs.
    t2gsOffice_->hide();
}

QPushButton* DocumentButtons::documentButton(const QString& caption, Control control, void (*print)(CardSession&))
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(session_.nameOf(control));
    shell::showPicture(*button, session_.pictureOf(control));
    if (print) {
        connect(button, &QPushButton::clicked, this, [this, print] { print(session_); });
        return button;
    }
    connect(button, &QPushButton::clicked, this, [this] {
        nameEmployeeForForm(session_);
        session_.ctx.prompter.message(QStringLiteral("Документ в разработке"), 1.5);
        session_.employee();
        session_.formClosed();
    });
    return button;
}

void DocumentButtons::applySettings()
{
    const bool office = session_.ctx.g.officeSuite();
    const bool civilService = session_.ctx.g.lalala == 1;
    // The two flags make four cases, one for each button, so one personal-card button is shown at
    // a time. With the office suite on and `lalala` at 1 only `t2gsOffice_` stays; with both off
    // only `t2Word_` does.
    t2gsOffice_->setVisible(office && civilService);
    t2Office_->setVisible(office && !civilService);
    t2gsWord_->setVisible(!office && civilService);
    t2Word_->setVisible(!office && !civilService);
    fullReport_->setText(office ? QStringLiteral("Полный отчет в OO Writer")
                                : QStringLiteral("Полный отчет в MS Word"));
    toWordProcessor_->setText(office ? QStringLiteral("в OO Writer") : QStringLiteral("в MS Word"));
}

}  // namespace card
