#include "register/register_view.h"
#include "shell/globals.h"

#include "data/rows/loaders.h"
#include "data/tables/schema.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

QStringList shown(const data::WorkTable& vade)
{
    QStringList out;
    for (int r : vade.view())
        out << vade.valueAt(r, u"family").toString();
    return out;
}

std::unique_ptr<data::WorkTable> employees(std::initializer_list<const char16_t*> families)
{
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    qint64 n = 0;
    for (const char16_t* family : families) {
        ++n;
        vade->append({{QStringLiteral("nono"), n},
                      {QStringLiteral("nfam"), n},
                      {QStringLiteral("nfil"), QStringLiteral("1")},
                      {QStringLiteral("pol"), QStringLiteral("жен")},
                      {QStringLiteral("family"), QString::fromUtf16(family)}});
    }
    vade->setOrder(QStringLiteral("1"));
    return vade;
}

// The filters read copies of the fields they test, made per state of the table: a filter
// kept over a change, or one made for another table, must still see the rows as they are.
TEST(RegisterFilters, FollowTheTableWhenItChangesUnderThem)
{
    auto vade = employees({u"Иванова", u"Ивлева", u"Петрова"});
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), 5, QStringLiteral("Ив")));
    EXPECT_EQ(shown(*vade), (QStringList{QStringLiteral("Иванова"), QStringLiteral("Ивлева")}));

    // Changed under the filter in force: a surname, an organisation, a history mark.
    vade->setValueAt(3, u"family", QStringLiteral("Ивкина"));
    vade->setValueAt(1, u"nfil", QStringLiteral("2"));
    vade->setValueAt(2, u"his", true);
    EXPECT_EQ(shown(*vade), QStringList{QStringLiteral("Ивкина")});

    // A dismissal hides the employee from the current view made afterwards, but a search
    // still finds her; a sex filter sees a changed sex.
    vade->setValueAt(3, u"duvol", QDate(2024, 3, 5));
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), 1, {}));
    EXPECT_TRUE(shown(*vade).isEmpty());
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), 5, QStringLiteral("ив")));
    EXPECT_EQ(shown(*vade), QStringList{QStringLiteral("Ивкина")});
    vade->setValueAt(3, u"duvol", QDate());
    vade->setValueAt(3, u"pol", QStringLiteral("муж"));
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), 3, {}));
    EXPECT_TRUE(shown(*vade).isEmpty());
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), 2, {}));
    EXPECT_EQ(shown(*vade), QStringList{QStringLiteral("Ивкина")});

    // Another table (a reload) and another organisation get their own copies.
    auto reloaded = employees({u"Сидорова", u"Ивина"});
    reloaded->setFilter(reg::currentFilter(*reloaded, QStringLiteral("1"), 5, QStringLiteral("Ив")));
    EXPECT_EQ(shown(*reloaded), QStringList{QStringLiteral("Ивина")});
    vade->setFilter(reg::currentFilter(*vade, QStringLiteral("2"), 5, QStringLiteral("Ив")));
    EXPECT_EQ(shown(*vade), QStringList{QStringLiteral("Иванова")});
    reloaded->setFilter(reg::currentFilter(*reloaded, QStringLiteral("1"), 1, {}));
    EXPECT_EQ(shown(*reloaded), (QStringList{QStringLiteral("Ивина"), QStringLiteral("Сидорова")}));
}

}  // namespace

namespace {

// The sex filters take the whole trimmed field: a text that only starts like a sex is none,
// both while the copied columns serve and once the table changed under the filter.
TEST(RegisterFilters, SexIsTheWholeTrimmedField)
{
    struct Case {
        const char* pol;
        bool man;
        bool woman;
    };
    const Case cases[] = {
        {"муж", true, false},  {" муж  ", true, false}, {"Муж", true, false},  {"жен", false, true},
        {" жен", false, true}, {"мужской", false, false}, {"женский", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        for (bool changed : {false, true}) {
            auto vade = employees({u"Иванова"});
            vade->setValueAt(1, u"pol", changed ? QStringLiteral("ж") : QString::fromUtf8(c.pol));
            for (auto [sotsoh, expected] : {std::pair{2, c.man}, std::pair{3, c.woman}}) {
                vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), sotsoh, {}));
                if (changed)
                    vade->setValueAt(1, u"pol", QString::fromUtf8(c.pol));
                EXPECT_EQ(shown(*vade).size(), expected ? 1 : 0)
                    << "pol '" << c.pol << "', filter " << sotsoh << (changed ? ", changed after" : "");
                if (changed)
                    vade->setValueAt(1, u"pol", QStringLiteral("ж"));
            }
        }
    }
}

}  // namespace

namespace {

using shell::RegisterFilter;

// A search ignores case, in the copied columns (folded once) as in the rows themselves
// once the table changed under the filter: the start of a field for the surname, a text
// anywhere in it for the street and the e-mail, Cyrillic, Latin and "ё" alike.
TEST(RegisterFilters, SearchIgnoresCaseInEitherReading)
{
    struct Case {
        int sotsoh;
        const char16_t* field;
        const char16_t* value;
        const char16_t* typed;
        bool found;
    };
    const Case cases[] = {
        {RegisterFilter::BySurname, u"family", u"Иванова", u"ИВ", true},
        {RegisterFilter::BySurname, u"family", u"ИВАНОВА", u"ива", true},
        {RegisterFilter::BySurname, u"family", u"Иванова", u"ванова", false},  // not the start
        {RegisterFilter::BySurname, u"family", u"Ёлкина", u"ёл", true},
        {RegisterFilter::ByStreet, u"mregul", u"ул. Садовая-Кудринская", u"КУДРИН", true},
        {RegisterFilter::ByStreet, u"mregul", u"ул. Садовая", u"садовый", false},
        {RegisterFilter::ByStreet, u"mregul", u"пр. Мира", u"", false},  // an empty text stands in none
        {RegisterFilter::ByEmail, u"email", u"Ivanova@Mail.RU", u"mail.ru", true},
        {RegisterFilter::ByEmail, u"email", u"  ivanova@mail.ru ", u"VA@M", true},
    };
    for (const Case& c : cases) {
        for (bool changed : {false, true}) {
            auto vade = employees({u"Петрова", u"Сидорова"});
            vade->setValueAt(2, QStringView(c.field), QString::fromUtf16(c.value));
            vade->setFilter(reg::currentFilter(*vade, QStringLiteral("1"), c.sotsoh, QString::fromUtf16(c.typed)));
            if (changed)
                vade->setValueAt(1, u"his", false);  // a write: the copied columns no longer serve
            EXPECT_EQ(vade->view(), c.found ? std::vector<int>{2} : std::vector<int>{})
                << QString::fromUtf16(c.value).toStdString() << " / " << QString::fromUtf16(c.typed).toStdString()
                << (changed ? ", changed after" : "");
        }
    }
}

}  // namespace
