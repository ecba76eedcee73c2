/*
 * Pictures two reports of the employee card, both drawn from one employee made up in memory.
 * filledEmployee builds a one-row work table on the schema of vade, and cardReport turns it into
 * the chosen report and hands that to a ReportPicture. The database and the context are not used,
 * so these entries do not depend on what other cards have written.
 */
#include "gallery.h"
#include "report_picture.h"

#include "card/employee_card_reports.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"

namespace {

// An employee with every line of the card reports filled.
std::unique_ptr<data::WorkTable> filledEmployee()
{
    // The table takes its columns from the declared schema, so the field names below are those of
    // the real vade table.
    auto vade = data::makeWorkTable(*data::findTable(u"vade"));
    std::map<QString, QVariant> row;
    // Stores a value as a string, even when it looks like a number: tn becomes the text "47".
    // Values are read as UTF-8 because they hold Cyrillic, while the field names are plain Latin.
    // Dates and amounts bypass this helper so that they keep their own types.
    const auto text = [&row](const char* field, const char* value) {
        row[QString::fromLatin1(field)] = QString::fromUtf8(value);
    };
    text("tn", "47");
    text("family", "Кузнецова");
    text("name", "Марина");
    text("name1", "Александровна");
    text("pol", "жен");
    text("doltru", "Инспектор по кадрам");
    text("spod", "Отдел кадров");
    text("kab", "214");
    text("tel1", "2-14");
    text("tel", "(4822) 34-56-78");
    text("mob", "+7 920 123-45-67");
    text("dtel", "(4822) 45-67-89");
    text("email", "kuznetsova@romashka.ru");
    text("inn", "690400123456");
    text("npens", "123-456-789 01");
    text("medpolis", "6954300812000345");
    text("mrosh", "г. Тверь");
    text("sempol", "замужем");
    text("grash", "Россия");
    text("serpas", "28 10");
    text("npas", "654321");
    text("vorg", "ОУФМС России по Тверской обл. в Центральном р-не г. Твери");
    text("kodp", "690-003");
    text("mregind", "170100");
    text("mreggor", "Тверь");
    text("mregul", "Советская");
    text("mregdom", "12");
    text("mregkor", "2");
    text("mregkv", "45");
    text("mproind", "170100");
    text("mprogor", "Тверь");
    text("mproul", "Советская");
    text("mprodom", "12");
    text("mprokor", "2");
    text("mprokv", "45");
    text("serz", "75");
    text("nzpas", "1234567");
    text("vorgz", "МВД 69001");
    text("tipob1", "высшее");
    text("namdip1", "Тверской государственный университет");
    text("naobd1", "диплом");
    text("ndip1", "106905 0012345");
    text("spedip1", "Управление персоналом");
    text("kvdip1", "менеджер");
    text("voizv", "рядовой");
    text("voikat", "2");
    text("voisost", "солдаты");
    text("voivus", "837037");
    text("voigod", "А");
    text("naimkomi", "Военный комиссариат г. Твери");
    text("ndtru", "15/17");
    text("nprtru", "12-к");
    text("prof", "да");
    text("tmrtru", "основное");
    text("staob", "15 лет 4 месяца 2 дня");
    text("stanep", "7 лет 1 месяц");
    text("stamsm", "7 лет 1 месяц");
    text("stv", "1");
    // Stored as QDate, not as formatted text.
    row[QStringLiteral("drosh")] = QDate(1986, 9, 14);
    row[QStringLiteral("dpas")] = QDate(2010, 10, 5);
    row[QStringLiteral("dprz")] = QDate(2031, 9, 14);
    row[QStringLiteral("datareg")] = QDate(2011, 3, 1);
    row[QStringLiteral("dzpas")] = QDate(2019, 6, 20);
    row[QStringLiteral("srokzp")] = QDate(2029, 6, 20);
    row[QStringLiteral("dokdip1")] = QDate(2008, 6, 30);
    row[QStringLiteral("dattru")] = QDate(2017, 2, 6);
    // The amounts are literals that must stay consistent when edited: 12.5% of 48500 is 6062.5,
    // and the two add up to 54562.5.
    row[QStringLiteral("okl")] = 48500.0;
    row[QStringLiteral("nadpro")] = 12.5;
    row[QStringLiteral("nadrub")] = 6062.5;
    row[QStringLiteral("itogo")] = 54562.5;
    row[QStringLiteral("ktu")] = 1.05;
    // The whole row is added in one step, once all its fields are set.
    vade->append(row);
    return vade;
}

std::unique_ptr<QWidget> cardReport(card::CardReport which)
{
    // The table is local and is destroyed on return. The report is built from it within the return
    // statement, while it still exists.
    const auto vade = filledEmployee();
    return std::make_unique<gallery::ReportPicture>(
        card::employeeCardReport(*vade, 1, which, QStringLiteral("ООО «Ромашка»")));
}

}  // namespace

GALLERY_FORM("karsot", [](shell::Context&) { return cardReport(card::CardReport::MainData); });
GALLERY_FORM("karsot1", [](shell::Context&) { return cardReport(card::CardReport::FurtherData); });
