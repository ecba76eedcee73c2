#include "employee.h"

#include <algorithm>

namespace bench {

namespace {

const char* const kBirthPlaces[] = {
    "г. Тула",     "г. Тула",       "г. Тула",    "г. Новомосковск Тульской обл.", "г. Алексин Тульской обл.",
    "г. Щекино Тульской обл.",      "г. Узловая Тульской обл.",    "г. Ефремов Тульской обл.",
    "г. Москва",   "г. Рязань",     "г. Калуга",  "г. Орел",       "г. Курск",   "г. Брянск",  "г. Липецк",
    "г. Воронеж",  "пос. Ленинский Тульской обл.", "с. Иншинка Тульской обл.",
};

int pickWeighted(Random& random, const std::vector<StaffShare>& shares)
{
    int total = 0;
    for (const StaffShare& s : shares)
        total += s.weight;
    int r = random.below(total);
    for (const StaffShare& s : shares) {
        if (r < s.weight)
            return s.position;
        r -= s.weight;
    }
    return shares.back().position;
}

int pickDepartment(Random& random, const Staff& staff)
{
    int total = 0;
    for (const Department& d : staff.departments)
        total += d.weight;
    int r = random.below(total);
    for (size_t i = 0; i < staff.departments.size(); ++i) {
        if (r < staff.departments[i].weight)
            return static_cast<int>(i);
        r -= staff.departments[i].weight;
    }
    return static_cast<int>(staff.departments.size()) - 1;
}

// Most people of an organisation came in the last few years; some have been there for decades.
QDate hireDate(Random& random, const QDate& birth, int minAge, const QDate& asOf)
{
    const int band = random.below(100);
    const int years = band < 40 ? 3 : band < 70 ? 10 : 35;
    const int fromYears = band < 40 ? 0 : band < 70 ? 3 : 10;
    QDate hired = asOf.addDays(-random.between(fromYears * 365, years * 365));
    const QDate earliest = birth.addYears(minAge);
    if (hired < earliest)
        hired = random.day(earliest, asOf);
    return hired;
}

QString order(Random& random, const char* suffix) { return QString::number(random.between(1, 480)) + QString::fromUtf8(suffix); }

Appointment appointment(Random& random, const Staff& staff, int department, int position, const QDate& from, double scale)
{
    const Position& p = staff.positions[static_cast<size_t>(position)];
    static const int allowances[] = {0, 0, 0, 0, 10, 15, 20};
    Appointment a;
    a.department = department;
    a.position = position;
    a.from = from;
    a.orderDate = from.addDays(-random.between(0, 3));
    a.order = order(random, "-к");
    a.salary = roundedSalary(random.between(p.salaryFrom, p.salaryTo) * scale);
    a.allowancePercent = random.pick(allowances);
    return a;
}

}  // namespace

QString randomBirthPlace(Random& random) { return QString::fromUtf8(random.pick(kBirthPlaces)); }

int Employee::ageOn(const QDate& day) const
{
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

Employee makeEmployee(Random& random, const Staff& staff, std::vector<char>& headed, const QDate& asOf)
{
    Employee e;
    const int department = pickDepartment(random, staff);
    const Department& d = staff.departments[static_cast<size_t>(department)];
    e.head = !headed[static_cast<size_t>(department)];
    headed[static_cast<size_t>(department)] = 1;
    const int position = e.head ? d.head : pickWeighted(random, d.staff);
    const Position& p = staff.positions[static_cast<size_t>(position)];

    e.sex = random.below(100) < p.menPercent ? Sex::Male : Sex::Female;
    e.surname = randomSurname(random);
    if (e.sex == Sex::Male)
        e.ownName = &randomMaleName(random);
    e.father = &randomMaleName(random);
    e.name.family = surnameForm(e.surname, e.sex);
    e.name.name = e.ownName ? QString::fromUtf8(e.ownName->name) : randomFemaleName(random);
    e.name.patronymic = patronymicFrom(*e.father, e.sex);
    const int minAge = e.head ? 28 : 18;
    e.birth = random.day(asOf.addYears(-65).addDays(1), asOf.addYears(-minAge));
    e.birthPlace = randomBirthPlace(random);
    e.hired = hireDate(random, e.birth, minAge, asOf);

    if (!e.head && e.hired.daysTo(asOf) > 60 && random.chance(0.04)) {
        e.dismissed = random.day(e.hired.addDays(30), asOf);
        e.dismissalOrderDate = e.dismissed;
        e.dismissalOrder = order(random, "-к");
        const bool ownWill = random.chance(0.9);
        e.dismissalClause = ownWill ? QStringLiteral("3") : QStringLiteral("2");
        e.dismissalGround = ownWill ? QString::fromUtf8("Расторжение трудового договора по инициативе работника, пункт 3 "
                                                        "части первой статьи 77 Трудового кодекса Российской Федерации")
                                    : QString::fromUtf8("Истечение срока трудового договора, пункт 2 части первой статьи 77 "
                                                        "Трудового кодекса Российской Федерации");
    }
    e.until = e.dismissed.isValid() ? e.dismissed : asOf;

    // A transfer after at least a year: the head was promoted from the staff of the
    // department, anyone else may come from another one.
    const bool transferred = e.hired.daysTo(e.until) > 2 * 365 && random.chance(e.head ? 0.6 : 0.2);
    if (transferred) {
        const QDate moved = random.day(e.hired.addYears(1), e.until.addDays(-30));
        const int firstDepartment = e.head || random.chance(0.5) ? department : pickDepartment(random, staff);
        const Department& fd = staff.departments[static_cast<size_t>(firstDepartment)];
        e.career.push_back(appointment(random, staff, firstDepartment, pickWeighted(random, fd.staff), e.hired, 0.85));
        e.career.push_back(appointment(random, staff, department, position, moved, 1.0));
    } else {
        e.career.push_back(appointment(random, staff, department, position, e.hired, 1.0));
    }

    e.salary = e.post().salary;
    const QDate newYear(asOf.year(), 1, 1);
    if (e.post().from.daysTo(newYear) > 180 && e.until >= newYear) {
        e.indexed = newYear;
        e.indexOrderDate = newYear.addDays(-random.between(5, 20));
        e.indexOrder = order(random, "-к");
        e.salary = roundedSalary(e.post().salary * 1.07);
    }
    if (staff.positions[static_cast<size_t>(e.post().position)].kind == PositionKind::Worker)
        e.grade = random.between(2, 6);
    e.secondJob = !e.head && random.chance(0.03);
    e.rate = e.secondJob || random.chance(0.04) ? 0.5 : 1.0;
    e.married = e.ageOn(asOf) >= 21 && random.chance(0.65);
    e.militaryRegistered = (e.sex == Sex::Male && e.ageOn(asOf) < 50) || (e.sex == Sex::Female && random.chance(0.03));
    if (!e.dismissed.isValid() && random.chance(0.05))
        e.contractEnd = random.day(asOf.addDays(30), asOf.addYears(2));
    return e;
}

}  // namespace bench
