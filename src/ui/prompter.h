#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

class QWidget;

namespace ui {

// Every message window and question goes through a Prompter, so tests can answer them.
// The application uses the Qt one; tests use the scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A transient message that closes itself after `seconds` (a key or click closes it sooner).
    virtual void message(const QString& text, int seconds) = 0;
    // A message the user closes (errors).
    virtual void error(const QString& text) = 0;
    // Yes/No question; `defaultYes` false preselects No.
    virtual bool yesNo(const QString& title, const QString& text, bool defaultYes) = 0;
};

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, int seconds) override;
    void error(const QString& text) override;
    bool yesNo(const QString& title, const QString& text, bool defaultYes) override;

private:
    QWidget* parent_;
};

// Records what was shown and gives the answers a test lined up (No when none is left).
class ScriptedPrompter final : public Prompter {
public:
    void answer(bool yes) { answers_.push_back(yes); }

    void message(const QString& text, int seconds) override;
    void error(const QString& text) override;
    bool yesNo(const QString& title, const QString& text, bool defaultYes) override;

    QStringList shown;  // every text in the order shown
    QStringList errors;

private:
    std::deque<bool> answers_;
};

}  // namespace ui
