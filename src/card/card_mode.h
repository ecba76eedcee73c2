#pragma once

namespace card {

// The view card shows every box disabled; the edit card saves each box when it is left.
enum class CardMode { View, Edit };

}  // namespace card
