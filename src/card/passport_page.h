#pragma once

#include "card/card_boxes.h"

#include <QWidget>

class QGridLayout;

namespace card {

class CardSession;

// The card page "Паспортные данные", for the view card and the edit card alike: the
// passport, the two addresses, the work permit, the foreign passport and the driving
// licence. The edit card copies the registration address into the residence address and,
// with the address lookup switched on, checks either address.
class PassportPage final : public QWidget {
public:
    explicit PassportPage(CardSession& session, QWidget* parent = nullptr);

    // The boxes filled from directories, which the edit card paints in their colour.
    const std::vector<QWidget*>& directoryBoxes() const { return boxes_.directoryBoxes(); }

private:
    QWidget* block(const QString& title, std::span<const BoxSpec> specs);
    QWidget* addressBlock(bool registration);
    QWidget* attachmentsBlock();
    QWidget* footer();
    // House, building and flat side by side on `row` of `grid`.
    void placeHouse(QGridLayout* grid, int row, std::span<const BoxSpec> specs);
    void copyRegistrationAddress();

    CardSession& session_;
    BoxBuilder boxes_;
};

}  // namespace card
