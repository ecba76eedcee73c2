/*
 * Builds the definitions of nine section lists, from events and achievements to sick leaves and
 * social benefits. Short lambdas bind headings, field names and widths to the shared column
 * makers, while amounts, grounds, rates and the yes-or-no mark get cell functions of their own.
 * Those functions run later on one record at a time, so they own their field names and keep
 * nothing between calls. Each list has one separator shift fewer than columns, and the two must be
 * changed together.
 */
#include "hr_documents/list_member_families.h"

namespace hr_documents {

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

// An amount in roubles and kopecks as the office writes it: "3500,00".
CellValue roubles(QString field)
{
    // QString::number ignores the regional settings and groups no digits, so the only point in its
    // result is the decimal one: 3500 gives "3500.00", then "3500,00". A value that does not
    // convert counts as 0 and prints "0,00", not a blank.
    return [field = std::move(field)](const ListRecord& r, int) {
        return QString::number(r.stored(field).toDouble(), 'f', 2).replace(u'.', u',');
    };
}

// The document an entry rests on: "Приказ № 27-к от 30.03.2015", the parts present.
CellValue groundOf(QString kind, QString number, QString date)
{
    // The parts are added in a fixed order, and a space goes in only when text already stands
    // before it. A record with the number 27-к and neither kind nor date gives "№ 27-к" with no
    // leading blank; the number sign appears only together with a number.
    return [kind = std::move(kind), number = std::move(number), date = std::move(date)](const ListRecord& r, int) {
        QString out = r.trimmed(kind);
        if (const QString n = r.trimmed(number); !n.isEmpty())
            out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("№ ") + n;
        if (const QString d = r.date(date); !d.trimmed().remove(u'.').isEmpty())
            out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("от ") + d;
        return out;
    };
}

ListMember member(const char* table, const char* heading, std::vector<ListColumn> columns, std::vector<int> shifts)
{
    // Nothing here compares the number of shifts with the number of columns; the caller has to
    // keep them in step.
    ListMember m;
    m.id = m.sectionTable = m.outputName = QString::fromLatin1(table);
    m.heading = text(heading);
    m.columns = std::move(columns);
    m.separatorShifts = std::move(shifts);
    return m;
}

}  // namespace

std::vector<ListMember> plainListMembers()
{
    // Headings are Cyrillic and decoded as UTF-8, field names are Latin-1, so the two arguments
    // cannot trade places.
    const auto t = [](const char* header, const char* field, double width) {
        return textColumn(text(header), QString::fromLatin1(field), width);
    };
    const auto d = [](const char* header, const char* field, double width) {
        return dateColumn(text(header), QString::fromLatin1(field), width);
    };
    // Two fields feed one column. Their names depend on the table: `per1` and `per2` for second
    // jobs, `sdat` and `podat` for absences, `dat1` and `dat2` for sick leaves.
    const auto periodColumn = [](const char* from, const char* to, double width) {
        return ListColumn{QStringLiteral("Период"), {}, period(QString::fromLatin1(from), QString::fromLatin1(to)), {},
                          width};
    };
    // Used by both the absence and the sick-leave list, whose tables keep the count under the same
    // field name; a change here shows in both.
    const ListColumn days{QStringLiteral("Дней"), {}, wholeNumber(QStringLiteral("koldn")), {}, 40};

    std::vector<ListMember> members;
    // Only a `zak` of exactly 1 prints "да". Any other value, an empty one included, prints "нет",
    // so this cell is never blank.
    members.push_back(member(
        "sobit", "События сотрудника: ",
        {ordinalColumn(), d("Дата события", "dat", 70), t("Событие", "sobyt", 280),
         {QStringLiteral("Закрыто"), {},
          [](const ListRecord& r, int) { return r.whole(u"zak") == u"1" ? QStringLiteral("да") : QStringLiteral("нет"); },
          {}, 50}},
        {-1700, -2900, 1500}));
    members.push_back(member("step", "Звания и достижения сотрудника: ",
                             {ordinalColumn(), t("Звание, достижение", "nam", 330), d("Дата", "dat", 70)},
                             {-2850, 1650}));
    members.push_back(member("klass", "Классные чины, воинские звания сотрудника: ",
                             {ordinalColumn(), d("Дата присвоения", "datt", 60), t("Классный чин, звание", "nam", 170),
                              {QStringLiteral("Надбавка, руб."), {}, roubles(QStringLiteral("nadb")), {}, 60},
                              t("Основание", "osnov", 160)},
                             {-1550, -2300, -700, -1400}));
    // The last column joins three fields of the record into one text; the lists that have a single
    // ground field print it as a plain text column.
    members.push_back(member(
        "trud", "Сведения о трудовой деятельности сотрудника: ",
        {ordinalColumn(), d("Дата", "dattr", 50), t("Мероприятие", "vidkadr", 60),
         t("Сведения о приёме на работу, переводе, увольнении", "sveper", 200),
         {QStringLiteral("Основание записи"), {},
          groundOf(QStringLiteral("osnov"), QStringLiteral("nomerdok"), QStringLiteral("datadok")), {}, 130}},
        {-1550, -2500, -3150, -850}));
    members.push_back(member("spsovme", "Совмещения сотрудника: ",
                             {ordinalColumn(), t("Совмещаемая должность", "sovdol", 150), periodColumn("per1", "per2", 100),
                              {QStringLiteral("Доплата, руб."), {}, roubles(QStringLiteral("sumdop")), {}, 60},
                              t("№ документа", "nom", 50), d("Дата документа", "datt", 60)},
                             {-1200, 550, 1150, 850, 300}));
    members.push_back(member("spsovmest", "Совместительства сотрудника: ",
                             {ordinalColumn(), t("Вид совместительства", "vid", 70), t("Подразделение", "spod", 120),
                              t("Должность", "dol", 120),
                              {QStringLiteral("Ставка"), {},
                               [](const ListRecord& r, int) {
                                   const double rate = r.stored(u"stav").toDouble();
                                   // Up to four significant digits without trailing zeros: 0.5
                                   // prints "0,5", 1 prints "1" and 0.33333 prints "0,3333". Zero,
                                   // a negative or an unconvertible rate leaves the cell blank,
                                   // unlike the amounts in roubles, which print "0,00".
                                   return rate > 0 ? QString::number(rate, 'g', 4).replace(u'.', u',') : QString();
                               },
                               {}, 40},
                              periodColumn("per1", "per2", 100),
                              {QStringLiteral("Приказ"), {},
                               groundOf(QString(), QStringLiteral("npri"), QStringLiteral("dapri")), {}, 90}},
                             {-929, -1157, -586, -14, -743, -371}));
    members.push_back(member("progul", "Прогулы сотрудника: ",
                             {ordinalColumn(), periodColumn("sdat", "podat", 110), days, t("Примечание", "prim", 250)},
                             {-2000, -1900, -3450}));
    // Field names have meaning only within their own table: `vid` is the kind of incapacity here
    // and the kind of second job in `spsovmest`.
    members.push_back(member("bol", "Больничные листы сотрудника: ",
                             {ordinalColumn(), periodColumn("dat1", "dat2", 110), days,
                              t("Вид нетрудоспособности", "vid", 120), t("Примечание", "prim", 170)},
                             {-1550, -1150, -2300, -1700}));
    members.push_back(member("lgo", "Социальные льготы сотрудника: ",
                             {ordinalColumn(), t("Льгота", "lgo", 170), t("№ документа", "nom", 60),
                              d("Дата выдачи", "dv", 60), t("Основание", "osn", 150)},
                             {-1550, 150, -550, -1250}));
    return members;
}

}  // namespace hr_documents
