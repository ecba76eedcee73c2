#include "card/passport_page_boxes.h"

namespace card::passport_boxes {

namespace {

using K = BoxKind;

// field, caption, kind, picker, mask, table; their names are the layout's (card_layout.cpp)
constexpr BoxSpec passportBoxes[] = {
    {"serpas", "Серия"},
    {"npas", "Номер"},
    {"dpas", "Дата выдачи", K::Date},
    {"vorg", "Выдавший орган", K::Text, "spvor"},
    {"kodp", "Код подразд."},
    {"dprz", "Срок действия", K::Date},
    {"datareg", "Дата регистрации", K::Date},
    {"regsrok", "РЕГИСТРАЦИЯ (СРОК ДЕЙСТВИЯ ДО)", K::Date},
};

constexpr BoxSpec registrationBoxes[] = {
    {"spezva", "Страна", K::Text, "spstrana"},
    {"predel", "Регион", K::Text, "spregion"},
    {"mregind", "Почтовый индекс"},
    {"mreggor", "Город (населенный пункт)", K::Text, "spgor"},
    {"mregul", "Улица", K::Text, "spul"},
};

constexpr BoxSpec registrationHouseBoxes[] = {
    {"mregdom", "Дом"},
    {"mregkor", "Корпус"},
    {"mregkv", "Квартира"},
};

constexpr BoxSpec residenceBoxes[] = {
    {"nsu", "Страна", K::Text, "spstrana1"},
    {"ssu", "Регион", K::Text, "spregion1"},
    {"mproind", "Почтовый индекс"},
    {"mprogor", "Город", K::Text, "spgor1"},
    {"mproul", "Улица", K::Text, "spul1"},
};

constexpr BoxSpec residenceHouseBoxes[] = {
    {"mprodom", "Дом"},
    {"mprokor", "Корпус"},
    {"mprokv", "Квартира"},
};

constexpr BoxSpec movedInBox{"dzasel", "Дата заселения", K::Date, nullptr, nullptr, "sotrdop"};

constexpr BoxSpec permitBoxes[] = {
    {"serpat", "Серия"},
    {"nompat", "Номер"},
    {"patsrok", "СРОК ДЕЙСТВИЯ ДО", K::Date},
};

constexpr BoxSpec foreignPassportBoxes[] = {
    {"serz", "Серия"},
    {"nzpas", "Номер"},
    {"dzpas", "Дата выдачи", K::Date},
    {"vorgz", "Выдавший орган", K::Text, "spvor1"},
    {"srokzp", "Срок действия", K::Date},
};

constexpr BoxSpec drivingLicenceBoxes[] = {
    {"voditser", "Серия"},
    {"voditnom", "Номер"},
    {"dvodit", "Дата выдачи", K::Date, nullptr, nullptr, "sotrdop"},
    {"voditpo", "Срок до", K::Date},
    {"katvodit", "Категория ТС", K::Text, nullptr, nullptr, "sotrdop"},
};

constexpr BoxSpec attachmentBoxes[] = {
    {"pdf1", "Свидетельство о рождении"},
    {"pdf2", "Подпись"},
};

constexpr AddressPair addressPairs[] = {
    {"mregind", "mproind"}, {"mreggor", "mprogor"}, {"mregul", "mproul"}, {"mregdom", "mprodom"},
    {"mregkor", "mprokor"}, {"mregkv", "mprokv"},   {"spezva", "nsu"},    {"predel", "ssu"},
};

}  // namespace

std::span<const BoxSpec> passport() { return passportBoxes; }
std::span<const BoxSpec> registration() { return registrationBoxes; }
std::span<const BoxSpec> registrationHouse() { return registrationHouseBoxes; }
std::span<const BoxSpec> residence() { return residenceBoxes; }
std::span<const BoxSpec> residenceHouse() { return residenceHouseBoxes; }
const BoxSpec& movedIn() { return movedInBox; }
std::span<const BoxSpec> permit() { return permitBoxes; }
std::span<const BoxSpec> foreignPassport() { return foreignPassportBoxes; }
std::span<const BoxSpec> drivingLicence() { return drivingLicenceBoxes; }
std::span<const BoxSpec> attachments() { return attachmentBoxes; }
std::span<const AddressPair> addressCopy() { return addressPairs; }

}  // namespace card::passport_boxes
