#pragma once

#include "card/card_boxes.h"

#include <span>

// The boxes of the page "Общие сведения о Сотруднике" on both cards, block by block.
namespace card::general_boxes {

// Personnel number, names, sex, birth and personal data.
std::span<const BoxSpec> personal();
// Department, position, contacts.
std::span<const BoxSpec> work();
// The block "Увольнение".
std::span<const BoxSpec> dismissal();
// The photo's stored name (edit card only).
const BoxSpec& photoName();

}  // namespace card::general_boxes
