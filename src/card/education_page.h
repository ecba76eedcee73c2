#pragma once

#include "card/card_boxes.h"

#include <QWidget>

class QButtonGroup;
class QGridLayout;

namespace card {

class CardSession;

// The card page "Образование" (on the edit card "Образование и Воинский учет"): two
// education records, the post-graduate education and the military registration, with
// Form 10 and the citizen's military information.
class EducationPage final : public QWidget {
public:
    explicit EducationPage(CardSession& session, QWidget* parent = nullptr);

    // The boxes filled from directories, which the edit card paints in their colour.
    const std::vector<QWidget*>& directoryBoxes() const { return boxes_.directoryBoxes(); }

private:
    QWidget* educationGroup(int which);
    QWidget* postgraduateGroup();
    QWidget* militaryGroup();
    QWidget* buttonRow();
    // Whether a line given beside the one before it stands beside it (not on a narrow card).
    bool pairedRows() const;
    // The view card's name box of a diploma scan with its "Открыть" button, or the edit
    // card's scan button, on `row` of `grid`.
    void placeDiplomaScan(QGridLayout* grid, int row, int which);

    CardSession& session_;
    BoxBuilder boxes_;
    QButtonGroup* form10Choice_ = nullptr;
};

}  // namespace card
