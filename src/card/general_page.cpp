/*
 * Builds the card's general page and keeps it in step with the employee shown. The constructor
 * lays out two columns of bound boxes, the photo column and a footer; placeBlock turns a list of
 * box specs into grid rows and asks besides() for what stands at the right of a box. The
 * constructor then sets the Tab order, connects the edit card's signals and registers showEmployee
 * for session refreshes. showEmployee, nameLeft and sexChosen share Parts::known, which tells a
 * real change of a name or the sex from a box that was merely left. Changes go through the
 * session's refresh, which comes back to showEmployee.
 */
#include "card/general_page.h"

#include "card/card_session.h"
#include "card/desktop_links.h"
#include "card/dismissal_order_print.h"
#include "card/employee_case_forms.h"
#include "card/full_name_cases_form.h"
#include "card/full_name_declension.h"
#include "card/general_page_boxes.h"
#include "card/name_capitalisation.h"
#include "card/page_look.h"
#include "card/tab_order.h"
#include "card/photo_box.h"
#include "card/photo_capture.h"
#include "card/photo_source_choice.h"
#include "card/photo_viewer.h"
#include "card/section_buttons.h"
#include "data/work/work_table.h"
#include "mail/mail_archive_form.h"
#include "mail/mail_form.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace card {

namespace {

// What has no routine yet (the list of messages sent).
QString trimmedField(data::WorkTable& vade, const char16_t* field)
{
    // Cut at both ends, so that the comparison with «жен» in showEmployee also holds for a value
    // padded with spaces.
    return vade.value(field).toString().trimmed();
}

// A caption that would take the width its block's boxes need stands above its box.
bool captionAbove(const BoxBuilder& boxes, const BoxSpec& spec)
{
    // A caption text of 26 characters, the length of «№ пенс.страх.св-ва (СНИЛС)», still stands
    // beside its box; one of 27 goes above. A date box keeps its caption beside it at any length.
    return spec.kind != BoxKind::Date && boxes.captionText(spec).size() > 26;
}

QToolButton* pictureButton(const CardSession& session, Control control, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(session.nameOf(control));
    shell::showPictureOnly(*button, session.pictureOf(control), tip);
    return button;
}

}  // namespace

// Widgets made while the blocks are built and needed again by the handlers. Qt parents own them,
// so the pointers are only borrowed; each stays null when this card has no such box.
struct GeneralPage::Parts {
    // Caption and box are set together in placeBlock, so showEmployee tests the box alone before
    // using both.
    QLabel* maidenCaption = nullptr;
    QWidget* maidenBox = nullptr;
    QButtonGroup* sex = nullptr;
    QLineEdit* age = nullptr;
    // The name parts and the sex as last shown or written: a leave that changes one of
    // them re-declines the full name, a changed family name is journaled.
    std::map<QString, QString> known;
};

