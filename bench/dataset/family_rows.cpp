#include "rows.h"

#include <algorithm>

namespace bench {

namespace {

const char* const kEmployers[] = {
    "ООО «Стройинвест»",           "МБДОУ «Детский сад № 14»",      "МБОУ «Центр образования № 21»",
    "ГУЗ «Городская больница № 3 г. Тулы»", "ООО «Торговый дом «Север»»",  "АО «Тулагорводоканал»",
    "ИП Смирнов А. В.",            "ООО «Альфа-Сервис»",            "ГУ ТО «Управление социальной защиты населения»",
};

const char* const kJobs[] = {
    "Менеджер", "Учитель", "Врач-терапевт", "Инженер", "Продавец-консультант", "Водитель", "Бухгалтер",
    "Медицинская сестра", "Воспитатель", "Оператор", "Специалист",
};

struct Member {
    const char* who;
    QString family, name, patronymic;
    QDate born;
    QString place, work, job;
};

// Where a relative of a given age studies or works, and as whom.
void occupation(Random& random, Member& m, Sex sex, int age)
{
    if (age < 7)
        return;
    if (age < 18) {
        m.work = QStringLiteral("МБОУ «Центр образования № ") + QString::number(random.between(1, 60)) + QStringLiteral("»");
        m.job = sex == Sex::Male ? T("учащийся") : T("учащаяся");
    } else if (age < 23) {
        m.work = T("ФГБОУ ВО «Тульский государственный университет»");
        m.job = sex == Sex::Male ? T("студент") : T("студентка");
    } else if (age >= 63) {
        m.job = sex == Sex::Male ? T("пенсионер") : T("пенсионерка");
    } else {
        m.work = T(random.pick(kEmployers));
        m.job = T(random.pick(kJobs));
    }
}

int ageOn(const QDate& born, const QDate& day)
{
    int age = day.year() - born.year();
    if (day.month() < born.month() || (day.month() == born.month() && day.day() < born.day()))
        --age;
    return age;
}

}  // namespace

void writeFamily(Context& ctx, const Employee& e)
{
    Random& r = ctx.random;
    int n = 0;
    auto put = [&](const Member& m) {
        ctx.out.put("semja", {{"nn", e.nfam}, {"nn1", ++n}, {"who", T(m.who)}, {"fam", m.family}, {"nam1", m.name},
                              {"nam2", m.patronymic}, {"drosh", m.born}, {"grosh", m.place}, {"mrab", m.work},
                              {"dol", m.job}, {"kl", 0}, {"nono", ctx.out.next("lnsemja")}});
    };
    auto relative = [&](const char* who, Sex sex, const QString& name, const QString& patronymic, const QDate& born) {
        Member m{who, surnameForm(e.surname, sex), name, patronymic, born, {}, {}, {}};
        m.place = randomBirthPlace(r);
        occupation(r, m, sex, ageOn(born, ctx.asOf));
        put(m);
    };

    // The children's father: the employee, the husband, or a man the file does not name.
    const MaleName* father = e.ownName;
    if (e.married) {
        const Sex sex = e.sex == Sex::Male ? Sex::Female : Sex::Male;
        const MaleName& husband = randomMaleName(r);
        if (!father)
            father = &husband;
        const QString name = sex == Sex::Male ? QString::fromUtf8(husband.name) : randomFemaleName(r);
        const QString patronymic = patronymicFrom(randomMaleName(r), sex);
        QDate born = e.birth.addDays(r.between(-5 * 365, 5 * 365));
        born = std::min(born, ctx.asOf.addYears(-18));
        relative(sex == Sex::Male ? "Муж" : "Жена", sex, name, patronymic, born);
    }
    if (!father)
        father = &randomMaleName(r);

    const int age = e.ageOn(ctx.asOf);
    static const int childCounts[] = {0, 1, 1, 2, 2, 2, 3};
    const int children = age < 23 ? 0 : r.pick(childCounts);
    for (int i = 0; i < children; ++i) {
        const Sex sex = r.chance(0.5) ? Sex::Male : Sex::Female;
        const QString name = sex == Sex::Male ? QString::fromUtf8(randomMaleName(r).name) : randomFemaleName(r);
        const QDate born = r.day(e.birth.addYears(20), std::min(ctx.asOf, e.birth.addYears(42)));
        relative(sex == Sex::Male ? "Сын" : "Дочь", sex, name, patronymicFrom(*father, sex), born);
    }

    // Young employees often give their parents; the parents share the surname and the
    // father's name is the one of the patronymic.
    if ((age < 30 && r.chance(0.6)) || (n == 0 && ctx.take(e, Section::Family, 0.3))) {
        const QDate motherBorn = e.birth.addYears(-r.between(20, 35)).addDays(r.between(0, 300));
        const QString motherName = randomFemaleName(r);
        relative("Мать", Sex::Female, motherName, patronymicFrom(randomMaleName(r), Sex::Female), motherBorn);
        const QDate fatherBorn = motherBorn.addDays(-r.between(0, 5 * 365));
        relative("Отец", Sex::Male, QString::fromUtf8(e.father->name), patronymicFrom(randomMaleName(r), Sex::Male),
                 fatherBorn);
    }
}

}  // namespace bench
