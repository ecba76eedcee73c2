#pragma once

#include "card/card_boxes.h"

#include <span>

// The boxes of the page "Паспортные данные" on both cards, block by block. An address
// block comes in two parts: its lines, then house, building and flat on one row.
namespace card::passport_boxes {

std::span<const BoxSpec> passport();          // "Общегражданский паспорт" and the registration dates
std::span<const BoxSpec> registration();      // "Место регистрации"
std::span<const BoxSpec> registrationHouse();
std::span<const BoxSpec> residence();         // "Место фактического проживания"
std::span<const BoxSpec> residenceHouse();
const BoxSpec& movedIn();                     // "Дата заселения" of the additional record
std::span<const BoxSpec> permit();            // "РАЗРЕШЕНИЕ НА РАБОТУ ИЛИ ПАТЕНТ"
std::span<const BoxSpec> foreignPassport();   // "Заграничный паспорт"
std::span<const BoxSpec> drivingLicence();    // "Водительское удостоверение"
std::span<const BoxSpec> attachments();       // the view card's birth certificate and signature names

// The registration columns of `vade` and the residence columns they are copied into.
struct AddressPair {
    const char* registration;
    const char* residence;
};
std::span<const AddressPair> addressCopy();

}  // namespace card::passport_boxes
