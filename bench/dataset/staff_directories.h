#pragma once

#include <QString>

#include <vector>

namespace bench {

// A name with the case forms the directories keep for documents ("назначить на должность
// токаря", "перевести в механический цех № 2"): genitive, dative, accusative,
// instrumental, prepositional, written as they stand inside a sentence.
struct Declined {
    QString nominative, genitive, dative, accusative, instrumental, prepositional;
};

enum class PositionKind {
    Manager,     // heads a department or the organisation
    Specialist,  // office and engineering staff
    Worker,      // trades: grades, medical examinations, safety briefings
};

struct Position {
    QString code;  // `spdoll.nn`
    Declined name;
    PositionKind kind;
    int salaryFrom, salaryTo;  // monthly salary in roubles
    int menPercent;            // how many of those who hold it are men
    QString tradeCode;         // the trade's code in the all-Russian classifier, workers only
    bool liable;               // signs a material-liability contract
};

struct StaffShare {
    int position;  // index into Staff::positions
    int weight;
};

struct Department {
    QString code;  // `spstpod.nn`
    Declined name;
    int head;                       // the position of its head
    std::vector<StaffShare> staff;  // everyone else, by share
    int weight;                     // its share of the organisation's people
};

// The organisation's structure: the positions directory and the departments, each with its
// head and the positions of its staff. Workshops are added in proportion to the number of
// employees so that a large organisation is not a small one with crowded departments.
struct Staff {
    std::vector<Position> positions;
    std::vector<Department> departments;
};

Staff makeStaff(int employees);

}  // namespace bench
