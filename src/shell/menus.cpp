/*
 * Builds the menu bar for a user level and a screen height. The service list and its reminders are
 * tables of caption, key, names and program; `installMenu` turns the level into a bit, and
 * `fillService` adds the lines whose mask holds that bit. Entries go through `addProgram`, which
 * names the action, sets its hot key and connects it to the caller's program. The screen height
 * changes only the object names, not which entries appear. The new bar is complete before it
 * replaces the old one.
 */
#include "shell/menus.h"

#include "ui/prompter.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace shell {

namespace {

using Program = MenuPrograms::Program;
using Member = Program MenuPrograms::*;

// The height from which a screen counts as large: 768 itself is large, 767 is small.
constexpr int kLargeScreen = 768;

// Which user levels see an entry of the service list.
enum Levels : unsigned {
    // The bit number is the level itself, so `1u << level` gives the mask to test with; bit 0
    // stays unused.
    Level1 = 1u << 1,
    Level2 = 1u << 2,
    Level3 = 1u << 3,
    Level4 = 1u << 4,
    AllLevels = Level1 | Level2 | Level3 | Level4,
    Levels13 = Level1 | Level3,
};

enum class Row { Separator, Entry, Reminders };

// One line of the service list; the two names are the program run on small and on large screens.
struct ServiceLine {
    // Tells which of the other fields count: a separator uses only `levels`, and the reminders
    // line is built by `addReminders`, which does not read this line's caption, key or names.
    Row row;
    const char16_t* caption;
    QKeyCombination key;
    // A pointer to a member, not a program: the table is built once and serves whichever
    // `MenuPrograms` is passed in. It must be set for an `Entry` row, because `fillService`
    // follows it without a test.
    Member program;
    const char* small;
    const char* large;
    unsigned levels;
};

constexpr QKeyCombination kNoKey{};

ServiceLine separator(unsigned levels) { return {Row::Separator, nullptr, kNoKey, nullptr, nullptr, nullptr, levels}; }

// The order here is the order on the screen. Separators carry levels of their own, so a new group
// needs a separator whose mask covers each level that sees the group.
const std::vector<ServiceLine>& serviceLines()
{
    static const std::vector<ServiceLine> lines{
        separator(AllLevels),
        {Row::Entry, u"Настройка организации", Qt::ALT | Qt::Key_B, &MenuPrograms::chb, "chb", "chb", Levels13},
        {Row::Entry, u"Поиск по базам", Qt::ALT | Qt::Key_F, &MenuPrograms::find, "find", "findq", Levels13},
        separator(Levels13),
        {Row::Entry, u"E-mail рассылка по базе", Qt::CTRL | Qt::Key_W, &MenuPrograms::rassil, "rassil", "rassil",
         Levels13},
        {Row::Entry, u"Архив сообщений на E-mail", Qt::CTRL | Qt::Key_Q, &MenuPrograms::arras, "arras", "arras",
         Levels13},
        separator(Levels13),
        {Row::Entry, u"Настройка интерфейса", Qt::CTRL | Qt::Key_N, &MenuPrograms::nast, "nast", "nast", Levels13},
        separator(Levels13),
        {Row::Reminders, u"Напоминания", kNoKey, nullptr, "reminders", "reminders", AllLevels},
        separator(AllLevels),
        {Row::Entry, u"Пользователи", Qt::ALT | Qt::Key_P, &MenuPrograms::chl, "chl", "chl", Level1},
        separator(Level1),
        {Row::Entry, u"Журнал системных событий", Qt::CTRL | Qt::Key_S, &MenuPrograms::sysl, "sysl", "sysl", Level1},
        separator(Level1),
        {Row::Entry, u"Загрузка списка сотрудников из файла XLS", Qt::CTRL | Qt::Key_E, &MenuPrograms::ex, "ex", "ex",
         Level1},
        {Row::Entry, u"Загрузка из архива / предыдущих версий", Qt::CTRL | Qt::Key_Z, &MenuPrograms::za00, "za00",
         "za00", Level1},
        separator(Level1),
        {Row::Entry, u"Архивирование", Qt::ALT | Qt::Key_A, &MenuPrograms::arh0, "arh0", "arh0", Level1},
        {Row::Entry, u"Переиндексация", Qt::ALT | Qt::Key_I, &MenuPrograms::rein, "rein", "rein", Levels13},
        {Row::Entry, u"Очистить историю", Qt::ALT | Qt::Key_T, &MenuPrograms::och, "och", "och", Level1},
        separator(Levels13),
        {Row::Entry, u"Помощь", Qt::CTRL | Qt::Key_H, &MenuPrograms::pom, "pom", "pom", Levels13},
        {Row::Entry, u"Лицензионное соглашение", Qt::CTRL | Qt::Key_L, &MenuPrograms::li, "li", "li", Levels13},
        separator(AllLevels),
        {Row::Entry, u"О программе", Qt::ALT | Qt::Key_O, &MenuPrograms::zast, "zast", "zast", AllLevels},
    };
    return lines;
}

// Has no program of its own: the position in the table picks the one from
// `MenuPrograms::reminders`.
struct ReminderLine {
    const char16_t* caption;
    QKeyCombination key;
    const char* small;
    const char* large;
};

// In the order of MenuPrograms::reminders.
constexpr std::array<ReminderLine, 14> kReminderLines{{
    {u"Напоминания по дням рождения", Qt::CTRL | Qt::Key_D, "nnps", "nnpq"},
    {u"Напоминания по медицинским книжкам", Qt::CTRL | Qt::Key_M, "nak", "nakq"},
    {u"Напоминания по медицинским обследованиям", Qt::CTRL | Qt::Key_B, "naob", "naobq"},
    {u"Напоминания по аттестациям", Qt::CTRL | Qt::Key_F, "naat", "naatq"},
    {u"Напоминания об инструктажах по ТБ", Qt::CTRL | Qt::Key_T, "natb", "natbq"},
    {u"Напоминания по отпускам", Qt::CTRL | Qt::Key_I, "naot", "naotq"},
    {u"Напоминания по переподготовке", Qt::CTRL | Qt::Key_U, "nappd", "nappdq"},
    {u"Напоминания по повышению квалификации", Qt::CTRL | Qt::Key_R, "nappv", "nappvq"},
    {u"Напоминания по сроку регистрации", Qt::CTRL | Qt::Key_G, "nnpreq", "nnpreq"},
    {u"Напоминания по сроку разрешения на работу или патента", Qt::CTRL | Qt::Key_Y, "nnpraq", "nnpraq"},
    {u"Напоминания по сроку действия водительского удостоверения", Qt::CTRL | Qt::Key_K, "vodnapq", "vodnapq"},
    {u"Напоминания по сроку договора", Qt::CTRL | Qt::Key_X, "dognapq", "dognapq"},
    {u"Напоминания по сроку паспорта", Qt::CTRL | Qt::Key_P, "nnppaq", "nnppaq"},
    {u"Напоминания по событиям", Qt::CTRL | Qt::Key_O, "sobnap", "sobnapq"},
}};

// The register launcher's name by level and screen size.
const char* launcherName(int level, bool large)
{
    // Levels 1 and 3 share the default names.
    switch (level) {
    case 2: return large ? "s2o1" : "s2o";
    case 4: return large ? "s4o1" : "s4o";
    default: return large ? "so1" : "so";
    }
}

QString text(const char16_t* caption) { return QString::fromUtf16(caption); }

// The menu's hot keys stay usable while a modeless form of the program is the active
// window; a modal form blocks them, as it blocks the menu itself.
void setKey(QAction* action, QKeyCombination key)
{
    // An entry without a key gets no shortcut at all.
    if (key == kNoKey)
        return;
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::ApplicationShortcut);
}

