/*
 * Checks how rows of the tables chtek, chbas, nast and oboz are copied into shell::Globals, and
 * how a journal context is made from the result. Each test builds working tables in memory, with
 * no database, calls one copy function and compares the members. The organisation tests work in
 * two steps: the default organisation is copied first, then another one over it, which must
 * replace one group of members and leave a second group alone. Members are often given other
 * values beforehand, so that a copy which skips them is noticed.
 */
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string_view>

using shell::Globals;

namespace {

using Row = std::map<QString, QVariant>;

// Gives a table with the fields of the schema and no rows. An unknown name throws, so a misspelt
// table fails the test with its name instead of dereferencing a null pointer.
std::unique_ptr<data::WorkTable> emptyTable(QStringView name)
{
    const data::TableDef* def = data::findTable(name);
    if (!def)
        throw std::logic_error("no table " + name.toString().toStdString());
    return data::makeWorkTable(*def);
}

// For texts with Cyrillic letters; field names are plain ASCII and go through fromLatin1.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// An organisation row with every text padded, so that a missing trim shows.
Row organisationRow(qint64 nn, const QString& tag)
{
    Row row{{QStringLiteral("nn"), nn}};
    // Each value carries the tag and its own field name, so a value copied from the wrong field or
    // the wrong row shows: tag "d" and field "inn" give "  d inn  ", expected back as "d inn".
    for (const char* field : {"nam", "fulnam", "gorod", "adres", "inn", "kpp", "okpo", "ogrn", "tel", "rs",
                              "bank", "ks", "bik", "dol", "dolrod", "kadr", "dkadr", "buh"})
        row[QString::fromLatin1(field)] = QStringLiteral("  %1 %2  ").arg(tag, QString::fromLatin1(field));
    // The parts of the name have a hyphen inside, not a blank, so the blanks in "d-ruk d-ruk1
    // d-ruk2" can only come from the joining.
    row[QStringLiteral("ruk")] = QStringLiteral(" %1-ruk ").arg(tag);
    row[QStringLiteral("ruk1")] = QStringLiteral(" %1-ruk1 ").arg(tag);
    row[QStringLiteral("ruk2")] = QStringLiteral(" %1-ruk2 ").arg(tag);
    row[QStringLiteral("rukrod")] = QStringLiteral(" %1-rukrod ").arg(tag);
    row[QStringLiteral("rukrod1")] = QStringLiteral(" %1-rukrod1 ").arg(tag);
    row[QStringLiteral("rukrod2")] = QStringLiteral(" %1-rukrod2 ").arg(tag);
    return row;
}

// Fields that are put only into the chtek row. The chbas rows of these tests lack them, so their
// globals can come only from the default organisation.
Row defaultOnlyFields()
{
    return {{QStringLiteral("regpfr"), QStringLiteral(" 087-123 ")},
            {QStringLiteral("terpfr"), q(" УПФР в Центральном районе ")},
            {QStringLiteral("predpfr"), QStringLiteral(" 087-999 ")},
            {QStringLiteral("prednam"), q(" ООО \"Предшественник\" ")},
            {QStringLiteral("predinn"), QStringLiteral(" 7700000001 ")},
            {QStringLiteral("predkpp"), QStringLiteral(" 770001001 ")}};
}

Globals withDefaultOrganisation()
{
    auto chtek = emptyTable(u"chtek");
    Row row = organisationRow(12, QStringLiteral("d"));
    // merge() moves over only the keys the row does not have yet; none of these six is set by
    // organisationRow, so all arrive.
    row.merge(defaultOnlyFields());
    chtek->append(row);
    chtek->first();
    Globals g;
    shell::copyDefaultOrganisation(g, *chtek);
    return g;
}

// Also called after another organisation was copied: gpfam_1 must then still be "d-ruk" although
// gpf1 has moved on to the new head's name.
void expectDefaultOnlyFieldsKept(const Globals& g)
{
    EXPECT_EQ(g.gpfam_1, QStringLiteral("d-ruk"));
    EXPECT_EQ(g.gpfam_2, QStringLiteral("d-ruk1"));
    EXPECT_EQ(g.gpfam_3, QStringLiteral("d-ruk2"));
    EXPECT_EQ(g.pfrnum, QStringLiteral("087-123"));
    EXPECT_EQ(g.terpf, q("УПФР в Центральном районе"));
    EXPECT_EQ(g.pfrnum_pred, QStringLiteral("087-999"));
    EXPECT_EQ(g.gpfulorg_pred, q("ООО \"Предшественник\""));
    EXPECT_EQ(g.gpinnorg_pred, QStringLiteral("7700000001"));
    EXPECT_EQ(g.gpkpporg_pred, QStringLiteral("770001001"));
}

TEST(GlobalsStart, ValuesOtherFormsRelyOnBeforeAnyoneSetsThem)
{
    // Globals takes the current date when it is built. Reading the clock on both sides keeps the
    // test right when midnight passes in between.
    const QDate before = QDate::currentDate();
    const Globals g;
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(g.dapr == before || g.dapr == after);
    EXPECT_EQ(g.svttabel, 0xF0B4B4) << "red 180 in the lowest byte, blue 240 in the third";
    EXPECT_EQ(g.lev, QStringLiteral("1"));
    EXPECT_EQ(g.tkyes, QStringLiteral("Yes"));
    EXPECT_EQ(g.sq, 1);
    EXPECT_EQ(g.dneot, 28);
    EXPECT_EQ(g.napos, 1);
    EXPECT_EQ(g.oocount, 1);
    EXPECT_EQ(g.sotsoh, 1);
    EXPECT_EQ(g.sotsor, 1);
    EXPECT_EQ(g.pukk, 1);
    // An empty text and no value at all are different here: 59, 94 and 107 start as empty strings,
    // 108 as an invalid QVariant.
    EXPECT_EQ(g.ssh[59], QVariant(QString()));
    EXPECT_EQ(g.ssh[94], QVariant(QString()));
    EXPECT_EQ(g.ssh[107], QVariant(QString()));
    EXPECT_FALSE(g.ssh[108].isValid());
}

TEST(CopyDefaultOrganisation, TakesEveryFieldTrimmedAndTheNumberAsText)
{
    const Globals g = withDefaultOrganisation();
    // The same `nn` is kept twice, as a number and as text.
    EXPECT_EQ(g.basaooo, 12);
    EXPECT_EQ(g.upravl, QStringLiteral("12"));
    const std::pair<const QString*, const char*> expected[] = {
        {&g.basaooo1, "d nam"},   {&g.gpfulorg, "d fulnam"}, {&g.gpgorod, "d gorod"}, {&g.gpadorg, "d adres"},
        {&g.gpinnorg, "d inn"},   {&g.gpkpporg, "d kpp"},    {&g.gpokpo, "d okpo"},   {&g.gptelorg, "d tel"},
        {&g.gprsorg, "d rs"},     {&g.gpbankorg, "d bank"},  {&g.gpksorg, "d ks"},    {&g.gpbikorg, "d bik"},
        {&g.gpdol, "d dol"},      {&g.gpdolrod, "d dolrod"}, {&g.kakad, "d kadr"},    {&g.kakad1, "d dkadr"},
        {&g.bubu, "d buh"},       {&g.ogr, "d ogrn"},        {&g.gpf1, "d-ruk"},      {&g.gpf2, "d-ruk1"},
        {&g.gpf3, "d-ruk2"},
    };
    // The expected text names the source field, so a failure tells which copy went wrong.
    for (const auto& [member, text] : expected)
        EXPECT_EQ(*member, QString::fromLatin1(text));
    EXPECT_EQ(g.gpfam, QStringLiteral("d-ruk d-ruk1 d-ruk2"));
    EXPECT_EQ(g.gpfamrod, QStringLiteral("d-rukrod d-rukrod1 d-rukrod2"));
    // `okpo` has two destinations, gpokpo and this element.
    EXPECT_EQ(g.ssh[47], QVariant(QStringLiteral("d okpo")));
    expectDefaultOnlyFieldsKept(g);
}

TEST(CopyDefaultOrganisation, MissingRowGivesNumberZeroAndEmptyTexts)
{
    auto chtek = emptyTable(u"chtek");
    Globals g;
    // Set beforehand so that the empty texts below prove the copy clears old values, rather than
    // that nothing was ever written.
    g.gpfam = QStringLiteral("stale");
    g.pfrnum = QStringLiteral("stale");
    shell::copyDefaultOrganisation(g, *chtek);
    EXPECT_EQ(g.basaooo, 0);
    // With no chtek row the text is "0"; copyOrganisation gives a single blank in the same case.
    EXPECT_EQ(g.upravl, QStringLiteral("0"));
    EXPECT_EQ(g.basaooo1, QString());
    EXPECT_EQ(g.gpfam, QString()) << "not the two blanks of three empty parts";
    EXPECT_EQ(g.gpfamrod, QString());
    EXPECT_EQ(g.pfrnum, QString());
    EXPECT_EQ(g.ssh[47], QVariant(QString()));
}

// `parts` go in order to ruk, ruk1 and ruk2, and again to the three rukrod fields; `joined` is
// expected for both names.
struct NameCase {
    const char* name;
    const char* parts[3];
    const char* joined;
};

class HeadName : public ::testing::TestWithParam<NameCase> {};

// Each part is trimmed and one blank stands between each two, so an empty part still
// takes its place.
TEST_P(HeadName, PartsAreTrimmedAndJoinedWithOneBlankBetweenEachTwo)
{
    const NameCase& c = GetParam();
    auto chtek = emptyTable(u"chtek");
    chtek->append({{QStringLiteral("ruk"), q(c.parts[0])},
                   {QStringLiteral("ruk1"), q(c.parts[1])},
                   {QStringLiteral("ruk2"), q(c.parts[2])},
                   {QStringLiteral("rukrod"), q(c.parts[0])},
                   {QStringLiteral("rukrod1"), q(c.parts[1])},
                   {QStringLiteral("rukrod2"), q(c.parts[2])}});
    Globals g;
    shell::copyDefaultOrganisation(g, *chtek);
    EXPECT_EQ(g.gpfam, q(c.joined));
    EXPECT_EQ(g.gpfamrod, q(c.joined));
    // The parts are also kept singly, and trimmed. The first and last are read from one group of
    // members and the middle one from the other.
    EXPECT_EQ(g.gpf1, q(c.parts[0]).trimmed());
    EXPECT_EQ(g.gpf3, q(c.parts[2]).trimmed());
    EXPECT_EQ(g.gpfam_2, q(c.parts[1]).trimmed());
}

// A blank last part leaves the blank before it: "Smith", "John", "   " give "Smith John ". An
// empty middle part leaves two blanks. Only when all three parts are empty is the joined name
// empty as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadName,
    ::testing::Values(NameCase{"Padded", {"  Иванов ", " Иван", "Петрович  "}, "Иванов Иван Петрович"},
                      NameCase{"EmptyMiddle", {"Иванов", "", "Петрович"}, "Иванов  Петрович"},
                      NameCase{"NoPatronymic", {"Smith", "John", "   "}, "Smith John "},
                      NameCase{"NoPartAtAll", {"", " ", ""}, ""}),
    [](const ::testing::TestParamInfo<NameCase>& c) { return std::string(c.param.name); });

