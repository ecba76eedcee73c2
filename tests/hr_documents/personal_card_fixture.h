/*
 * Gives the personal-card tests a common set of rows and a row-count check for section tables.
 * fillWorkspace has to run first, because facts are gathered from the tables it creates and are
 * then passed with the same workspace to the section builder. The tests address its rows by record
 * number as well as by employee number, so both the order of appends and the literal values are
 * part of what they expect. expectSectionRows takes the gathering step as a callback, which leaves
 * the reporting date and organisation details to the caller.
 */
#pragma once

// A workspace with one employee whose every personal-card value and section is filled,
// and one who has nothing but a name; rows of another employee and deleted rows stand
// among them in every section, where they must never print.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/personal_card_kind.h"
#include "hr_documents/personal_card_sections.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

namespace personal_card_testing {

// One section of a card kind: its title's beginning, its heading and number rows, the full
// employee's rows (the hiring row included) and the minimum rows of each rendering.
struct SectionRowsCase {
    // UTF-8 text compared with startsWith, so a case may give only the beginning of a long title.
    const char* title;
    // May be 0, as for the additional-information section, whose table starts directly with data
    // rows.
    int headRows;
    int rows;
    // Minimum of data rows in the Office profile; heading rows are not counted in it.
    int office;
    // The same minimum for the Word profile. Cases are written as bare brace lists, so reordering
    // these int members would silently change their meaning.
    int word;
};

// Each section of `kind` in its order, for the full employee (2) and the empty one (1):
// its own rows, and blank rows up to the minimum in each rendering. The empty employee
// still has the hiring row of the second section.
inline void expectSectionRows(const data::Workspace& ws, const std::function<hr_documents::EmployeeCardFacts(int)>& facts,
                              const hr_documents::PersonalCardKind& kind, std::span<const SectionRowsCase> cases)
{
    using hr_documents::CardProfile;
    // These are record numbers handed to `facts`, not the employee numbers 70 and 71.
    for (int employee : {2, 1}) {
        const auto sections = hr_documents::personalCardSections(ws, facts(employee), kind);
        // A fatal failure leaves this helper only, and the calling test goes on. It must stay
        // ahead of the loop, which indexes `cases` by the section's position.
        ASSERT_EQ(sections.size(), cases.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            const SectionRowsCase& c = cases[i];
            EXPECT_TRUE(sections[i].title.startsWith(QString::fromUtf8(c.title))) << c.title;
            // Index 1 is the section with the hiring row, so a card kind checked here must keep
            // that section second.
            const int own = employee == 2 ? c.rows : (i == 1 ? 1 : 0);
            EXPECT_EQ(static_cast<int>(sections[i].rows.size()), own) << c.title;
            for (CardProfile profile : hr_documents::cardProfiles) {
                const int minimum = profile == CardProfile::Office ? c.office : c.word;
                // Blank rows top a section up to the minimum but never add to a longer one. For
                // vacations {3, 3, 6, 13} the full employee gives 3 + max(3, 6) = 9 rows in Office
                // and 3 + 13 = 16 in Word.
                EXPECT_EQ(static_cast<int>(hr_documents::sectionTable(sections[i], profile).rows.size()),
                          c.headRows + std::max(own, minimum))
                    << c.title << (profile == CardProfile::Office ? " office" : " word");
            }
        }
    }
}

// Puts an empty table with the declared columns into the workspace and returns the stored one, so
// appends through the reference reach `ws`. fillWorkspace finishes with each reference before
// opening the next table.
inline data::WorkTable& open(data::Workspace& ws, const char16_t* name)
{
    return ws.put(data::makeWorkTable(data::declaredTable(QStringView(name))));
}

inline hr_documents::OrganisationDetails organisation()
{
    // The head's name is held both whole and in parts; the tests expect the short form "Соколов П.
    // И." in field 44.
    hr_documents::OrganisationDetails o;
    o.fullName = QStringLiteral("ООО «Северный ветер»");
    o.city = QStringLiteral("Архангельск");
    o.address = QStringLiteral("г. Архангельск, ул. Поморская, д. 1");
    o.okpo = QStringLiteral("12345678");
    o.headPosition = QStringLiteral("Генеральный директор");
    o.headFullName = QStringLiteral("Соколов Павел Ильич");
    o.headSurname = QStringLiteral("Соколов");
    o.headFirstName = QStringLiteral("Павел");
    o.headPatronymic = QStringLiteral("Ильич");
    o.personnelOfficer = QStringLiteral("Е.В. Лаптева");
    o.personnelOfficerPosition = QStringLiteral("Инспектор по кадрам");
    o.approval = QStringLiteral("Для служебного пользования");
    return o;
}

// Employee 70 at record 2 of `vade` (record 1 is employee 71, who has nothing), with rows
// in every section; employee 99's rows and deleted rows of 70 stand between them.
inline void fillWorkspace(data::Workspace& ws)
{
    // Append order fixes the record numbers: the tests read record 1 as the empty employee and
    // change record 2, so a new row belongs after these two.
    data::WorkTable& vade = open(ws, u"vade");
    vade.append({{"nfam", 71}, {"family", QStringLiteral("Пустов")}, {"name", QStringLiteral("Пётр")},
                 {"nfil", QStringLiteral("1")}});
    // Several values are awkward on purpose. The surname ends in a space that must not print, the
    // birthplace is in lower case, and the second diploma's date of 1900 must give no year. Pay of
    // 100.6 shows as "101 рубль" in one field and "сто рублей 60 копеек" in another. `perokl` and
    // `pernad` supply the pay of the hiring row. Hiring on 02.03.2015 makes 8 years 0 months 14
    // days as of 16.03.2023.
    vade.append({{"nfam", 70},
                 {"family", QStringLiteral("Кравцова ")},
                 {"name", QStringLiteral("Мария")},
                 {"name1", QStringLiteral("Олеговна")},
                 {"rpad", QStringLiteral("Кравцовой Марии Олеговны")},
                 {"tn", QStringLiteral("0042")},
                 {"pol", QStringLiteral("жен")},
                 {"drosh", QDate(1985, 4, 12)},
                 {"mrosh", QStringLiteral("г. архангельск")},
                 {"grash", QStringLiteral("Российская Федерация")},
                 {"sempol", QStringLiteral("замужем")},
                 {"inn", QStringLiteral("290112345678")},
                 {"npens", QStringLiteral("123-456-789 01")},
                 {"serpas", QStringLiteral("1105")},
                 {"npas", QStringLiteral("654321")},
                 {"dpas", QDate(2005, 5, 20)},
                 {"vorg", QStringLiteral("ОВД Ломоносовского округа г. Архангельска")},
                 {"mregind", QStringLiteral("163000")},
                 {"mreggor", QStringLiteral("Архангельск")},
                 {"mregul", QStringLiteral("ул. Гайдара")},
                 {"mregdom", QStringLiteral("д. 5")},
                 {"mregkv", QStringLiteral("кв. 12")},
                 {"mproind", QStringLiteral("163001")},
                 {"mprogor", QStringLiteral("Архангельск")},
                 {"mproul", QStringLiteral("пр. Троицкий")},
                 {"mprodom", QStringLiteral("д. 20")},
                 {"mprokor", QStringLiteral("корп. 2")},
                 {"datareg", QDate(2010, 9, 1)},
                 {"dtel", QStringLiteral("8 (8182) 20-30-40")},
                 {"tipob1", QStringLiteral("высшее профессиональное")},
                 {"namdip1", QStringLiteral("Поморский государственный университет")},
                 {"naobd1", QStringLiteral("диплом")},
                 {"sdip1", QStringLiteral("ВСГ")},
                 {"ndip1", QStringLiteral("0123456")},
                 {"dokdip1", QDate(2007, 6, 30)},
                 {"kvdip1", QStringLiteral("экономист")},
                 {"spedip1", QStringLiteral("Бухгалтерский учет")},
                 {"nospe1", QStringLiteral("080109")},
                 {"dokdip2", QDate(1900, 1, 1)},
                 {"namstep", QStringLiteral("аспирантура")},
                 {"uchstep", QStringLiteral("кандидат экономических наук")},
                 {"voikat", QStringLiteral("1")},
                 {"voizv", QStringLiteral("рядовой")},
                 {"vus", QStringLiteral("600451")},
                 {"voigod", QStringLiteral("А")},
                 {"naimkomi", QStringLiteral("Военный комиссариат г. Архангельска")},
                 {"spod", QStringLiteral("Бухгалтерия")},
                 {"doltru", QStringLiteral("Главный бухгалтер")},
                 {"tmrtru", QStringLiteral("основная")},
                 {"hara", QStringLiteral("постоянная")},
                 {"buka", QStringLiteral("К")},
                 {"ndtru", QStringLiteral("17/ТД")},
                 {"dztk", QDate(2015, 3, 2)},
                 {"dattru", QDate(2015, 3, 2)},
                 {"osnov", QStringLiteral("Приказ № 17-к")},
                 {"okl", 100.6},
                 {"nadrub", 0.0},
                 {"ktu", 1.2},
                 {"perokl", 45000.0},
                 {"pernad", 1500.5},
                 {"nfil", QStringLiteral("1")}});
    data::WorkTable& mro = open(ws, u"mro");
    // Begins with the same words as the birthplace but is longer, and stands first: a lookup by
    // beginning would return 111 instead of 11401000000.
    mro.append({{"nam", QStringLiteral("г. Архангельск и его пригороды")}, {"nn", QStringLiteral("111")}});
    mro.append({{"nam", QStringLiteral("Г. Архангельск")}, {"nn", QStringLiteral("11401000000")}});
    // The code differs from the 080109 stored with the diploma, so the test can tell which of the
    // two was printed.
    open(ws, u"spez").append({{"nam", QStringLiteral("Бухгалтерский учет")}, {"nn", QStringLiteral("999999")}});
    // Differs from the employee's `namstep` in its capital letter and trailing space.
    open(ws, u"nv").append({{"nam", QStringLiteral("Аспирантура ")}, {"nn", QStringLiteral("1")}});
    open(ws, u"uchst").append({{"nam", QStringLiteral("Кандидат экономических наук")}, {"nn", QStringLiteral("08")}});
    data::WorkTable& intsta = open(ws, u"intsta");
    // Both end days count, so this is exactly 5 years, and 8 + 5 gives the expected total of 13.
    // The period overlaps the employment that began in March 2015, and the overlap is not
    // deducted. The service tests overwrite this row as record 1.
    intsta.append({{"nn", 70}, {"dat1", QDate(2010, 9, 1)}, {"dat2", QDate(2015, 8, 31)}, {"koef", 1.0}, {"kl", true}});
    data::WorkTable& jazik = open(ws, u"jazik");
    // German comes last, after a repeat, a shortening and an empty name, so it is found only if
    // all three are passed over.
    for (const char* name : {"Английский", "английский ", "Англ", "", "Немецкий"})
        jazik.append({{"nn", 70}, {"jazz", QString::fromUtf8(name)}, {"uroven", QStringLiteral("читает со словарем")}});
    data::WorkTable& profes = open(ws, u"profes");
    // Neither profession is marked as main, which makes the order matter: the first of the two is
    // the one printed.
    profes.append({{"nn", 70}, {"prof", QStringLiteral("Бухгалтер")}, {"nprof", QStringLiteral("20336")}});
    profes.append({{"nn", 70}, {"prof", QStringLiteral("Кассир")}, {"nprof", QStringLiteral("23369")}});
    data::WorkTable& perev = open(ws, u"perev");
    // Stands first and has `fir` set, so a search that ignored `nn` would take the hiring
    // department from here.
    perev.append({{"nn", 99}, {"fir", true}, {"oldotd", QStringLiteral("Чужой отдел")}});
    // The old department and post feed the hiring row, since `vade` already holds the current
    // ones. The new pay prints as "800,00, 123,45".
    perev.append({{"nn", 70}, {"fir", true}, {"dperev", QDate(2018, 1, 9)}, {"oldotd", QStringLiteral("Касса")},
                  {"olddol", QStringLiteral("Кассир")}, {"newotd", QStringLiteral("Бухгалтерия")},
                  {"newdol", QStringLiteral("Главный бухгалтер")}, {"newokl", 800.0}, {"nnadrub", 123.45},
                  {"osnov", QStringLiteral("Приказ № 3-п")}});
    // append returns the new row's record number, which removeAt takes directly.
    perev.removeAt(perev.append({{"nn", 70}, {"newotd", QStringLiteral("Удаленный перевод")}}));
    data::WorkTable& semja = open(ws, u"semja");
    semja.append({{"nn", 70}, {"who", QStringLiteral("сын")}, {"fam", QStringLiteral("Кравцов")},
                  {"nam1", QStringLiteral("Илья")}, {"nam2", QStringLiteral("Андреевич")}, {"drosh", QDate(2012, 2, 3)}});
    semja.append({{"nn", 99}, {"who", QStringLiteral("чужой")}});
    // Has no patronymic and no birth date, yet still counts as the second family row.
    semja.append({{"nn", 70}, {"who", QStringLiteral("муж")}, {"fam", QStringLiteral("Кравцов")},
                  {"nam1", QStringLiteral("Андрей")}});
    data::WorkTable& klass = open(ws, u"klass");
    klass.append({{"nn", 99}, {"nam", QStringLiteral("чужой чин")}});
    klass.append({{"nn", 70}, {"datt", QDate(2016, 4, 1)}, {"nam", QStringLiteral("советник 3 класса")},
                  {"nadb", 2500.5}, {"osnov", QStringLiteral("Приказ № 21-к")}});
    klass.removeAt(klass.append({{"nn", 70}, {"nam", QStringLiteral("удаленный чин")}}));
    data::WorkTable& attest = open(ws, u"attest");
    // The only live row here; a test adds seven more, and 8 exceeds both minimums, so the table
    // grows to 3 + 8 rows.
    attest.append({{"nn", 70}, {"datat", QDate(2020, 11, 10)}, {"reshkom", QStringLiteral("соответствует должности")},
                   {"ndoc", QStringLiteral("5")}, {"osnov", QStringLiteral("Приказ № 40")}});
    open(ws, u"povkv").append({{"nn", 70}, {"sdat", QDate(2021, 2, 1)}, {"datpov", QDate(2021, 2, 26)},
                               {"vidpov", QStringLiteral("повышение квалификации")},
                               {"namuch", QStringLiteral("ИПК, г. Москва")}, {"viddoc", QStringLiteral("удостоверение")},
                               {"nom", QStringLiteral("ПК 0001")}, {"datt", QDate(2021, 2, 26)}});
    open(ws, u"perepod").append({{"nn", 70}, {"datt", QDate(2019, 3, 1)}, {"datpere", QDate(2019, 6, 30)},
                                 {"vidpere", QStringLiteral("Финансовый менеджмент")},
                                 {"viddoc", QStringLiteral("диплом")}, {"nomer", QStringLiteral("ПП-77")}});
    // The awards section expects two rows: this one and the one from `poosh`.
    open(ws, u"step").append({{"nn", 70}, {"nam", QStringLiteral("Почетная грамота")}, {"dat", QDate(2022, 12, 20)}});
    open(ws, u"poosh").append({{"nn", 70}, {"vidpoosh", QStringLiteral("Благодарность")},
                               {"ndoc", QStringLiteral("88-л")}, {"datpoo", QDate(2023, 3, 7)}});
    data::WorkTable& otpusk1 = open(ws, u"otpusk1");
    // 3 to 16 July inclusive is 14 days with no additional part, so it prints as a single row.
    otpusk1.append({{"nn", 70}, {"vidot", QStringLiteral("ежегодный основной")}, {"period1", QDate(2023, 3, 2)},
                    {"period2", QDate(2024, 3, 1)}, {"koldn", 14}, {"dopot", 0}, {"vsego", 14},
                    {"nach", QDate(2023, 7, 3)}, {"okonch", QDate(2023, 7, 16)}, {"plus", QStringLiteral("55-о")},
                    {"dapri", QDate(2023, 6, 20)}});
    // 25 December to 1 February is 39 calendar days; without the 8 holidays in `rasp` that leaves
    // 28 + 3 = 31. The main part takes 7 days in December and 21 from 9 January, ending on 29
    // January, and the additional part starts on the 30th. No split dates are stored, so they have
    // to be counted. Tests edit this row as record 2.
    otpusk1.append({{"nn", 70}, {"vidot", QStringLiteral("ежегодный основной")},
                    {"dop3", QStringLiteral("за ненормированный рабочий день")}, {"koldn", 28}, {"dopot", 3},
                    {"vsego", 31}, {"nach", QDate(2023, 12, 25)}, {"okonch", QDate(2024, 2, 1)},
                    {"plus", QStringLiteral("90-о")}});
    // Must be opened before the loop, which looks the table up by name.
    open(ws, u"rasp");
    // Changing these dates, 1 to 8 January, moves the split of the second vacation.
    for (int day = 1; day <= 8; ++day)
        ws.table(u"rasp").append({{"prdat", QDate(2024, 1, day)}});
    open(ws, u"lgo").append({{"nn", 70}, {"lgo", QStringLiteral("Дополнительный выходной")},
                             {"nom", QStringLiteral("12")}, {"dv", QDate(2020, 1, 15)}, {"osn", QStringLiteral("ст. 262 ТК РФ")}});
    data::WorkTable& dopsv = open(ws, u"dopsv");
    dopsv.append({{"nn", 70}, {"nn1", 1}, {"sved", QStringLiteral("Водительское удостоверение категории B")}});
    // `nn1` is 5 although this is the second row: the card must print "5. Член профсоюза", the
    // stored number and not the position.
    dopsv.append({{"nn", 70}, {"nn1", 5}, {"sved", QStringLiteral("Член профсоюза")}});
}

}  // namespace personal_card_testing
