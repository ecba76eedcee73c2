/*
 * Runs the employee card as a modal dialog, for viewing or editing. All parts work through one
 * `CardSession`, and the current employee is the record number `nomrec` in the globals: stepping
 * changes that number, republishes the employee's key and refreshes the pages. The card comes to
 * life again through `activate` whenever its window regains the focus, including after a message
 * box, so whatever opens a window here has to expect that call. On the edit card, values still
 * kept by the boxes are stored before the card moves on or closes.
 */
#include "card/employee_card.h"

#include "card/document_buttons.h"
#include "card/education_page.h"
#include "card/employment_page.h"
#include "card/general_page.h"
#include "card/history_snapshot.h"
#include "card/page_look.h"
#include "card/passport_page.h"
#include "card/section_buttons.h"
#include "data/core/error_handler.h"
#include "data/rows/file_store.h"
#include "data/work/workspace.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/form_look.h"
#include "shell/globals.h"
#include "staff/additional_record.h"
#include "staff/employee_record.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace card {

namespace {

const QString captionPrefix()
{
    return QStringLiteral("Карточка сотрудника -  ");
}

// Changes only the background of the entry field; the box's other palette colours stay as they
// are.
void paint(QWidget* box, const QColor& colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

}  // namespace

// The session is created first, because the pages and the document buttons take a reference to it
// in their constructors.
EmployeeCard::EmployeeCard(shell::Context& ctx, CardMode mode, shell::FormVariant variant, QWidget* parent)
    : QDialog(parent), session_(std::make_unique<CardSession>(ctx, mode, shell::largeLayoutVariant(variant)))
{
    const bool edit = mode == CardMode::Edit;
    const CardLayout& cardLayout = session_->layout;
    setObjectName(cardLayout.formName(edit ? QStringLiteral("kartso1") : QStringLiteral("kartso")));
    setModal(true);
    shell::applyVariantType(this, cardLayout.variant);
    session_->setWindow(this);
    // `activate` uses the pages, the document buttons and the step buttons, so it must not be
    // called before the constructor has made them all.
    session_->setActivation([this] { activate(); });

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pageframe1"));
    general_ = new GeneralPage(*session_, pages_);
    passport_ = new PassportPage(*session_, pages_);
    education_ = new EducationPage(*session_, pages_);
    employment_ = new EmploymentPage(*session_, pages_);
    const auto addPage = [this](QWidget* page, Control control, const QString& caption) {
        page->setObjectName(session_->nameOf(control));
        pages_->addTab(page, session_->layout.caption(control, session_->mode, caption));
    };
    addPage(general_, Control::Page1, QStringLiteral("Общие сведения о Сотруднике"));
    addPage(passport_, Control::Page2, QStringLiteral("Паспортные данные"));
    addPage(education_, Control::Page3, QString());
    addPage(employment_, Control::Page4, QStringLiteral("Трудовая деятельность"));
    // Connected after the pages are added: the first tab put into an empty `QTabWidget` already
    // signals a change of page, which would run this handler on a half-built card.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        session_->employee();
        if (session_->editing())
            session_->refresh();
    });

    documents_ = new DocumentButtons(*session_, this);
    previous_ = new QPushButton(this);
    previous_->setObjectName(session_->nameOf(Control::Previous));
    shell::showPictureOnly(*previous_, style()->standardIcon(QStyle::SP_ArrowBack),
                           QStringLiteral("Предыдущий сотрудник"), 16);
    next_ = new QPushButton(this);
    next_->setObjectName(session_->nameOf(Control::Next));
    shell::showPictureOnly(*next_, style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Следующий сотрудник"),
                           16);
    connect(previous_, &QPushButton::clicked, this, [this] { step(false); });
    connect(next_, &QPushButton::clicked, this, [this] { step(true); });

    auto* close = new QPushButton(cardLayout.caption(Control::Close, mode, QString()), this);
    close->setObjectName(session_->nameOf(Control::Close));
    shell::showPicture(*close, session_->pictureOf(Control::Close));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] {
        if (session_->editing())
            enter();
        else
            leave();
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(documents_, 1);
    bottom->addWidget(previous_);
    bottom->addWidget(next_);
    bottom->addSpacing(12);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pages_, 1);
    layout->addLayout(bottom);
    // `QDialog` makes its push buttons auto-default, so Enter in a box could press one of them.
    // The search covers the buttons inside the pages too, and so has to come after these are
    // built.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // The layout's least size, never more than the smallest screen of the layout holds.
    QSize least = cardLayout.look.least;
    // With a layout width of 1024 the limit is 1004: a least width of 1020 is cut to 1004, one of
    // 900 stays. The size the contents themselves need still wins if it is larger.
    least.setWidth(std::min(least.width(), ctx.g.layoutWidth() - 20));
    setMinimumSize(minimumSizeHint().expandedTo(least));

    showEmployee();
    // A name typed on the card (a new employee's above all) is its caption at once.
    session_->onRefresh([this] {
        shell::Globals& g = session_->ctx.g;
        const QString name = staff::shortName(session_->employee(), g.nomrec);
        if (name != g.xs) {
            g.xs = name;
            setWindowTitle(captionPrefix() + name);
        }
    });
    // Follows `showEmployee`, so that the session learns of the move when the globals already name
    // the employee shown.
    session_->moved();
    if (edit)
        initialiseEditCard();
    session_->refresh();
    // Without window activation (offscreen) the card activates once here, as on a desktop
    // its first showing would.
    session_->formClosed();
}

