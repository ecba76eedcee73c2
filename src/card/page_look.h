#pragma once

class QWidget;

namespace card {

// The look both cards give their pages once the boxes are placed: captions too long for
// the caption column wrap onto a second line, and a box that only shows its value (every
// box of the view card) keeps the text colour of an editable one, so it reads easily.
void settlePageLook(QWidget* page);

}  // namespace card
