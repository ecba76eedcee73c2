#pragma once

#include <QColor>

class QWidget;

namespace card {

// The look both cards give their pages once the boxes are placed: captions too long for
// the caption column wrap onto a second line, a box that only shows its value (every
// box of the view card) keeps the text colour of an editable one, so it reads easily,
// and the hint a box shows while empty is dark enough to read.
void settlePageLook(QWidget* page);

// The background of the boxes filled from the directories, from the setting `ccc98`
// (stored red in the lowest byte). A setting never made (0, which would be black behind
// black text) gives the default: a pale tint that marks the box without making it look
// disabled, as a grey one would.
QColor directoryBoxColour(int ccc98);

}  // namespace card
