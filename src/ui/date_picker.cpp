#include "ui/date_picker.h"

#include "ui/prompter.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

DatePicker::DatePicker(QWidget* parent, const QDate& initial) : QDialog(parent), calendar_(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("kalendar0"));
    setWindowTitle(QStringLiteral("Календарь"));

    calendar_->setObjectName(QStringLiteral("Calendar"));
    calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setGridVisible(true);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar_->setMinimumSize(340, 240);
    // Digits typed on the calendar would open Qt's own date editor, which takes garbage
    // ("00.-2147483648.2020"); a date is typed into the date box, and here it is chosen.
    calendar_->setDateEditEnabled(false);

    QTextCharFormat todayFormat;
    todayFormat.setFontWeight(QFont::Bold);
    todayFormat.setBackground(QColor(255, 228, 160));
    todayFormat.setForeground(QColor(150, 40, 0));
    calendar_->setDateTextFormat(QDate::currentDate(), todayFormat);

    setSelectedDate(initial);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    choose->setObjectName(QStringLiteral("Choose"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    choose->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar_);
    layout->addWidget(buttons);

    // Enter on a day and a double click on it both arrive as `activated`.
    connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The month heading and its list start with a capital, as a page heading does.
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, &DatePicker::capitaliseMonthNames);
    capitaliseMonthNames();
    calendar_->setFocus();
}

void DatePicker::capitaliseMonthNames()
{
    const auto capital = [](QString text) {
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    };
    auto* button = calendar_->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!button)
        return;
    button->setText(capital(button->text()));
    if (QMenu* months = button->menu())
        for (QAction* month : months->actions())
            month->setText(capital(month->text()));
}

QDate DatePicker::selectedDate() const { return calendar_->selectedDate(); }

void DatePicker::setSelectedDate(const QDate& date)
{
    calendar_->setSelectedDate(date.isValid() ? date : QDate::currentDate());
}

std::optional<QDate> pickDate(Prompter& prompter, QWidget* parent, const QDate& initial)
{
    DatePicker picker(parent, initial);
    if (prompter.exec(picker) != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}

}  // namespace ui
