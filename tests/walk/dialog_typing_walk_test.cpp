// A walk of every form of the gallery as a user types into it the moment it opens: nothing
// sets the focus but the form itself. The form must open in its first box (the first as the
// form shows them, top to bottom and left to right), Tab must go through its boxes, checks
// and buttons in the order they are shown, Tab must leave every list and Ctrl+Tab every grid
// of cells for the control after it, F4 must press every "..." of a box that Tab
// reaches, and Down in a search line must move into its list. A form that stores what is
// typed is typed into box after box, each Tab bringing the next box as the form shows them,
// and its stored values are read back. Every form of the gallery is named in the table, the
// forms left out with their reason.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"
#include "walk_table.h"

#include "data/rows/loaders.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "ui/date_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using walk::Walk;
using walk::FormCase;

// A control a user types into or moves through: a box, a memo, a list. A line edit inside a
// spin box or a combo box is its owner's.
bool isBox(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return false;
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractItemView*>(w);
}

// The control that holds the focus as the user sees it: a spin box for its line, a list for
// the editor of its cell.
QWidget* owner(QWidget* w)
{
    for (QWidget* up = w; up; up = up->parentWidget()) {
        if (up->parentWidget() && (qobject_cast<QAbstractSpinBox*>(up->parentWidget())
                                   || qobject_cast<QComboBox*>(up->parentWidget())))
            return up->parentWidget();
        if (auto* view = qobject_cast<QAbstractItemView*>(up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr))
            if (up->parentWidget() == view->viewport())
                return view;
    }
    return w;
}

bool reachable(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
}

// The key that leaves a list for the next control: Ctrl+Tab from a grid of cells, whose Tab
// moves between the cells the user types into; Tab from a list to read, which has no cell to
// move to.
Qt::KeyboardModifiers leavingModifiers(const QAbstractItemView& list)
{
    const bool cells = list.tabKeyNavigation() && list.editTriggers() != QAbstractItemView::NoEditTriggers;
    return cells ? Qt::ControlModifier : Qt::NoModifier;
}

// A check or a choice of options: a setting the user switches by Space.
bool isCheck(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

// Which controls a list of the form's controls holds.
enum class Kinds { Boxes, BoxesAndChecks, Every };

// The controls of `window` that Tab can reach, of the `kinds` asked, as the form shows them:
// row by row from the top, left to right in a row (two share a row when their middles stand
// level).
std::vector<QWidget*> boxesAsShown(QWidget* window, Kinds kinds = Kinds::Boxes)
{
    std::vector<QWidget*> boxes;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((isBox(w) || (kinds == Kinds::BoxesAndChecks && isCheck(w)) || kinds == Kinds::Every)
            && reachable(w, window) && owner(w) == w && !w->focusProxy())
            boxes.push_back(w);
    const auto middle = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, w->height() / 2)); };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = middle(a);
        const QPoint pb = middle(b);
        if (std::abs(pa.y() - pb.y()) > 6)
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return boxes;
}

std::string nameOf(const QWidget* w)
{
    if (!w)
        return "nothing";
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
}

// What a box shows, to compare with what it shows when made again.
QString shownIn(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (const auto* spin = qobject_cast<const QSpinBox*>(w))
        return spin->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return memo->toPlainText();
    return {};
}

// The keys a user types into the box at the walk's `step`, empty for a control that takes none.
QString keysFor(QWidget* w, int step)
{
    if (qobject_cast<ui::DateBox*>(w))
        return QDate(2025, 4, 1).addDays(step).toString(QStringLiteral("ddMMyyyy"));
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (line->isReadOnly())
            return {};
        // A number box shows its figures on the right; a box that takes only some characters
        // (a validator, a mask) is given figures.
        if (line->alignment() & Qt::AlignRight || line->validator() || !line->inputMask().isEmpty())
            return QString::number(10 + step);
        return QStringLiteral("Ввод %1").arg(step);
    }
    if (qobject_cast<QSpinBox*>(w))
        return QString::number(10 + step);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->isReadOnly() ? QString() : QStringLiteral("Ввод %1").arg(step);
    return {};
}

