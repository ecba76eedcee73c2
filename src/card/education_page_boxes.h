#pragma once

#include "card/box_rows.h"

#include <span>

// The boxes of the page "Образование" on both cards, block by block.
namespace card::education_boxes {

// The education record `which` (1 or 2).
std::span<const BoxRow> education(int which);
std::span<const BoxRow> postgraduate();
// The block "Сведения о воинском учете"; its removal date is a field of `sotrdop`.
std::span<const BoxRow> military();
// The view card's box with the file name of diploma scan `which` (1 to 3).
const BoxSpec& diplomaScanName(int which);

}  // namespace card::education_boxes