TEST(CopyOrganisation, CurrentRowReplacesTheGroupAndKeepsTheDefaultOnlyFields)
{
    Globals g = withDefaultOrganisation();
    auto chbas = emptyTable(u"chbas");
    chbas->append(organisationRow(3, QStringLiteral("a")));
    chbas->append(organisationRow(47, QStringLiteral("b")));
    chbas->append(organisationRow(5, QStringLiteral("c")));
    // The row wanted is the middle one of three, so a copy that took the first or the last row
    // instead of the current one would bring "a" or "c" texts.
    ASSERT_TRUE(chbas->locate([](const data::WorkTable& t, int r) { return t.valueAt(r, u"nn").toLongLong() == 47; }));

    shell::copyOrganisation(g, *chbas);

    EXPECT_EQ(g.basaooo, 47);
    EXPECT_EQ(g.upravl, QStringLiteral("47"));
    EXPECT_EQ(g.basaooo1, QStringLiteral("b nam"));
    EXPECT_EQ(g.gpinnorg, QStringLiteral("b inn"));
    EXPECT_EQ(g.ogr, QStringLiteral("b ogrn"));
    EXPECT_EQ(g.gpfam, QStringLiteral("b-ruk b-ruk1 b-ruk2"));
    EXPECT_EQ(g.gpfamrod, QStringLiteral("b-rukrod b-rukrod1 b-rukrod2"));
    EXPECT_EQ(g.gpf2, QStringLiteral("b-ruk1"));
    EXPECT_EQ(g.ssh[47], QVariant(QStringLiteral("b okpo")));
    expectDefaultOnlyFieldsKept(g);
}