// A date and a text left after `keys` were typed into them show what was typed (a number
// may show it in its own format; a memo keeps its text beside what is typed into it).
void expectShowsWhatWasTyped(QWidget* at, const QString& keys)
{
    const auto* line = qobject_cast<QLineEdit*>(at);
    QString expected;
    if (qobject_cast<ui::DateBox*>(at)) {
        expected = QDate::fromString(keys, QStringLiteral("ddMMyyyy")).toString(QStringLiteral("dd.MM.yyyy"));
    } else if (line && !(line->alignment() & Qt::AlignRight)) {
        expected = keys;
    } else if (qobject_cast<QPlainTextEdit*>(at)) {
        EXPECT_TRUE(shownIn(at).contains(keys)) << nameOf(at) << ": the keys typed into it are lost";
    }
    if (!expected.isEmpty()) {
        EXPECT_EQ(shownIn(at).trimmed().toStdString(), expected.toStdString())
            << nameOf(at) << ": the keys typed into it are not what it shows";
    }
}

class OpeningWalk : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stage.ready());
        stage.errors.setNotify([this](const QString& m) { told.push_back(m); });
        walk::closeStrayWindows(guard, form);
    }

    std::unique_ptr<QWidget> make()
    {
        const auto entry = std::find_if(gallery::entries().begin(), gallery::entries().end(),
                                        [](const gallery::Entry& e) { return std::string(e.name) == GetParam(); });
        return entry == gallery::entries().end() ? nullptr : entry->make(stage.ctx);
    }
    // Shows the form as its opener does and lets it put the focus where it will.
    bool open(QWidget* made)
    {
        form = made;
        made->show();
        QApplication::setActiveWindow(made->window());
        return QTest::qWaitForWindowActive(made->window());
    }
    // The user closes the form: what a box still holds is written as it closes. A form that
    // deleted itself on closing is not deleted again.
    void closeForm(std::unique_ptr<QWidget>& made)
    {
        if (form && form->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(form.data()))
                dialog->reject();
            else
                form->close();
            QApplication::processEvents();
        }
        if (!form)
            (void)made.release();
        made.reset();
    }
    // Where a key goes: to a popup standing open (a completer's list, as the window system
    // gives it the keyboard), else to the focus.
    static QWidget* keyTarget()
    {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    }
    // Each character as a key of its own, a letter outside Latin as the text of an unknown key.
    static void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            const char latin = c.toLatin1();
            const Qt::Key key = latin && std::isalnum(static_cast<unsigned char>(latin))
                                    ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                                    : (c == u' ' ? Qt::Key_Space : Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, keyTarget(), key, QString(c), Qt::NoModifier);
            QApplication::processEvents();
        }
    }
    void press(Qt::Key key)
    {
        QWidget* at = keyTarget() ? keyTarget() : form.data();
        if (at)
            QTest::keyClick(at, key);
        QApplication::processEvents();
    }

    // The form opened in its first box as the form shows them (a check above the boxes is
    // the first setting, and a form of checks only opens where it will).
    void expectFirstBox(QWidget* window)
    {
        if (boxesAsShown(window).empty())
            return;
        const std::vector<QWidget*> boxes = boxesAsShown(window, Kinds::BoxesAndChecks);
        QWidget* at = QApplication::focusWidget();
        EXPECT_EQ(nameOf(at ? owner(at) : nullptr), nameOf(boxes.front()))
            << "the form does not open in its first box: what is typed at once is lost";
        // A box that holds a value takes it whole, as Tab gives it: what is typed at once
        // replaces the value instead of joining it.
        if (const auto* line = qobject_cast<QLineEdit*>(at); line && !line->isReadOnly() && !line->text().isEmpty()) {
            EXPECT_EQ(line->selectedText().toStdString(), line->text().toStdString())
                << nameOf(at) << ": what is typed at once joins the value the box holds";
        }
    }

    // Tab from the opening focus round the form, F4 at every stop: each "..." of the form
    // is pressed by the F4 of a box Tab comes to.
    void expectEveryDotsOnF4(QWidget* window)
    {
        std::set<std::string> pressed;
        std::vector<QPointer<QAbstractButton>> dots;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (walk::dotsButton(b) && b->isEnabled() && b->isVisibleTo(window)) {
                dots.emplace_back(b);
                QObject::connect(b, &QAbstractButton::clicked, b,
                                 [&pressed, b] { pressed.insert(b->objectName().toStdString()); });
            }
        if (dots.empty())
            return;
        QSet<QWidget*> visited;
        for (int step = 0; step < 300 && form && form->isVisible(); ++step) {
            QWidget* at = QApplication::focusWidget();
            if (!at || visited.contains(at))
                break;
            visited.insert(at);
            // F4 in a combo box opens its list, and a list's F4 belongs to its cells.
            if (!qobject_cast<QComboBox*>(owner(at)) && !qobject_cast<QAbstractItemView*>(owner(at))) {
                press(Qt::Key_F4);
                // The choice F4 opened has closed: the form is the active window again, back in the box.
                QApplication::setActiveWindow(window);
                QApplication::processEvents();
                if (!QApplication::focusWidget())
                    break;
            }
            if (auto* list = qobject_cast<QAbstractItemView*>(owner(at))) {
                // Ctrl+Tab leaves a grid of cells, whose Tab moves between them.
                QTest::keyClick(list, Qt::Key_Tab, leavingModifiers(*list));
                QApplication::processEvents();
            } else {
                press(Qt::Key_Tab);
            }
        }
        for (const QPointer<QAbstractButton>& b : dots) {
            if (b) {
                EXPECT_TRUE(pressed.count(b->objectName().toStdString()))
                    << "no box Tab comes to presses \"...\" " << b->objectName().toStdString() << " by F4";
            }
        }
        // And each "..." as the mouse presses it: the choice opens and closes, nothing breaks.
        for (const QPointer<QAbstractButton>& b : dots) {
            if (!form || !form->isVisible())
                break;
            if (b && b->isEnabled() && b->isVisible()) {
                QTest::mouseClick(b.data(), Qt::LeftButton);
                QApplication::setActiveWindow(window);
                QApplication::processEvents();
            }
        }
    }

    // From the search line, Down goes into the list (or moves its row while the typing stays).
    void expectDownIntoTheList(QWidget* window)
    {
        QWidget* search = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(search)) << "the form opens in " << nameOf(search);
        auto* list = window->findChild<QAbstractItemView*>();
        ASSERT_TRUE(list);
        const QModelIndex before = list->currentIndex();
        const bool atTheEnd = before.isValid() && before.row() == list->model()->rowCount() - 1;
        press(Qt::Key_Down);
        QWidget* at = QApplication::focusWidget();
        EXPECT_TRUE((at && owner(at) == list) || list->currentIndex() != before || atTheEnd)
            << "Down in the search line stays there, the list where it was: focus on " << nameOf(at);
    }

    void walkTheChain(QWidget* window);
    void expectTabInShownOrder(QWidget* window, const FormCase& walkCase);
    void walkStoring(std::unique_ptr<QWidget>& dialog);
    void readBackDismissal(const std::map<QString, QString>& typed);

    gallery::Stage stage;
    QStringList told;
    QTimer guard;
    QPointer<QWidget> form;
};

