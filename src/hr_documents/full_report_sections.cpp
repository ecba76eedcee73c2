/*
 * Describes each section of the full report as differences from an existing list and merges the
 * two on request. Small builders fill a ReportColumn and leave unset what the list is to supply;
 * everySection puts them into a catalogue that is built once and shared. reportMember finds the
 * list by its id, copies it and lays the section's differences over the copy, so the list itself
 * stays as it was. The merge relies on the difference between a header that is unset and one that
 * is set but empty.
 */
#include "hr_documents/full_report_sections.h"

#include "documents/value_forms.h"
#include "hr_documents/list_members.h"

namespace hr_documents {

namespace {

// Titles and headers hold Cyrillic, which fromLatin1 would garble. That one serves below only for
// list ids and field names, which are plain ASCII.
QString u8(const char* text) { return QString::fromUtf8(text); }

// A column of the list as it is.
ReportColumn kept(int listColumn)
{
    // All other parts keep their defaults, which reportMember reads as "take the list's".
    ReportColumn c;
    c.listColumn = listColumn;
    return c;
}

// A column of the list under other headers (an empty Word header: the office one).
ReportColumn headed(int listColumn, const char* officeHeader, std::optional<const char*> wordHeader = std::nullopt,
                    double wordWidth = 0)
{
    ReportColumn c = kept(listColumn);
    c.officeHeader = u8(officeHeader);
    // Left out, the list's Word header stays, as with "Кем приходится" in semja. Given as "", it
    // replaces the list's with an empty one, as in poosh and lgo.
    if (wordHeader)
        c.wordHeader = u8(*wordHeader);
    c.wordWidth = wordWidth;
    return c;
}

// Changes the Word width alone; the headers and both values still come from the list.
ReportColumn widened(int listColumn, double wordWidth)
{
    ReportColumn c = kept(listColumn);
    c.wordWidth = wordWidth;
    return c;
}

// A column of the list that reads its record otherwise.
ReportColumn reread(int listColumn, const char* officeHeader, CellValue office, CellValue word = {},
                    double wordWidth = 0, const char* wordHeader = "")
{
    // Both headers are set here even when wordHeader is left out, so the list's Word header never
    // survives a reread column; headed can keep it. An empty office value with a filled Word one
    // changes the Word cells alone, as povkv does for "Дата повышения".
    return {listColumn, u8(officeHeader), u8(wordHeader), std::move(office), std::move(word), wordWidth};
}

// A column the list does not print.
ReportColumn own(const char* officeHeader, CellValue value, double wordWidth, const char* wordHeader = "",
                 CellValue wordValue = {})
{
    // With -1 reportMember starts from a blank column, so nothing can be inherited. The office
    // header, the office value and a width above 0 must all be given, or the whole section is
    // refused.
    return {-1, u8(officeHeader), u8(wordHeader), std::move(value), std::move(wordValue), wordWidth};
}

CellValue money(QString field)
{
    // The closure owns its copy of the field name, because the catalogue keeps it long after this
    // call has returned.
    return [field = std::move(field)](const ListRecord& r, int) { return documents::amountText(r.stored(field).toDouble()); };
}

// The sick leave's days right-aligned in ten characters, as the office has always printed them.
CellValue paddedWhole(QString field)
{
    // "7" comes out as nine spaces and the digit. rightJustified does not cut by default, so a
    // text longer than ten characters stays whole.
    return [field = std::move(field)](const ListRecord& r, int) { return r.whole(field).rightJustified(10); };
}

// The main part's days over the additional part's, when there is one; a row without
// days prints none.
CellValue vacationDays()
{
    return [](const ListRecord& r, int) {
        return documents::dayCount(r.stored(u"koldn").toDouble()) + u'\n' + documents::dayCount(r.stored(u"dopot").toDouble());
    };
}

// Null for an unknown id. The pointer leads to the list itself, so it is only read and copied
// from, not written through.
const ListMember* memberNamed(const QString& id)
{
    return findListMember(id);
}

std::vector<ReportSection> everySection()
{
    // Shorthands for the cell readers. Where a column gives both t and s, the trimmed text goes to
    // the office and the stored one to Word; reread takes them in that order.
    const auto t = [](const char* field) { return trimmedText(QString::fromLatin1(field)); };
    const auto s = [](const char* field) { return storedText(QString::fromLatin1(field)); };
    const auto d = [](const char* field) { return dateText(QString::fromLatin1(field)); };
    const auto section = [](const char* id, const char* office, const char* word, std::vector<ReportColumn> columns,
                            std::vector<int> shifts = {}) {
        return ReportSection{QString::fromLatin1(id), u8(office), u8(word), std::move(columns), std::move(shifts)};
    };
    // The numbers count the list's columns from 0, so a column inserted into a list shifts what
    // its section prints. The order here is free: oklad puts column 5 before 4 and passes over 6
    // to 9. Where shifts are given, they are one fewer than the columns, as with 7 columns and 6
    // shifts in oklad. A field name does not tell its meaning across sections: okonch is the end
    // of the leave in otpusk but "Флюорография" in medk.
    return {
        section("semja", "Состав семьи", "Состав семьи",
                {kept(0), headed(1, "Кем приходится"), kept(2), kept(3), kept(4), kept(5), kept(6), kept(7), kept(8)}),
        section("dolsh", "Сведения о должностях", "Сведения о должностях ",
                {kept(0), kept(1), widened(2, 250), widened(3, 50), kept(4)}),
        // The salary list's allowances in roubles give way to the allowance in per cent.
        section("oklad", "Сведения об окладах", "Сведения об окладах ",
                {kept(0), widened(1, 70), widened(2, 70), widened(3, 70),
                 reread(5, "Надбавка %", wholeNumber(QStringLiteral("proktu")), {}, 70), headed(4, "Надбавка (руб)", {}, 70),
                 widened(10, 70)},
                {-600, -500, -400, -300, -200, 0}),
        section("perev", "Сведения о переводах", "Сведения о переводах ",
                {kept(0), kept(1), kept(2), reread(3, "№ приказа", t("npri")), kept(4), kept(5)}),
        section("attest", "Сведения об аттестации", "Сведения об аттестации ",
                {kept(0), kept(1), reread(2, "Дата аттестации", d("datat")), kept(3), kept(4), kept(5), kept(6)},
                {-800, 0, -400, -400, -400, -400}),
        section("povkv", "Сведения о повышении квалификации", "Сведения о повышении квалификации ",
                {kept(0), widened(1, 100), reread(2, "Дата повышения", {}, d("datpov")), widened(3, 80),
                 widened(4, 80), reread(5, "Вид документа", {}, s("viddoc"), 80), kept(6)},
                {-800, -400, -300, -200, -100, 0}),
        section("perepod", "Сведения о переподготовке", "Сведения о переподготовке ",
                {kept(0), widened(1, 100), reread(2, "Дата переподготовки", d("datpere"), {}, 0, "Дата переподг."),
                 widened(3, 80), widened(4, 80), reread(5, "Вид документа", t("viddoc"), s("viddoc"), 80), kept(6)},
                {-800, -400, -500, -300, -400, -100}),
        section("matot", "Сведения о материальной ответственности", "Сведения о материальной ответственности ",
                {}),
        section("poosh", "Сведения о поощрениях", "Сведения о поощрениях ",
                {kept(0), headed(1, "Сведения о поощрении", ""), headed(2, "Вид поощрения", ""),
                 reread(3, "Дата поощрения", d("datpoo")), kept(4)}),
        section("vsiska", "Сведения о взысканиях", "Сведения о взысканиях ",
                {kept(0), reread(1, "Сведения о взыскании", t("svvsi"), s("svvsi"), 150),
                 reread(2, "Вид взыскания", t("vidvsi"), s("vidvsi")), own("Дата взыскания", d("datvsi"), 50),
                 own("Номер документа", t("ndoc"), 50, "№ документа", s("ndoc")), kept(5)},
                {-800, -100, 200, 0, -200}),
        section("otpusk", "Сведения об отпусках", "Сведения об отпусках ",
                {reread(0, "№пп", wholeNumber(QStringLiteral("nn1"))),
                 reread(1, "Вид отпуска", t("vidot"), s("vidot"), 200), reread(2, "Начало отпуска", d("nach"), {}, 50),
                 reread(3, "Кол. дней отп., доп. отп", vacationDays(), {}, 30, "Колич. дней отп., доп. отп."),
                 reread(4, "Окончание отпуска", d("okonch"), {}, 50), reread(5, "Начало периода", d("period1"), {}, 50),
                 reread(6, "Окончание периода", d("period2"), {}, 50)},
                {-800, 400, 350, 300, 250, 200}),
        section("jazik", "Сведения о владении языками", "Сведения о владении языками ", {}),
        section("profes", "Сведения о профессиях", "Сведения о профессиях ", {}),
        section("medk", "Сведения о медицинских книжках", "Сведения о медицинских книжках",
                {kept(0), widened(2, 60), reread(3, "Флюорография", d("okonch"), {}, 60),
                 reread(4, "КВД-дерматолог", d("period1"), {}, 60), own("Яйцеглист", d("period2"), 60),
                 own("Аттестация", d("datt1"), 60), own("Дата регистрации", d("datt2"), 60),
                 own("Дата выдачи", d("datt3"), 60)},
                {-600, -500, -400, -300, -200, -100, 0}),
        section("medob", "Сведения о медицинских обследованиях", "Сведения о медицинских обследованиях",
                {kept(0), kept(1), kept(2), kept(3), kept(4), reread(5, "Срок действия справки", d("srokdsp"))}),
        section("intb", "Сведения об инструктажах по технике  безопасности",
                "Сведения об инструктажах по технике  безопасности ", {}),
        section("koma", "Сведения о командировках", "Сведения о командировках ",
                {kept(0), reread(1, "Куда командирован", t("kuda"), s("kuda")),
                 reread(2, "Приказ о командировке", t("prikaz"), s("prikaz")), reread(3, "С даты", d("sdat")),
                 reread(4, "по дату", d("podat"), {}, 0, "По дату")}),
        section("lgo", "Сведения о социальных льготах", "Сведения о социальных льготах",
                {kept(0), headed(1, "Наименование льготы", "", 180), headed(2, "Номер документа", "", 80),
                 headed(3, "Дата выдачи документа", "", 70), widened(4, 130)},
                {-1000, 0, -200, -400}),
        section("bol", "Сведения о больничных листах", "Больничные листы",
                {kept(0), own("С даты", d("dat1"), 80), own("По дату", d("dat2"), 80, "по дату"),
                 reread(2, "Количество дней", paddedWhole(QStringLiteral("koldn")), {}, 70),
                 reread(3, "Вид нетрудоспособности", t("vid"), {}, 110), reread(4, "Примечание", t("prim"), {}, 120)},
                {-1000, -600, -1000, -1200, -600}),
        // The period needs the room of two dates; the document's date and number need little.
        section("spsovme", "Сведения о совмещениях", "Сведения о совмещениях",
                {reread(4, "№", t("nom"), {}, 20), reread(5, "Дата", d("datt"), {}, 50),
                 reread(1, "Совмещаемая должность", t("sovdol"), {}, 220), widened(2, 120),
                 reread(3, "Сумма доплаты", money(QStringLiteral("sumdop")), {}, 60)},
                {-1000, -1800, -200, 400}),
        section("progul", "Прогулы", "Прогулы",
                {own("С даты", d("sdat"), 70), own("По дату", d("podat"), 70),
                 reread(2, "Количество дней", wholeNumber(QStringLiteral("koldn")), {}, 70),
                 reread(3, "Примечание", t("prim"), {}, 270)},
                {-200, -400, -600}),
        section("dopsv", "Дополнительные сведения", "Дополнительные сведения", {kept(0), widened(1, 420)}),
    };
}

}  // namespace

const std::vector<ReportSection>& fullReportSections()
{
    // Built on the first call and kept to the end of the program, so the reference stays valid.
    // Initialising a local static is thread-safe in C++.
    static const std::vector<ReportSection> sections = everySection();
    return sections;
}

// Takes the list as the base and overrides it part by part, column by column. One bad column makes
// the whole section come back as nothing, which fullReportTables turns into a failure that names
// the section.
std::optional<ListMember> reportMember(const ReportSection& section)
{
    const ListMember* list = memberNamed(section.listId);
    if (!list)
        return std::nullopt;
    // A copy, because the list is shared and must not pick up the report's heading, size or
    // columns.
    ListMember member = *list;
    member.heading = section.officeTitle;
    member.rowsPerRecord = nullptr;
    // The same 8 points that appendSection gives its tables.
    member.wordBodyPointSize = 8;
    // The shifts are replaced as a whole or not at all; they are not merged with the list's one by
    // one.
    if (!section.separatorShifts.empty())
        member.separatorShifts = section.separatorShifts;
    // matot, jazik, profes and intb end here: they keep the list's columns and skip the checks of
    // the loop.
    if (section.columns.empty())
        return member;
    // Emptied to be filled in the section's order. From here on the columns are read from the
    // list, as the copy no longer has them.
    member.columns.clear();
    for (const ReportColumn& c : section.columns) {
        // The size is cast to int on purpose: against an unsigned size -1 would turn into a huge
        // number, and each of the report's own columns would be refused.
        if (c.listColumn >= static_cast<int>(list->columns.size()))
            return std::nullopt;
        ListColumn column = c.listColumn >= 0 ? list->columns[static_cast<size_t>(c.listColumn)] : ListColumn{};
        // Tests whether a header was given, not whether it has text, so a given "" does replace
        // the list's header.
        if (c.officeHeader)
            column.officeHeader = *c.officeHeader;
        if (c.wordHeader)
            column.wordHeader = *c.wordHeader;
        // A new office value takes the Word value with it. Otherwise the list's old Word reading
        // would stay beside it, and the two formats would print different things. In perev the
        // order number gives no Word value, so the list's is cleared and Word falls back on the
        // office reading.
        if (c.officeValue) {
            column.officeValue = c.officeValue;
            column.wordValue = c.wordValue;
        } else if (c.wordValue) {
            column.wordValue = c.wordValue;
        }
        // 0 stands for "not given", so a section cannot set a width of 0.
        if (c.wordWidth > 0)
            column.wordWidth = c.wordWidth;
        // Checked after the merge, so it covers inherited parts as well. The Word width is
        // required even when the report is made for the office suite, since the format is not
        // known here. Written as !(width > 0), the test also refuses a NaN.
        if (!column.officeValue || column.officeHeader.isEmpty() || !(column.wordWidth > 0))
            return std::nullopt;
        member.columns.push_back(std::move(column));
    }
    return member;
}

}  // namespace hr_documents
