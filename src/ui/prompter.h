#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace ui {

// A notice standing on the screen; it closes when this goes.
class StandingNotice {
public:
    virtual ~StandingNotice() = default;
};

// Every message window and question goes through a Prompter, so tests can answer them.
// The application uses the Qt one; tests use the scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A transient message that closes itself after `seconds` (a key or click closes it sooner).
    virtual void message(const QString& text, double seconds) = 0;
    // A message drawn at once that stands while the work it announces runs, closed when the
    // returned notice is dropped (a key or click closes it sooner).
    virtual std::unique_ptr<StandingNotice> notice(const QString& text) = 0;
    // A message the user closes (errors).
    virtual void error(const QString& text) = 0;
    // A message the user closes that reports a success worth reading (where a file went).
    virtual void inform(const QString& title, const QString& text) = 0;
    // Yes/No question; `defaultYes` false preselects No.
    virtual bool yesNo(const QString& title, const QString& text, bool defaultYes) = 0;
    // Runs a modal form and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog& dialog) = 0;
    // File and folder choices; an empty text when the user cancelled.
    virtual QString chooseFolder(const QString& title, const QString& start) = 0;
    virtual QString chooseOpenFile(const QString& title, const QString& start, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& start, const QString& filter) = 0;
    // A line of text; nothing when the user cancelled.
    virtual std::optional<QString> inputText(const QString& title, const QString& label, const QString& value) = 0;
};

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, double seconds) override;
    std::unique_ptr<StandingNotice> notice(const QString& text) override;
    void error(const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    bool yesNo(const QString& title, const QString& text, bool defaultYes) override;
    int exec(QDialog& dialog) override;
    QString chooseFolder(const QString& title, const QString& start) override;
    QString chooseOpenFile(const QString& title, const QString& start, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& start, const QString& filter) override;
    std::optional<QString> inputText(const QString& title, const QString& label, const QString& value) override;

private:
    QWidget* parent_;
};

// Records what was shown and gives the answers a test lined up: No, cancel and an
// empty choice when none is left. A modal form is shown and handed to the next queued
// handler, which fills it in and presses its buttons; without one it is rejected.
class ScriptedPrompter final : public Prompter {
public:
    using FormHandler = std::function<void(QDialog&)>;

    void answer(bool yes) { answers_.push_back(yes); }
    void answerText(const QString& text) { texts_.push_back(text); }
    void onForm(FormHandler handler) { forms_.push_back(std::move(handler)); }

    void message(const QString& text, double seconds) override;
    std::unique_ptr<StandingNotice> notice(const QString& text) override;
    void error(const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    bool yesNo(const QString& title, const QString& text, bool defaultYes) override;
    int exec(QDialog& dialog) override;
    QString chooseFolder(const QString& title, const QString& start) override;
    QString chooseOpenFile(const QString& title, const QString& start, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& start, const QString& filter) override;
    std::optional<QString> inputText(const QString& title, const QString& label, const QString& value) override;

    QStringList shown;  // every text in the order shown
    QStringList standing;  // the notices standing now
    QStringList errors;
    QStringList informed;  // "title: text" of each information box
    QStringList forms;  // object names of the modal forms run
    std::vector<double> messageSeconds;  // how long each transient message stood
    std::vector<bool> yesNoDefaults;     // for each question, whether Yes was preselected

private:
    QString nextText();

    std::deque<bool> answers_;
    std::deque<QString> texts_;
    std::deque<FormHandler> forms_;
};

}  // namespace ui
