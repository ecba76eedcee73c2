/*
 * Lays out the card's education page: two education groups on the left, post-graduate education
 * and military registration on the right, and a row of buttons below. The groups take their boxes
 * from the tables in `education_boxes` and place them through the shared `boxes_`, which also
 * collects the directory boxes that the card paints. The same code serves the view and the edit
 * card; the session's mode decides between opening and scanning a diploma, and the page
 * arrangement decides how much stands side by side.
 */
#include "card/education_page.h"

#include "card/attachment_scan_form.h"
#include "card/box_rows.h"
#include "card/card_attachments.h"
#include "card/card_dialogs.h"
#include "card/card_session.h"
#include "card/education_page_boxes.h"
#include "card/form10_print.h"
#include "card/page_controls.h"
#include "card/page_look.h"
#include "card/tab_order.h"
#include "card/section_buttons.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/named_button.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace card {

namespace {

// The view card's "Открыть" and the edit card's scan button of each diploma.
constexpr std::array<Control, 3> openButtons{Control::DiplomaOpen1, Control::DiplomaOpen2, Control::DiplomaOpen3};
// Both arrays are indexed by the diploma's number less one, so their entries have to keep the same
// order.
constexpr std::array<Control, 3> scanButtons{Control::DiplomaScan1, Control::DiplomaScan2, Control::DiplomaScan3};

}  // namespace

// `boxes_` is built from the session before any group is made, since each group places its boxes
// through it.
EducationPage::EducationPage(CardSession& session, QWidget* parent)
    : QWidget(parent), session_(session), boxes_(bindingOf(session), this, pageNaming(session, 3))
{
    auto* left = new QVBoxLayout;
    left->addWidget(educationGroup(1));
    left->addWidget(educationGroup(2));
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(postgraduateGroup());
    right->addWidget(militaryGroup());
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(columns, 1);
    layout->addWidget(buttonRow());
    // These three calls work on the page as a whole and therefore come after the last group and
    // the button row; a widget added below them would miss their treatment.
    settlePageLook(this, captionWrapOf(session_));
    orderTabsAsLaidOut(this);
    keepCaptionsReadable(this, captionWrapOf(session_));
}

bool EducationPage::pairedRows() const
{
    return pageArrangementOf(session_).pairedRows;
}

// `which` runs from 1 to 3 and gives two numbers: less one it is the index into the button arrays,
// plus two it is the attachment slot. Diploma 3 thus uses index 2 and slot 5.
void EducationPage::placeDiplomaScan(QGridLayout* grid, int row, int which)
{
    const size_t i = static_cast<size_t>(which - 1);
    if (session_.editing()) {
        QPushButton* scan = ui::namedButton(session_.nameOf(scanButtons[i]), QStringLiteral("Фото Диплома %1").arg(which), this);
        // `which` is captured by value, because the click comes long after this call has returned.
        // Once the scan is over, `formClosed` tells the session that the card is in front again.
        connect(scan, &QPushButton::clicked, this, [this, which] {
            scanAttachment(session_, which + 2);
            session_.formClosed();
        });
        // Spans the two right-hand columns, which leaves the left ones to a box that may already
        // stand on this row.
        grid->addWidget(scan, row, 2, 1, 2, Qt::AlignRight);
        return;
    }
    boxes_.place(grid, row, 0, education_boxes::diplomaScanName(which), 2);
    QPushButton* open = ui::namedButton(session_.nameOf(openButtons[i]), QStringLiteral("Открыть"), this);
    // Diplomas are attachment slots 3 to 5, after the birth certificate and the signature.
    connect(open, &QPushButton::clicked, this, [this, which] { openAttachment(session_, which + 2); });
    grid->addWidget(open, row, 3);
}

QWidget* EducationPage::educationGroup(int which)
{
    auto* group = new QGroupBox(QStringLiteral("Образование %1").arg(which), this);
    QGridLayout* grid = groupGrid(group);
    // On the edit card the scan button goes one row above the one `placeRows` returns, onto the
    // row of the last boxes. If it returns 7, the button stands on row 6, while the view card's
    // name box and "Открыть" take row 7.
    const int row = placeRows(boxes_, grid, 0, education_boxes::education(which), pairedRows());
    placeDiplomaScan(grid, session_.editing() ? row - 1 : row, which);
    return group;
}