EmployeeCard::~EmployeeCard() = default;

// Publishes the current employee to the globals: the short name in `xs` and the key `nfam` in
// `nump9`, `bal1` and `numerp8`. The scan pages take their employee from `bal1`, so this has to
// run after each change of `nomrec`.
void EmployeeCard::showEmployee()
{
    shell::Globals& g = session_->ctx.g;
    data::WorkTable& vade = session_->employee();
    session_->ctx.g.xs = staff::shortName(vade, g.nomrec);
    session_->ctx.g.nump9 = vade.integer(u"nfam");
    g.bal1 = session_->ctx.g.nump9;
    g.numerp8 = session_->ctx.g.nump9;
    setWindowTitle(captionPrefix() + session_->ctx.g.xs);
}

// Done once, on the edit card only. The controls are found by their names in the layout, and a
// tooltip is skipped where the page has no such control.
void EmployeeCard::initialiseEditCard()
{
    const auto tip = [this](QWidget* page, Control control, const QString& text) {
        if (auto* w = page->findChild<QWidget*>(session_->nameOf(control)))
            w->setToolTip(text);
    };
    tip(general_, Control::MailSend, QStringLiteral("Отправить сообщение"));
    tip(general_, Control::MailArchive, QStringLiteral("Просмотреть отправленные сообщения"));
    tip(passport_, Control::CheckRegistration, QStringLiteral("Проверить адрес регистрации"));
    tip(passport_, Control::CheckResidence, QStringLiteral("Проверить адрес проживания"));
    const BoxName* personnelNumberName = session_->layout.box(1, u"vade", u"tn", CardMode::Edit);
    // The card opens in the personnel number, its value taken whole as Tab gives it.
    if (auto* personnelNumber = general_->findChild<QWidget*>(QString::fromLatin1(personnelNumberName->edit)))
        personnelNumber->setFocus(Qt::TabFocusReason);
    checkAdditionalRecord();
    session_->employee();
}

// Brings the card up to date after anything may have happened in another window. It can run many
// times for one employee, so each step here has to bear repetition.
void EmployeeCard::activate()
{
    shell::Globals& g = session_->ctx.g;
    g.numerp8 = session_->employee().integer(u"nfam");
    session_->activated();
    session_->employee();
    session_->refresh();
    if (session_->editing()) {
        paintDirectoryBoxes();
        // Stepping is taken away on the edit card only; the view card keeps both buttons whatever
        // `ftomnapp` says.
        if (g.ftomnapp == 1) {
            next_->hide();
            previous_->hide();
        }
    }
    documents_->applySettings();
    // The same section has different button names on the view and the edit card, so the name is
    // chosen by mode before the button is looked up.
    const Section* ranks = session_->layout.section(u"klass", session_->mode);
    if (auto* classRanks = education_->findChild<QWidget*>(
            QString::fromLatin1(session_->editing() ? ranks->editButton : ranks->viewButton)))
        classRanks->setVisible(g.lalala == 1);
    checkAdditionalRecord();
    session_->employee();
    // The second refresh is needed because the check above may have created or found the
    // additional record, whose fields the first refresh couldn't yet show.
    session_->refresh();
}

// The legend gets the same colour as the boxes it explains, so both are painted from one value.
void EmployeeCard::paintDirectoryBoxes()
{
    const QColor colour = directoryBoxColour(session_->ctx.g.ccc98);
    if (auto* legend = general_->findChild<QWidget*>(session_->nameOf(Control::Legend)))
        paint(legend, colour);
    for (const std::vector<QWidget*>* boxes : {&general_->directoryBoxes(), &passport_->directoryBoxes(),
                                               &education_->directoryBoxes(), &employment_->directoryBoxes()})
        for (QWidget* box : *boxes)
            paint(box, colour);
}

// Makes sure the current employee has a record in `sotrdop` and puts that table on it. The work
// tables are moved on the way, so each caller goes back to the employee through
// `session_->employee()` afterwards.
void EmployeeCard::checkAdditionalRecord()
{
    // A new record has every column set, the military, driving and residence papers blank.
    shell::Context& ctx = session_->ctx;
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.go(ctx.g.nomrec);
    data::WorkTable& sotrdop = ctx.ws.table(u"sotrdop");
    // Lifts any filter left on the table, so that rows it hid are in view again before the record
    // is sought.
    sotrdop.clearFilter();
    const data::Result<int> record =
        staff::ensureAdditionalRecord(ctx.db, ctx.ws, vade.integer(u"nfam"), vade.date(u"dattru"));
    if (record.ok()) {
        sotrdop.go(record.value);
        vade.go(ctx.g.nomrec);
    }
    const data::Status& s = record.status;
    const int employee = ctx.g.nomrec;
    // Success clears the mark, so a later failure for the same employee is reported anew.
    if (s) {
        failedRecordFor_ = 0;
        return;
    }
    // The error window's closing activates the card again, which tries again: tell the
    // user once per employee, not at every try.
    if (failedRecordFor_ == employee)
        return;
    // Has to be set before the error is reported. If record 12 fails, the mark becomes 12 and the
    // message appears; its closing activates the card, the check fails again, finds 12 and returns
    // quietly. Set afterwards, the mark would come too late and the messages would follow one
    // another.
    failedRecordFor_ = employee;
    session_->ctx.errors.report(s);
    session_->formClosed();
}