// Types into every box Tab comes to, from the one the form opens in, until Tab comes round
// again: a button or a check is passed over, a list is left by Tab, a grid of cells by
// Ctrl+Tab. Every box shown is reached, Tab never goes from right to left along a row, and
// each box shows what was typed into it.
void OpeningWalk::walkTheChain(QWidget* window)
{
    const std::vector<QWidget*> shown = boxesAsShown(window);
    guard.stop();
    std::vector<QWidget*> order;
    QSet<QWidget*> visited;
    for (int step = 0; step < 300; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != window) {
            ADD_FAILURE() << "Tab left the form for " << nameOf(at);
            break;
        }
        at = owner(at);
        if (visited.contains(at))
            break;
        visited.insert(at);
        // A list is left by Tab, a grid of cells by Ctrl+Tab.
        if (auto* list = qobject_cast<QAbstractItemView*>(at)) {
            order.push_back(at);
            QTest::keyClick(at, Qt::Key_Tab, leavingModifiers(*list));
            QApplication::processEvents();
            continue;
        }
        if (!isBox(at)) {
            press(Qt::Key_Tab);
            continue;
        }
        order.push_back(at);
        const QString keys = keysFor(at, step);
        typeKeys(keys);
        press(Qt::Key_Tab);
        // A date of sections (day, month, year) takes Tab from one to the next first.
        for (int section = 0; section < 3 && QApplication::focusWidget() && owner(QApplication::focusWidget()) == at
                                && qobject_cast<QDateTimeEdit*>(at);
             ++section)
            press(Qt::Key_Tab);
        const auto* line = qobject_cast<QLineEdit*>(at);
        // A secret (a password, a key) is stored as it is left and not shown again.
        if (!keys.isEmpty() && !(line && line->echoMode() != QLineEdit::Normal))
            expectShowsWhatWasTyped(at, keys);
    }
    guard.start();
    for (QWidget* box : shown)
        EXPECT_TRUE(visited.contains(box)) << nameOf(box) << " is shown but Tab never comes to it";
    for (size_t i = 1; i < order.size(); ++i) {
        const QPoint a = order[i - 1]->mapTo(window, QPoint(0, order[i - 1]->height() / 2));
        const QPoint b = order[i]->mapTo(window, QPoint(0, order[i]->height() / 2));
        if (std::abs(a.y() - b.y()) <= 6) {
            EXPECT_GT(b.x(), a.x()) << "Tab goes from right to left: " << nameOf(order[i - 1]) << " then " << nameOf(order[i]);
        }
    }
}

