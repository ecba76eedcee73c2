#pragma once

#include "card/card_layout.h"

#include <QColor>

class QWidget;

namespace card {

class CardSession;

// The look both cards give their pages once the boxes are placed: captions of boxes longer
// than `wrap`'s one-line captions may wrap onto a second line, a box that only shows its value (every
// box of the view card) keeps the text colour of an editable one, so it reads easily,
// and the hint a box shows while empty is dark enough to read.
void settlePageLook(QWidget* page, const CaptionWrap& wrap = {});

// Where the captions of the session's card wrap on the screen it was opened on.
const CaptionWrap& captionWrapOf(const CardSession& session);

// How the pages of the session's card are set out on the screen it was opened on.
const PageArrangement& pageArrangementOf(const CardSession& session);

// The background of the boxes filled from the directories, from the setting `ccc98`
// (stored red in the lowest byte). A setting never made (0, which would be black behind
// black text) gives the default: a pale tint that marks the box without making it look
// disabled, as a grey one would.
QColor directoryBoxColour(int ccc98);

}  // namespace card