// The table does have a row, but the failed search leaves none current, and the copy must not fall
// back on row 3.
TEST(CopyOrganisation, NoRowLeavesNoCurrentOrganisationButKeepsTheDefaultOnlyFields)
{
    Globals g = withDefaultOrganisation();
    auto chbas = emptyTable(u"chbas");
    chbas->append(organisationRow(3, QStringLiteral("a")));
    EXPECT_FALSE(chbas->locate([](const data::WorkTable& t, int r) { return t.valueAt(r, u"nn").toLongLong() == 99; }));

    shell::copyOrganisation(g, *chbas);

    // One blank, not an empty text and not "0": this value tells "no organisation chosen" from a
    // missing default one.
    EXPECT_EQ(g.upravl, QStringLiteral(" "));
    EXPECT_EQ(g.basaooo, 0);
    // The defaults were copied in first, so each of these held a "d" text before and has to be
    // cleared.
    for (const QString* text : {&g.basaooo1, &g.gpfulorg, &g.gpgorod, &g.gpadorg, &g.gpinnorg, &g.gpkpporg,
                                &g.gpokpo, &g.gptelorg, &g.gprsorg, &g.gpbankorg, &g.gpksorg, &g.gpbikorg,
                                &g.gpdol, &g.gpdolrod, &g.gpfam, &g.gpf1, &g.gpf2, &g.gpf3, &g.gpfamrod,
                                &g.kakad, &g.kakad1, &g.bubu, &g.ogr})
        EXPECT_EQ(*text, QString());
    // Compared as text, so both an empty string and an invalid QVariant are accepted here.
    EXPECT_EQ(g.ssh[47].toString(), QString());
    expectDefaultOnlyFieldsKept(g);
}