void connectProgram(QAction* action, const Program& program, ui::Prompter* prompter)
{
    // The program is copied into the connection, so the caller's `MenuPrograms` need not outlive
    // the installation. The prompter is kept as a pointer and must live as long as the action.
    QObject::connect(action, &QAction::triggered, action, [program, prompter] {
        if (program)
            program();
        else if (prompter)
            prompter->message(QStringLiteral("Раздел в разработке"), 2);
    });
}

// `owner` is the menu or the menu bar that shows the entry; it is also the action's parent, so the
// entry is deleted with it.
QAction* addProgram(QWidget* owner, const QString& caption, QKeyCombination key, const char* name,
                    const Program& program, ui::Prompter* prompter)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    setKey(action, key);
    connectProgram(action, program, prompter);
    // Being the parent does not show the action; this call puts it on the list and lets its
    // shortcut work.
    owner->addAction(action);
    return action;
}

// A list that opens with a separator line: Qt would hide a leading separator, and even
// kept it lies on the list's frame, so a few pixels above it let it show as a line of its
// own. Two separators in a row are still made one by the caller.
void openWithSeparator(QMenu& menu)
{
    menu.setSeparatorsCollapsible(false);
    QMargins margins = menu.contentsMargins();
    margins.setTop(margins.top() + 3);
    menu.setContentsMargins(margins);
}

