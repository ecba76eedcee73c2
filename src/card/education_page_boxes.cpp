/*
 * Holds the boxes of the education page as constant tables, block by block, and hands them out as
 * views. `EducationPage` places the rows in the order given here, so moving an entry moves its box
 * on the page. The arrays last for the whole run, so the returned spans and references stay valid.
 */
#include "card/education_page_boxes.h"

#include <array>

namespace card::education_boxes {

namespace {

using K = BoxKind;

// Both education records have the same boxes (under names of their own, card_layout.cpp).
constexpr std::array<BoxRow, 8> education1{{
    {{"tipob1", "Тип образования", K::Text, "sptipob"}},
    {{"naobd1", "Наименование док-та об образовании", K::Text, "spnamd"}},
    {{"sdip1", "Серия"}},
    {{"ndip1", "№ Диплома"}, true},
    {{"namdip1", "Наименование учебного заведения", K::Text, "spnamz"}},
    {{"spedip1", "Специальность", K::Text, "spspez"}},
    {{"kvdip1", "Квалификация", K::Text, "spkva"}},
    {{"dokdip1", "Дата окончания", K::Date}},
}};

// Mirrors the first record entry by entry, but with its own fields and its own directory names,
// each ending in 1. A box added to one record has to be added to the other to keep the two groups
// alike.
constexpr std::array<BoxRow, 8> education2{{
    {{"tipob2", "Тип образования", K::Text, "sptipob1"}},
    {{"naobd2", "Наименование док-та об образовании", K::Text, "spnamd1"}},
    {{"sdip2", "Серия"}},
    {{"ndip2", "№ Диплома"}, true},
    {{"namdip2", "Наименование учебного заведения", K::Text, "spnamz1"}},
    {{"spedip2", "Специальность", K::Text, "spspez1"}},
    {{"kvdip2", "Квалификация", K::Text, "spkva1"}},
    {{"dokdip2", "Дата окончания", K::Date}},
}};

// The trailing underscore keeps the array apart from the function `postgraduate()`: names of the
// unnamed namespace are visible in the enclosing one, and the two would clash.
constexpr std::array<BoxRow, 6> postgraduate_{{
    {{"namstep", "Наименование", K::Text, "spnv"}},
    {{"nstep", "Документ, №", K::Text, "spndv"}},
    {{"datstep", "Дата выд.", K::Date}, true},
    {{"orgstep", "Наименование выдавшего органа", K::Text, "spnvor"}},
    {{"nauch", "Направление\nспециальность по диплому", K::Text, "spsdi"}},
    {{"uchstep", "Уч. степень", K::Text, "spust"}},
}};

// `spvus` serves both the speciality and its number; each box takes the pick into its own field.
constexpr std::array<BoxRow, 11> military_{{
    {{"voivus", "Военно-учетная специальность", K::Text, "spvus"}},
    {{"vus", "Номер ВУС", K::Text, "spvus"}},
    {{"voizv", "Воинское звание", K::Text, "spzva"}, true},
    {{"voikat", "Категория запаса", K::Text, "spkz"}},
    {{"voisost", "Состав", K::Text, "spst"}, true},
    {{"voigod", "Категория годности", K::Text, "spgd"}},
    {{"naimkomi", "Комиссариат", K::Text, "spkom"}},
    {{"obuch", "Общий учет"}},
    {{"speuch", "Спец. учет"}, true},
    {{"snat", "Отметка о снятии: причина"}},
    {{"vdsnat", "дата", K::Date, nullptr, nullptr, "sotrdop"}},
}};

// The view card shows the file names of the diploma scans.
constexpr std::array<BoxSpec, 3> diplomaNames{{
    {"pdf3", "Фото Диплома1"},
    {"pdf4", "Фото Диплома2"},
    {"pdf5", "Фото Диплома3"},
}};

}  // namespace

// Only 1 selects the first record; any other number gives the second.
std::span<const BoxRow> education(int which)
{
    return which == 1 ? std::span<const BoxRow>(education1) : std::span<const BoxRow>(education2);
}

std::span<const BoxRow> postgraduate()
{
    return postgraduate_;
}

std::span<const BoxRow> military()
{
    return military_;
}

// `at` checks the range: 1 to 3 give the three names, while 0 or 4 throws `std::out_of_range`
// instead of reading beyond the table.
const BoxSpec& diplomaScanName(int which)
{
    return diplomaNames.at(static_cast<size_t>(which - 1));
}

}  // namespace card::education_boxes
