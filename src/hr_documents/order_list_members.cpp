/*
 * Describes three lists of the personal file as data: which section each reads, its heading, its
 * columns and the name of its output. Each member is filled in completely and then moved into the
 * vector, which the registry joins with the other families. Columns stand in the order they are
 * added, the ordinal first, and a cell takes its text from a value maker given the names of the
 * fields it reads.
 */
#include "hr_documents/list_member_families.h"

namespace hr_documents {

std::vector<ListMember> orderListMembers()
{
    std::vector<ListMember> members;

    // The amount and the basis of an award are left out of the list.
    ListMember awards;
    // The id is what findListMember compares, letter for letter; in these three lists it is also
    // the name of the section's table.
    awards.id = awards.sectionTable = QStringLiteral("poosh");
    awards.heading = QStringLiteral("Сведения о поощрениях, награждениях сотрудника: ");
    awards.columns = {
        ordinalColumn(),
        textColumn(QStringLiteral("Сведения о поощрении"), QStringLiteral("svpoosh"), 150,
                   QStringLiteral("Сведения о поощрении, награждении")),
        textColumn(QStringLiteral("Вид поощрения"), QStringLiteral("vidpoosh"), 200,
                   QStringLiteral("Вид поощрения, награждения")),
        {QStringLiteral("Дата поощрения"), QStringLiteral("Дата"), filledDate(QStringLiteral("datpoo")), {}, 50},
        textColumn(QStringLiteral("Номер документа"), QStringLiteral("ndoc"), 50, QStringLiteral("№ документа"))};
    // Each list here has one shift fewer than it has columns: five columns and four shifts here,
    // six and five for the penalties. Adding or dropping a column changes both.
    awards.separatorShifts = {-800, -200, 600, 600};
    awards.outputName = QStringLiteral("poosh");
    // The member is empty of use after the move, so everything about it has to be set above.
    members.push_back(std::move(awards));

    ListMember penalties;
    penalties.id = penalties.sectionTable = QStringLiteral("vsiska");
    penalties.heading = QStringLiteral("Сведения о взысканиях сотрудника: ");
    // Shared with the trips below, whose order and date are joined the same way.
    const QString comma = QStringLiteral(", ");
    penalties.columns = {
        ordinalColumn(),
        {QStringLiteral("Сведения о взыскании"), {}, trimmedText(QStringLiteral("svvsi")), {}, 120},
        {QStringLiteral("Вид взыскания"), {}, trimmedText(QStringLiteral("vidvsi")), {}, 100},
        {QStringLiteral("Номер документа, дата документа"), QStringLiteral("№ документа, дата документа"),
         joinedFilled({trimmedText(QStringLiteral("ndoc")), filledDate(QStringLiteral("datvsi"))}, comma), {}, 50},
        {QStringLiteral("Причина, дата, № акта, дата акта"), {},
         joinedFilled({trimmedText(QStringLiteral("prich")), filledDate(QStringLiteral("dat")),
                       trimmedText(QStringLiteral("nomakt")), filledDate(QStringLiteral("datakt"))},
                      comma),
         {}, 80},
        {QStringLiteral("Основание взыскания"), {}, trimmedText(QStringLiteral("osnov")), {}, 100}};
    penalties.separatorShifts = {-800, -100, 0, -200, -100};
    penalties.outputName = QStringLiteral("vsiska");
    members.push_back(std::move(penalties));

    // The purpose, the funds, the basis and the content of a trip are left out of the list.
    ListMember trips;
    trips.id = trips.sectionTable = QStringLiteral("koma");
    trips.heading = QStringLiteral("Сведения о командировках сотрудника: ");
    trips.columns = {
        ordinalColumn(),
        {QStringLiteral("Куда командирован"), {},
         joinedFilled({trimmedText(QStringLiteral("kuda")), trimmedText(QStringLiteral("orgas"))}, QStringLiteral(" ")),
         {}, 250},
        {QStringLiteral("Приказ о командировке, дата"), {},
         joinedFilled({trimmedText(QStringLiteral("prikaz")), filledDate(QStringLiteral("dapri"))}, comma), {}, 100},
        // The first and the last day on two lines of the one cell.
        {QStringLiteral("С даты по дату"), {},
         joinedFilled({filledDate(QStringLiteral("sdat")), filledDate(QStringLiteral("podat"))}, QStringLiteral("\n")),
         {}, 50},
        {QStringLiteral("Кол-во дней"), {}, wholeNumber(QStringLiteral("koldn")), {}, 50}};
    trips.separatorShifts = {-1000, 0, 200, 400};
    // The output name differs from the id here, "komm" against "koma", so neither can be derived
    // from the other.
    trips.outputName = QStringLiteral("komm");
    members.push_back(std::move(trips));

    return members;
}

}  // namespace hr_documents
