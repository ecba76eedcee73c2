/*
 * Checks how Russian full names are put into the five oblique cases, and how the gender this
 * depends on is found. The table of full names runs the whole path: genderFromSex settles the
 * gender from the sex text or the name itself, and declineFullName uses it to choose the endings
 * of each part. The gender tests then take the first step alone, through its order of precedence.
 * The remaining ones feed small JSON rule sets to the two parsers, which must refuse malformed
 * data with a reason, and try the parsed rules on single names.
 */
#include "documents/name_declension.h"

#include <gtest/gtest.h>

namespace {

using documents::Gender;

// One person and the expected result. The texts are UTF-8 and go to the code as typed, with their
// blanks and capitals, since trimming and matching letter case are part of what is tested.
struct FullNameCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only ASCII
    // letters and digits, as GoogleTest requires.
    const char* label;
    const char* family;
    const char* name;
    const char* patronymic;
    // The sex as typed, "муж" or "жен"; when empty, the gender has to come from the name.
    const char* sex;
    // Genitive, dative, accusative, instrumental, prepositional.
    std::array<const char*, 5> forms;
};

class FullNameDeclension : public ::testing::TestWithParam<FullNameCase> {};

TEST_P(FullNameDeclension, GivesTheFiveCases)
{
    const FullNameCase& c = GetParam();
    const QString patronymic = QString::fromUtf8(c.patronymic);
    // The names are passed twice: once to find the gender, which matters when the sex is empty,
    // and once to be declined. Смирнова Елена Олеговна has no sex given, yet must get the feminine
    // "Смирновой Елены Олеговны".
    const documents::NameCases cases = documents::declineFullName(
        QString::fromUtf8(c.family), QString::fromUtf8(c.name), patronymic,
        documents::genderFromSex(QString::fromUtf8(c.sex), QString::fromUtf8(c.family), QString::fromUtf8(c.name),
                                 patronymic));
    // list() must keep the order of the forms in the table, from genitive to prepositional,
    // because the two are compared by index.
    const std::array<QString, 5> got = cases.list();
    // The message counts from 1, so "case 4" is the instrumental. Both sides are compared as UTF-8
    // strings, which keeps the Cyrillic readable in a failure.
    for (size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k].toStdString(), c.forms[k]) << "case " << k + 1;
}

