#pragma once

#include "card/box_rows.h"

#include <span>

// The boxes of the page "Трудовая деятельность" on both cards.
namespace card::employment_boxes {

// Hire, contract and order data, the lengths of service and their dates, in page order
// after the hire date (the first line), where the position follows.
std::span<const BoxRow> employment();
const BoxSpec& position();
// The trade-union membership as text (the edit card sets it through its option group).
const BoxSpec& unionMembership();

struct PayBoxes {
    BoxSpec salary;
    BoxSpec rateText;
    BoxSpec rate;  // three decimals: the rate is kept as typed, 0.125 stays 0.125
    BoxSpec mainPercent;
    BoxSpec mainAmount;
    BoxSpec total;
    BoxSpec ktu;
};
const PayBoxes& payBoxes();

}  // namespace card::employment_boxes
