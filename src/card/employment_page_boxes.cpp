/*
 * Keeps the box descriptions of the employment page as compile-time constants and hands them out
 * as a span or by reference, so callers look into static data that stays valid for the whole run.
 */
#include "card/employment_page_boxes.h"

#include <array>

namespace card::employment_boxes {

namespace {

using K = BoxKind;

// The size is written by hand: a further row needs a larger number, while too few rows would leave
// value-initialised ones at the end of the span.
constexpr std::array<BoxRow, 13> employment_{{
    {{"dattru", "Дата приема на работу", K::Date}},
    {{"tmrtru", "Тип места работы", K::Text, "sptip"}},
    {{"ndtru", "№ Договора"}},
    {{"dztk", "Дата договора", K::Date, nullptr, nullptr, "vade", 2, false}, true},
    {{"sdtru", "Срок договора", K::Date}},
    {{"nprtru", "№ Приказа"}},
    {{"dapri", "Дата приказа", K::Date}, true},
    {{"staob", "Стаж работы общий"}},
    {{"stg", "", K::Date}, true},
    {{"stanep", "Стаж работы страховой"}},
    {{"stg1", "", K::Date}, true},
    {{"stamsm", "Стаж работы на предприятии"}},
    {{"stg2", "", K::Date}, true},
}};
constexpr BoxSpec position_{"doltru", "Должность", K::Text, "spdoll"};
constexpr BoxSpec unionText{"prof", "", K::Display};

// The specs go to the members of PayBoxes by position. They share one type, so two swapped rows
// would still compile but put a box under the wrong member.
constexpr PayBoxes pay{
    {"okl", "Оклад", K::Number},
    {"stv", "Ставка", K::Text, nullptr, nullptr, "vade", 2, false},
    {"dokl", "", K::Number, nullptr, nullptr, "vade", 3},
    {"nadpro", "%", K::Number},
    {"nadrub", "рублей", K::Number},
    {"itogo", "Оклад с надбавкой", K::Number},
    {"ktu", "КТУ", K::Number},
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