QWidget* EducationPage::postgraduateGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Послевузовское образование"), this);
    QGridLayout* grid = groupGrid(group);
    // The inner call is an argument, so the boxes are placed before the scan is. Diploma 3 belongs
    // to this group and uses the returned row itself on both cards.
    placeDiplomaScan(grid, placeRows(boxes_, grid, 0, education_boxes::postgraduate(), pairedRows()), 3);
    return group;
}

QWidget* EducationPage::militaryGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Сведения о воинском учете"), this);
    placeRows(boxes_, groupGrid(group), 0, education_boxes::military(), pairedRows());
    return group;
}

QWidget* EducationPage::buttonRow()
{
    auto* row = new QWidget(this);
    auto* rows = new QVBoxLayout(row);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);

    QPushButton* information =
        ui::namedButton(session_.nameOf(Control::MilitaryInformation),
                        session_.layout.caption(Control::MilitaryInformation, session_.mode, QString()), row);
    // A screen reader says the wrapped caption as one line.
    information->setAccessibleName(information->text().replace(u'\n', u' '));
    connect(information, &QPushButton::clicked, this, [this] { openMilitaryInformation(session_); });
    layout->addWidget(information);

    auto* choice = new QGroupBox(row);
    choice->setObjectName(session_.nameOf(Control::Form10Choice));
    auto* choiceLayout = new QHBoxLayout(choice);
    choiceLayout->setContentsMargins(6, 0, 6, 0);
    // The ids 1 and 2 stand for the current and the working choice. The click passes on whether 2
    // is marked, so a third option would need more than the yes or no that `printForm10` gets
    // here.
    form10Choice_ = new QButtonGroup(choice);
    const CardLayout& names = session_.layout;
    auto* current = new QRadioButton(names.caption(Control::Form10Current, session_.mode, QString()), choice);
    auto* working = new QRadioButton(names.caption(Control::Form10Working, session_.mode, QString()), choice);
    current->setObjectName(session_.nameOf(Control::Form10Current));
    working->setObjectName(session_.nameOf(Control::Form10Working));
    form10Choice_->addButton(current, 1);
    form10Choice_->addButton(working, 2);
    current->setChecked(true);
    if (names.look.form10OptionsStacked) {
        auto* options = new QVBoxLayout;
        options->setSpacing(0);
        options->addWidget(current);
        options->addWidget(working);
        choiceLayout->addLayout(options);
    } else {
        choiceLayout->addWidget(current);
        choiceLayout->addWidget(working);
    }
    QPushButton* form10 = ui::namedButton(session_.nameOf(Control::Form10), QStringLiteral("Форма 10"), choice);
    shell::showPicture(*form10, session_.pictureOf(Control::Form10));
    connect(form10, &QPushButton::clicked, this,
            [this] { printForm10(session_, form10Choice_->checkedId() == 2); });
    choiceLayout->addWidget(form10);
    layout->addWidget(choice);
    // On one line this stretch pushes the section buttons to the right edge. When they go below,
    // it keeps the first line to the left, and a second stretch at the end does the same for
    // theirs.
    layout->addStretch(1);
    // On a narrow card the section buttons take a row of their own.
    const bool under = pageArrangementOf(session_).groupsUnder;
    if (under) {
        // `layout` now points to the second line, so the code that follows adds the section
        // buttons without knowing which line they are on.
        layout = new QHBoxLayout;
        rows->addLayout(layout);
    }
    layout->addWidget(sectionButton(session_, u"fvoen", row));
    layout->addWidget(sectionButton(session_, u"step", row));
    QPushButton* ranks = sectionButton(session_, u"klass", row);
    // Only the state at construction; `EmployeeCard::activate` sets the visibility again whenever
    // the card comes to the front, as `lalala` may have changed.
    ranks->setVisible(session_.ctx.g.lalala == 1);
    layout->addWidget(ranks);
    if (under)
        layout->addStretch(1);
    return row;
}

}  // namespace card
