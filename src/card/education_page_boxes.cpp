#include "card/education_page_boxes.h"

#include <array>

namespace card::education_boxes {

namespace {

using K = BoxKind;

// Both education records have the same boxes under names of their own.
constexpr std::array<BoxRow, 8> education1{{
    {{"tipob1", "Тип образования", "Text2", "Text2", K::Text, "sptipob"}},
    {{"naobd1", "Наименование док-та об образовании", "Text24", "Text24", K::Text, "spnamd"}},
    {{"sdip1", "Серия", "Text28", "Text28"}},
    {{"ndip1", "№ Диплома", "Text1", "Text1"}, true},
    {{"namdip1", "Наименование учебного заведения", "Text3", "Text3", K::Text, "spnamz"}},
    {{"spedip1", "Специальность", "Text4", "Text4", K::Text, "spspez"}},
    {{"kvdip1", "Квалификация", "Text5", "Text5", K::Text, "spkva"}},
    {{"dokdip1", "Дата окончания", "Text6", "Text6", K::Date, nullptr, "Command13"}},
}};

constexpr std::array<BoxRow, 8> education2{{
    {{"tipob2", "Тип образования", "Text8", "Text8", K::Text, "sptipob1"}},
    {{"naobd2", "Наименование док-та об образовании", "Text25", "Text25", K::Text, "spnamd1"}},
    {{"sdip2", "Серия", "Text29", "Text29"}},
    {{"ndip2", "№ Диплома", "Text7", "Text7"}, true},
    {{"namdip2", "Наименование учебного заведения", "Text9", "Text9", K::Text, "spnamz1"}},
    {{"spedip2", "Специальность", "Text11", "Text11", K::Text, "spspez1"}},
    {{"kvdip2", "Квалификация", "Text10", "Text10", K::Text, "spkva1"}},
    {{"dokdip2", "Дата окончания", "Text12", "Text12", K::Date, nullptr, "Command14"}},
}};

constexpr std::array<BoxRow, 6> postgraduate_{{
    {{"namstep", "Наименование", "Text14", "Text14", K::Text, "spnv"}},
    {{"nstep", "Документ, №", "Text13", "Text13", K::Text, "spndv"}},
    {{"datstep", "Дата выд.", "Text18", "Text18", K::Date, nullptr, "Command15"}, true},
    {{"orgstep", "Наименование выдавшего органа", "Text15", "Text15", K::Text, "spnvor"}},
    {{"nauch", "Направление\nспециальность по диплому", "Text30", "Text30", K::Text, "spsdi"}},
    {{"uchstep", "Уч. степень", "Text34", "Text34", K::Text, "spust"}},
}};

// `spvus` serves both the speciality and its number; each box takes the pick into its own field.
constexpr std::array<BoxRow, 11> military_{{
    {{"voivus", "Военно-учетная специальность", "Text23", "Text23", K::Text, "spvus"}},
    {{"vus", "Номер ВУС", "Text38", "Text38", K::Text, "spvus"}},
    {{"voizv", "Воинское звание", "Text26", "Text26", K::Text, "spzva"}, true},
    {{"voikat", "Категория запаса", "Text20", "Text20", K::Text, "spkz"}},
    {{"voisost", "Состав", "Text21", "Text21", K::Text, "spst"}, true},
    {{"voigod", "Категория годности", "Text22", "Text22", K::Text, "spgd"}},
    {{"naimkomi", "Комиссариат", "Text27", "Text27", K::Text, "spkom"}},
    {{"obuch", "Общий учет", "Text31", "Text31"}},
    {{"speuch", "Спец. учет", "Text32", "Text32"}, true},
    {{"snat", "Отметка о снятии: причина", "Text33", "Text33"}},
    {{"vdsnat", "дата", "Text16", "Text16", K::Date, nullptr, "Command1", nullptr, "sotrdop"}},
}};

// The view card shows the file names of the diploma scans.
constexpr std::array<BoxSpec, 3> diplomaNames{{
    {"pdf3", "Фото Диплома1", nullptr, "Text35"},
    {"pdf4", "Фото Диплома2", nullptr, "Text36"},
    {"pdf5", "Фото Диплома3", nullptr, "Text37"},
}};

}  // namespace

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

const BoxSpec& diplomaScanName(int which)
{
    return diplomaNames.at(static_cast<size_t>(which - 1));
}

}  // namespace card::education_boxes