// The blocks fill *parts_ as they are built, so it must exist before the first of them is called.
GeneralPage::GeneralPage(CardSession& session, QWidget* parent)
    : QWidget(parent), session_(session), boxes_(bindingOf(session), this, pageNaming(session, 1)),
      parts_(std::make_unique<Parts>())
{
    auto* columns = new QHBoxLayout;
    // The stretches 10, 11 and 0 share the spare width between the first two columns only; the
    // photo column keeps the width it needs.
    columns->addWidget(personalBlock(), 10);
    auto* middle = new QVBoxLayout;
    middle->addWidget(workBlock());
    middle->addWidget(dismissalBlock());
    middle->addStretch(1);
    columns->addLayout(middle, 11);
    columns->addWidget(photoBlock(), 0);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(columns, 1);
    page->addWidget(footer());
    settlePageLook(this, captionWrapOf(session_));
    // Must come before the button moves below, which are corrections to this order and would be
    // lost if it were set after them.
    orderTabsAsLaidOut(this);
    // A «Падежи» button comes after the boxes typed one after the other, not between them,
    // so that what is typed after a box's Tab lands in the next box and not on a button: the
    // full name's stands beside the patronymic (it declines all three parts), the
    // department's and the position's are passed to after the position.
    // Puts `button` right after `previous` in the Tab order; gives what now stands last.
    const auto tabToButtonAfter = [this](QWidget* previous, Control button) {
        // besides() keeps no pointer to the buttons it makes, so they are found by object name.
        // The view card has none, and the order then stays as it is.
        QWidget* cases = findChild<QWidget*>(session_.nameOf(button));
        if (previous && cases)
            QWidget::setTabOrder(previous, cases);
        // Giving back `previous` when there is no button lets the next call continue from the same
        // place.
        return cases ? cases : previous;
    };
    // With both buttons present the order becomes position box, department button, position
    // button; the second call starts from what the first one returned.
    QWidget* departmentCases = tabToButtonAfter(boxes_.box(u"doltru"), Control::DepartmentCases);
    tabToButtonAfter(departmentCases, Control::PositionCases);

    if (session_.editing()) {
        for (const char* field : {"family", "name", "name1"}) {
            // The cast is not checked and the pointer is used at once, so these three fields must
            // keep plain line edits on the edit card.
            auto* box = static_cast<QLineEdit*>(boxes_.box(QString::fromLatin1(field)));
            box->setValidator(new NameCapitaliser(box));
            // Connected after the binder: runs once the box's value was written.
            connect(box, &QLineEdit::editingFinished, this,
                    [this, name = QString::fromLatin1(field)] { nameLeft(name); });
        }
        auto* birth = static_cast<QLineEdit*>(boxes_.box(u"drosh"));
        // The age depends on the birth date alone, so the page refreshes itself here without a
        // refresh of the whole session.
        connect(birth, &QLineEdit::editingFinished, this, [this] { showEmployee(); });
    }
    // The callback holds `this`, so the page has to live as long as the session may refresh.
    session_.onRefresh([this] { showEmployee(); });
    showEmployee();
}

// Defined here because unique_ptr can delete Parts only where the struct is complete.
GeneralPage::~GeneralPage() = default;

// Column 0 holds the captions, column 1 the boxes and column 2 what besides() gives. The result is
// always a group box with a grid layout, which dismissalBlock relies on when it adds its buttons.
QWidget* GeneralPage::placeBlock(std::span<const BoxSpec> specs, const QString& title)
{
    auto* frame = new QGroupBox(title, this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, title.isEmpty() ? 4 : 6, 6, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const BoxSpec& spec : specs) {
        if (!boxes_.has(spec))
            continue;  // this card lacks the box
        // Made before the box: the sex choice must be the first editor bound to `pol`.
        QWidget* extra = besides(spec);
        // A directory box with buttons beside it needs the whole width of its block.
        if (captionAbove(boxes_, spec) || (extra && spec.picker)) {
            // `row` moves on to the box's own row, so that `extra` lands beside the box and not
            // beside the caption. On the edit card the department has a picker and a button: as
            // the first box of its block it gets its caption in row 0, box and button in row 1,
            // and the next box starts in row 2.
            grid->addWidget(boxes_.captionOf(spec), row++, 0, 1, 3);
            grid->addWidget(boxes_.make(spec), row, 0, 1, extra ? 2 : 3);
        } else {
            boxes_.place(grid, row, 0, spec, extra ? 1 : 2);
        }
        if (extra)
            grid->addWidget(extra, row, 2);
        if (QStringView(u"dfam") == QString::fromLatin1(spec.field)) {
            // The lookup needs the caption in the same row as the box. That holds because «Девичья
            // фамилия» is short and has nothing beside it; were the caption above, this cell would
            // hold the box itself.
            parts_->maidenCaption = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
            parts_->maidenCaption->setObjectName(session_.nameOf(Control::MaidenCaption));
            parts_->maidenBox = boxes_.box(u"dfam");
        }
        ++row;
    }
    return frame;
}

