#pragma once

#include "card/card_session.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;

namespace shell {
struct Context;
}

namespace card {

class DocumentButtons;
class EducationPage;
class EmploymentPage;
class GeneralPage;
class PassportPage;

// The employee card on the employee at `nomrec` of `vade`: the view card `kartso` (every
// box display only) or the edit card `kartso1` (every box written when left). Four pages,
// the document buttons, next/previous over the register's list and the closing buttons.
// It is laid out for the screen variant of whoever opens it: from 768 pixels of screen
// height the large layout `kartsoq` / `kartso1q`, whose section forms are large as well.
class EmployeeCard final : public QDialog {
    Q_OBJECT
public:
    EmployeeCard(shell::Context& ctx, CardMode mode, shell::FormVariant variant = shell::FormVariant::Plain,
                 QWidget* parent = nullptr);
    ~EmployeeCard() override;

    CardSession& session() { return *session_; }

    // What the card does each time it becomes the active window: the section counts, the
    // document buttons, the colours and the additional record follow what changed meanwhile.
    void activate();
    // Next (`forward`) or previous employee of `vade`'s filtered, ordered list, wrapping
    // round at either end.
    void step(bool forward);
    // "Ввод" of the edit card: the history snapshot, then the card closes.
    void enter();
    // "Выход" of the view card.
    void leave();

    // Esc: what a box keeps after a failed save is tried once more, and the card closes
    // whether or not it was taken (the user is told when not).
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The edit card's boxes that keep a value the database did not take, written before the
    // card closes or shows another employee; false (the user told) when one is still not.
    bool storeKeptValues();
    void showEmployee();
    void initialiseEditCard();
    void paintDirectoryBoxes();
    void checkAdditionalRecord();
    void writeViewJournal();
    void removeShownPhoto();
    // On a screen smaller than the card needs: its pages scroll, and the row below them
    // breaks into two; the card then opens within `room`.
    void fitInto(QSize room, QVBoxLayout& layout, QHBoxLayout& bottom, QHBoxLayout& moves);

    std::unique_ptr<CardSession> session_;
    QTabWidget* pages_;
    GeneralPage* general_;
    PassportPage* passport_;
    EducationPage* education_;
    EmploymentPage* employment_;
    DocumentButtons* documents_;
    QPushButton* next_;
    QPushButton* previous_;
    int failedRecordFor_ = 0;  // the employee whose additional record was last refused
};

}  // namespace card
