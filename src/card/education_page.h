#pragma once

#include "card/card_boxes.h"

#include <QWidget>

namespace card {

class CardSession;

// The card page "Образование", for the view card and the edit card alike.
class EducationPage final : public QWidget {
public:
    explicit EducationPage(CardSession& session, QWidget* parent = nullptr);

    // The boxes filled from directories, which the edit card paints in their colour.
    const std::vector<QWidget*>& directoryBoxes() const { return boxes_.directoryBoxes(); }

private:
    CardSession& session_;
    BoxBuilder boxes_;
};

}  // namespace card
