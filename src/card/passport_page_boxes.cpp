#include "card/passport_page_boxes.h"

namespace card::passport_boxes {

namespace {

using K = BoxKind;

// field, caption, edit-card name, view-card name, kind, picker, calendar, mask, table
constexpr BoxSpec passportBoxes[] = {
    {"serpas", "Серия", "Text1", "Text1"},
    {"npas", "Номер", "Text2", "Text2"},
    {"dpas", "Дата выдачи", "Text3", "Text3", K::Date, nullptr, "Command12"},
    {"vorg", "Выдавший орган", "Text4", "Text4", K::Text, "spvor"},
    {"kodp", "Код подразд.", "Text5", "Text5"},
    {"dprz", "Срок действия", "Text23", "Text23", K::Date, nullptr, "Command3"},
    {"datareg", "Дата регистрации", "Text24", "Text24", K::Date, nullptr, "Command13"},
    {"regsrok", "РЕГИСТРАЦИЯ (СРОК ДЕЙСТВИЯ ДО)", "Text27", "Text27", K::Date, nullptr, "Command14"},
};

constexpr BoxSpec registrationBoxes[] = {
    {"spezva", "Страна", "Text25", "Text25", K::Text, "spstrana"},
    {"predel", "Регион", "Text26", "Text35", K::Text, "spregion"},
    {"mregind", "Почтовый индекс", "Text6", "Text6"},
    {"mreggor", "Город (населенный пункт)", "Text7", "Text7", K::Text, "spgor"},
    {"mregul", "Улица", "Text8", "Text8", K::Text, "spul"},
};

constexpr BoxSpec registrationHouseBoxes[] = {
    {"mregdom", "Дом", "Text9", "Text9"},
    {"mregkor", "Корпус", "Text10", "Text10"},
    {"mregkv", "Квартира", "Text11", "Text11"},
};

constexpr BoxSpec residenceBoxes[] = {
    {"nsu", "Страна", "Text31", "Text36", K::Text, "spstrana1"},
    {"ssu", "Регион", "Text35", "Text37", K::Text, "spregion1"},
    {"mproind", "Почтовый индекс", "Text12", "Text12"},
    {"mprogor", "Город", "Text13", "Text13", K::Text, "spgor1"},
    {"mproul", "Улица", "Text14", "Text14", K::Text, "spul1"},
};

constexpr BoxSpec residenceHouseBoxes[] = {
    {"mprodom", "Дом", "Text15", "Text15"},
    {"mprokor", "Корпус", "Text16", "Text16"},
    {"mprokv", "Квартира", "Text17", "Text17"},
};

constexpr BoxSpec movedInBox{"dzasel", "Дата заселения", "Text38", "Text38", K::Date, nullptr, "Command17",
                             nullptr, "sotrdop"};

constexpr BoxSpec permitBoxes[] = {
    {"serpat", "Серия", "Text28", "Text28"},
    {"nompat", "Номер", "Text29", "Text29"},
    {"patsrok", "СРОК ДЕЙСТВИЯ ДО", "Text30", "Text30", K::Date, nullptr, "Command15"},
};

constexpr BoxSpec foreignPassportBoxes[] = {
    {"serz", "Серия", "Text18", "Text18"},
    {"nzpas", "Номер", "Text19", "Text19"},
    {"dzpas", "Дата выдачи", "Text20", "Text20", K::Date, nullptr, "Command9"},
    {"vorgz", "Выдавший орган", "Text21", "Text21", K::Text, "spvor1"},
    {"srokzp", "Срок действия", "Text22", "Text22", K::Date, nullptr, "Command11"},
};

constexpr BoxSpec drivingLicenceBoxes[] = {
    {"voditser", "Серия", "Text32", "Text32"},
    {"voditnom", "Номер", "Text33", "Text33"},
    {"dvodit", "Дата выдачи", "Text36", "Text39", K::Date, nullptr, "Command10", nullptr, "sotrdop"},
    {"voditpo", "Срок до", "Text34", "Text34", K::Date, nullptr, "Command16"},
    {"katvodit", "Категория ТС", "Text37", "Text40", K::Text, nullptr, nullptr, nullptr, "sotrdop"},
};

constexpr BoxSpec attachmentBoxes[] = {
    {"pdf1", "Свидетельство о рождении", nullptr, "Text31"},
    {"pdf2", "Подпись", nullptr, "Text26"},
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
