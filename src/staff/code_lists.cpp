#include "staff/code_lists.h"

namespace staff {

namespace {

CatalogueEntry e(const char16_t* name, const char16_t* note = u"")
{
    return {QString::fromUtf16(name), QString::fromUtf16(note)};
}

const std::vector<Catalogue>& catalogues()
{
    static const std::vector<Catalogue> all{
        // Page 1.
        {u"spmro", u"Место рождения", u"mro", {u"mrosh"}, {}},
        {u"spgr", u"Гражданство", u"gra", {u"grash"}, {}},
        {u"spnaz", u"Национальность", nullptr, {u"naz"}, {}},
        {u"spsemp", u"Семейное положение", u"spa", {u"sempol"},
         {e(u"Никогда не состоял(а) в браке", u"1"), e(u"Состоит в зарегистрированном браке", u"2"),
          e(u"Состоит в незарегистрированном браке", u"3"), e(u"Вдовец (вдова)", u"4"),
          e(u"Разведен(а)", u"5"), e(u"Разошелся (разошлась)", u"6")}},
        // Page 2: a registration picker and its residence twin list the same values.
        {u"spvor", u"Выдавший орган", nullptr, {u"vorg", u"vorgz"}, {}},
        {u"spstrana", u"Страна", nullptr, {u"spezva", u"nsu"}, {e(u"Россия")}},
        {u"spregion", u"Регион", nullptr, {u"predel", u"ssu"}, {}},
        {u"spgor", u"Город (населенный пункт)", nullptr, {u"mreggor", u"mprogor"}, {}},
        {u"spul", u"Улица", nullptr, {u"mregul", u"mproul"}, {}},
        // Page 3.
        {u"sptipob", u"Тип образования", u"tipob", {u"tipob1", u"tipob2"},
         {e(u"Основное общее"), e(u"Среднее общее"), e(u"Среднее профессиональное"),
          e(u"Высшее — бакалавриат"), e(u"Высшее — специалитет, магистратура"),
          e(u"Высшее — подготовка кадров высшей квалификации")}},
        {u"spnamd", u"Документ об образовании", nullptr, {u"naobd1", u"naobd2"},
         {e(u"Аттестат"), e(u"Диплом"), e(u"Диплом бакалавра"), e(u"Диплом специалиста"),
          e(u"Диплом магистра"), e(u"Свидетельство")}},
        {u"spnamz", u"Учебное заведение", nullptr, {u"namdip1", u"namdip2"}, {}},
        {u"spspez", u"Специальность", u"spez", {u"spedip1", u"spedip2"}, {}},
        {u"spkva", u"Квалификация", nullptr, {u"kvdip1", u"kvdip2"}, {}},
        {u"spnv", u"Послевузовское образование", u"nv", {u"namstep"},
         {e(u"Аспирантура"), e(u"Адъюнктура"), e(u"Ординатура"), e(u"Докторантура")}},
        {u"spndv", u"Документ о послевузовском образовании", nullptr, {u"nstep"}, {}},
        {u"spnvor", u"Выдавший орган", nullptr, {u"orgstep"}, {}},
        {u"spsdi", u"Направление, специальность по диплому", u"spez", {u"nauch"}, {}},
        {u"spust", u"Ученая степень", u"uchst", {u"uchstep"}, {e(u"Кандидат наук"), e(u"Доктор наук")}},
        {u"spvus", u"Военно-учетная специальность", nullptr, {}, {}},
        {u"spzva", u"Воинское звание", nullptr, {u"voizv"},
         {e(u"Рядовой"), e(u"Матрос"), e(u"Ефрейтор"), e(u"Старший матрос"), e(u"Младший сержант"),
          e(u"Сержант"), e(u"Старший сержант"), e(u"Старшина"), e(u"Прапорщик"), e(u"Старший прапорщик"),
          e(u"Мичман"), e(u"Старший мичман"), e(u"Младший лейтенант"), e(u"Лейтенант"),
          e(u"Старший лейтенант"), e(u"Капитан"), e(u"Капитан-лейтенант"), e(u"Майор"),
          e(u"Капитан 3 ранга"), e(u"Подполковник"), e(u"Капитан 2 ранга"), e(u"Полковник"),
          e(u"Капитан 1 ранга")}},
        {u"spkz", u"Категория запаса", nullptr, {u"voikat"}, {e(u"1", u"первая"), e(u"2", u"вторая")}, u"Пояснение"},
        {u"spst", u"Состав (профиль)", nullptr, {u"voisost"},
         {e(u"Солдаты и матросы"), e(u"Сержанты и старшины"), e(u"Прапорщики и мичманы"),
          e(u"Младшие офицеры"), e(u"Старшие офицеры"), e(u"Высшие офицеры")}},
        {u"spgd", u"Категория годности", nullptr, {u"voigod"},
         {e(u"А", u"годен к военной службе"),
          e(u"Б", u"годен к военной службе с незначительными ограничениями"),
          e(u"В", u"ограниченно годен к военной службе"), e(u"Г", u"временно не годен к военной службе"),
          e(u"Д", u"не годен к военной службе")},
         u"Пояснение"},
        {u"spkom", u"Военный комиссариат", nullptr, {u"naimkomi"}, {}},
        // The military card's page: the name of the document and its issuer, held in the
        // additional record.
        {u"spnamv", u"Наименование документа воинского учета", nullptr, {},
         {e(u"Военный билет"), e(u"Военный билет офицера запаса"),
          e(u"Временное удостоверение, выданное взамен военного билета"),
          e(u"Удостоверение гражданина, подлежащего призыву на военную службу")}},
        {u"spkemv", u"Кем выдан военный билет", nullptr, {}, {}},
        // Page 4.
        {u"sptip", u"Тип места работы", nullptr, {u"tmrtru"}, {e(u"Основное"), e(u"По совместительству")}},
    };
    return all;
}

}  // namespace

const Catalogue* catalogue(QStringView picker)
{
    const auto find = [](QStringView name) -> const Catalogue* {
        for (const Catalogue& c : catalogues())
            if (name == QStringView(c.picker))
                return &c;
        return nullptr;
    };
    if (const Catalogue* c = find(picker))
        return c;
    if (picker.endsWith(u'1'))
        return find(picker.chopped(1));
    return nullptr;
}

}  // namespace staff
