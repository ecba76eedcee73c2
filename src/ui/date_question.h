#pragma once

#include <QDate>
#include <QDialog>

#include <utility>
#include <vector>

namespace ui {

class DateBox;
class Prompter;

// What a date question shows: its form name and title, lines of text above the date box,
// the caption of the box, whether an empty date may go on, and whether it can be cancelled.
struct DateQuestionLook {
    QString objectName;
    QString title;
    std::vector<std::pair<QString, QString>> lines;  // caption, text
    QString dateCaption;
    bool emptyAllowed = true;
    bool cancellable = false;
    int minimumWidth = 300;
};

// A small dialog that asks one date ("Далее", and "Отмена" when it may be cancelled); the
// date typed must be a date, or empty where allowed.
class DateQuestion : public QDialog {
    Q_OBJECT
public:
    DateQuestion(Prompter& prompter, const DateQuestionLook& look, const QDate& date, QWidget* parent = nullptr);
    QDate date() const;

private:
    DateBox* date_ = nullptr;
};

}  // namespace ui
