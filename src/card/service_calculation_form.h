#pragma once

#include "card/card_dialog_frame.h"

#include <QDate>

class QLabel;

namespace data {
class WorkTable;
}

namespace ui {
class DateBox;
}

namespace card {

// The three lengths of service the card shows, as texts ("5 лет 3 месяца 12 дней").
struct ServiceFigures {
    QString total;         // `staob`
    QString continuous;    // `stanep`
    QString organisation;  // `stamsm`
    int periods = 0;       // earlier periods of work counted from `intsta`
};

// The lengths of the employee of `vade` row `recno`, his earlier periods of `intsta`
// included, counted up to and including `lastDay`.
ServiceFigures serviceFigures(const data::WorkTable& vade, int recno, const data::WorkTable& intsta,
                              const QDate& lastDay);

// `rassta`: the lengths of service of the employee up to a chosen day (today at first),
// from the hire date on with the earlier periods of work; on the edit card they can be put
// into the card's service boxes.
class ServiceCalculationForm final : public CardDialogFrame {
public:
    explicit ServiceCalculationForm(CardSession& session);

    void calculate();
    // "Записать в карточку": the three texts into `staob`, `stanep`, `stamsm`.
    void writeToCard();
    const ServiceFigures& figures() const { return figures_; }

private:
    ui::DateBox* lastDay_;
    QLabel* total_;
    QLabel* continuous_;
    QLabel* organisation_;
    QLabel* periods_;
    ServiceFigures figures_;
    QDate figuresDay_;  // the day figures_ were counted to
};

}  // namespace card
