#include "documents/list_members.h"

namespace documents {

namespace {

// The first column of every list: the row's place in the employee's list.
ListColumn ordinalColumn()
{
    return {QStringLiteral("№пп"), {}, wholeNumber(QStringLiteral("nn1")), {}, 20};
}

// A text column printed trimmed in the office document and as stored in Word.
ListColumn textColumn(const QString& header, const QString& field, double wordWidth, const QString& wordHeader = {})
{
    return {header, wordHeader, trimmedText(field), storedText(field), wordWidth};
}

ListColumn dateColumn(const QString& header, const QString& field, double wordWidth)
{
    return {header, {}, dateText(field), {}, wordWidth};
}

// "с <from> по <to>".
CellValue period(QString from, QString to)
{
    return [from = std::move(from), to = std::move(to)](const ListRecord& r, int) {
        return QStringLiteral("с ") + r.date(from) + QStringLiteral(" по ") + r.date(to);
    };
}

// "<kind>, номер <number>, дата <date>".
CellValue documentOf(QString kind, QString number, QString date)
{
    return [kind = std::move(kind), number = std::move(number), date = std::move(date)](const ListRecord& r, int) {
        return r.trimmed(kind) + QStringLiteral(", номер ") + r.trimmed(number) + QStringLiteral(", дата ") + r.date(date);
    };
}

std::vector<ListMember> makeMembers()
{
    std::vector<ListMember> members;

    ListMember family;
    family.id = family.sectionTable = QStringLiteral("semja");
    family.heading = QStringLiteral("Состав семьи сотрудника: ");
    family.columns = {ordinalColumn()};
    const std::pair<const char*, const char*> familyTexts[] = {
        {"Степень родства", "who"}, {"Фамилия", "fam"}, {"Имя", "nam1"}, {"Отчество", "nam2"}};
    for (const auto& [header, field] : familyTexts)
        family.columns.push_back({QString::fromUtf8(header), {}, trimmedText(QString::fromLatin1(field)), {}, 55});
    family.columns.push_back(dateColumn(QStringLiteral("Дата рождения"), QStringLiteral("drosh"), 60));
    const std::pair<const char*, const char*> familyPlaces[] = {
        {"Место рождения", "grosh"}, {"Место работы", "mrab"}, {"Должность", "dol"}};
    for (const auto& [header, field] : familyPlaces)
        family.columns.push_back({QString::fromUtf8(header), {}, trimmedText(QString::fromLatin1(field)), {}, 60});
    family.separatorShifts = {-600, -400, -400, -400, -300, -500, -300, -150};
    family.outputName = QStringLiteral("semja");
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
    attestations.allEmployeesHeading = HeadingShape::OneCellAfterBreak;
    members.push_back(std::move(attestations));

    ListMember qualification;
    qualification.id = qualification.sectionTable = QStringLiteral("povkv");
    qualification.heading = QStringLiteral("Сведения о повышении квалификации сотрудника: ");
    qualification.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения о повышении квалификации"), QStringLiteral("svedpov"), 90),
        {QStringLiteral("Дата повышения"), {}, period(QStringLiteral("sdat"), QStringLiteral("datpov")), {}, 40},
        textColumn(QStringLiteral("Вид повышения"), QStringLiteral("vidpov"), 70),
        textColumn(QStringLiteral("Наименование учреждения"), QStringLiteral("namuch"), 70),
        {QStringLiteral("Вид документа"), {},
         documentOf(QStringLiteral("viddoc"), QStringLiteral("nom"), QStringLiteral("datt")), {}, 70},
        textColumn(QStringLiteral("Основание повышения"), QStringLiteral("osnov"), 80),
        dateColumn(QStringLiteral("Окончание свидет-ва"), QStringLiteral("datoksv"), 40)};
    qualification.separatorShifts = {-700, -350, -250, -150, -50, 0, 100};
    qualification.outputName = QStringLiteral("povkv");
    members.push_back(std::move(qualification));

    ListMember retraining;
    retraining.id = retraining.sectionTable = QStringLiteral("perepod");
    retraining.heading = QStringLiteral("Сведения о переподготовке сотрудника: ");
    retraining.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения о переподготовке"), QStringLiteral("svpere"), 90),
        {QStringLiteral("Дата переподготовки"), QStringLiteral("Дата переподг."),
         period(QStringLiteral("datt"), QStringLiteral("datpere")), {}, 50},
        textColumn(QStringLiteral("Вид переподготовки"), QStringLiteral("vidpere"), 70),
        textColumn(QStringLiteral("Наименование учреждения"), QStringLiteral("namuch"), 70),
        {QStringLiteral("Вид документа"), {},
         documentOf(QStringLiteral("viddoc"), QStringLiteral("nomer"), QStringLiteral("datta")), {}, 70},
        textColumn(QStringLiteral("Основание для переподготовки"), QStringLiteral("osnov"), 80),
        dateColumn(QStringLiteral("Окончание свидет-ва"), QStringLiteral("datoksv"), 40)};
    retraining.separatorShifts = {-700, -350, -450, -250, -350, 0, 100};
    retraining.outputName = QStringLiteral("perep");
    members.push_back(std::move(retraining));

    ListMember liability;
    liability.id = liability.sectionTable = QStringLiteral("matot");
    liability.heading = QStringLiteral("Сведения о материальной ответственности сотрудника: ");
    liability.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения о материальной ответственности"), QStringLiteral("svmat"), 350),
        textColumn(QStringLiteral("Номер договора"), QStringLiteral("ndog"), 60, QStringLiteral("№ договора")),
        dateColumn(QStringLiteral("Дата заключения"), QStringLiteral("datzak"), 60)};
    liability.separatorShifts = {-800, 1000, 500};
    liability.outputName = QStringLiteral("matot");
    members.push_back(std::move(liability));

    return members;
}

}  // namespace

std::span<const ListMember> sectionListMembers()
{
    static const std::vector<ListMember> members = makeMembers();
    return members;
}

const ListMember* findListMember(QStringView id)
{
    for (const ListMember& member : sectionListMembers())
        if (member.id == id)
            return &member;
    return nullptr;
}

}  // namespace documents
