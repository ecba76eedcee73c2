#include "card/employment_page_boxes.h"

#include <array>

namespace card::employment_boxes {

namespace {

using K = BoxKind;

constexpr std::array<BoxRow, 13> employment_{{
    {{"dattru", "Дата приема на работу", "Text1", "Text1", K::Date, nullptr, "Command30"}},
    {{"tmrtru", "Тип места работы", "Text6", "Text6", K::Text, "sptip"}},
    {{"ndtru", "№ Договора", "Text3", "Text3"}},
    {{"dztk", "Дата договора", "Text13", "Text13", K::Date, nullptr, "Command31"}, true},
    {{"sdtru", "Срок договора", "Text5", "Text5", K::Date, nullptr, "Command33"}},
    {{"nprtru", "№ Приказа", "Text4", "Text4"}},
    {{"dapri", "Дата приказа", "Text20", "Text20", K::Date, nullptr, "Command32"}, true},
    {{"staob", "Стаж работы общий", "Text7", "Text7"}},
    {{"stg", "", "Text15", "Text15", K::Date}, true},
    {{"stanep", "Стаж работы страховой", "Text8", "Text8"}},
    {{"stg1", "", "Text16", "Text16", K::Date}, true},
    {{"stamsm", "Стаж работы на предприятии", "Text9", "Text9"}},
    {{"stg2", "", "Text17", "Text17", K::Date}, true},
}};
constexpr BoxSpec position_{"doltru", "Должность", "Text2", "Text2", K::Text, "spdoll"};
constexpr BoxSpec unionText{"prof", "", "Text22", "Text22", K::Display};

constexpr PayBoxes pay{
    {"okl", "Оклад", "Text10", "Text10", K::Number},
    {"stv", "Ставка", "Text18", "Text18"},
    {"dokl", "", "Text21", "Text21", K::Number, nullptr, nullptr, nullptr, "vade", 3},
    {"nadpro", "%", "Text11", "Text11", K::Number},
    {"nadrub", "рублей", "Text12", "Text12", K::Number},
    {"itogo", "Оклад с надбавкой", "Text14", "Text14", K::Number},
    {"ktu", "КТУ", "Text19", "Text19", K::Number},
};

}  // namespace

std::span<const BoxRow> employment()
{
    return employment_;
}

const BoxSpec& position()
{
    return position_;
}

const BoxSpec& unionMembership()
{
    return unionText;
}

const PayBoxes& payBoxes()
{
    return pay;
}

}  // namespace card::employment_boxes
