#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace ui {
class DateBox;
class FieldBinder;
}  // namespace ui

namespace card {

class CardSession;

// The frame shared by the card's small dialogs: the employee's name on top, the content,
// and "Закрыть" at the bottom. The dialog's boxes are bound through binders of its own
// over the card's rows (`vade` at the card's employee, `sotrdop` at its current row), so
// they live and die with the dialog; each box is written when it is left, and what is
// still in a box when the dialog closes (Esc included) is written then. On the view card
// every box only shows.
class CardDialogFrame : public QDialog {
public:
    // `editable`: the boxes write (the edit card, or a form that must fill them on either card).
    CardDialogFrame(CardSession& session, const QString& objectName, const QString& title, bool editable);
    ~CardDialogFrame() override;

    void done(int result) override;

protected:
    // The buttons are made before the boxes the dialog adds, so they come first in the Tab
    // order: the dialog opens in its first box, or a text typed at once is lost on
    // "Закрыть" (and its first blank presses it).
    void showEvent(QShowEvent* event) override;

    CardSession& session() const { return session_; }
    bool editing() const;
    ui::FieldBinder& employeeFields();
    ui::FieldBinder& extraFields();
    // The content goes between the name and the buttons.
    QVBoxLayout* body() const { return body_; }
    // A button beside "Закрыть" (on the left of it); it never closes the dialog by Enter.
    QPushButton* addButton(const QString& objectName, const QString& caption);

    // Boxes bound to `field` of the binder's table, placed in `grid` at `row` with the
    // caption in column 0 and the box in column 1.
    QLineEdit* textBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                       ui::FieldBinder& fields, const QString& field);
    QLineEdit* numberBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                         ui::FieldBinder& fields, const QString& field, int decimals = 2);
    QSpinBox* wholeBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                       ui::FieldBinder& fields, const QString& field, int maximum);
    // A date box with its calendar button "..." (edit card), whose choice is written at once.
    ui::DateBox* dateBox(QGridLayout* grid, int row, const QString& caption, const QString& objectName,
                         ui::FieldBinder& fields, const QString& field);
    QPlainTextEdit* memoBox(const QString& objectName, ui::FieldBinder& fields, const QString& field);

private:
    QLineEdit* lineEdit(const QString& objectName);

    CardSession& session_;
    const bool editable_;
    std::unique_ptr<ui::FieldBinder> employeeFields_;
    std::unique_ptr<ui::FieldBinder> extraFields_;
    QVBoxLayout* body_;
    QPushButton* close_;
    std::vector<QPushButton*> buttons_;  // the row at the bottom
    bool opened_ = false;
};

}  // namespace card
