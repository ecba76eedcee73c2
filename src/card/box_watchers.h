#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace card {

class CardSession;

// Runs `followUp` when a box of the employee row was left (or its calendar used) with a
// value that the field binder wrote: the binder's own handlers run first, since they were
// connected first. The value is remembered per employee row, so a move to another
// employee is no change.
class AfterChange final : public QObject {
public:
    AfterChange(QWidget* box, CardSession& session, QString field, std::function<void()> followUp);
    // The calendar button beside the box: its pick is written before `clicked` reaches us.
    void watchButton(QAbstractButton* calendar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember();
    void check();

    CardSession& session_;
    QString field_;
    std::function<void()> followUp_;
    QVariant row_;
    QVariant value_;
};

// Runs `onClick` after a mouse click into an enabled box has placed the caret.
class ClickInto final : public QObject {
public:
    ClickInto(QLineEdit* box, std::function<void(QLineEdit*)> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<void(QLineEdit*)> onClick_;
};

// A number box holding 0 (or nothing) is selected whole, so that typing replaces the zero.
void selectZero(QLineEdit* box);

}  // namespace card
