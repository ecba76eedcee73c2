// A typing walk of the card's small dialogs of the gallery: from the first box, each control
// the Tab key reaches gets a value of its kind typed key by key as a user types it (a date
// as its digits, a number, a text), then Tab. A Tab that stops on a "..." button would
// swallow what is typed next, so such a stop fails at once. The dialog is closed, made again
// from the server, and each box shows what was typed into it, with nothing refused on the way.
#include "gallery/gallery.h"
#include "gallery/stage.h"
#include "walk_support.h"

#include "ui/date_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <vector>

namespace {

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
        // A number box shows its figures on the right.
        return line->alignment() & Qt::AlignRight ? QString::number(10 + step) : QStringLiteral("Ввод %1").arg(step);
    }
    if (qobject_cast<QSpinBox*>(w))
        return QString::number(10 + step);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->isReadOnly() ? QString() : QStringLiteral("Ввод %1").arg(step);
    return {};
}

void selectAll(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->selectAll();
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->selectAll();
}

class DialogTypingWalk : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stage.ready());
        stage.errors.setNotify([this](const QString& m) { told.push_back(m); });
    }

    std::unique_ptr<QWidget> make()
    {
        const auto entry = std::find_if(gallery::entries().begin(), gallery::entries().end(),
                                        [](const gallery::Entry& e) { return std::string(e.name) == GetParam(); });
        return entry == gallery::entries().end() ? nullptr : entry->make(stage.ctx);
    }
    // Each character as a key of its own, a letter outside Latin as the text of an unknown key.
    static void typeKeys(const QString& text)
    {
        for (const QChar c : text) {
            const char latin = c.toLatin1();
            const Qt::Key key = latin && std::isalnum(static_cast<unsigned char>(latin))
                                    ? static_cast<Qt::Key>(QChar(c).toUpper().unicode())
                                    : (c == u' ' ? Qt::Key_Space : Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
            QApplication::processEvents();
        }
    }
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }

    gallery::Stage stage;
    QStringList told;
};

TEST_P(DialogTypingWalk, EveryValueTypedAfterATabIsStored)
{
    std::unique_ptr<QWidget> dialog = make();
    ASSERT_TRUE(dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QWidget* first = dialog->nextInFocusChain();
    while (first != dialog.get() && !((first->focusPolicy() & Qt::TabFocus) && first->isEnabled()
                                      && first->isVisibleTo(dialog.get())))
        first = first->nextInFocusChain();
    first->setFocus(Qt::TabFocusReason);

    std::map<QString, QString> typed;  // box name → what it shows once left
    QSet<QWidget*> visited;
    for (int step = 0; step < 200; ++step) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at) << "Tab left the dialog";
        if (visited.contains(at))
            break;
        visited.insert(at);
        EXPECT_FALSE(walk::dotsButton(at)) << "Tab stops at the button \"...\" " << at->objectName().toStdString()
                                     << ": a value typed next is lost";
        const QString keys = keysFor(at, step);
        if (!keys.isEmpty()) {
            selectAll(at);
            typeKeys(keys);
        }
        press(Qt::Key_Tab);
        if (!keys.isEmpty())
            typed[at->objectName()] = shownIn(at);
    }
    ASSERT_FALSE(typed.empty()) << "no box took the keys";
    press(Qt::Key_Escape);
    QApplication::processEvents();
    dialog.reset();

    // Made again, the dialog shows what the server holds. A box named by no field of the
    // employee's rows is an option of the dialog (what a document says, a day to count to)
    // and starts afresh.
    std::unique_ptr<QWidget> again = make();
    ASSERT_TRUE(again);
    int stored = 0;
    for (const auto& [name, shown] : typed) {
        if (!walk::isEmployeeField(name))
            continue;
        ++stored;
        auto* box = again->findChild<QWidget*>(name);
        ASSERT_TRUE(box) << name.toStdString();
        EXPECT_EQ(shownIn(box).toStdString(), shown.toStdString()) << name.toStdString();
    }
    EXPECT_GT(stored, 0) << "no box typed into is stored";
    const QStringList refused = told + stage.prompter.errors;
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

std::vector<const char*> cardDialogs()
{
    std::vector<const char*> names;
    for (const gallery::Entry& e : gallery::entries())
        if (e.editsCardDialog)
            names.push_back(e.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, DialogTypingWalk, ::testing::ValuesIn(cardDialogs()), walk::testName);

}  // namespace
