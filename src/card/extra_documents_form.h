#pragma once

#include "card/card_dialog_frame.h"
#include "ui/report.h"

#include <QDate>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace data {
class WorkTable;
}

namespace shell {
struct Globals;
}

namespace card {

// The certificate of employment of the employee of `vade` row `recno`, issued on
// `issued` by the current organisation: his post, hire order and contract, service at the
// organisation, and (with `withPay`) his monthly pay; `purpose` is where it is to be shown.
ui::Report employmentCertificate(const shell::Globals& g, const data::WorkTable& vade, int recno, bool withPay,
                                 const QString& purpose, const QDate& issued = QDate::currentDate());

// `dopdok`: the further documents an HR office issues for the employee, printed from the
// card (the print preview, or straight to the printer).
class ExtraDocumentsForm final : public CardDialogFrame {
public:
    explicit ExtraDocumentsForm(CardSession& session);

    // "Печать": the chosen document.
    void print();
    ui::Report document() const;

private:
    QListWidget* documents_;
    QCheckBox* withPay_;
    QLineEdit* purpose_;
    QCheckBox* preview_;
};

}  // namespace card
