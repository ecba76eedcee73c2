/*
 * Implements the two prompters: one opens real Qt windows, the other records the texts and takes
 * its answers from queues. Both keep the same contract for cancelling, an empty string from the
 * file choosers and no value from `inputText`, so calling code behaves alike under either. The
 * scripted one has three separate queues, for yes/no answers, texts and form handlers, each used
 * up in the order it was filled.
 */
#include "ui/prompter.h"

#include "ui/file_dialogs.h"
#include "ui/transient_message.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace ui {

void QtPrompter::message(const QString& text, double seconds)
{
    TransientMessage box(parent_, text);
    box.showFor(seconds);
}

namespace {

// The notice's window shown without waiting for it to close, and drawn before the caller
// goes on: the work it announces keeps the event loop from drawing it later.
class ShownNotice final : public StandingNotice {
public:
    ShownNotice(QWidget* parent, const QString& text) : box_(parent, text)
    {
        box_.show();
        // A window system maps the window a moment after it is shown; it is drawn once mapped.
        QElapsedTimer waited;
        waited.start();
        // The handle may not exist yet and exposure comes with later events, so the loop keeps
        // handling them in slices of about 10 ms. The time limit stops a window that is never
        // exposed from holding up the caller's work. User input is left out, so no click can start
        // something else meanwhile.
        while (!box_.windowHandle() || !box_.windowHandle()->isExposed()) {
            if (waited.elapsed() > kMostWaitMs)
                break;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        }
        box_.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~ShownNotice() override { box_.close(); }

private:
    static constexpr int kMostWaitMs = 500;
    TransientMessage box_;
};

// A box the user closes with "ОК". Its text is shown exactly as it came (never read as
// markup: a server's reason, a path) and can be selected and copied.
void closedBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const char* objectName,
               const QString& text)
{
    QMessageBox box(icon, title, QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QString::fromLatin1(objectName));
    // The format is set before the text; under the default one Qt would guess from the content
    // whether to read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Ok"));
    box.setDefaultButton(ok);
    // Esc and the window's close button count as pressing this one, so the box can be left either
    // way.
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

std::unique_ptr<StandingNotice> QtPrompter::notice(const QString& text)
{
    return std::make_unique<ShownNotice>(parent_, text);
}

void QtPrompter::error(const QString& text)
{
    closedBox(parent_, QMessageBox::Warning, QStringLiteral("Ошибка"), "ErrorMessage", text);
}

void QtPrompter::inform(const QString& title, const QString& text)
{
    closedBox(parent_, QMessageBox::Information, title, "InformationMessage", text);
}

bool QtPrompter::yesNo(const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(defaultYes ? yes : no);
    // Closing the box without choosing counts as No, whichever button is preselected.
    box.setEscapeButton(no);
    box.exec();
    // The buttons are custom ones, so the value returned by `exec()` does not identify them; the
    // clicked pointer does.
    return box.clickedButton() == yes;
}

int QtPrompter::exec(QDialog& dialog) { return dialog.exec(); }

QString QtPrompter::chooseFolder(const QString& title, const QString& start)
{
    return chooseWithFileDialog(parent_, FileChoice::Folder, title, start);
}

QString QtPrompter::chooseOpenFile(const QString& title, const QString& start, const QString& filter)
{
    return chooseWithFileDialog(parent_, FileChoice::OpenFile, title, start, filter);
}

QString QtPrompter::chooseSaveFile(const QString& title, const QString& start, const QString& filter)
{
    return chooseWithFileDialog(parent_, FileChoice::SaveFile, title, start, filter);
}

std::optional<QString> QtPrompter::inputText(const QString& title, const QString& label, const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, label, QLineEdit::Normal, value, &ok);
    // The flag separates a cancel from an accepted blank line, which is returned as an empty
    // string and not as nothing.
    if (!ok)
        return std::nullopt;
    return text;
}

void ScriptedPrompter::message(const QString& text, double seconds)
{
    shown << text;
    messageSeconds.push_back(seconds);
}

namespace {

class ScriptedNotice final : public StandingNotice {
public:
    // Holds a reference to the prompter's list, so the prompter must outlive the notice.
    ScriptedNotice(QStringList& standing, const QString& text) : standing_(standing), text_(text) { standing_ << text_; }
    // Removes one entry only: with two notices of the same text standing, dropping one leaves the
    // other listed.
    ~ScriptedNotice() override { standing_.removeOne(text_); }

private:
    QStringList& standing_;
    QString text_;
};

}  // namespace

std::unique_ptr<StandingNotice> ScriptedPrompter::notice(const QString& text)
{
    shown << text;
    return std::make_unique<ScriptedNotice>(standing, text);
}

int ScriptedPrompter::exec(QDialog& dialog)
{
    forms << dialog.objectName();
    // Shown without an event loop of its own, so the handler runs directly and `exec` returns when
    // it does.
    dialog.show();
    if (forms_.empty()) {
        dialog.reject();
    } else {
        FormHandler handler = std::move(forms_.front());
        // Taken off the queue before it runs, so a handler that opens another form through this
        // prompter gets the next handler and not itself.
        forms_.pop_front();
        handler(dialog);
        // A handler that accepted or rejected the form has already hidden it, and that result
        // stands. A form left open is rejected, so it ends as a cancel.
        if (dialog.isVisible())
            dialog.reject();
    }
    return dialog.result();
}

QString ScriptedPrompter::nextText()
{
    // Files, folders and typed lines share this queue. After `answerText("a")` and
    // `answerText("b")`, a folder choice gets "a" and a following `inputText` gets "b".
    if (texts_.empty())
        return {};
    QString t = texts_.front();
    texts_.pop_front();
    return t;
}

QString ScriptedPrompter::chooseFolder(const QString&, const QString&) { return nextText(); }
QString ScriptedPrompter::chooseOpenFile(const QString&, const QString&, const QString&) { return nextText(); }
QString ScriptedPrompter::chooseSaveFile(const QString&, const QString&, const QString&) { return nextText(); }

std::optional<QString> ScriptedPrompter::inputText(const QString&, const QString&, const QString&)
{
    // Checked here because `nextText()` gives an empty string both for an empty queue and for a
    // queued blank answer; only the first means cancel.
    if (texts_.empty())
        return std::nullopt;
    return nextText();
}

void ScriptedPrompter::error(const QString& text)
{
    shown << text;
    errors << text;
}

void ScriptedPrompter::inform(const QString& title, const QString& text)
{
    shown << title + QStringLiteral(": ") + text;
    informed << title + QStringLiteral(": ") + text;
}

bool ScriptedPrompter::yesNo(const QString& title, const QString& text, bool defaultYes)
{
    shown << title + QStringLiteral(": ") + text;
    yesNoDefaults.push_back(defaultYes);
    // With no answer left the result is No, even when the question preselected Yes.
    if (answers_.empty())
        return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

}  // namespace ui