// Each settings flag goes to its own global and to no other.
struct FlagCase {
    const char* field;
    const char* global;
    // Some flags are int members and others bool; the reader turns both into 0 or 1 so that one
    // comparison serves them all. The lambdas capture nothing, which lets them convert to a plain
    // function pointer.
    int (*read)(const Globals&);
};

// Used as the test parameters, as the list each parameter is checked against, and to fill the row
// in MissingRowGivesZerosAndEmptyTexts. A flag added here is therefore covered by all three.
const FlagCase kFlagCases[] = {
    {"kl9", "oof", [](const Globals& g) { return g.oof; }},
    {"kl4", "lalala", [](const Globals& g) { return g.lalala; }},
    {"kl3", "pripri", [](const Globals& g) { return g.pripri; }},
    {"kl10", "ieprog", [](const Globals& g) { return g.ieprog; }},
    {"kl11", "chear", [](const Globals& g) { return g.chear; }},
    {"podrosys", "podrosos", [](const Globals& g) { return g.podrosos; }},
    {"lokraz", "loklok", [](const Globals& g) { return g.loklok; }},
    {"sta", "stara", [](const Globals& g) { return g.stara; }},
    {"pokgen", "pogena", [](const Globals& g) { return g.pogena; }},
    {"ssl", "usessl", [](const Globals& g) { return g.usessl; }},
    {"autent", "autentif", [](const Globals& g) { return g.autentif; }},
    {"stst", "st360", [](const Globals& g) { return g.st360 ? 1 : 0; }},
    {"avtopri", "avtoprik", [](const Globals& g) { return g.avtoprik ? 1 : 0; }},
    {"kom", "bezkom", [](const Globals& g) { return g.bezkom ? 1 : 0; }},
    {"ddt", "ddtyes", [](const Globals& g) { return g.ddtyes ? 1 : 0; }},
    {"indmil", "poemella", [](const Globals& g) { return g.poemella ? 1 : 0; }},
    {"netpred", "predpranet", [](const Globals& g) { return g.predpranet ? 1 : 0; }},
    {"avtodo", "avtodog", [](const Globals& g) { return g.avtodog ? 1 : 0; }},
};

class SettingsFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SettingsFlag, SetsItsOwnGlobalOnly)
{
    const FlagCase& c = GetParam();
    auto nast = emptyTable(u"nast");
    // Only one flag is in the row. With `kl9` set, oof must be 1 and the other globals of the list
    // 0, which shows crossed fields as well as a flag that is not copied.
    nast->append({{QString::fromLatin1(c.field), true}});
    Globals g;
    shell::copySettings(g, *nast);
    // The string_view makes this a comparison of the names' characters; two plain char pointers
    // would be compared by address.
    for (const FlagCase& other : kFlagCases)
        EXPECT_EQ(other.read(g), std::string_view(other.field) == c.field ? 1 : 0) << other.global;
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsFlag, ::testing::ValuesIn(kFlagCases),
                         [](const ::testing::TestParamInfo<FlagCase>& c) {
                             // Gives names such as "kl9_oof". Each field stands in the list once,
                             // which keeps them unique.
                             return std::string(c.param.field) + "_" + c.param.global;
                         });

TEST(CopySettings, MailFlagsAreIndependent)
{
    struct Case {
        bool ssl, autent;
        int usessl, autentif;
    };
    // The first case matters most: `autent` without `ssl` must still arrive, so neither flag may
    // be read only when the other is set.
    for (const Case c : {Case{false, true, 0, 1}, Case{false, false, 0, 0}, Case{true, false, 1, 0}}) {
        auto nast = emptyTable(u"nast");
        nast->append({{QStringLiteral("ssl"), c.ssl}, {QStringLiteral("autent"), c.autent}});
        Globals g;
        shell::copySettings(g, *nast);
        EXPECT_EQ(g.usessl, c.usessl) << "ssl " << c.ssl << ", autent " << c.autent;
        EXPECT_EQ(g.autentif, c.autentif) << "ssl " << c.ssl << ", autent " << c.autent;
    }
}

TEST(CopySettings, ColoursKeepTheStoredLayoutAndFeedBothTheirGlobals)
{
    auto nast = emptyTable(u"nast");
    // Red is in the lowest byte, then green, then blue: 0x000000FF is windowsRgb(255, 0, 0), and
    // 0x00FF8000 has blue 255, green 128, red 0. If the copy swapped red and blue, svt1 would
    // become 0x000080FF.
    nast->append({{QStringLiteral("svtt"), 0x00FF8000},
                  {QStringLiteral("svtt98"), 0x00C0DCC0},
                  {QStringLiteral("svttab"), 0x000000FF}});
    Globals g;
    shell::copySettings(g, *nast);
    // `svtt` feeds svt1 and svt7, and `svtt98` feeds ccc98 and svt98; both globals of a pair have
    // to follow the one field.
    EXPECT_EQ(g.svt1, 0x00FF8000);
    EXPECT_EQ(g.svt7, 0x00FF8000);
    EXPECT_EQ(g.ccc98, 0x00C0DCC0);
    EXPECT_EQ(g.svt98, 0x00C0DCC0);
    EXPECT_EQ(g.svttabel, shell::windowsRgb(255, 0, 0));
}

