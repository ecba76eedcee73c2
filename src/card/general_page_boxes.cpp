/*
 * Holds the page's box lists as constant arrays and hands them out as spans, which stay valid for
 * the whole run. placeBlock makes the rows in the order given here and skips a box the card lacks.
 * GeneralPage finds several boxes by field name, so a renamed field loses its button or handler
 * without a compile error.
 */
#include "card/general_page_boxes.h"

namespace card::general_boxes {

namespace {

using K = BoxKind;

// field, caption, kind, picker, digit pattern; their names are the layout's (card_layout.cpp)
constexpr BoxSpec personalBoxes[] = {
    {"tn", "Таб. №"},
    // The large cards show the hire date here as well as on the employment page.
    {"dattru", "Дата приема на работу", K::Date},
    {"family", "Фамилия"},
    {"name", "Имя"},
    {"name1", "Отчество"},
    {"dfam", "Девичья фамилия"},
    {"pol", "Пол", K::Display},
    {"drosh", "Дата рождения", K::Date},
    {"mrosh", "Место рождения", K::Text, "spmro"},
    {"grash", "Гражданство", K::Text, "spgr"},
    {"naz", "Национальность", K::Text, "spnaz"},
    {"sempol", "Семейное положение", K::Text, "spsemp"},
    {"inn", "ИНН", K::Text, nullptr, "000000000000"},
    {"npens", "№ пенс.страх.св-ва (СНИЛС)", K::Text, nullptr, "000-000-000 00"},
    {"medpolis", "№мед. полиса"},
};

// The department stands right before the position so that typing passes from one to the other;
// their case buttons come after both in the Tab order.
constexpr BoxSpec workBoxes[] = {
    {"spod", "Структурное подразделение (Отдел)", K::Text, "spstpod"},
    {"doltru", "Должность", K::Text, "spdoll"},
    {"nacho", "Начальник подразделения", K::Logical},
    {"kab", "Кабинет"},
    {"tel", "Телефон рабочий"},
    {"tel1", "Телефон внутренний"},
    {"mob", "Телефон мобильный"},
    {"dtel", "Телефон домашний"},
    {"email", "E-mail"},
    {"www", "WWW"},
};

constexpr BoxSpec dismissalBoxes[] = {
    {"duvol", "Дата увольнения", K::Date},
    {"npruvol", "№ приказа на увольнение"},
    {"dapruv", "Дата приказа на увольн.", K::Date},
    {"osuvol", "Основание увольнения", K::Text, "spovl"},
};

// Kept out of the block lists because photoBlock makes it by itself, without a caption.
constexpr BoxSpec photoNameBox{"dopsv", ""};

}  // namespace

std::span<const BoxSpec> personal() { return personalBoxes; }
std::span<const BoxSpec> work() { return workBoxes; }
std::span<const BoxSpec> dismissal() { return dismissalBoxes; }
const BoxSpec& photoName() { return photoNameBox; }

}  // namespace card::general_boxes