// An option of a group that Tab passes by: Tab comes to the chosen option of a group, and
// the arrows move among the others.
bool passedByTab(const QWidget* w)
{
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || option->isChecked())
        return false;
    if (const QButtonGroup* group = option->group())
        return group->exclusive() && group->checkedButton();
    const QList<QRadioButton*> others = option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return option->autoExclusive()
           && std::any_of(others.begin(), others.end(), [](const QRadioButton* o) { return o->isChecked() && o->autoExclusive(); });
}

// Whether `a` is shown before `b` read along the rows: on its row (the two overlap from top
// to bottom) to the left of it, or above it.
bool beforeAlongTheRows(const QRect& a, const QRect& b)
{
    const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
    return sameRow ? a.center().x() < b.center().x() : a.center().y() < b.center().y();
}

// Whether `a` is shown before `b` read down the columns: in its column (the two overlap from
// left to right) above it, or to the left of it.
bool beforeDownTheColumns(const QRect& a, const QRect& b)
{
    const bool sameColumn = a.left() <= b.right() && b.left() <= a.right();
    return sameColumn ? a.center().y() < b.center().y() : a.center().x() < b.center().x();
}

// Tab from the control the form opens in, until it comes round again, goes through the
// controls (boxes, checks, buttons) in the order the form shows them: top to bottom and left
// to right. A form may be read along its rows or down its columns (a block of buttons beside a
// group of options), so a control is out of order when Tab comes to it after one it stands
// before both ways. The controls shown before the one the form opens in (both ways) come at
// the end of the round, after every other. Every control shown that takes Tab is reached. A
// list is left by Tab, a grid of cells by Ctrl+Tab: one that keeps the focus is a fault, the
// round going on from the control after it in the Tab chain. Nothing is typed, so the form is
// as it opened.
void OpeningWalk::expectTabInShownOrder(QWidget* window, const FormCase& walkCase)
{
    std::vector<QWidget*> stops;
    for (int step = 0; step < 300; ++step) {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != window)
            break;
        at = owner(at);
        if (std::find(stops.begin(), stops.end(), at) != stops.end())
            break;
        stops.push_back(at);
        if (const auto* list = qobject_cast<QAbstractItemView*>(at)) {
            QWidget* next = at->nextInFocusChain();
            while (next != at && !(reachable(next, window) && !next->focusProxy() && !passedByTab(next)))
                next = next->nextInFocusChain();
            const Qt::KeyboardModifiers leaving = leavingModifiers(*list);
            QTest::keyClick(at, Qt::Key_Tab, leaving);
            QApplication::processEvents();
            if (next != at && QApplication::focusWidget() && owner(QApplication::focusWidget()) == at) {
                ADD_FAILURE() << nameOf(at) << " keeps the focus on " << (leaving ? "Ctrl+Tab" : "Tab")
                              << ": the keyboard never leaves it for the controls after it";
                next->setFocus(Qt::TabFocusReason);
            }
        } else {
            QTest::keyClick(at, Qt::Key_Tab);
        }
        QApplication::processEvents();
    }
    if (stops.empty())
        return;
    std::vector<std::string> faults;
    for (QWidget* w : boxesAsShown(window, Kinds::Every))
        if (!passedByTab(w) && std::find(stops.begin(), stops.end(), w) == stops.end())
            faults.push_back(nameOf(w) + " is shown but Tab never comes to it");
    std::vector<QRect> places;
    for (const QWidget* w : stops)
        places.emplace_back(w->mapTo(window, QPoint(0, 0)), w->size());
    const auto shownBefore = [](const QRect& a, const QRect& b) {
        return beforeAlongTheRows(a, b) && beforeDownTheColumns(a, b);
    };
    const auto round = [&](size_t i) { return i > 0 && shownBefore(places[i], places.front()) ? 1 : 0; };
    for (size_t j = 1; j < stops.size(); ++j)
        for (size_t i = 1; i < j; ++i)
            if (round(i) > round(j) || (round(i) == round(j) && shownBefore(places[j], places[i]))) {
                faults.push_back("Tab comes to " + nameOf(stops[j]) + " after " + nameOf(stops[i])
                                 + (round(i) > round(j) ? ", which stands before the control the form opens in"
                                                        : ", which it stands before"));
                break;
            }
    // A form whose order is right for a reason says so in the table.
    if (faults.empty() || *walkCase.tabOrder)
        return;
    std::string text;
    for (const std::string& fault : faults)
        text += "\n  " + fault;
    std::string chain;
    for (const QWidget* w : stops)
        chain += "\n  " + nameOf(w);
    ADD_FAILURE() << "Tab goes through the controls in another order than the form shows them:" << text
                  << "\nTab goes:" << chain;
}