// Returns true when the caller may go on: on the view card, which has nothing to store, or after a
// successful save. On false the caller has to leave the card where it is.
bool EmployeeCard::storeKeptValues()
{
    if (!session_->editing() || session_->saveKeptValues())
        return true;
    // The message's closing activates the card again, which shows every box afresh; the
    // boxes keep what the database did not take.
    session_->formClosed();
    return false;
}

void EmployeeCard::step(bool forward)
{
    // Has to come before `nomrec` changes, because the kept values belong to the employee still
    // shown.
    if (!storeKeptValues())
        return;
    shell::Globals& g = session_->ctx.g;
    data::WorkTable& vade = session_->ctx.ws.table(u"vade");
    const std::vector<int>& rows = vade.view();
    if (!rows.empty()) {
        const int count = static_cast<int>(rows.size());
        // Steps run in a circle through the rows in view. With 5 rows, forward from position 4
        // gives (4 + 1) % 5 = 0, and back from 0 gives (0 + 4) % 5 = 4. A negative position means
        // the current record isn't in view; forward then starts at the first row, back at the
        // last. With no rows the employee stays the same.
        const int at = vade.viewPosition(g.nomrec);
        int to = 0;
        if (at < 0)
            to = forward ? 0 : count - 1;
        else
            to = forward ? (at + 1) % count : (at + count - 1) % count;
        g.nomrec = rows[static_cast<size_t>(to)];
    }
    showEmployee();
    session_->moved();
    session_->refresh();
    // The journal is written only while `podrosos` is 1, and after `showEmployee`, so that it
    // names the employee arrived at and not the one left.
    if (g.podrosos == 1)
        writeViewJournal();
    checkAdditionalRecord();
    session_->employee();
    session_->refresh();
}

void EmployeeCard::writeViewJournal()
{
    const shell::Globals& g = session_->ctx.g;
    data::WorkTable& vade = session_->employee();
    const QString phrase = session_->editing() ? QStringLiteral("редактирование карточки сотрудника ")
                                               : QStringLiteral("просмотр карточки сотрудника ");
    session_->ctx.journal(phrase + staff::fullName(vade, g.nomrec) + QStringLiteral(" в базе ") + g.basaooo1.trimmed());
}

// Deletes the cached copy of the photo, found by the employee's key and the text in `dopsv`. The
// cache is sought under `progdir`, or under `pth` when that is empty, and has to match the place
// where the photo was put.
void EmployeeCard::removeShownPhoto()
{
    const shell::Globals& g = session_->ctx.g;
    const data::WorkTable& vade = session_->employee();
    const data::FileStore store(session_->ctx.db, g.filestream, g.progdir.isEmpty() ? g.pth : g.progdir);
    store.removeCached(data::photoFile(vade.integer(u"nfam"), vade.text(u"dopsv")));
}

// Closes the edit card in three steps: store the boxes, drop the cached photo, write the history
// snapshot. A failure in the first or the last keeps the card open.
void EmployeeCard::enter()
{
    // The snapshot records what is stored: a value still in a box is stored first.
    if (!storeKeptValues())
        return;
    removeShownPhoto();
    const data::Status s = writeHistorySnapshot(session_->ctx, session_->ctx.g.nomrec);
    if (!s) {
        // The card stays open: the user sees that no snapshot was written and may try again.
        session_->ctx.errors.report(s);
        // Closing the error message brings the card back to the front, so it is activated like
        // after any other window.
        session_->formClosed();
        return;
    }
    accept();
}

// The way out of the view card, which has no values to store and writes no snapshot.
void EmployeeCard::leave()
{
    removeShownPhoto();
    accept();
}

// Window activation is handled before the base class sees the event, and the event is still passed
// on, so the dialog's own handling isn't lost.
bool EmployeeCard::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void EmployeeCard::reject()
{
    // Esc never holds the officer in the card while the database is away: a value it still
    // refuses is told as lost with the card, not as an action to repeat.
    if (session_->editing())
        (void)session_->saveKeptValues(QStringLiteral("Введённое значение не сохранено; карточка закрыта."));
    QDialog::reject();
}

void EmployeeCard::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the window open when the database refused a value; the photo's
    // cached copy is then left in place for the card still showing it.
    if (!storeKeptValues()) {
        e->ignore();
        return;
    }
    removeShownPhoto();
    // While the dialog is visible, the base class closes it by calling `reject()`, so on the edit
    // card `saveKeptValues` runs once more there.
    QDialog::closeEvent(e);
}

}  // namespace card
