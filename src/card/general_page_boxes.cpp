#include "card/general_page_boxes.h"

namespace card::general_boxes {

namespace {

using K = BoxKind;

// field, caption, edit-card name, view-card name, kind, picker, calendar, mask
constexpr BoxSpec personalBoxes[] = {
    {"tn", "Таб. №", "Text24", "Text24"},
    {"family", "Фамилия", "Text2", "Text2"},
    {"name", "Имя", "Text3", "Text3"},
    {"name1", "Отчество", "Text4", "Text4"},
    {"dfam", "Девичья фамилия", "Text21", "Text21"},
    {"pol", "Пол", "Text14", "Text14", K::Display},
    {"drosh", "Дата рождения", "Text15", "Text15", K::Date, nullptr, "Command5"},
    {"mrosh", "Место рождения", "Text16", "Text16", K::Text, "spmro"},
    {"grash", "Гражданство", "Text17", "Text17", K::Text, "spgr"},
    {"naz", "Национальность", "Text1", "Text25", K::Text, "spnaz"},
    {"sempol", "Семейное положение", "Text22", "Text22", K::Text, "spsemp"},
    {"inn", "ИНН", "Text12", "Text12", K::Text, nullptr, nullptr, "000000000000"},
    {"npens", "№ пенс.страх.св-ва (СНИЛС)", "Text13", "Text13", K::Text, nullptr, nullptr, "000-000-000 00"},
    {"medpolis", "№мед. полиса", "Text26", "Text26"},
};

constexpr BoxSpec workBoxes[] = {
    {"spod", "Структурное подразделение (Отдел)", "Text5", "Text5", K::Text, "spstpod"},
    {"doltru", "Должность", "Text6", "Text6", K::Text, "spdoll"},
    {"nacho", "Начальник подразделения", "Check1", "Check1", K::Logical},
    {"kab", "Кабинет", "Text7", "Text7"},
    {"tel", "Телефон рабочий", "Text8", "Text8"},
    {"tel1", "Телефон внутренний", "Text9", "Text9"},
    {"mob", "Тел. моб.", "Text10", nullptr},
    {"mob", "Телефон мобильный", nullptr, "Text10"},
    {"dtel", "Телефон домашний", "Text23", "Text23"},
    {"email", "E-mail", "Text11", "Text11"},
    {"www", "WWW", "Text30", "Text30"},
};

constexpr BoxSpec dismissalBoxes[] = {
    {"duvol", "Дата увольнения", "Text19", "Text19", K::Date, nullptr, "Command10"},
    {"npruvol", "№ приказа на увольнение", "Text20", "Text20"},
    {"dapruv", "Дата приказа на увольн.", "Text27", "Text27", K::Date, nullptr, "Command11"},
    {"osuvol", "Основание увольнения", "Text18", "Text18", K::Text, "spovl"},
};

constexpr BoxSpec photoNameBox{"dopsv", "", "Text31", nullptr};

}  // namespace

std::span<const BoxSpec> personal() { return personalBoxes; }
std::span<const BoxSpec> work() { return workBoxes; }
std::span<const BoxSpec> dismissal() { return dismissalBoxes; }
const BoxSpec& photoName() { return photoNameBox; }

}  // namespace card::general_boxes
