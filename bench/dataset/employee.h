#pragma once

#include "random.h"
#include "russian_names.h"
#include "staff_directories.h"

#include <QDate>
#include <QString>

#include <vector>

namespace bench {

// A post the employee held from a date: at hiring, then after each transfer.
struct Appointment {
    int department;  // index into Staff::departments
    int position;    // index into Staff::positions
    QDate from;
    QString order;   // number of the hire or transfer order
    QDate orderDate;
    double salary;
    int allowancePercent;
};

// What the rows of one person are written from: who they are and what their working life
// at the organisation was. Everything else (family, vacations …) is drawn as it is written.
struct Employee {
    int index = 0;  // place in the data set, 0-based
    qint64 nfam = 0;
    Sex sex = Sex::Male;
    QString surname;                   // the man's form, the family's name
    FullName name;
    const MaleName* ownName = nullptr;  // a man's own name, which his children's patronymics follow
    const MaleName* father = nullptr;   // the name the patronymic comes from
    QDate birth;
    QString birthPlace;
    QDate hired;
    QDate dismissed;  // invalid while employed
    QString dismissalOrder;
    QDate dismissalOrderDate;
    QString dismissalGround;   // the labour-book text of the ground
    QString dismissalClause;   // its clause of article 77
    QDate until;      // the dismissal date, or the data set's date for those employed
    std::vector<Appointment> career;  // never empty; back() is the present (or last) post
    // The yearly indexation of the present post's salary on the first of January, for a
    // post older than that; salary is the present one, with or without it.
    QDate indexed;
    QString indexOrder;
    QDate indexOrderDate;
    double salary = 0;
    double rate = 1.0;                // share of a full post
    int grade = 0;                    // a worker's qualification grade, 2 … 6; 0 for the others
    bool head = false;                // heads the department of the present post
    bool secondJob = false;
    bool married = false;
    bool militaryRegistered = false;
    QDate contractEnd;  // fixed-term contracts only

    const Appointment& post() const { return career.back(); }
    QString fullName() const { return name.family + QLatin1Char(' ') + name.name + QLatin1Char(' ') + name.patronymic; }
    int ageOn(const QDate& day) const;
};

// A place of birth as the personnel card writes it ("г. Тула").
QString randomBirthPlace(Random& random);

// Chooses the next employee of the organisation as of `asOf`. The first person placed in a
// department becomes its head; `headed` remembers the departments that have one.
Employee makeEmployee(Random& random, const Staff& staff, std::vector<char>& headed, const QDate& asOf);

// An amount rounded down to whole hundreds of roubles, as salaries are set.
inline double roundedSalary(double roubles) { return static_cast<double>(static_cast<qint64>(roubles / 100.0) * 100); }

}  // namespace bench