// A null result means that nothing stands beside the box, and placeBlock then lets the box run
// across the free column. Some fields get an extra on the edit card only; the age, the mail and
// the site buttons are made for both cards.
QWidget* GeneralPage::besides(const BoxSpec& spec)
{
    const QString field = QString::fromLatin1(spec.field);
    const bool edit = session_.editing();
    auto casesButton = [this](Control control, auto action) {
        auto* button = new QPushButton(QStringLiteral("Падежи"), this);
        // The constructor looks the department's and the position's buttons up by this name to
        // place them in the Tab order.
        button->setObjectName(session_.nameOf(control));
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    if (field == u"name1" && edit)
        return casesButton(Control::FamilyCases, [this] {
            data::WorkTable& vade = session_.employee();
            // Both shared values are set at each click and before the form opens, so they belong
            // to the employee on the card at that moment.
            session_.ctx.g.norga1 = staff::fullName(vade, session_.record());
            session_.ctx.g.bal1 = vade.value(u"nfam").toLongLong();
            openFullNameCases(session_);
        });
    if (field == u"spod" && edit)
        return casesButton(Control::DepartmentCases,
                           [this] { editEmployeeDirectoryCases(session_, staff::DirectoryKind::Departments); });
    if (field == u"doltru" && edit)
        return casesButton(Control::PositionCases,
                           [this] { editEmployeeDirectoryCases(session_, staff::DirectoryKind::Positions); });
    if (field == u"pol" && edit) {
        auto* choice = new QWidget(this);
        choice->setObjectName(session_.nameOf(Control::SexChoice));
        choice->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(choice);
        row->setContentsMargins(0, 0, 0, 0);
        parts_->sex = new QButtonGroup(choice);
        // The ids start at 1, so the buttons are named Option1 for «муж» and Option2 for «жен».
        int id = 1;
        for (const QString& caption : {QStringLiteral("муж"), QStringLiteral("жен")}) {
            auto* option = new QRadioButton(caption, choice);
            option->setObjectName(QStringLiteral("Option%1").arg(id));
            parts_->sex->addButton(option, id++);
            row->addWidget(option);
        }
        // The values stand in the same order as the buttons were added; a change of one list needs
        // the same change in the other.
        session_.employeeFields().bindOptions(parts_->sex, QStringLiteral("pol"),
                                              {QStringLiteral("муж"), QStringLiteral("жен")});
        // Connected after the binder: runs once the choice was written.
        connect(parts_->sex, &QButtonGroup::idToggled, this, [this](int, bool on) {
            // One choice toggles two buttons, the old one off and the new one on; reacting to the
            // second alone runs sexChosen once.
            if (on)
                sexChosen();
        });
        return choice;
    }
    if (field == u"drosh") {
        auto* holder = new QWidget(this);
        holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        auto* ageCaption = new QLabel(QStringLiteral("Полных лет"), holder);
        row->addWidget(ageCaption);
        // Not bound to any field: showEmployee writes the text, and the box is disabled because
        // the age follows from the birth date.
        parts_->age = new QLineEdit(holder);
        ageCaption->setBuddy(parts_->age);
        parts_->age->setObjectName(session_.nameOf(Control::Age));
        parts_->age->setEnabled(false);
        parts_->age->setAlignment(Qt::AlignCenter);
        parts_->age->setMaximumWidth(parts_->age->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        row->addWidget(parts_->age);
        return holder;
    }
    if (field == u"email") {
        auto* holder = new QWidget(this);
        holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        if (edit) {
            auto* send = pictureButton(session_, Control::MailSend, QStringLiteral("Отправить сообщение"), holder);
            auto* sent = pictureButton(session_, Control::MailArchive, QStringLiteral("Просмотреть отправленные сообщения"),
                                       holder);
            // The record number is read at the click, not when the page is built, so the message
            // goes to the employee current then.
            connect(send, &QToolButton::clicked, this,
                    [this] { mail::openMailToEmployee(session_.ctx, session_.ctx.g.nomrec); });
            connect(sent, &QToolButton::clicked, this,
                    [this] { mail::openEmployeeMailArchive(session_.ctx, session_.ctx.g.nomrec); });
            row->addWidget(send);
            row->addWidget(sent);
        } else {
            auto* send = pictureButton(session_, Control::MailTo, QStringLiteral("Написать письмо"), holder);
            connect(send, &QToolButton::clicked, this, [this] { openMail(session_); });
            row->addWidget(send);
        }
        return holder;
    }
    if (field == u"www") {
        auto* open = pictureButton(session_, Control::Web, QStringLiteral("Открыть сайт"), this);
        connect(open, &QToolButton::clicked, this, [this] { openWeb(session_); });
        return open;
    }
    return nullptr;
}

QWidget* GeneralPage::personalBlock()
{
    return placeBlock(general_boxes::personal(), QString());
}

QWidget* GeneralPage::workBlock()
{
    return placeBlock(general_boxes::work(), QString());
}

QWidget* GeneralPage::dismissalBlock()
{
    auto* frame = static_cast<QGroupBox*>(placeBlock(general_boxes::dismissal(), QStringLiteral("Увольнение")));
    // Valid because placeBlock gives every group box a grid; the buttons go into a further row of
    // it.
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    // On a narrow card the two buttons stand one under the other.
    const bool under = pageArrangementOf(session_).groupsUnder;
    auto* buttons = new QBoxLayout(under ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (session_.editing()) {
        auto* dismissButton = new QPushButton(QStringLiteral("Уволить Сотрудника"), frame);
        dismissButton->setObjectName(session_.nameOf(Control::Dismiss));
        connect(dismissButton, &QPushButton::clicked, this, [this] { dismiss(); });
        buttons->addWidget(dismissButton);
    }
    auto* t8 = new QPushButton(QStringLiteral("Увольнение (Т-8)"), frame);
    t8->setObjectName(session_.nameOf(Control::DismissalOrder));
    connect(t8, &QPushButton::clicked, this, [this] { printDismissalOrder(session_); });
    buttons->addWidget(t8);
    // In a row the stretch keeps the buttons at the left; one under the other they need none.
    if (!under)
        buttons->addStretch(1);
    // rowCount() is the first row past the boxes, whatever number of them this card has, and the
    // buttons span all three columns.
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);
    return frame;
}

// The view card gets the photo and the view button only and returns early; the edit card adds the
// choice of source, the capture button and the photo's name.
QWidget* GeneralPage::photoBlock()
{
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    auto* photo = new PhotoBox(session_, holder);
    photo->setFrameShape(QFrame::StyledPanel);
    photo->setFixedSize(session_.layout.look.photo);
    photo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the column keeps its room
    column->addWidget(photo, 0, Qt::AlignHCenter);

    // Made before the branch because both cards have it, though in different places: under the
    // photo on the view card, among the actions on the edit card.
    auto* viewButton = new QToolButton(holder);
    viewButton->setObjectName(session_.nameOf(Control::PhotoView));
    shell::showPictureOnly(*viewButton, style()->standardIcon(QStyle::SP_FileDialogContentsView),
                           QStringLiteral("Просмотр фото"), 16);
    connect(viewButton, &QToolButton::clicked, this, [this] { openPhotoViewer(session_); });
    if (!session_.editing()) {
        column->addWidget(viewButton, 0, Qt::AlignHCenter);
        column->addStretch(1);
        return holder;
    }
    // On a narrow card the choice of source stands under the photo, the buttons under it.
    const bool under = pageArrangementOf(session_).groupsUnder;
    auto* photoRow = new QBoxLayout(under ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    auto* source = new PhotoSourceChoice(session_.ctx, holder);
    photoRow->addWidget(source);
    // Runs across the direction of photoRow: on a narrow card the buttons form a row under the
    // source, otherwise a column beside it.
    auto* actions = new QBoxLayout(under ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    auto* take = new QPushButton(QStringLiteral("Фото"), holder);
    take->setObjectName(session_.nameOf(Control::PhotoTake));
    connect(take, &QPushButton::clicked, this, [this] { capturePhoto(session_); });
    actions->addWidget(take);
    actions->addWidget(viewButton, 0, Qt::AlignHCenter);
    actions->addStretch(1);
    photoRow->addLayout(actions);
    column->addLayout(photoRow);
    // make() may give no box, and the column then goes without the name.
    if (QWidget* name = boxes_.make(general_boxes::photoName())) {
        name->setToolTip(QStringLiteral("Имя файла фотографии"));
        name->setContextMenuPolicy(Qt::NoContextMenu);  // the one box of the page without the input menu
        // A long name must not make the column wider than the photo.
        name->setMaximumWidth(photo->width());
        column->addWidget(name, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return holder;
}

QWidget* GeneralPage::footer()
{
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        sectionButton(session_, u"semja", holder));
    row->addStretch(1);
    if (session_.editing()) {
        auto* swatch = new QLineEdit(holder);
        swatch->setObjectName(session_.nameOf(Control::Legend));
        swatch->setEnabled(false);
        swatch->setFixedWidth(40);
        QPalette p = swatch->palette();
        // The swatch is disabled, and Qt paints a disabled widget from this colour group; a colour
        // set for the active group would not show.
        p.setColor(QPalette::Disabled, QPalette::Base, directoryBoxColour(session_.ctx.g.ccc98));
        swatch->setPalette(p);
        row->addWidget(swatch);
        row->addWidget(new QLabel(QStringLiteral(" -  Поля с заполнением "), holder));
        row->addWidget(new QLabel(QStringLiteral("из справочников"), holder));
    }
    return holder;
}

// Runs at construction, after each session refresh and when the birth date is left. With no record
// the page keeps what it shows.
void GeneralPage::showEmployee()
{
    Parts& p = *parts_;
    if (session_.record() <= 0)
        return;
    data::WorkTable& vade = session_.employee();
    // An empty sex counts as not «жен», so the maiden name stays hidden until the choice is made.
    const bool woman = trimmedField(vade, u"pol") == u"жен";
    if (p.maidenBox) {
        p.maidenBox->setVisible(woman);
        p.maidenCaption->setVisible(woman);
    }
    if (p.age)
        p.age->setText(QString::number(staff::ageInYears(vade.value(u"drosh").toDate())));
    // Stored untrimmed, just as nameLeft and sexChosen read the values: a trimmed copy would make
    // a padded value look changed at every leave.
    for (const char16_t* field : {u"family", u"name", u"name1", u"pol"})
        p.known[QString::fromUtf16(field)] = vade.value(field).toString();
}

// Leaving a box without typing also ends up here and stops at the comparison. When «Иванова»
// becomes «Петрова», the change is journaled, the full name is declined again and the page
// refreshed; a changed first name or patronymic skips only the journal.
void GeneralPage::nameLeft(const QString& field)
{
    data::WorkTable& vade = session_.employee();
    const QString now = vade.value(field).toString();
    QString& known = parts_->known[field];
    if (now == known)
        return;
    // Set before the slower steps, so that a second leave signal during them finds nothing
    // changed.
    known = now;
    // The binder has already written the box, so the full name in the journal entry carries the
    // new family name.
    if (field == u"family")
        session_.ctx.journal(QStringLiteral("редактирование карточки сотрудника ") + staff::fullName(vade, vade.recno())
                             + QStringLiteral(" (изменение фамилии) в базе ") + session_.ctx.g.basaooo1.trimmed());
    redeclineFullName(session_);
    session_.refresh();
}

// The options can also be toggled by the program and not only by a click, so the new value is
// compared with the known one before the name is declined again.
void GeneralPage::sexChosen()
{
    const QString now = session_.employee().value(u"pol").toString();
    QString& known = parts_->known[QStringLiteral("pol")];
    // Must be settled before refresh(), because showEmployee overwrites the known value and the
    // change could no longer be seen.
    const bool changed = now != known;
    known = now;
    // Shows or hides the maiden name at once, before the declension; the second refresh brings in
    // the newly declined name.
    session_.refresh();
    if (changed) {
        redeclineFullName(session_);
        session_.refresh();
    }
}

void GeneralPage::dismiss()
{
    shell::Context& ctx = session_.ctx;
    // A dismissal date typed on the card takes the employee off the register's current list,
    // so the card is where the order, the labour-book entry and the vacancy are made then:
    // the form opens in either case.
    if (session_.employee().value(u"duvol").toDate().isValid())
        ctx.prompter.message(QStringLiteral("Сотрудник уже уволен!!!"), 2);
    // The hook may be unset; no form opens then, but the card is still told and refreshed below.
    if (ctx.hooks.dismissEmployee)
        ctx.hooks.dismissEmployee(ctx, session_.record());
    session_.formClosed();
    session_.refresh();
}

}  // namespace card
