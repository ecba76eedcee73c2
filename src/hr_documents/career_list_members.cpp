/*
 * Describes six lists of an employee's career and family as data: section table, heading, columns,
 * separator shifts and output name. No table is passed in or read here; a column carries the names
 * of its fields or a function that takes its cell from a record later. The two course lists share
 * one builder, certificateMember, and differ by their CertificateWords; the other four are filled
 * in directly. careerListMembers builds the whole set anew on each call and returns it in the
 * order of the push_back calls.
 */
#include "hr_documents/list_member_families.h"

namespace hr_documents {

namespace {

// What the qualification-upgrade and the retraining lists name differently: both are a
// course that ends in a certificate.
struct CertificateWords {
    // The members are filled by position from the brace lists in careerListMembers, and nearly all
    // are strings, so two swapped values would still compile. Adding or moving a member means
    // changing both lists. This first one serves as the id and as the section table.
    const char* table;
    const char* heading;
    const char* infoHeader;
    const char* infoField;
    const char* periodHeader;
    const char* wordPeriodHeader;  // "" when Word's is the same
    double periodWidth;
    const char* from;
    const char* to;
    const char* kindHeader;
    const char* kindField;
    const char* numberField;
    const char* documentDate;
    const char* groundHeader;
    // Need not equal the table: the retraining list reads `perepod` but its output name is
    // `perep`.
    const char* outputName;
};

// Builds eight columns, so `shifts` must bring seven numbers, one for each gap between
// neighbouring columns. The other members keep the same proportion: nine columns and eight shifts
// for the family, four and three for liability.
ListMember certificateMember(const CertificateWords& w, std::vector<int> shifts)
{
    // The headings are Cyrillic literals and have to be read as UTF-8; the plain ASCII names of
    // tables and fields come through the same way unchanged.
    auto text = [](const char* s) { return QString::fromUtf8(s); };
    ListMember m;
    m.id = m.sectionTable = text(w.table);
    m.heading = text(w.heading);
    m.columns = {ordinalColumn(),
                 textColumn(text(w.infoHeader), text(w.infoField), 80),
                 {text(w.periodHeader), text(w.wordPeriodHeader), period(text(w.from), text(w.to)), {}, w.periodWidth},
                 textColumn(text(w.kindHeader), text(w.kindField), 70),
                 textColumn(QStringLiteral("Наименование учреждения"), QStringLiteral("namuch"), 70),
                 {QStringLiteral("Вид документа"), {},
                  documentOf(QStringLiteral("viddoc"), text(w.numberField), text(w.documentDate)), {}, 70},
                 textColumn(text(w.groundHeader), QStringLiteral("osnov"), 80),
                 // A date at 8 points needs 50 points not to break over two lines.
                 dateColumn(QStringLiteral("Окончание свидет-ва"), QStringLiteral("datoksv"), 50)};
    m.separatorShifts = std::move(shifts);
    m.outputName = text(w.outputName);
    return m;
}

}  // namespace

std::vector<ListMember> careerListMembers()
{
    std::vector<ListMember> members;

    // The columns print in the order they are added: the ordinal, four texts of width 55, the date
    // of birth, then three texts of width 60. The date stands between two groups of texts, which
    // is why there are two loops.
    ListMember family;
    family.id = family.sectionTable = QStringLiteral("semja");
    family.heading = QStringLiteral("Состав семьи сотрудника: ");
    family.columns = {ordinalColumn()};
    const std::pair<const char*, const char*> familyTexts[] = {
        {"Степень родства", "who"}, {"Фамилия", "fam"}, {"Имя", "nam1"}, {"Отчество", "nam2"}};
    // The header is decoded as UTF-8 and the field name as Latin-1. The field names are ASCII, but
    // a Cyrillic header read as Latin-1 would come out as garbage.
    for (const auto& [header, field] : familyTexts)
        family.columns.push_back({QString::fromUtf8(header), {}, trimmedText(QString::fromLatin1(field)), {}, 55});
    family.columns.push_back(dateColumn(QStringLiteral("Дата рождения"), QStringLiteral("drosh"), 60));
    const std::pair<const char*, const char*> familyPlaces[] = {
        {"Место рождения", "grosh"}, {"Место работы", "mrab"}, {"Должность", "dol"}};
    for (const auto& [header, field] : familyPlaces)
        family.columns.push_back({QString::fromUtf8(header), {}, trimmedText(QString::fromLatin1(field)), {}, 60});
    family.separatorShifts = {-600, -400, -400, -400, -300, -500, -300, -150};
    family.outputName = QStringLiteral("semja");
    // Everything must be set before this line, since the move hands the contents over to the
    // vector and `family` is not to be used afterwards.
    members.push_back(std::move(family));

    ListMember positions;
    positions.id = positions.sectionTable = QStringLiteral("dolsh");
    positions.heading = QStringLiteral("Сведения о должностях сотрудника: ");
    positions.columns = {ordinalColumn(),
                         textColumn(QStringLiteral("Код должности"), QStringLiteral("ndol"), 50),
                         textColumn(QStringLiteral("Должность"), QStringLiteral("dol"), 240),
                         dateColumn(QStringLiteral("Дата назначения"), QStringLiteral("dnaz"), 60),
                         textColumn(QStringLiteral("Номер приказа"), QStringLiteral("npri"), 80)};
    positions.separatorShifts = {-600, -400, 400, 600};
    positions.outputName = QStringLiteral("dolsh");
    members.push_back(std::move(positions));

    ListMember attestations;
    attestations.id = attestations.sectionTable = QStringLiteral("attest");
    attestations.heading = QStringLiteral("Сведения об аттестации сотрудника: ");
    // The second column joins two dates of one record, `datat` and `srok`, so it has a lambda of
    // its own instead of one of the column helpers. It captures nothing and works only on the
    // record it is given.
    attestations.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения об аттестации"), QStringLiteral("svatt"), 120),
        {QStringLiteral("Дата аттестации, срок действия"), {},
         [](const ListRecord& r, int) { return r.date(u"datat") + QStringLiteral(", ") + r.date(u"srok"); }, {}, 50},
        textColumn(QStringLiteral("Решение комиссии"), QStringLiteral("reshkom"), 100),
        textColumn(QStringLiteral("Номер документа"), QStringLiteral("ndoc"), 50, QStringLiteral("№ документа")),
        dateColumn(QStringLiteral("Дата документа"), QStringLiteral("datdoc"), 50),
        textColumn(QStringLiteral("Основание проведения аттестации"), QStringLiteral("osnov"), 100)};
    attestations.separatorShifts = {-800, -400, -500, -300, -400, -100};
    attestations.outputName = QStringLiteral("attest");
    // The only member that sets this shape; the others keep the default of ListMember.
    attestations.allEmployeesHeading = HeadingShape::OneCellAfterBreak;
    members.push_back(std::move(attestations));

