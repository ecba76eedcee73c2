/*
 * Writes the department and position directories, and for each employee one wide row in "vade" and
 * a companion row in "sotrdop". Helpers first draw or derive the parts, such as address,
 * education, passport dates and phones, and writePerson() then lays them out in columns. Values
 * that appear in both rows or in several columns are held in locals so that they agree. The
 * helpers that take a Random advance the generator shared with the rest of the data set, so their
 * order shapes the result for a given seed; the others depend on their arguments alone.
 */
#include "identity_numbers.h"
#include "rows.h"

#include <algorithm>

namespace bench {

namespace {

struct City {
    const char* name;
    const char* indexPrefix;  // the postal index without its last two digits
};

// Repeated rows act as weights: Тула holds five of the nine, so an even pick lands on it five
// times in nine.
const City kCities[] = {
    {"Тула", "3000"}, {"Тула", "3000"}, {"Тула", "3000"}, {"Тула", "3000"}, {"Тула", "3000"},
    {"Новомосковск", "3016"}, {"Щекино", "3012"}, {"Алексин", "3013"}, {"Узловая", "3016"},
};

const char* const kStreets[] = {
    "ул. Ленина",       "пр-т Ленина",     "ул. Советская",  "ул. Пушкинская", "ул. Мира",       "ул. Октябрьская",
    "ул. Гагарина",     "ул. Кирова",      "ул. Луначарского", "ул. Металлургов", "ул. Садовая",  "ул. Болдина",
    "ул. Оружейная",    "ул. Первомайская", "ул. Фрунзе",     "ул. Калинина",   "ул. Жуковского", "ул. Седова",
};

const char* const kCommissariats[] = {
    "Военный комиссариат Пролетарского района г. Тулы",
    "Военный комиссариат Зареченского района г. Тулы",
    "Военный комиссариат Центрального района г. Тулы",
    "Военный комиссариат г. Новомосковска Тульской области",
};

const char* const kSpecialities[] = {"Стрелок", "Водитель", "Механик-водитель", "Связист", "Командир отделения"};

// An empty flat stands for a house without flats; the other fields are filled by address().
struct Address {
    QString index, city, street, house, flat;
};

Address address(Random& random)
{
    const City& c = random.pick(kCities);
    Address a;
    // Padding keeps the index at six digits: prefix "3000" and a drawn 7 give "300007".
    a.index = QString::fromUtf8(c.indexPrefix) + QString::number(random.between(1, 62)).rightJustified(2, QLatin1Char('0'));
    a.city = QString::fromUtf8(c.name);
    a.street = QString::fromUtf8(random.pick(kStreets));
    a.house = QString::number(random.between(1, 140));
    if (random.chance(0.9))
        a.flat = QString::number(random.between(1, 180));
    return a;
}

// Fields that a kind of document lacks stay null and reach the row that way; a school certificate
// has no series, speciality or qualification.
struct Education {
    QString level, document, series, number, institution, speciality, qualification;
    QDate finished;
};

Education education(Random& random, const Employee& e, const Position& p, const QDate& asOf)
{
    static const char* const universities[] = {
        "ФГБОУ ВО «Тульский государственный университет»",
        "ФГБОУ ВО «Тульский государственный педагогический университет им. Л. Н. Толстого»",
        "ФГБОУ ВО «Московский государственный технический университет им. Н. Э. Баумана»",
        "Тульский филиал Финансового университета при Правительстве Российской Федерации",
    };
    static const char* const colleges[] = {
        "ГПОУ ТО «Тульский машиностроительный колледж»",
        "ГПОУ ТО «Тульский экономический колледж»",
        "ГПОУ ТО «Новомосковский политехнический колледж»",
    };
    const QString position = p.name.nominative;
    Education ed;
    // Exactly one chance() is drawn for the level, thanks to short-circuiting. Office staff draw
    // here, and the one in ten who miss go to college without a second draw. Workers skip this
    // draw and make theirs on the next line, where 60% get college and the rest a school
    // certificate.
    const bool higher = p.kind != PositionKind::Worker && random.chance(0.9);
    const bool college = !higher && (p.kind != PositionKind::Worker || random.chance(0.6));
    if (higher) {
        ed.level = T("Высшее");
        ed.document = T("Диплом бакалавра");
        ed.institution = T(random.pick(universities));
        // Graduation is placed in late June of the year the person turns 22; the college and
        // school branches use 19 and 17 in the same way.
        ed.finished = QDate(e.birth.year() + 22, 6, random.between(20, 30));
        ed.series = random.digits(6);
        ed.number = random.digits(7);
        // The first letter is left out because contains() is case-sensitive here: "ухгалтер"
        // matches both "Бухгалтер" and "Главный бухгалтер". The tests run from top to bottom and
        // the first match wins, so a new post name that contains two of the fragments takes the
        // earlier branch.
        if (position.contains(T("ухгалтер")) || position.contains(T("кономист"))) {
            ed.speciality = T("Экономика");
            ed.qualification = T("Бакалавр экономики");
        } else if (position.contains(T("кадр"))) {
            ed.speciality = T("Управление персоналом");
            ed.qualification = T("Бакалавр менеджмента");
        } else if (position.contains(T("Юрисконсульт"))) {
            ed.speciality = T("Юриспруденция");
            ed.qualification = T("Бакалавр юриспруденции");
        } else if (position.contains(T("программист")) || position.contains(T("администратор"))) {
            ed.speciality = T("Информатика и вычислительная техника");
            ed.qualification = T("Бакалавр техники и технологии");
        } else {
            ed.speciality = T("Конструкторско-технологическое обеспечение машиностроительных производств");
            ed.qualification = T("Бакалавр техники и технологии");
        }
    } else if (college) {
        ed.level = T("Среднее профессиональное");
        ed.document = T("Диплом о среднем профессиональном образовании");
        ed.institution = T(random.pick(colleges));
        ed.finished = QDate(e.birth.year() + 19, 6, random.between(20, 30));
        ed.series = random.digits(6);
        ed.number = random.digits(7);
        // Office staff reach this branch too, when they miss the draw for higher education, hence
        // the choice by kind.
        ed.speciality = p.kind == PositionKind::Worker ? T("Технология машиностроения") : T("Экономика и бухгалтерский учет");
        ed.qualification = p.kind == PositionKind::Worker ? T("Техник") : T("Бухгалтер");
    } else {
        ed.level = T("Среднее общее");
        ed.document = T("Аттестат о среднем общем образовании");
        ed.institution = T("МБОУ «Центр образования № ") + QString::number(random.between(1, 60)) + T("»");
        ed.finished = QDate(e.birth.year() + 17, 6, random.between(20, 30));
        ed.number = random.digits(14);
    }
    // A young employee may not have reached the assumed graduation year. Someone born in 2005 with
    // a degree would finish in June 2027, so with asOf 2026-12-26 the date is pulled back to asOf.
    if (ed.finished > asOf)
        ed.finished = asOf;
    return ed;
}

QString maritalStatus(Random& random, const Employee& e, const QDate& asOf)
{
    const bool man = e.sex == Sex::Male;
    // The married flag is settled already and takes no draw here; the other outcomes depend on
    // age.
    if (e.married)
        return man ? T("Женат") : T("Замужем");
    const int age = e.ageOn(asOf);
    // The chances are applied in turn. From 55 on, 20% are widowed, half of the remaining 80%
    // divorced and the other 40% single. Between 30 and 54 it is half divorced, half single, and
    // below 30 everyone unmarried is single.
    if (age >= 55 && random.chance(0.2))
        return man ? T("Вдовец") : T("Вдова");
    if (age >= 30 && random.chance(0.5))
        return man ? T("Разведен") : T("Разведена");
    return man ? T("Холост") : T("Не замужем");
}

// The internal passport is exchanged at 20 and at 45; the one held now was issued at the
// last of 14, 20 and 45 already reached, and is valid for 90 days after the next of them.
void passportDates(Random& random, const Employee& e, const QDate& asOf, QDate& issued, QDate& validUntil)
{
    const int age = e.ageOn(asOf);
    // Born on 2000-01-01 and seen on 2026-12-26, a person is 26, so the passport dates from the
    // 20th birthday: issued 3 to 60 days after 2020-01-01 and valid until 2045-04-01, 90 days
    // after turning 45.
    const int at = age >= 45 ? 45 : age >= 20 ? 20 : 14;
    issued = e.birth.addYears(at).addDays(random.between(3, 60));
    // Someone whose birthday was only days ago could otherwise hold a passport issued after the
    // data set's date.
    if (issued > asOf)
        issued = asOf;
    // From 45 on there is no further exchange and validUntil is left untouched, so the caller has
    // to pass in a null date to get an empty column.
    if (at < 45)
        validUntil = e.birth.addYears(at == 14 ? 20 : 45).addDays(90);
}

// "+7 (9NN) NNN-NN-NN", or the city's "8 (4872) NN-NN-NN". The digits are drawn at once:
// the operands of one expression are evaluated in no fixed order.
QString mobilePhone(Random& random)
{
    // Nine digits cover the groups 2, 3, 2 and 2 after the fixed 9: "123456789" becomes "+7 (912)
    // 345-67-89".
    const QString n = random.digits(9);
    return T("+7 (9") + n.mid(0, 2) + T(") ") + n.mid(2, 3) + QLatin1Char('-') + n.mid(5, 2) + QLatin1Char('-') + n.mid(7, 2);
}

QString workPhone(Random& random)
{
    const QString n = random.digits(6);
    return T("8 (4872) ") + n.mid(0, 2) + QLatin1Char('-') + n.mid(2, 2) + QLatin1Char('-') + n.mid(4, 2);
}

// The four texts the register's search looks through beside the names and numbers: what
// an HR office keeps for the post (duties, working conditions, the premises) and the
// employee's e-mail. They follow from what the row holds already, with no draw of their
// own, so the rest of a data set of a given seed stays as it was.
QString dutiesOf(const Position& p)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. Worker breaks out to the final return, which names the
    // profession. The text goes into both the position directory and the employee's row, which
    // keeps the two equal.
    switch (p.kind) {
    case PositionKind::Manager:
        return T("Руководство работой подразделения, планирование и контроль исполнения, подбор и расстановка кадров");
    case PositionKind::Specialist:
        return T("Ведение учёта и документации по участку, подготовка отчётов, консультации работников");
    case PositionKind::Worker:
        break;
    }
    return T("Выполнение работ по профессии «") + p.name.nominative
           + T("» по тарифно-квалификационной характеристике, соблюдение охраны труда");
}

QString workingConditionsOf(const Position& p, qint64 nfam)
{
    if (p.kind != PositionKind::Worker)
        return T("Допустимые (класс 2)");
    // The remainder of the employee number spreads workers over three classes without a draw: 6
    // gives subclass 3.1, 7 gives class 2 and 8 gives subclass 3.2. emailOf() tests the same
    // remainder, so the workers who have an e-mail are exactly those in subclass 3.1.
    return nfam % 3 == 0 ? T("Вредные (подкласс 3.1)") : nfam % 3 == 1 ? T("Допустимые (класс 2)")
                                                                       : T("Вредные (подкласс 3.2)");
}

QString premisesOf(const Position& p, const Department& d)
{
    return p.kind == PositionKind::Worker ? T("Производственный корпус, ") + d.name.nominative
                                          : T("Административный корпус, ") + d.name.nominative;
}

// Latin letters of a Russian name, as e-mail addresses spell it.
QString latinOf(const QString& name)
{
    // One entry for each letter from а to я in Unicode order, 32 in all; the hard and soft signs
    // map to empty strings. The index is the distance from а, so an entry that is added, dropped
    // or moved shifts every letter after it.
    static const char* const kLetters[] = {"a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o",
                                           "p", "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "",
                                           "e", "yu", "ya"};
    QString out;
    for (const QChar c : name.toLower()) {
        const char16_t u = c.unicode();
        // The letter ё lies outside the contiguous range а to я and needs its own branch.
        // Characters that are neither letters nor digits, such as the hyphen of a double surname,
        // are dropped. "Щёлочь" comes out as "shcheloch".
        if (u >= u'а' && u <= u'я')
            out += QLatin1String(kLetters[u - u'а']);
        else if (u == u'ё')
            out += QLatin1Char('e');
        else if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

// Office staff have the organisation's address; of the others one in three gave a private one.
QString emailOf(const Employee& e, const Position& p)
{
    const QString name = latinOf(e.name.family);
    // The initial is cut before transliteration, so it may become several Latin letters: Ю gives
    // "yu".
    if (p.kind != PositionKind::Worker)
        return name + QLatin1Char('.') + latinOf(e.name.name.left(1)) + QStringLiteral("@tulmash.ru");
    if (e.nfam % 3 != 0)
        return {};
    return name + QString::number(e.birth.year()) + QStringLiteral("@mail.ru");
}

}  // namespace

// The codes written here as "nn" are the ones that writePerson() stores in "nspod" and "ndoltru",
// next to copies of the names in every grammatical case. Both sides read the same Staff entries,
// so names and codes agree between the directories and the employees.
void writeDirectories(Context& ctx)
{
    for (const Department& d : ctx.staff.departments)
        ctx.out.put("spstpod", {{"nn", d.code}, {"nam", d.name.nominative}, {"kl", 0}, {"rodit", d.name.genitive},
                                {"dat", d.name.dative}, {"vinit", d.name.accusative}, {"tvorit", d.name.instrumental},
                                {"predl", d.name.prepositional}, {"nono", ctx.out.next("lnspstpod")}});
    for (const Position& p : ctx.staff.positions)
        ctx.out.put("spdoll", {{"nn", p.code}, {"nam", p.name.nominative}, {"kl", 0}, {"objaz", dutiesOf(p)},
                               {"rodit", p.name.genitive}, {"dat", p.name.dative}, {"vinit", p.name.accusative},
                               {"tvorit", p.name.instrumental}, {"predl", p.name.prepositional},
                               {"nono", ctx.out.next("lnspdoll")}});
}

// Needs e.nfam to be set and e.career to hold at least one appointment, since front() is undefined
// on an empty container. Everything used more than once is drawn before the first put().
void writePerson(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    // The current post fills the main columns. The first appointment supplies the hiring order and
    // contract date and, when the career has more than one entry, the "previous post" columns;
    // with a single entry those stay empty or zero.
    const Appointment& post = e.post();
    const Appointment& first = e.career.front();
    const Position& p = ctx.position(post);
    const Department& d = ctx.department(post);
    const bool transferred = e.career.size() > 1;
    const bool worker = p.kind == PositionKind::Worker;

    const QDate contractDate = first.from.addDays(-r.between(0, 2));
    const QString contractNo = QString::number(r.between(1, 900)) + T("/") + QString::number(first.from.year() % 100);
    // Taken from the full salary, not from the part paid at e.rate. Leaving rounding aside, a
    // salary of 60000 with 10% at rate 0.5 gives an allowance of 6000 and a total of 36000.
    const double allowance = roundedSalary(e.salary * post.allowancePercent / 100.0);

    // Both start as null dates; passportValid stays null for holders aged 45 or over.
    QDate passportIssued, passportValid;
    passportDates(r, e, ctx.asOf, passportIssued, passportValid);
    const Address home = address(r);
    // For 85% the place of residence is a copy of the registered address; a second address is
    // drawn only for the others.
    const Address lives = r.chance(0.85) ? home : address(r);
    const Education ed = education(r, e, p, ctx.asOf);

    const bool abroad = r.chance(0.2);
    // Nine years back at most, while the passport runs for ten, so it is still valid on asOf: the
    // earliest issue for 2026-12-26 is 2017-12-26, which expires on 2027-12-26. The date is drawn
    // even when abroad is false and is then left unused.
    const QDate foreignIssued = r.day(ctx.asOf.addYears(-9), ctx.asOf);
    // A driver by post always has a licence and takes no draw, because the comparison
    // short-circuits the chance.
    const bool drives = p.name.nominative == T("Водитель автомобиля") || r.chance(e.sex == Sex::Male ? 0.35 : 0.15);
    // Bounded below by the 18th birthday as well as by the nine years that keep a ten-year licence
    // current.
    const QDate licenceIssued = r.day(std::max(e.birth.addYears(18), ctx.asOf.addYears(-9)), ctx.asOf);
    // One draw decides the rank, so officer and sergeant cannot both be true: 90 makes an officer,
    // 75 a sergeant and 40 a private. It counts only for those registered for military service.
    const int rank = r.below(100);
    const bool officer = e.militaryRegistered && rank >= 85;
    const bool sergeant = e.militaryRegistered && rank >= 70 && !officer;
    // Held in a local because "vade" and "sotrdop" both name the commissariat and must show the
    // same one.
    const QString commissariat = T(r.pick(kCommissariats));
    const QDate militaryCardIssued = e.birth.addYears(18).addDays(r.between(30, 3000));

    // The entries of a braced list are evaluated from left to right, so the draws inside it happen
    // in the order written. Moving, adding or removing an entry that draws changes the later
    // values for the same seed. Conditional entries draw only when their condition holds, for
    // example the foreign passport number only when abroad is true. Passport series and issuing
    // body both follow from passportIssued: a 2020 issue gives series "70 20" and the newer
    // authority name, used from 2017.
    ctx.out.put("vade", {
        {"nono", ctx.out.next("lnsotr")}, {"nfam", e.nfam}, {"nfil", organisationText()}, {"tn", QString::number(e.nfam)},
        {"his", false}, {"datt", first.orderDate}, {"family", e.name.family}, {"name", e.name.name},
        {"name1", e.name.patronymic},
        {"dfam", e.sex == Sex::Female && e.married && r.chance(0.5) ? surnameForm(randomSurname(r), Sex::Female) : QString()},
        {"pol", polText(e.sex)},
        {"spod", d.name.nominative}, {"nspod", d.code}, {"rodot", d.name.genitive}, {"dodot", d.name.dative},
        {"vinotd", d.name.accusative}, {"tvorotd", d.name.instrumental}, {"predotd", d.name.prepositional},
        {"doltru", p.name.nominative}, {"ndoltru", p.code}, {"roddolsh", p.name.genitive}, {"datdolsh", p.name.dative},
        {"vindolsh", p.name.accusative}, {"tvordolsh", p.name.instrumental}, {"preddolsh", p.name.prepositional},
        {"nacho", e.head}, {"tmrtru", e.secondJob ? T("По совместительству") : T("Основное место работы")},
        {"kvalikat", e.grade > 0 ? QString::number(e.grade) + T(" разряд") : QString()},
        {"razr", e.grade > 0 ? QString::number(e.grade) : QString()},
        {"dattru", e.hired}, {"dztk", contractDate}, {"ndtru", contractNo}, {"sdtru", e.contractEnd},
        {"nprtru", first.order}, {"dapri", first.orderDate},
        {"hara", e.contractEnd.isValid() ? T("Временная") : T("Постоянная")},
        {"ispit", r.chance(0.7) ? (p.kind == PositionKind::Manager ? 180 : 90) : 0},
        {"osnov", T("Трудовой договор от ") + contractDate.toString(QStringLiteral("dd.MM.yyyy")) + T(" № ") + contractNo},
        {"prof", r.chance(0.35) ? T("да") : T("нет")},
        {"perdol", transferred ? ctx.position(first).name.nominative : QString()},
        {"perot", transferred ? ctx.department(first).name.nominative : QString()},
        {"perokl", transferred ? first.salary : 0.0},
        {"pernad", transferred ? roundedSalary(first.salary * first.allowancePercent / 100.0) : 0.0},
        {"okl", e.salary}, {"dokl", e.rate}, {"stv", e.rate == 1.0 ? T("100%") : T("50%")},
        {"nadpro", post.allowancePercent}, {"nadrub", allowance}, {"itogo", e.salary * e.rate + allowance},
        {"duvol", e.dismissed}, {"kluvol", e.dismissed.isValid()}, {"dapruv", e.dismissalOrderDate},
        {"npruvol", e.dismissalOrder},
        {"osuvol", e.dismissalGround},
        {"stg2", e.hired}, {"koef0", 1.0},
        {"drosh", e.birth}, {"mrosh", e.birthPlace}, {"grash", T("Российская Федерация")},
        {"sempol", maritalStatus(r, e, ctx.asOf)},
        {"inn", personalInn(r, QStringLiteral("71"))}, {"npens", snils(r)}, {"medpolis", r.digits(16)},
        {"tel", workPhone(r)}, {"tel1", r.digits(4)}, {"mob", mobilePhone(r)},
        {"kab", worker ? QString() : QString::number(r.between(101, 450))},
        {"serpas", T("70 ") + QString::number(passportIssued.year() % 100).rightJustified(2, QLatin1Char('0'))},
        {"npas", r.digits(6)},
        {"vorg", passportIssued.year() < 2017 ? T("Отделом УФМС России по Тульской области в Центральном районе г. Тулы")
                                               : T("УМВД России по Тульской области")},
        {"kodp", T("710-0") + QString::number(r.between(1, 40)).rightJustified(2, QLatin1Char('0'))},
        {"dpas", passportIssued}, {"dprz", passportValid},
        {"serz", abroad ? QString::number(r.between(70, 79)) : QString()}, {"nzpas", abroad ? r.digits(7) : QString()},
        {"vorgz", abroad ? T("МВД 71001") : QString()}, {"dzpas", abroad ? foreignIssued : QDate()},
        {"srokzp", abroad ? foreignIssued.addYears(10) : QDate()},
        {"voditser", drives ? T("71 ") + r.digits(2) : QString()}, {"voditnom", drives ? r.digits(6) : QString()},
        {"voditpo", drives ? licenceIssued.addYears(10) : QDate()},
        {"datareg", r.day(e.birth.addYears(14), ctx.asOf)},
        {"spezva", T("Россия")}, {"predel", T("Тульская область")},
        {"mregind", home.index}, {"mreggor", home.city}, {"mregul", home.street}, {"mregdom", home.house},
        {"mregkv", home.flat},
        {"nsu", T("Россия")}, {"ssu", T("Тульская область")},
        {"mproind", lives.index}, {"mprogor", lives.city}, {"mproul", lives.street}, {"mprodom", lives.house},
        {"mprokv", lives.flat},
        {"tipob1", ed.level}, {"naobd1", ed.document}, {"sdip1", ed.series}, {"ndip1", ed.number},
        {"namdip1", ed.institution}, {"spedip1", ed.speciality}, {"kvdip1", ed.qualification}, {"dokdip1", ed.finished},
        {"voikat", e.militaryRegistered ? (e.ageOn(ctx.asOf) < 35 ? T("1") : T("2")) : QString()},
        {"voizv", !e.militaryRegistered ? QString() : officer ? T("Лейтенант") : sergeant ? T("Сержант") : T("Рядовой")},
        {"voisost", !e.militaryRegistered ? QString() : officer ? T("Офицеры") : sergeant ? T("Сержанты") : T("Солдаты")},
        {"vus", e.militaryRegistered ? r.digits(6) : QString()},
        {"voivus", e.militaryRegistered ? T(r.pick(kSpecialities)) : QString()},
        {"voigod", e.militaryRegistered ? (r.chance(0.85) ? T("А") : T("Б")) : QString()},
        {"naimkomi", e.militaryRegistered ? commissariat : QString()},
        {"email", emailOf(e, p)}, {"usltrud", workingConditionsOf(p, e.nfam)}, {"merab", premisesOf(p, d)},
        {"objaz", dutiesOf(p)},
    });

    // The companion row is tied to the one above by nfam. It reuses drives, licenceIssued and
    // commissariat, so licence and military data match across both tables; only the military card
    // number is drawn here, after all the draws of the first row.
    ctx.out.put("sotrdop", {
        {"nfam", e.nfam},
        {"statuvol", e.dismissed.isValid() ? T("77") : QString()},
        {"punkt", e.dismissalClause},
        {"dvodit", drives ? licenceIssued : QDate()},
        {"katvodit", !drives ? QString() : p.name.nominative == T("Водитель автомобиля") ? T("B, C") : T("B")},
        {"vnam", e.militaryRegistered ? T("Военный билет") : QString()},
        {"vser", e.militaryRegistered ? T("АК") : QString()},
        {"vnom", e.militaryRegistered ? r.digits(7) : QString()},
        {"vkem", e.militaryRegistered ? commissariat : QString()},
        {"vdat", e.militaryRegistered ? militaryCardIssued : QDate()},
    });
}

}  // namespace bench