// Several rows work as pairs or mark a limit. Ковальчук stays unchanged for a woman but becomes
// "Ковальчука" for a man, so the gender must reach the surname rules. An empty patronymic must
// leave no blank at the end: "Смирнова Олега". Capitals stay capitals, and the Ё of "ПЁТР" comes
// out as Е in "ПЕТРА". Blanks around the typed parts are gone from the result.
INSTANTIATE_TEST_SUITE_P(
    Names, FullNameDeclension,
    ::testing::Values(
        FullNameCase{"Man", "Иванов", "Иван", "Иванович", "муж",
                     {"Иванова Ивана Ивановича", "Иванову Ивану Ивановичу", "Иванова Ивана Ивановича",
                      "Ивановым Иваном Ивановичем", "Иванове Иване Ивановиче"}},
        FullNameCase{"WomanOva", "Иванова", "Анна", "Сергеевна", "жен",
                     {"Ивановой Анны Сергеевны", "Ивановой Анне Сергеевне", "Иванову Анну Сергеевну",
                      "Ивановой Анной Сергеевной", "Ивановой Анне Сергеевне"}},
        FullNameCase{"WomanIna", "Фомина", "Ольга", "Петровна", "жен",
                     {"Фоминой Ольги Петровны", "Фоминой Ольге Петровне", "Фомину Ольгу Петровну",
                      "Фоминой Ольгой Петровной", "Фоминой Ольге Петровне"}},
        FullNameCase{"AdjectiveSurname", "Толстой", "Лев", "Николаевич", "муж",
                     {"Толстого Льва Николаевича", "Толстому Льву Николаевичу", "Толстого Льва Николаевича",
                      "Толстым Львом Николаевичем", "Толстом Льве Николаевиче"}},
        FullNameCase{"HyphenatedSurname", "Петров-Водкин", "Кузьма", "Сергеевич", "муж",
                     {"Петрова-Водкина Кузьмы Сергеевича", "Петрову-Водкину Кузьме Сергеевичу",
                      "Петрова-Водкина Кузьму Сергеевича", "Петровым-Водкиным Кузьмой Сергеевичем",
                      "Петрове-Водкине Кузьме Сергеевиче"}},
        // The first word of a compound surname can be one that never changes.
        FullNameCase{"CompoundWithFixedFirstWord", "Бонч-Бруевич", "Михаил", "Дмитриевич", "муж",
                     {"Бонч-Бруевича Михаила Дмитриевича", "Бонч-Бруевичу Михаилу Дмитриевичу",
                      "Бонч-Бруевича Михаила Дмитриевича", "Бонч-Бруевичем Михаилом Дмитриевичем",
                      "Бонч-Бруевиче Михаиле Дмитриевиче"}},
        FullNameCase{"IndeclinableDyuma", "Дюма", "Александр", "Александрович", "муж",
                     {"Дюма Александра Александровича", "Дюма Александру Александровичу",
                      "Дюма Александра Александровича", "Дюма Александром Александровичем",
                      "Дюма Александре Александровиче"}},
        FullNameCase{"IndeclinableShevchenko", "Шевченко", "Тарас", "Григорьевич", "муж",
                     {"Шевченко Тараса Григорьевича", "Шевченко Тарасу Григорьевичу", "Шевченко Тараса Григорьевича",
                      "Шевченко Тарасом Григорьевичем", "Шевченко Тарасе Григорьевиче"}},
        FullNameCase{"WomanWithConsonantSurname", "Ковальчук", "Мария", "Ивановна", "жен",
                     {"Ковальчук Марии Ивановны", "Ковальчук Марии Ивановне", "Ковальчук Марию Ивановну",
                      "Ковальчук Марией Ивановной", "Ковальчук Марии Ивановне"}},
        FullNameCase{"ManWithTheSameSurname", "Ковальчук", "Игорь", "Петрович", "муж",
                     {"Ковальчука Игоря Петровича", "Ковальчуку Игорю Петровичу", "Ковальчука Игоря Петровича",
                      "Ковальчуком Игорем Петровичем", "Ковальчуке Игоре Петровиче"}},
        // An empty sex takes the patronymic's gender.
        FullNameCase{"SexFromPatronymic", "Смирнова", "Елена", "Олеговна", "",
                     {"Смирновой Елены Олеговны", "Смирновой Елене Олеговне", "Смирнову Елену Олеговну",
                      "Смирновой Еленой Олеговной", "Смирновой Елене Олеговне"}},
        FullNameCase{"EmptyPatronymic", "Смирнов", "Олег", "", "муж",
                     {"Смирнова Олега", "Смирнову Олегу", "Смирнова Олега", "Смирновым Олегом", "Смирнове Олеге"}},
        // Words no rule knows stay as typed, between the declined parts.
        FullNameCase{"UnknownFirstName", "Сидоров", "Лукаш", "Петрович", "муж",
                     {"Сидорова Лукаш Петровича", "Сидорову Лукаш Петровичу", "Сидорова Лукаш Петровича",
                      "Сидоровым Лукаш Петровичем", "Сидорове Лукаш Петровиче"}},
        FullNameCase{"LatinLetters", "Smith", "John", "", "муж",
                     {"Smith John", "Smith John", "Smith John", "Smith John", "Smith John"}},
        FullNameCase{"PatronymicStressedOnTheEnding", "Ленин", "Владимир", "Ильич", "муж",
                     {"Ленина Владимира Ильича", "Ленину Владимиру Ильичу", "Ленина Владимира Ильича",
                      "Лениным Владимиром Ильичом", "Ленине Владимире Ильиче"}},
        FullNameCase{"TypedInCapitals", "ИВАНОВ", "ПЁТР", "ИВАНОВИЧ", "муж",
                     {"ИВАНОВА ПЕТРА ИВАНОВИЧА", "ИВАНОВУ ПЕТРУ ИВАНОВИЧУ", "ИВАНОВА ПЕТРА ИВАНОВИЧА",
                      "ИВАНОВЫМ ПЕТРОМ ИВАНОВИЧЕМ", "ИВАНОВЕ ПЕТРЕ ИВАНОВИЧЕ"}},
        FullNameCase{"BlanksAroundParts", "  Петров ", " Илья", "Павлович  ", "муж",
                     {"Петрова Ильи Павловича", "Петрову Илье Павловичу", "Петрова Илью Павловича",
                      "Петровым Ильей Павловичем", "Петрове Илье Павловиче"}}),
    [](const ::testing::TestParamInfo<FullNameCase>& p) { return std::string(p.param.label); });