    // The period runs from `sdat` to `datpov`, and the document is made up of `viddoc`, `nom` and
    // `datt`.
    members.push_back(certificateMember({"povkv", "Сведения о повышении квалификации сотрудника: ",
                                         "Сведения о повышении квалификации", "svedpov", "Дата повышения", "",
                                         50, "sdat", "datpov", "Вид повышения", "vidpov", "nom", "datt",
                                         "Основание повышения", "povkv"},
                                        {-700, -350, -250, -150, -50, 0, 100}));
    // Mind `datt`: here it opens the period that `datpere` closes, while in the upgrade list above
    // it is the date of the document, which in this table is `datta`.
    members.push_back(certificateMember({"perepod", "Сведения о переподготовке сотрудника: ",
                                         "Сведения о переподготовке", "svpere", "Дата переподготовки",
                                         "Дата переподг.", 50, "datt", "datpere", "Вид переподготовки", "vidpere",
                                         "nomer", "datta", "Основание для переподготовки", "perep"},
                                        {-700, -350, -450, -250, -350, 0, 100}));

    ListMember liability;
    liability.id = liability.sectionTable = QStringLiteral("matot");
    liability.heading = QStringLiteral("Сведения о материальной ответственности сотрудника: ");
    liability.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения о материальной ответственности"), QStringLiteral("svmat"), 350),
        textColumn(QStringLiteral("Номер договора"), QStringLiteral("ndog"), 60, QStringLiteral("№ договора")),
        dateColumn(QStringLiteral("Дата заключения"), QStringLiteral("datzak"), 60)};
    // Three shifts for four columns; a column added above needs a shift here as well.
    liability.separatorShifts = {-800, 1000, 500};
    liability.outputName = QStringLiteral("matot");
    members.push_back(std::move(liability));

    return members;
}

}  // namespace hr_documents