void addReminders(QMenu& service, bool large, const MenuPrograms& programs)
{
    QMenu* reminders = service.addMenu(QStringLiteral("Напоминания"));
    reminders->setObjectName(QStringLiteral("reminders"));
    openWithSeparator(*reminders);
    reminders->addSeparator();
    // The table and `programs.reminders` are read by the same index. Both must keep the same
    // length and order, or an entry would run another reminder's program.
    for (size_t i = 0; i < kReminderLines.size(); ++i) {
        const ReminderLine& line = kReminderLines[i];
        addProgram(reminders, text(line.caption), line.key, large ? line.large : line.small, programs.reminders[i],
                   programs.prompter);
    }
}

// `level` is the bit of the user level, not its number: level 3 comes in as 8, which matches both
// `Level3` and `Levels13` (2 + 8).
void fillService(QMenu& service, unsigned level, bool large, const MenuPrograms& programs)
{
    // Separators are not collapsed by Qt here, so doubles are dropped by hand. For level 2 the
    // separator after the reminders and the one before "О программе" become neighbours once the
    // lines between them are skipped, and only the first is added.
    bool lastWasSeparator = false;
    for (const ServiceLine& line : serviceLines()) {
        if (!(line.levels & level))
            continue;
        switch (line.row) {
        case Row::Separator:
            if (!lastWasSeparator)
                service.addSeparator();
            lastWasSeparator = true;
            // Goes to the next line past the reset below, so the flag stays set until an entry or
            // the reminders are added.
            continue;
        case Row::Reminders: addReminders(service, large, programs); break;
        case Row::Entry:
            addProgram(&service, text(line.caption), line.key, large ? line.large : line.small, programs.*line.program,
                       programs.prompter);
            break;
        }
        lastWasSeparator = false;
    }
}

}  // namespace

// The level is compared as text after trimming: " 2 " is level 2, while "02" or an empty text
// gives nullptr.
const char* menuName(const QString& level, int screenHeight)
{
    const bool large = screenHeight >= kLargeScreen;
    const QString l = level.trimmed();
    if (l == u"1")
        return large ? "menuq" : "menu1";
    if (l == u"2")
        return large ? "m2enuq" : "m2enu1";
    if (l == u"3")
        return large ? "m3enuq" : "m3enu1";
    if (l == u"4")
        return large ? "m4enuq" : "m4enu1";
    return nullptr;
}

void installMenu(QMainWindow& window, const QString& level, int screenHeight, const MenuPrograms& programs)
{
    // Serves as the check of the level too: past the return the level is one of 1 to 4, so the
    // number read from it is valid for the shift below. For another level the function ends before
    // it changes anything in the window.
    const char* name = menuName(level, screenHeight);
    if (!name)
        return;
    const int levelNumber = level.trimmed().toInt();
    const bool large = screenHeight >= kLargeScreen;

    // The hot key of an earlier menu's service pad would make Alt+S ambiguous until that
    // menu bar is gone.
    for (QAction* a : window.actions())
        if (a->objectName() == u"openService")
            window.removeAction(a);

    // Entries appear on the bar in the order in which they are added below.
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QString::fromLatin1(name));

    addProgram(bar, QStringLiteral("Сотрудники"), Qt::ALT | Qt::Key_C, launcherName(levelNumber, large), programs.so,
               programs.prompter);
    addProgram(bar, QStringLiteral("Выбор организации"), Qt::ALT | Qt::Key_N, "chb1", programs.chb1, programs.prompter);

    QMenu* service = bar->addMenu(QStringLiteral("Сервис"));
    service->setObjectName(QStringLiteral("service"));
    openWithSeparator(*service);
    fillService(*service, 1u << levelNumber, large, programs);
    // The pad's hot key opens the list as a click on the pad does. The action lives with the
    // menu bar, so a later menu takes it away with the old bar.
    auto* openService = new QAction(bar);
    // The name by which the loop above finds this action when the next menu is installed; the two
    // must stay the same.
    openService->setObjectName(QStringLiteral("openService"));
    setKey(openService, Qt::ALT | Qt::Key_S);
    QObject::connect(openService, &QAction::triggered, bar, [bar, service] { bar->setActiveAction(service->menuAction()); });
    // Attached to the window, not shown on the bar: a shortcut works only for an action that some
    // widget holds.
    window.addAction(openService);

    addProgram(bar, QStringLiteral("Выход"), Qt::ALT | Qt::Key_X, "exit", programs.exit, programs.prompter);

    // The window takes over the new bar and deletes the previous one later, from the event loop.
    // Until then the old `openService` still exists, which is why it was taken off the window
    // first.
    window.setMenuBar(bar);
}

}  // namespace shell
