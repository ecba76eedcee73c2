/*
 * Moves the current record of the organisation, settings and `oboz` tables into the shared
 * globals, mostly by looping over lists that pair a member pointer with a field name. Both
 * organisation copies run the same group routine, so start-up and a later replacement fill the
 * same members; the default copy then adds its own fields. The tables are only read.
 */
#include "shell/globals_copy.h"

#include "shell/globals.h"

#include <array>
#include <utility>

namespace shell {

namespace {

using data::WorkTable;
using TextMember = QString Globals::*;
using FlagMember = int Globals::*;
using Copy = std::pair<TextMember, const char16_t*>;

// The organisation group's single-field texts, the same in `chtek` and `chbas`.
constexpr std::array<Copy, 21> kOrganisationTexts{{
    {&Globals::basaooo1, u"nam"},
    {&Globals::gpfulorg, u"fulnam"},
    {&Globals::gpgorod, u"gorod"},
    {&Globals::gpadorg, u"adres"},
    {&Globals::gpinnorg, u"inn"},
    {&Globals::gpkpporg, u"kpp"},
    {&Globals::gpokpo, u"okpo"},
    {&Globals::gptelorg, u"tel"},
    {&Globals::gprsorg, u"rs"},
    {&Globals::gpbankorg, u"bank"},
    {&Globals::gpksorg, u"ks"},
    {&Globals::gpbikorg, u"bik"},
    {&Globals::gpdol, u"dol"},
    {&Globals::gpdolrod, u"dolrod"},
    {&Globals::gpf1, u"ruk"},
    {&Globals::gpf2, u"ruk1"},
    {&Globals::gpf3, u"ruk2"},
    {&Globals::kakad, u"kadr"},
    {&Globals::kakad1, u"dkadr"},
    {&Globals::bubu, u"buh"},
    {&Globals::ogr, u"ogrn"},
}};

// Only the default organisation has these; a replacement leaves them as they are.
constexpr std::array<Copy, 9> kDefaultOnlyTexts{{
    {&Globals::gpfam_1, u"ruk"},
    {&Globals::gpfam_2, u"ruk1"},
    {&Globals::gpfam_3, u"ruk2"},
    {&Globals::pfrnum, u"regpfr"},
    {&Globals::terpf, u"terpfr"},
    {&Globals::pfrnum_pred, u"predpfr"},
    {&Globals::gpfulorg_pred, u"prednam"},
    {&Globals::gpinnorg_pred, u"predinn"},
    {&Globals::gpkpporg_pred, u"predkpp"},
}};

// A field holding nothing but blanks comes out empty, which joinedName relies on to recognise a
// name without parts.
QString trimmedText(const WorkTable& t, QStringView field)
{
    return t.text(field).trimmed();
}

// Each part trimmed, one blank between each two, so an empty middle part leaves two
// blanks. A name with no part at all stays empty rather than two blanks, as it does
// when the organisation row is missing.
QString joinedName(const WorkTable& t, QStringView first, QStringView second, QStringView third)
{
    const QString a = trimmedText(t, first);
    const QString b = trimmedText(t, second);
    const QString c = trimmedText(t, third);
    if (a.isEmpty() && b.isEmpty() && c.isEmpty())
        return {};
    return a + QLatin1Char(' ') + b + QLatin1Char(' ') + c;
}

// Fills the members that change together with the organisation. `upravl` is the decimal text of
// `basaooo`, so nn 12 gives 12 and "12", and without a record it is "0". ssh[47] repeats `gpokpo`
// and so has to follow the loop that sets it.
void copyOrganisationGroup(Globals& g, const WorkTable& t)
{
    g.basaooo = t.integer(u"nn");
    g.upravl = QString::number(g.basaooo);
    for (const auto& [member, field] : kOrganisationTexts)
        g.*member = trimmedText(t, field);
    g.gpfam = joinedName(t, u"ruk", u"ruk1", u"ruk2");
    g.gpfamrod = joinedName(t, u"rukrod", u"rukrod1", u"rukrod2");
    g.ssh[47] = g.gpokpo;
}

// Flags are compared with 1, as journalContext does with `podrosos`, so a logical field has to
// become exactly 1 or 0.
int oneOrZero(const WorkTable& t, QStringView field)
{
    return t.logical(field) ? 1 : 0;
}

// A colour in the windowsRgb layout takes three bytes, at most 16777215, so it fits an int.
int colour(const WorkTable& t, QStringView field)
{
    return static_cast<int>(t.integer(field));
}

}  // namespace

void copyDefaultOrganisation(Globals& g, const data::WorkTable& chtek)
{
    copyOrganisationGroup(g, chtek);
    // `ruk`, `ruk1` and `ruk2` are read a second time here: the group's gpf1..gpf3 change with
    // every replacement, while gpfam_1..gpfam_3 keep the default head's name.
    for (const auto& [member, field] : kDefaultOnlyTexts)
        g.*member = trimmedText(chtek, field);
}

void copyOrganisation(Globals& g, const data::WorkTable& chbas)
{
    if (!chbas.eof()) {
        copyOrganisationGroup(g, chbas);
        return;
    }
    // Clearing must cover the same members as copyOrganisationGroup, or values of the previous
    // organisation would stay beside `basaooo` 0. A member added there outside kOrganisationTexts
    // needs its own line here.
    g.basaooo = 0;
    g.upravl = QStringLiteral(" ");
    for (const auto& copy : kOrganisationTexts)
        g.*copy.first = QString();
    g.gpfam = QString();
    g.gpfamrod = QString();
    g.ssh[47] = QString();
}

void copySettings(Globals& g, const data::WorkTable& nast)
{
    // A further 1/0 setting needs a pair here and a larger array count.
    static constexpr std::array<std::pair<FlagMember, const char16_t*>, 11> kOneOrZero{{
        {&Globals::oof, u"kl9"},
        {&Globals::lalala, u"kl4"},
        {&Globals::pripri, u"kl3"},
        {&Globals::ieprog, u"kl10"},
        {&Globals::chear, u"kl11"},
        {&Globals::podrosos, u"podrosys"},
        {&Globals::loklok, u"lokraz"},
        {&Globals::stara, u"sta"},
        {&Globals::pogena, u"pokgen"},
        {&Globals::usessl, u"ssl"},
        {&Globals::autentif, u"autent"},
    }};
    for (const auto& [member, field] : kOneOrZero)
        g.*member = oneOrZero(nast, field);

    g.st360 = nast.logical(u"stst");
    g.avtoprik = nast.logical(u"avtopri");
    g.bezkom = nast.logical(u"kom");
    g.ddtyes = nast.logical(u"ddt");
    g.poemella = nast.logical(u"indmil");
    g.predpranet = nast.logical(u"netpred");
    g.avtodog = nast.logical(u"avtodo");

    g.dadatakey = trimmedText(nast, u"dadata");
    g.grifon = trimmedText(nast, u"grif");
    g.emella = trimmedText(nast, u"milot");
    // These three texts are taken as the table gives them, without the trimming applied above.
    g.smtpss = nast.text(u"smtp");
    g.aaa = nast.text(u"svet");
    g.starprim = nast.text(u"star");

    // One field sets both members of a pair: `svt7` starts equal to `svt1`, and `svt98` to
    // `ccc98`.
    g.svt1 = colour(nast, u"svtt");
    g.svt7 = g.svt1;
    g.ccc98 = colour(nast, u"svtt98");
    g.svt98 = g.ccc98;
    g.svttabel = colour(nast, u"svttab");
}

void copyOboz(Globals& g, const data::WorkTable& oboz)
{
    static constexpr std::array<TextMember, 13> kOboz{
        &Globals::oboz1, &Globals::oboz2, &Globals::oboz3, &Globals::oboz4, &Globals::oboz5,
        &Globals::oboz6, &Globals::oboz7, &Globals::oboz8, &Globals::oboz9, &Globals::oboz10,
        &Globals::oboz11, &Globals::oboz12, &Globals::oboz13,
    };
    // The index counts from 0 and the fields from 1: i 0 reads `aboz1` into `oboz1`, i 12 reads
    // `aboz13` into `oboz13`.
    for (size_t i = 0; i < kOboz.size(); ++i)
        g.*kOboz[i] = oboz.text(QStringLiteral("aboz%1").arg(i + 1));
}

// Built from the globals as they stand at the call; `podrosos` counts as on only when it is
// exactly 1.
data::JournalContext journalContext(const Globals& g)
{
    return {g.usid, g.podrosos == 1};
}

}  // namespace shell