TEST(NameGender, SexTextWinsOverThePatronymic)
{
    // With no family or first name given, only the sex text and the patronymic can decide the
    // answer.
    const QString none;
    // The two sources contradict each other here and in the next check, so a pass shows which one
    // is asked first. The next check also has blanks around the sex, which must not hide it.
    EXPECT_EQ(documents::genderFromSex(QStringLiteral("жен"), none, none, QStringLiteral("Иванович")), Gender::Female);
    EXPECT_EQ(documents::genderFromSex(QStringLiteral(" муж "), none, none, QStringLiteral("Ивановна")), Gender::Male);
    EXPECT_EQ(documents::genderFromSex(QString(), none, none, QStringLiteral("Иванович")), Gender::Male);
    // With nothing to go by the answer is Unknown, not a default gender; callers have to expect
    // it.
    EXPECT_EQ(documents::genderFromSex(QString(), none, none, QString()), Gender::Unknown);
}

// Without a sex the name tells it: the patronymic first, with the Turkic particles in
// each spelling, as a last word or hyphenated; then a first name known whole, the family
// name's ending, the first name's ending; a part that may be either's tells nothing.
TEST(NameGender, AnEmptySexTakesTheOneTheNameTells)
{
    // Rows that differ in one part show the order of the steps. Саша fits either gender, so
    // Кузнецова decides for female, while Ким leaves the answer Unknown. Иванова Анна with the
    // patronymic Петрович comes out male, against both of the other parts.
    const struct {
        const char* family;
        const char* name;
        const char* patronymic;
        Gender gender;
    } cases[] = {
        {"Смит", "Анна", "", Gender::Female},               // the first name's ending
        {"Жукова", "Ольга", "", Gender::Female},            // both
        {"Кузнецова", "Саша", "", Gender::Female},          // either's name: the family name tells
        {"Ким", "Саша", "", Gender::Unknown},               // nothing tells
        {"Смит", "Джон", "", Gender::Male},
        {"Мамедова", "Айтен", "", Gender::Female},          // the family name before the first's ending
        {"Рахими", "Айтен", "Самат кызы", Gender::Female},  // the patronymic before the names
        {"Рахими", "Айтен", "Самат кизи", Gender::Female},
        {"Рахими", "Айтен", "Самат-гызы", Gender::Female},
        {"Юлдаш", "Жура", "Ахмад угли", Gender::Male},
        {"Юлдаш", "Жура", "Ахмад-оглы", Gender::Male},
        {"Юлдаш", "Жура", "Бакыт улы", Gender::Male},
        {"Юлдаш", "Жура", "БАКЫТ УУЛУ", Gender::Male},
        {"Иванова", "Анна", "Петрович", Gender::Male},      // the patronymic wins
        {"  Иванов ", " Иван", "", Gender::Male},
        {"", "", "", Gender::Unknown},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, as all the rows share one expectation.
        SCOPED_TRACE(std::string(c.family) + " " + c.name + " " + c.patronymic);
        // The sex is empty in every row, which sends genderFromSex on to the parts of the name.
        EXPECT_EQ(documents::genderFromSex(QString(), QString::fromUtf8(c.family), QString::fromUtf8(c.name),
                                           QString::fromUtf8(c.patronymic)),
                  c.gender);
    }
}

