/*
 * Answers which name, caption, picture or button a box, control or section has on a given page and
 * card mode. cardLayout picks one of two constant layouts: the normal one has no base, and the
 * large one holds only its differences and points to the normal one as base. Boxes and controls
 * are searched through findLine, and the base is asked only if the layout has no line at all for
 * the key, so a line replaces the normal one whole. Sections fall back more freely, and lines()
 * merges both layouts for a page.
 */
#include "card/card_layout.h"

#include "card/section_buttons.h"
#include "shell/address_check_icon.h"
#include "shell/close_icon.h"
#include "shell/mail_icons.h"
#include "shell/person_icons.h"
#include "shell/print_icon.h"
#include "shell/record_icons.h"

#include <array>
#include <limits>

namespace card {

namespace {

// The normal layout (`kartso`, `kartso1`), page by page.
constexpr BoxName smallPage1[] = {
    {"tn", "Text24", "Text24"},
    {"family", "Text2", "Text2"},
    {"name", "Text3", "Text3"},
    {"name1", "Text4", "Text4"},
    {"dfam", "Text21", "Text21"},
    {"pol", "Text14", "Text14"},
    {"drosh", "Text15", "Text15", "Command5"},
    {"mrosh", "Text16", "Text16"},
    {"grash", "Text17", "Text17"},
    {"naz", "Text1", "Text25"},
    {"sempol", "Text22", "Text22"},
    {"inn", "Text12", "Text12"},
    {"npens", "Text13", "Text13"},
    {"medpolis", "Text26", "Text26"},
    {"spod", "Text5", "Text5"},
    {"doltru", "Text6", "Text6"},
    {"nacho", "Check1", "Check1"},
    {"kab", "Text7", "Text7"},
    {"tel", "Text8", "Text8"},
    {"tel1", "Text9", "Text9"},
    {"mob", "Text10", nullptr, nullptr, "Тел. моб."},
    {"mob", nullptr, "Text10"},
    {"dtel", "Text23", "Text23"},
    {"email", "Text11", "Text11"},
    {"www", "Text30", "Text30"},
    {"duvol", "Text19", "Text19", "Command10"},
    {"npruvol", "Text20", "Text20"},
    {"dapruv", "Text27", "Text27", "Command11"},
    {"osuvol", "Text18", "Text18"},
    {"dopsv", "Text31", nullptr},
};

// Box names are unique only within a page: Text1 is `serpas` here but `ndip1` on page 3. The lines
// that name `sotrdop` are found only when the lookup asks for that table, since table and field
// must both match.
constexpr BoxName smallPage2[] = {
    {"serpas", "Text1", "Text1"},
    {"npas", "Text2", "Text2"},
    {"dpas", "Text3", "Text3", "Command12"},
    {"vorg", "Text4", "Text4"},
    {"kodp", "Text5", "Text5"},
    {"dprz", "Text23", "Text23", "Command3"},
    {"datareg", "Text24", "Text24", "Command13"},
    {"regsrok", "Text27", "Text27", "Command14"},
    {"spezva", "Text25", "Text25"},
    {"predel", "Text26", "Text35"},
    {"mregind", "Text6", "Text6"},
    {"mreggor", "Text7", "Text7"},
    {"mregul", "Text8", "Text8"},
    {"mregdom", "Text9", "Text9"},
    {"mregkor", "Text10", "Text10"},
    {"mregkv", "Text11", "Text11"},
    {"nsu", "Text31", "Text36"},
    {"ssu", "Text35", "Text37"},
    {"mproind", "Text12", "Text12"},
    {"mprogor", "Text13", "Text13"},
    {"mproul", "Text14", "Text14"},
    {"mprodom", "Text15", "Text15"},
    {"mprokor", "Text16", "Text16"},
    {"mprokv", "Text17", "Text17"},
    {"dzasel", "Text38", "Text38", "Command17", nullptr, "sotrdop"},
    {"serpat", "Text28", "Text28"},
    {"nompat", "Text29", "Text29"},
    {"patsrok", "Text30", "Text30", "Command15"},
    {"serz", "Text18", "Text18"},
    {"nzpas", "Text19", "Text19"},
    {"dzpas", "Text20", "Text20", "Command9"},
    {"vorgz", "Text21", "Text21"},
    {"srokzp", "Text22", "Text22", "Command11"},
    {"voditser", "Text32", "Text32"},
    {"voditnom", "Text33", "Text33"},
    {"dvodit", "Text36", "Text39", "Command10", nullptr, "sotrdop"},
    {"voditpo", "Text34", "Text34", "Command16"},
    {"katvodit", "Text37", "Text40", nullptr, nullptr, "sotrdop"},
    {"pdf1", nullptr, "Text31"},
    {"pdf2", nullptr, "Text26"},
};

// `datstep` has two lines because the two cards differ in more than the name: one has the button
// Command15, the other a caption of its own. Each line leaves the other card's name null, so the
// search passes on to the line that fits the mode.
constexpr BoxName smallPage3[] = {
    {"tipob1", "Text2", "Text2"},
    {"naobd1", "Text24", "Text24"},
    {"sdip1", "Text28", "Text28"},
    {"ndip1", "Text1", "Text1"},
    {"namdip1", "Text3", "Text3"},
    {"spedip1", "Text4", "Text4"},
    {"kvdip1", "Text5", "Text5"},
    {"dokdip1", "Text6", "Text6", "Command13"},
    {"tipob2", "Text8", "Text8"},
    {"naobd2", "Text25", "Text25"},
    {"sdip2", "Text29", "Text29"},
    {"ndip2", "Text7", "Text7"},
    {"namdip2", "Text9", "Text9"},
    {"spedip2", "Text11", "Text11"},
    {"kvdip2", "Text10", "Text10"},
    {"dokdip2", "Text12", "Text12", "Command14"},
    {"namstep", "Text14", "Text14"},
    {"nstep", "Text13", "Text13"},
    {"datstep", "Text18", nullptr, "Command15"},
    {"datstep", nullptr, "Text18", nullptr, "Дата выдачи"},
    {"orgstep", "Text15", "Text15"},
    {"nauch", "Text30", "Text30"},
    {"uchstep", "Text34", "Text34"},
    {"voivus", "Text23", "Text23"},
    {"vus", "Text38", "Text38"},
    {"voizv", "Text26", "Text26"},
    {"voikat", "Text20", "Text20"},
    {"voisost", "Text21", "Text21"},
    {"voigod", "Text22", "Text22"},
    {"naimkomi", "Text27", "Text27"},
    {"obuch", "Text31", "Text31"},
    {"speuch", "Text32", "Text32"},
    {"snat", "Text33", "Text33"},
    {"vdsnat", "Text16", "Text16", "Command1", nullptr, "sotrdop"},
    {"pdf3", nullptr, "Text35"},
    {"pdf4", nullptr, "Text36"},
    {"pdf5", nullptr, "Text37"},
};

// `doltru` stands on page 1 as well, and the page number tells the two apart: box(1, ...) gives
// Text6, box(4, ...) gives Text2.
constexpr BoxName smallPage4[] = {
    {"dattru", "Text1", "Text1", "Command30"},
    {"tmrtru", "Text6", "Text6"},
    {"ndtru", "Text3", "Text3"},
    {"dztk", "Text13", "Text13", "Command31"},
    {"sdtru", "Text5", "Text5", "Command33"},
    {"nprtru", "Text4", "Text4"},
    {"dapri", "Text20", "Text20", "Command32"},
    {"staob", "Text7", "Text7"},
    {"stg", "Text15", "Text15"},
    {"stanep", "Text8", "Text8"},
    {"stg1", "Text16", "Text16"},
    {"stamsm", "Text9", "Text9"},
    {"stg2", "Text17", "Text17"},
    {"doltru", "Text2", "Text2"},
    {"prof", "Text22", "Text22"},
    {"okl", "Text10", "Text10"},
    {"stv", "Text18", "Text18"},
    {"dokl", "Text21", "Text21"},
    {"nadpro", "Text11", "Text11"},
    {"nadrub", "Text12", "Text12"},
    {"itogo", "Text14", "Text14"},
    {"ktu", "Text19", "Text19"},
};

using C = Control;

// Names repeat from page to page: Command8 is Previous, but also DepartmentCases and
// CheckRegistration. The Control value is therefore the key, never the name. A null name means
// that card lacks the control, unless a second line for the same control supplies it, as with
// Page3 and Close.
constexpr ControlName smallControls[] = {
    {C::Page1, "Page1", "Page1"},
    {C::Page2, "Page2", "Page2"},
    {C::Page3, "Page3", nullptr, "Образование и Воинский учет"},
    {C::Page3, nullptr, "Page3", "Образование"},
    {C::Page4, "Page4", "Page4"},
    {C::Previous, "Command8", "Command8"},
    {C::Next, "Command7", "Command7"},
    {C::Close, "Command1", nullptr, "Ввод"},
    {C::Close, nullptr, "Command2", "Выход"},
    {C::FullReport, "Command2", "Command1"},
    {C::T2Office, "Command5", "Command5", nullptr, shell::personalCardIcon},
    {C::T2Word, "Command3", "Command3", nullptr, shell::personalCardIcon},
    {C::T2gsOffice, "Command6", "Command6", nullptr, shell::personalCardIcon},
    {C::T2gsWord, "Command4", "Command4", nullptr, shell::personalCardIcon},
    {C::Summary, "Command9", "Command9", nullptr, shell::printIcon},
    {C::SummaryContents, "Optiongroup1", "Optiongroup1"},
    {C::SummaryToWordProcessor, "Check1", "Check1"},
    {C::FamilyCases, "Command3", nullptr},
    {C::DepartmentCases, "Command8", nullptr},
    {C::PositionCases, "Command12", nullptr},
    {C::SexChoice, "Optiongroup2", nullptr},
    {C::Age, "Text25", "Text1"},
    {C::MaidenCaption, "Label20", "Label20"},
    {C::MailSend, "Command36", nullptr, nullptr, shell::letterIcon},
    {C::MailArchive, "Command37", nullptr, nullptr, shell::sentLettersIcon},
    {C::MailTo, nullptr, "Command5", nullptr, shell::letterIcon},
    {C::Web, "Command9", "Command9", nullptr, shell::webIcon},
    {C::Dismiss, "Command4", nullptr},
    {C::DismissalOrder, "Command6", "Command6"},
    {C::PhotoView, "Command2", "Command2"},
    {C::PhotoTake, "Command7", nullptr},
    {C::Legend, "Text28", nullptr},
    {C::CopyAddress, "Command4", nullptr},
    {C::CheckRegistration, "Command8", nullptr, nullptr, shell::addressCheckIcon},
    {C::CheckResidence, "Command7", nullptr, nullptr, shell::addressCheckIcon},
    {C::OpenBirthCertificate, nullptr, "Command6"},
    {C::OpenSignature, nullptr, "Command7"},
    {C::ScanBirthCertificate, "Command5", nullptr},
    {C::ScanSignature, "Command6", nullptr},
    {C::DiplomaScan1, "Command16", nullptr},
    {C::DiplomaScan2, "Command17", nullptr},
    {C::DiplomaScan3, "Command18", nullptr},
    {C::DiplomaOpen1, nullptr, "Command7"},
    {C::DiplomaOpen2, nullptr, "Command8"},
    {C::DiplomaOpen3, nullptr, "Command11"},
    // Over two lines: on one the caption alone would widen page 3's row of buttons past the screen.
    {C::MilitaryInformation, "Command6", "Command6", "Дата и исх. №\nсведений гражданина"},
    {C::Form10Choice, "Optiongroup1", "Optiongroup1"},
    {C::Form10Current, "Option1", "Option1", "текущий сотрудник"},
    {C::Form10Working, "Option2", "Option2", "работающие"},
    {C::Form10, "Command9", "Command9"},
    {C::ExtraAllowances, "Command35", "Command35"},
    {C::AllowanceName, "Text23", "Text23"},
    {C::UnionChoice, "Optiongroup1", nullptr},
    {C::HireConditions, "Command22", "Command21"},
    {C::HireOrder, "Command21", "Command20"},
    {C::LabourContract, "Command23", "Command23"},
    {C::JobDescription, "Command25", nullptr},
    {C::ExtraDocuments, "Command27", "Command27", "Доп. документы"},
    {C::ServiceCalculation, "Command17", nullptr},
};

// The large layout (`kartsoq`, `kartso1q`): where it differs from the normal one.
constexpr BoxName largePage1[] = {
    {"dattru", "Text26", "Text1", "Command13"},
    {"naz", "Text1", "Text26"},
    {"medpolis", "Text27", "Text27"},
    {"dapruv", "Text28", "Text28", "Command11"},
    {"mob", "Text10", "Text10"},
};

// `mprogor` needs both lines although only one changes the caption. With the first alone, the
// field would count as found in this layout, the base would not be asked, and the other card would
// have no box for it.
constexpr BoxName largePage2[] = {
    {"kodp", "Text5", "Text5", nullptr, "Код подразделения"},
    {"mprogor", "Text13", nullptr, nullptr, "Город (населенный пункт)"},
    {"mprogor", nullptr, "Text13"},
    {"voditpo", "Text34", "Text34", "Command16", "СРОК ДЕЙСТВИЯ ДО"},
};

// The box names are the normal layout's own, written again because a line replaces the normal one
// whole: leaving out a name or button here would lose it, not inherit it. The single `datstep`
// line stands in for both normal ones, so here both cards have the button and the caption.
constexpr BoxName largePage3[] = {
    {"naobd1", "Text24", "Text24", nullptr, "Наименование документа об образовании"},
    {"naobd2", "Text25", "Text25", nullptr, "Наименование документа об образовании"},
    {"datstep", "Text18", "Text18", "Command15", "Дата выдачи"},
    {"nauch", "Text30", "Text30", nullptr, "Направление или специальность по диплому"},
    {"uchstep", "Text34", "Text34", nullptr, "Ученая степень"},
};

// One Page3 line replaces the two of the normal layout, so both cards get the same caption. Close
// keeps a line for each card, as its caption and picture differ. A control left out here, such as
// Previous, comes from the normal layout with its names.
constexpr ControlName largeControls[] = {
    {C::Page3, "Page3", "Page3", "Образование и Воинский учет"},
    {C::Close, "Command1", nullptr, "Ввод", shell::saveIcon},
    {C::Close, nullptr, "Command1", "Выход", shell::closeIcon},
    {C::FullReport, "Command2", "Command2", nullptr, shell::personalCardIcon},
    {C::Age, "Text25", "Text25"},
    {C::Legend, "Text29", nullptr},
    {C::MilitaryInformation, "Command6", "Command6", "Дата и исходящий номер\nсведений гражданина"},
    {C::Form10Working, "Option2", "Option2", "работающие сотрудники"},
    {C::Form10, "Command9", "Command9", nullptr, shell::printIcon},
    {C::HireOrder, "Command21", "Command17"},
    {C::ExtraDocuments, "Command27", "Command27", "Дополнительные документы"},
};

// table, view button, edit button (nullptr: that card shows the normal layout's), caption,
// counted, after a move
constexpr Section largeSections[] = {
    {"oklad", "Command18", "Command18", "Оклады", "Оклады", "Оклады"},
    {"bol", "Command26", "Command26", "Больничные листы", "Больничные листы", "Больничные листы"},
    {"medob", "Command19", "Command19", "Мед. обследования", "Мед. обследования", "Мед. обследования"},
    {"lgo", "Command20", "Command20", "Соц. льготы", "Соц. льготы", "Соц. льготы"},
    {"dopsv", "Command15", "Command15", "Доп. сведения", "Доп. сведения", "Доп. сведения"},
    // The edit card's passport buttons carry their counted captions from the start.
    {"fpas", nullptr, "Command1", "Фото паспорта", "Фото паспорта", "Фото паспорта"},
    {"fzpas", nullptr, "Command2", "Фото загр. паспорта", "Фото загр. паспорта", "Фото загр. паспорта"},
};

// On a screen narrower than the card's full width (the 800 pixels of every screen below 768
// pixels high) its captions wrap sooner, keeping the height of their lines, the personal
// file's buttons stand four to a row and groups that stand beside each other stand one
// under the other: each page as wide as the card, scrolling down at most.
const CardLayout smallLayout{
    nullptr,
    shell::FormVariant::Plain,
    {smallPage1, smallPage2, smallPage3, smallPage4},
    smallControls,
    sections(),
    {QSize(150, 190), QSize(1000, 0), QSize(480, 560),
     {},
     {14, std::numeric_limits<int>::max(), true},
     {14, 26, true},
     false,
     {},
     {4, true, false}},
};

// Its type a point larger, as the large register's; a larger photo; room for every box of
// a page without scrolling on a screen from 768 pixels high. A screen narrower than the
// card's least width (1 024 pixels) gets it as wide as the screen, its captions wrapping
// sooner; on the edit card, wider by its calendar and scan buttons, the longest take three
// lines. Every wrapped caption keeps the height of its lines. Form 10's options, in the
// words of this layout, stand one above the other.
const CardLayout largeLayout{
    &smallLayout,
    shell::FormVariant::Q,
    {largePage1, largePage2, largePage3, {}},
    largeControls,
    largeSections,
    {QSize(190, 240), QSize(1180, 0), QSize(580, 680),
     {26, std::numeric_limits<int>::max(), true},
     {18, std::numeric_limits<int>::max(), true},
     {18, 32, true},
     true,
     {},
     {}},
};

// Gives the first matching line that has a name for the mode, or null. `found` answers a different
// question: whether any line matched, named or not. Callers need both to tell "this layout leaves
// it out on this card" from "this layout says nothing about it". The result points into the
// caller's array and lives as long as that does. The argument must already be a std::span, since a
// template does not deduce Line through a conversion.
template <class Line>
const Line* findLine(std::span<const Line> lines, CardMode mode, bool* found, auto matches)
{
    for (const Line& line : lines) {
        if (!matches(line))
            continue;
        // Set before the mode is tested, and never cleared, so the caller has to start it at
        // false.
        if (found)
            *found = true;
        // A match without a name for this mode does not end the search; a later line for the same
        // key may have it.
        if (mode == CardMode::Edit ? line.edit : line.view)
            return &line;
    }
    return nullptr;
}

}  // namespace

// Both names are compared exactly, upper and lower case included. `found` may be null when the
// caller has no base to fall back on.
const BoxName* findBoxName(std::span<const BoxName> names, QStringView table, QStringView field, CardMode mode,
                           bool* found)
{
    return findLine(names, mode, found, [table, field](const BoxName& n) {
        return field == QLatin1String(n.field) && table == QLatin1String(n.table);
    });
}

// Pages count from 1, and `page` is not checked against the array. In the large layout `naz` on
// page 1 is found at once, while `tn` has no line there and comes from the normal layout as
// Text24. `mob` is found too, so the normal layout's special caption for it no longer applies.
const BoxName* CardLayout::box(int page, QStringView table, QStringView field, CardMode mode) const
{
    bool found = false;
    const BoxName* line = findBoxName(pages[page - 1], table, field, mode, &found);
    return found || !base ? line : base->box(page, table, field, mode);
}

// The layout's own lines come first and the remaining base lines after them, so the order is not
// that of the normal page. On page 1 the large layout has 5 lines and the normal one 30; `naz`,
// `medpolis`, `dapruv` and both `mob` lines drop out, which leaves 5 + 25 = 30.
std::vector<BoxName> CardLayout::lines(int page) const
{
    std::vector<BoxName> all(pages[page - 1].begin(), pages[page - 1].end());
    if (!base)
        return all;
    for (const BoxName& line : base->lines(page)) {
        bool replaced = false;
        // Only the flag matters here, and it is set whatever the mode, so Edit serves for both
        // cards. The temporary strings live until the call returns, which is enough because the
        // search keeps no view of them.
        findBoxName(pages[page - 1], QString::fromLatin1(line.table), QString::fromLatin1(line.field), CardMode::Edit,
                    &replaced);
        if (!replaced)
            all.push_back(line);
    }
    return all;
}

namespace {

// Follows the same rule as CardLayout::box: a line without a name for this card still stops the
// search from going on to the base.
const ControlName* controlLine(const CardLayout& layout, Control control, CardMode mode)
{
    bool found = false;
    const ControlName* line =
        findLine(layout.controls, mode, &found, [control](const ControlName& n) { return n.control == control; });
    return found || !layout.base ? line : controlLine(*layout.base, control, mode);
}

}  // namespace

// An empty string tells the caller that this card has no such control. The chosen name is not
// null, because findLine returns only lines that have one for the mode.
QString CardLayout::name(Control control, CardMode mode) const
{
    const ControlName* line = controlLine(*this, control, mode);
    return line ? QString::fromLatin1(mode == CardMode::Edit ? line->edit : line->view) : QString();
}

// `fallback` serves both when there is no line and when the line has no caption. A large line
// without a caption, as for FullReport, takes the fallback too and does not look into the normal
// layout. Captions are read as UTF-8 for their Cyrillic letters, while names are plain Latin-1.
QString CardLayout::caption(Control control, CardMode mode, const QString& fallback) const
{
    const ControlName* line = controlLine(*this, control, mode);
    return line && line->caption ? QString::fromUtf8(line->caption) : fallback;
}

shell::Picture CardLayout::picture(Control control, CardMode mode) const
{
    const ControlName* line = controlLine(*this, control, mode);
    return line ? line->picture : nullptr;
}

// Unlike boxes and controls, a line without a button for this card does not block the base. In the
// large layout `fpas` has only an edit button, so in the other mode the search goes on to the
// normal layout's sections. Null comes back when neither layout has a button for the table.
const Section* CardLayout::section(QStringView table, CardMode mode) const
{
    for (const Section& s : sections)
        if (table == QLatin1String(s.table) && (mode == CardMode::Edit ? s.editButton : s.viewButton))
            return &s;
    return base ? base->section(table, mode) : nullptr;
}

// Every variant other than Plain gets the large layout. The reference is to a constant of this
// file, so pointers to its lines stay valid while the program runs.
const CardLayout& cardLayout(shell::FormVariant variant)
{
    return variant == shell::FormVariant::Plain ? smallLayout : largeLayout;
}

}  // namespace card