// Types into whatever has the focus, then Tab, box after box, and reads the values back.
void OpeningWalk::walkStoring(std::unique_ptr<QWidget>& dialog)
{
    const std::vector<QWidget*> shown = boxesAsShown(dialog.get());
    std::vector<std::string> expectedOrder;
    for (QWidget* w : shown)
        expectedOrder.push_back(nameOf(w));
    // A completer's list that typing opens takes the keys as the window system gives them
    // to it, Tab included: the guard leaves it standing while the boxes are typed into.
    guard.stop();
    std::vector<std::string> order;
    std::string stoppedAt;
    std::map<QString, QString> typed;  // box name → what it shows once left
    QSet<QWidget*> visited;
    for (int step = 0; step < 200; ++step) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at) << "nothing has the focus";
        at = owner(at);
        if (visited.contains(at))
            break;
        visited.insert(at);
        if (!isBox(at)) {
            stoppedAt = nameOf(at);  // the boxes are done: the buttons follow
            break;
        }

        order.push_back(nameOf(at));
        const QString keys = keysFor(at, step);
        typeKeys(keys);
        press(Qt::Key_Tab);
        if (keys.isEmpty())
            continue;
        typed[at->objectName()] = shownIn(at);
        expectShowsWhatWasTyped(at, keys);
    }
    guard.start();
    EXPECT_EQ(order, expectedOrder) << "Tab does not follow the boxes as the form shows them; after the boxes it came to "
                                    << stoppedAt;
    ASSERT_FALSE(typed.empty()) << "no box took the keys";

    if (std::string(GetParam()) == "vvspso") {
        auto* dismiss = dialog->findChild<QPushButton*>(QStringLiteral("dismiss"));
        ASSERT_TRUE(dismiss);
        dismiss->click();
        QApplication::processEvents();
        readBackDismissal(typed);
    } else {
        press(Qt::Key_Escape);
        QApplication::processEvents();
        dialog.reset();
        // Made again, the dialog shows what the server holds. A box named by no field of the
        // employee's rows is an option of the dialog and starts afresh.
        std::unique_ptr<QWidget> again = make();
        ASSERT_TRUE(again);
        int stored = 0;
        for (const auto& [name, value] : typed) {
            if (!walk::isEmployeeField(name))
                continue;
            ++stored;
            auto* box = again->findChild<QWidget*>(name);
            ASSERT_TRUE(box) << name.toStdString();
            EXPECT_EQ(shownIn(box).toStdString(), value.toStdString()) << name.toStdString();
        }
        EXPECT_GT(stored, 0) << "no box typed into is stored";
    }
    const QStringList refused = told + stage.prompter.errors;
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

