#pragma once

#include <QString>

#include <array>
#include <functional>

class QMainWindow;

namespace ui {
class Prompter;
}

namespace shell {

// The programs the menus run. An empty one is a section not built yet: its entry is shown
// all the same and answers "Раздел в разработке".
struct MenuPrograms {
    using Program = std::function<void()>;

    Program so;  // the register launcher: `so` on small screens, `so1` on large ones (`s2o`, `s4o` … by level)
    Program chb1;  // choice of the current organisation
    Program chb;  // the organisations' details
    Program find;  // search across the organisations (`findq` on large screens)
    Program rassil;
    Program arras;
    Program nast;  // the settings form
    Program chl;  // the users form
    Program sysl;  // the journal viewer
    Program ex;  // employees from a workbook
    Program za00;
    Program arh0;  // backup
    Program rein;
    Program och;  // history clearing
    Program pom;
    Program li;
    Program zast;  // the splash, as "О программе"
    Program exit;
    // The reminder lists on demand, in the order of the reminders list: birthdays, medical
    // books, medical examinations, attestations, safety briefings, vacations, retraining,
    // qualification upgrades, registration, work permit or patent, driving licence, labour
    // contract, passport, events.
    std::array<Program, 14> reminders;

    // Where "Раздел в разработке" is shown.
    ui::Prompter* prompter = nullptr;
};

// The menu bar of a user level and screen height: `menu1` (below 768 pixels) or `menuq`
// for level '1', `m2enu1` / `m2enuq` … for levels '2' to '4'; nullptr for any other level.
const char* menuName(const QString& level, int screenHeight);

// Replaces the whole menu bar of `window` by the menu of the level and screen height. A level
// outside '1' to '4' installs nothing and leaves the window without a menu. The hot keys work
// from every window of the program that no modal form blocks.
void installMenu(QMainWindow& window, const QString& level, int screenHeight, const MenuPrograms& programs);

}  // namespace shell