TEST(CopySettings, EmptyColourIsBlack)
{
    auto nast = emptyTable(u"nast");
    // Two kinds of empty: `svtt` is given as a null value, while `svttab` is not set in the row at
    // all. Both must end as 0.
    nast->append({{QStringLiteral("svtt"), QVariant()}, {QStringLiteral("svtt98"), 0x00C0DCC0}});
    Globals g;
    // Starts from white, so that 0 can only come from the copy.
    g.svt1 = g.svt7 = 0x00FFFFFF;
    shell::copySettings(g, *nast);
    EXPECT_EQ(g.svt1, 0);
    EXPECT_EQ(g.svt7, 0);
    EXPECT_EQ(g.svttabel, 0) << "an empty svttab replaces the start value too";
}

TEST(CopySettings, TextsAreTrimmedWhereTheyAreMeantToBe)
{
    auto nast = emptyTable(u"nast");
    // Three of the texts are padded and must lose their blanks. `smtp` is given without any, so
    // the test fixes only that it arrives, not how its blanks are treated.
    nast->append({{QStringLiteral("dadata"), QStringLiteral("  key-123 ")},
                  {QStringLiteral("grif"), q(" УТВЕРЖДАЮ ")},
                  {QStringLiteral("milot"), QStringLiteral(" hr@example.org  ")},
                  {QStringLiteral("smtp"), QStringLiteral("smtp.example.org")}});
    Globals g;
    shell::copySettings(g, *nast);
    EXPECT_EQ(g.dadatakey, QStringLiteral("key-123"));
    EXPECT_EQ(g.grifon, q("УТВЕРЖДАЮ"));
    EXPECT_EQ(g.emella, QStringLiteral("hr@example.org"));
    EXPECT_EQ(g.smtpss, QStringLiteral("smtp.example.org"));
}

TEST(CopySettings, MissingRowGivesZerosAndEmptyTexts)
{
    auto full = emptyTable(u"nast");
    Row row{{QStringLiteral("grif"), QStringLiteral("text")}, {QStringLiteral("svtt98"), 0x00C0DCC0}};
    for (const FlagCase& c : kFlagCases)
        row[QString::fromLatin1(c.field)] = true;
    // The first copy sets every flag of the list along with a text and a colour; the second, from
    // a table without rows, must undo them. Without the first one the zeros could be mere start
    // values.
    full->append(row);
    Globals g;
    shell::copySettings(g, *full);

    shell::copySettings(g, *emptyTable(u"nast"));

    for (const FlagCase& c : kFlagCases)
        EXPECT_EQ(c.read(g), 0) << c.global;
    EXPECT_EQ(g.grifon, QString());
    EXPECT_EQ(g.dadatakey, QString());
    EXPECT_EQ(g.ccc98, 0);
    EXPECT_EQ(g.svt98, 0);
    EXPECT_EQ(g.svttabel, 0);
}

TEST(CopyOboz, ThirteenValuesInOrder)
{
    auto oboz = emptyTable(u"oboz");
    Row row;
    // Both the field name and its value carry the number, so aboz10 holds "v10".
    for (int i = 1; i <= 13; ++i)
        row[QStringLiteral("aboz%1").arg(i)] = QStringLiteral("v%1").arg(i);
    oboz->append(row);
    Globals g;
    shell::copyOboz(g, *oboz);
    EXPECT_EQ(g.oboz1, QStringLiteral("v1"));
    EXPECT_EQ(g.oboz2, QStringLiteral("v2"));
    // 10, 11 and 13 are checked besides 1 and 2 because names that share a first digit are the
    // easiest to mix up: oboz10 must not get "v1".
    EXPECT_EQ(g.oboz10, QStringLiteral("v10"));
    EXPECT_EQ(g.oboz11, QStringLiteral("v11"));
    EXPECT_EQ(g.oboz13, QStringLiteral("v13"));
}

TEST(JournalContext, CarriesTheUserAndTheDetailedSwitch)
{
    Globals g;
    g.usid = QStringLiteral("KADRY");
    EXPECT_FALSE(shell::journalContext(g).detailed);
    // podrosos is the global that copySettings fills from `podrosys`, so that setting decides
    // whether the journal context is detailed.
    g.podrosos = 1;
    const data::JournalContext c = shell::journalContext(g);
    EXPECT_EQ(c.usid, QStringLiteral("KADRY"));
    EXPECT_TRUE(c.detailed);
}

}  // namespace
