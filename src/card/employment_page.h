#pragma once

#include "card/card_boxes.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QGridLayout;
class QLineEdit;

namespace ui {
class FieldBinder;
}

namespace card {

class CardSession;

// The card page "Трудовая деятельность": hire, contract and order data, the lengths of
// service, trade-union membership, the pay with its formula, the hire documents and the
// personal-file sections of employment.
class EmploymentPage final : public QWidget {
public:
    explicit EmploymentPage(CardSession& session, QWidget* parent = nullptr);
    ~EmploymentPage() override;

    // The boxes filled from directories, which the edit card paints in their colour.
    const std::vector<QWidget*>& directoryBoxes() const { return directoryBoxes_; }

private:
    QWidget* employmentGroup();
    QWidget* payGroup();
    QWidget* documentButtons();
    QWidget* sectionGrid();
    // The position box: the page's own binding on the edit card, since page 1 binds the
    // same field.
    void placePosition(QGridLayout* grid, int row);
    void placeUnion(QGridLayout* grid, int row);
    void placeSharedText(QGridLayout* grid, int row);
    void watchPay();
    void installRateDefaults();

    CardSession& session_;
    BoxBuilder boxes_;
    std::unique_ptr<ui::FieldBinder> ownFields_;     // `vade`: the position box of this page
    std::unique_ptr<ui::FieldBinder> sharedFields_;  // `namnad`: the one shared allowance text
    std::vector<QWidget*> directoryBoxes_;
    QButtonGroup* unionChoice_ = nullptr;
};

}  // namespace card
