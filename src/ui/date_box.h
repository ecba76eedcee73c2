#pragma once

#include <QDate>
#include <QLineEdit>

class QToolButton;

namespace ui {

class Prompter;

// A date typed as dd.mm.yyyy into a mask of digits: the empty date shows as
// "  .  .    ". Blank and half-typed boxes are accepted by the mask so that
// `editingFinished` reaches the caller in every case (a cleared box must be saved as an
// empty date); the caller asks `isValidInput()` and refuses what is not a real date.
class DateBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    // Also gives the box the date items of the shortcut menu ("Календарь", "Сегодня").
    explicit DateBox(Prompter& prompter, QWidget* parent = nullptr);

    // The typed date; an invalid QDate when the box is blank or holds no real date.
    QDate date() const;
    // An invalid date blanks the box.
    void setDate(const QDate& date);

    // No digit typed.
    bool isBlank() const;
    // Blank, or a complete real date (31.02.2024 and 12.03.  are not).
    bool isValidInput() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Focus that comes by the keyboard or with the window (a form opening in this box) takes
    // the whole date, as Tab does: the digits typed next replace it. Left with the cursor at
    // the end of a full mask, they would be lost.
    void focusInEvent(QFocusEvent* event) override;
};

// The calendar button "..." beside `dateBox`, named `objectName`. Tab goes from the date
// to the next box, so a text typed after one Tab lands in a box and not on the button;
// from the keyboard F4 in the box presses it.
QToolButton* calendarButton(QWidget* dateBox, const QString& objectName, QWidget* parent);

}  // namespace ui
