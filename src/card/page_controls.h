#pragma once

class QGridLayout;
class QGroupBox;

namespace card {

// The grid of a group of boxes, in the pages' tight spacing.
QGridLayout* groupGrid(QGroupBox* group);

}  // namespace card