// The dismissal stores its boxes when "Уволить" completes it: the employee's row and its
// companion row hold what was typed.
void OpeningWalk::readBackDismissal(const std::map<QString, QString>& typed)
{
    data::Workspace own;
    ASSERT_TRUE(data::zapros(stage.db, own, u"vade").ok());
    ASSERT_TRUE(data::zapros(stage.db, own, u"sotrdop").ok());
    const data::WorkTable& vade = own.table(u"vade");
    const data::WorkTable& sotrdop = own.table(u"sotrdop");
    int employee = 0;
    for (int r = 1; r <= vade.recordCount(); ++r)
        if (vade.valueAt(r, u"nono").toLongLong() == 901)
            employee = r;
    ASSERT_GT(employee, 0);
    int extra = 0;
    for (int r = 1; r <= sotrdop.recordCount(); ++r)
        if (sotrdop.valueAt(r, u"nfam").toLongLong() == vade.valueAt(employee, u"nfam").toLongLong())
            extra = r;
    ASSERT_GT(extra, 0);
    for (const auto& [name, value] : typed) {
        const bool companion = name == u"statuvol" || name == u"punkt";
        const QVariant stored = companion ? sotrdop.valueAt(extra, name) : vade.valueAt(employee, name);
        const QString text = stored.typeId() == QMetaType::QDate ? data::dateText(stored.toDate()) : stored.toString();
        EXPECT_EQ(text.trimmed().toStdString(), value.trimmed().toStdString()) << name.toStdString();
    }
}

TEST_P(OpeningWalk, WhatIsTypedAtOnceLandsInTheFirstBox)
{
    const FormCase* walkCase = walk::caseOf(GetParam());
    ASSERT_TRUE(walkCase) << "a form of the gallery is named in the walk's table, walked or with its reason";
    if (walkCase->walk == Walk::Left)
        GTEST_SKIP() << walkCase->reason;
    std::unique_ptr<QWidget> made = make();
    ASSERT_TRUE(made);
    ASSERT_TRUE(open(made.get()));
    QWidget* window = made->window();
    if (walkCase->walk == Walk::List) {
        QWidget* at = QApplication::focusWidget();
        EXPECT_TRUE(at && qobject_cast<QAbstractItemView*>(owner(at))) << "the form opens in " << nameOf(at);
    } else if (walkCase->walk == Walk::Elsewhere || (walkCase->walk == Walk::Search && *walkCase->opensIn)) {
        QWidget* at = QApplication::focusWidget();
        EXPECT_EQ(at ? owner(at)->objectName().toStdString() : std::string(), walkCase->opensIn) << walkCase->reason;
    } else {
        expectFirstBox(window);
    }
    expectTabInShownOrder(window, *walkCase);
    closeForm(made);
    made = make();
    ASSERT_TRUE(made);
    ASSERT_TRUE(open(made.get()));
    window = made->window();
    if (walkCase->walk == Walk::Search)
        expectDownIntoTheList(window);
    if (walkCase->walk == Walk::Open) {
        walkTheChain(window);
        if (HasFatalFailure())
            return;
        const QStringList refused = told + stage.prompter.errors;
        EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
        closeForm(made);
        made = make();  // F4 is tried on the form as it opens
        ASSERT_TRUE(made);
        ASSERT_TRUE(open(made.get()));
        window = made->window();
    }
    if (walkCase->walk == Walk::Store) {
        walkStoring(made);
        if (HasFatalFailure())
            return;
        made = make();  // the walk has closed the form
        ASSERT_TRUE(made);
        ASSERT_TRUE(open(made.get()));
        window = made->window();
    }
    expectEveryDotsOnF4(window);
    closeForm(made);
}

std::vector<const char*> galleryNames()
{
    std::vector<const char*> names;
    for (const gallery::Entry& e : gallery::entries())
        names.push_back(e.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, OpeningWalk, ::testing::ValuesIn(galleryNames()), walk::testName);

}  // namespace