TEST(NameGender, MalformedRulesAreRefusedWithTheReason)
{
    QString why;
    // Valid JSON, but an array where an object is needed: the parser has to check the shape as
    // well as the syntax.
    EXPECT_FALSE(documents::parseGenderRules("[]", &why).has_value());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(documents::parseGenderRules(R"({"lastname":{},"firstname":{}})", &why).has_value());
    // The reason must name the missing section, so that whoever edits the rules can find the
    // place. In the next check the sections are all there, but the female suffixes are a plain
    // string where a list is needed.
    EXPECT_TRUE(why.contains(QStringLiteral("middlename"))) << why.toStdString();
    EXPECT_FALSE(documents::parseGenderRules(
                     R"({"lastname":{},"firstname":{"suffixes":{"female":"а"}},"middlename":{}})", &why)
                     .has_value());
    // The smallest set that is accepted: the three sections must be present, but each may be
    // empty.
    const std::optional<documents::GenderRules> read = documents::parseGenderRules(
        R"({"lastname":{},"firstname":{"exceptions":{"male":["Никита"]},"suffixes":{"female":["а"]}},"middlename":{}})");
    ASSERT_TRUE(read.has_value());
    // "никита" ends in "а", which the suffix rule would call female. The exception for the whole
    // name is asked first and matches in spite of the small first letter. Анна is no exception and
    // falls through to the suffix.
    EXPECT_EQ(documents::genderOfName({}, QStringLiteral("никита"), {}, *read), Gender::Male);
    EXPECT_EQ(documents::genderOfName({}, QStringLiteral("Анна"), {}, *read), Gender::Female);
}

TEST(NameGender, UnknownGenderTakesOnlyTheRulesOfBoth)
{
    // "-ов" is a male ending only; "-а" of a first name declines for either gender.
    const documents::NameCases cases =
        documents::declineFullName(QStringLiteral("Сидоров"), QStringLiteral("Никита"), QString(), Gender::Unknown);
    // The surname stays as typed because its rule asks for a male, while the first name changes
    // from Никита to Никиты. A gender that is not known thus gives a partly declined name, not an
    // error.
    EXPECT_EQ(cases.genitive.toStdString(), "Сидоров Никиты");
}

TEST(PetrovichRules, MalformedDataIsRefusedWithAReason)
{
    QString error;
    // An object that is never closed: broken JSON must also fill in the reason.
    EXPECT_FALSE(documents::parsePetrovichRules("{", &error));
    EXPECT_FALSE(error.isEmpty());
    // A rule with four forms in place of five.
    EXPECT_FALSE(documents::parsePetrovichRules(
        R"({"lastname":{"suffixes":[{"gender":"male","test":["ов"],"mods":["а","у","а","ым"]}]},
            "firstname":{"suffixes":[]},"middlename":{"suffixes":[]}})",
        &error));
    // The same rule with its fifth form, "е", added is accepted, so the missing form alone was the
    // cause of the refusal above. The place for the reason can be left out.
    const auto rules = documents::parsePetrovichRules(
        R"({"lastname":{"suffixes":[{"gender":"male","test":["ов"],"mods":["а","у","а","ым","е"]}]},
            "firstname":{"suffixes":[]},"middlename":{"suffixes":[]}})");
    ASSERT_TRUE(rules);
    // The forms in "mods" go in the order of the cases, so the instrumental takes the fourth,
    // "ым". Попов ends in "ов" and the gender is male, so the rule applies, and the ending is
    // added to the whole word: Поповым.
    EXPECT_EQ(documents::declineNamePart(QStringLiteral("Попов"), documents::NamePart::Family, Gender::Male,
                                         documents::NameCase::Instrumental, *rules),
              QStringLiteral("Поповым"));
}

}  // namespace
