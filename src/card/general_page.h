#pragma once

#include "card/card_boxes.h"

#include <QWidget>

#include <memory>

namespace card {

class CardSession;

// The card page "Общие сведения о Сотруднике", for the view card and the edit card alike.
// On the edit card the three name parts are capitalised as they are left; a changed family
// name is journaled; a changed name part or sex re-declines the full name. The age beside
// the birth date is computed from it whenever the page shows the employee, never stored.
class GeneralPage final : public QWidget {
public:
    explicit GeneralPage(CardSession& session, QWidget* parent = nullptr);
    ~GeneralPage() override;

    // The boxes filled from directories, which the edit card paints in their colour.
    const std::vector<QWidget*>& directoryBoxes() const { return boxes_.directoryBoxes(); }

private:
    struct Parts;

    QWidget* personalBlock();
    QWidget* workBlock();
    QWidget* dismissalBlock();
    QWidget* photoBlock();
    QWidget* footer();
    // What stands to the right of a box on its row: buttons, the sex choice, the age.
    QWidget* besides(const BoxSpec& spec);
    QWidget* placeBlock(std::span<const BoxSpec> specs, const QString& title);

    void showEmployee();
    void nameLeft(const QString& field);
    void sexChosen();
    void dismiss();

    CardSession& session_;
    BoxBuilder boxes_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace card
