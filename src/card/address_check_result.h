#pragma once

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class QLabel;

namespace card {

// What the address service made of one address block of the card.
struct AddressFinding {
    QString address;  // the address as the service writes it in full; empty: not found
    // The parts where the card says otherwise: the part's caption, the card's text and the
    // service's text.
    struct Difference {
        QString part;
        QString card;
        QString service;
    };
    std::vector<Difference> differences;
};

// `dadataadr`: the answer of the address service, shown; nothing in the card changes.
class AddressCheckResult final : public QDialog {
public:
    AddressCheckResult(const QString& blockTitle, const QString& asked, const AddressFinding& finding,
                       QWidget* parent = nullptr);
    // The text shown, as the user reads it.
    QString text() const;

private:
    QLabel* text_;
};

}  // namespace card
