/*
 * Checks the menu bar that shell::installMenu builds for a user level and a screen height, and
 * what its entries do when triggered. Installed bundles a window, a scripted prompter and a set of
 * programs that count their runs; a test wires the programs if it needs the counts, installs the
 * menu and then finds menus and entries by object name. The describe functions turn actions into
 * lines of text, so a whole menu is compared in one step, with its order, keys and separators. Key
 * presses go through Qt's own shortcut handling on a window that is shown and active.
 */
#include "shell/menus.h"

#include "ui/prompter.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

// The key press path of QTest: it runs the shortcut map as a real key press does. The shell
// tests do not link QtTest, so it is declared here as QtGui exports it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

using shell::MenuPrograms;

QString t(const char* text) { return QString::fromUtf8(text); }

// One line of a menu as the user sees it: "—" for a separator, "caption [key] name" otherwise.
QString describe(const QAction* a)
{
    // Separators are handled first, since they have neither a caption nor a name worth printing.
    if (a->isSeparator())
        return QStringLiteral("—");
    QString line = a->text();
    // PortableText gives the same spelling, such as "Ctrl+D", on every platform and in every
    // language, so the expected lines can be fixed strings.
    if (!a->shortcut().isEmpty())
        line += QStringLiteral(" [") + a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
    // A submenu ends in " >" and leaves out its object name: "Напоминания >" as against "Выход
    // [Alt+X] exit".
    if (a->menu())
        return line + QStringLiteral(" >");
    return line + QLatin1Char(' ') + a->objectName();
}

QStringList describe(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        out << describe(a);
    return out;
}

// findChild searches all levels below the bar, which is how the reminders are found inside the
// service list. It returns null for an unknown name, and the bar itself must not be null.
QMenu* menuOf(QMenuBar* bar, const QString& objectName) { return bar->findChild<QMenu*>(objectName); }

// The counting functions keep a pointer to this object, so it has to stay where it is for as long
// as the menu can call them.
struct Installed {
    QMainWindow window;
    ui::ScriptedPrompter prompter;
    std::map<QString, int> runs;  // program → times run
    MenuPrograms programs;

    // Every program of the menus counts its runs under the name given here.
    void wireAll()
    {
        // count makes one function per program. The name is copied into it because the function is
        // called long after this one has returned; a program that never ran reads as 0 through
        // runs[].
        auto count = [this](const QString& name) { return [this, name] { ++runs[name]; }; };
        programs.so = count(QStringLiteral("so"));
        programs.chb1 = count(QStringLiteral("chb1"));
        programs.chb = count(QStringLiteral("chb"));
        programs.find = count(QStringLiteral("find"));
        programs.nast = count(QStringLiteral("nast"));
        programs.chl = count(QStringLiteral("chl"));
        programs.sysl = count(QStringLiteral("sysl"));
        programs.arh0 = count(QStringLiteral("arh0"));
        programs.zast = count(QStringLiteral("zast"));
        programs.exit = count(QStringLiteral("exit"));
        // Reminders are named by position from 0, so "reminder0" is the first entry of the
        // reminders menu and "reminder13" the last.
        for (size_t i = 0; i < programs.reminders.size(); ++i)
            programs.reminders[i] = count(QStringLiteral("reminder%1").arg(i));
    }

    QMenuBar* install(const QString& level, int height)
    {
        // Entries without a program report through this prompter, so it is set before the menu is
        // built. Tests that count runs call wireAll before install, so that installMenu is handed
        // programs already filled in.
        programs.prompter = &prompter;
        shell::installMenu(window, level, height, programs);
        // When no menu was installed the window has no menu widget, the cast yields null, and the
        // caller gets null as well.
        return qobject_cast<QMenuBar*>(window.menuWidget());
    }
};

TEST(MenuName, FollowsLevelAndScreenHeight)
{
    struct Case {
        const char* level;
        int height;
        const char* name;
    };
    // The limit lies at 768: for level 1 a height of 767 gives "menu1" and 768 gives "menuq", and
    // 1024 changes nothing further. Level "12" must give null, which shows that the level is
    // compared as a whole and not by its first character.
    const Case cases[] = {
        {"1", 767, "menu1"},  {"1", 768, "menuq"},  {"1", 1023, "menuq"}, {"1", 1024, "menuq"},
        {"2", 767, "m2enu1"}, {"2", 768, "m2enuq"}, {"3", 767, "m3enu1"}, {"3", 1024, "m3enuq"},
        {"4", 700, "m4enu1"}, {"4", 1100, "m4enuq"}, {"5", 800, nullptr},  {"", 800, nullptr},
        {"12", 800, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " / " + std::to_string(c.height));
        // A known name is compared as text, since two equal strings may have different addresses;
        // an unknown level must give a null pointer and not an empty string.
        const char* got = shell::menuName(QString::fromLatin1(c.level), c.height);
        if (c.name)
            EXPECT_STREQ(got, c.name);
        else
            EXPECT_EQ(got, nullptr);
    }
}

// The level-1 menu line by line, with every separator and hot key, in both screen variants:
// they differ only in the programs that have large-screen variants.
TEST(LevelOneMenu, HasEveryPadEntrySeparatorAndHotKeyInOrder)
{
    // These two heights are the last small one and the first large one.
    for (const int height : {767, 768}) {
        SCOPED_TRACE(height);
        const bool large = height >= 768;
        Installed m;
        QMenuBar* bar = m.install(QStringLiteral("1"), height);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->objectName(), large ? QStringLiteral("menuq") : QStringLiteral("menu1"));
        // The programs are left unwired here: the menu must be complete whether or not its entries
        // can run anything.
        EXPECT_EQ(describe(bar->actions()),
                  (QStringList{t("Сотрудники [Alt+C] ") + (large ? "so1" : "so"), t("Выбор организации [Alt+N] chb1"),
                               t("Сервис >"), t("Выход [Alt+X] exit")}));

        EXPECT_EQ(describe(menuOf(bar, QStringLiteral("service"))->actions()),
                  (QStringList{t("—"),
                               t("Настройка организации [Alt+B] chb"),
                               t("Поиск по базам [Alt+F] ") + (large ? "findq" : "find"),
                               t("—"),
                               t("E-mail рассылка по базе [Ctrl+W] rassil"),
                               t("Архив сообщений на E-mail [Ctrl+Q] arras"),
                               t("—"),
                               t("Настройка интерфейса [Ctrl+N] nast"),
                               t("—"),
                               t("Напоминания >"),
                               t("—"),
                               t("Пользователи [Alt+P] chl"),
                               t("—"),
                               t("Журнал системных событий [Ctrl+S] sysl"),
                               t("—"),
                               t("Загрузка списка сотрудников из файла XLS [Ctrl+E] ex"),
                               t("Загрузка из архива / предыдущих версий [Ctrl+Z] za00"),
                               t("—"),
                               t("Архивирование [Alt+A] arh0"),
                               t("Переиндексация [Alt+I] rein"),
                               t("Очистить историю [Alt+T] och"),
                               t("—"),
                               t("Помощь [Ctrl+H] pom"),
                               t("Лицензионное соглашение [Ctrl+L] li"),
                               t("—"),
                               t("О программе [Alt+O] zast")}));

        // The two lists run in the same order as the captions below, as names and captions are
        // paired by position. Five names, nnpreq, nnpraq, vodnapq, dognapq and nnppaq, are the
        // same at both heights; the other nine change, for example "nnps" to "nnpq".
        const QStringList small{"nnps", "nak", "naob", "naat", "natb", "naot", "nappd",
                                "nappv", "nnpreq", "nnpraq", "vodnapq", "dognapq", "nnppaq", "sobnap"};
        const QStringList big{"nnpq", "nakq", "naobq", "naatq", "natbq", "naotq", "nappdq",
                              "nappvq", "nnpreq", "nnpraq", "vodnapq", "dognapq", "nnppaq", "sobnapq"};
        const QStringList names = large ? big : small;
        // Each caption ends in a blank so that adding the name gives exactly what describe prints,
        // such as "... [Ctrl+D] nnps".
        const QStringList captions{t("Напоминания по дням рождения [Ctrl+D] "),
                                   t("Напоминания по медицинским книжкам [Ctrl+M] "),
                                   t("Напоминания по медицинским обследованиям [Ctrl+B] "),
                                   t("Напоминания по аттестациям [Ctrl+F] "),
                                   t("Напоминания об инструктажах по ТБ [Ctrl+T] "),
                                   t("Напоминания по отпускам [Ctrl+I] "),
                                   t("Напоминания по переподготовке [Ctrl+U] "),
                                   t("Напоминания по повышению квалификации [Ctrl+R] "),
                                   t("Напоминания по сроку регистрации [Ctrl+G] "),
                                   t("Напоминания по сроку разрешения на работу или патента [Ctrl+Y] "),
                                   t("Напоминания по сроку действия водительского удостоверения [Ctrl+K] "),
                                   t("Напоминания по сроку договора [Ctrl+X] "),
                                   t("Напоминания по сроку паспорта [Ctrl+P] "),
                                   t("Напоминания по событиям [Ctrl+O] ")};
        // The menu opens with a separator, so the full list has 15 lines: that one and the 14
        // reminders.
        QStringList reminders{t("—")};
        for (qsizetype i = 0; i < captions.size(); ++i)
            reminders << captions[i] + names[i];
        EXPECT_EQ(describe(menuOf(bar, QStringLiteral("reminders"))->actions()), reminders);
    }
}

// The service list and its reminders open with a separator line, drawn apart from the
// list's frame: between the frame's top line and the separator's lies the list's
// background.
TEST(LevelOneMenu, TheLeadingSeparatorsAreDrawn)
{
    Installed m;
    QMenuBar* bar = m.install(QStringLiteral("1"), 768);
    ASSERT_NE(bar, nullptr);
    for (const char* name : {"service", "reminders"}) {
        SCOPED_TRACE(name);
        QMenu* menu = menuOf(bar, QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr);
        // value(0) gives null for an empty menu, which keeps first() from being called on an empty
        // list.
        ASSERT_TRUE(menu->actions().value(0) && menu->actions().first()->isSeparator());
        // The menu has to be laid out before its geometry and picture mean anything, so it is
        // opened and the pending events are handled.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        const QImage picture = menu->grab().toImage();
        // Action 0 is the separator, so action 1 is the first real entry, and its top edge ends
        // the strip that is examined.
        const QRect first = menu->actionGeometry(menu->actions().at(1));
        const int x = first.center().x();
        // The background colour is sampled from the picture, just inside the first entry, so the
        // test does not depend on the colours of the style.
        const QRgb background = picture.pixel(x, first.top() + 1);
        // Above the first entry, from the top: the frame, the background, the separator.
        QString column;
        for (int y = 0; y < first.top(); ++y)
            column += picture.pixel(x, y) == background ? QLatin1Char('.') : QLatin1Char('#');
        // The column must begin with the frame, go on with background and then meet another line.
        // "#..#." passes; "#...." has no separator and fails, and so does "###..", where the
        // separator touches the frame.
        EXPECT_TRUE(column.contains(QRegularExpression(QStringLiteral("^#+\\.+#"))))
            << "rows above the first entry: " << column.toStdString();
        menu->close();
    }
}

TEST(OtherLevelMenus, LeaveOutWhatTheLevelMayNotDo)
{
    Installed three;
    QMenuBar* bar3 = three.install(QStringLiteral("3"), 800);
    ASSERT_NE(bar3, nullptr);
    EXPECT_EQ(bar3->objectName(), QStringLiteral("m3enuq"));
    // The first pad is enough here; the difference that matters for level 3 lies in the service
    // list.
    EXPECT_EQ(describe(bar3->actions()).first(), t("Сотрудники [Alt+C] so1"));
    // Compared with level 1, this list has no users, system journal, loading from XLS or archive,
    // archiving or clearing of the history. Reindexing stays.
    EXPECT_EQ(describe(menuOf(bar3, QStringLiteral("service"))->actions()),
              (QStringList{t("—"), t("Настройка организации [Alt+B] chb"), t("Поиск по базам [Alt+F] findq"), t("—"),
                           t("E-mail рассылка по базе [Ctrl+W] rassil"), t("Архив сообщений на E-mail [Ctrl+Q] arras"),
                           t("—"), t("Настройка интерфейса [Ctrl+N] nast"), t("—"), t("Напоминания >"), t("—"),
                           t("Переиндексация [Alt+I] rein"), t("—"), t("Помощь [Ctrl+H] pom"),
                           t("Лицензионное соглашение [Ctrl+L] li"), t("—"), t("О программе [Alt+O] zast")}));

    // Levels 2 and 4 share one shape and differ only in the names built from the level: "m2enu1"
    // with "s2o", and "m4enu1" with "s4o". Height 700 selects the small variant.
    for (const char* level : {"2", "4"}) {
        SCOPED_TRACE(level);
        Installed m;
        QMenuBar* bar = m.install(QString::fromLatin1(level), 700);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->objectName(), QStringLiteral("m%1enu1").arg(QString::fromLatin1(level)));
        EXPECT_EQ(describe(bar->actions()),
                  (QStringList{t("Сотрудники [Alt+C] s%1o").arg(QString::fromLatin1(level)),
                               t("Выбор организации [Alt+N] chb1"), t("Сервис >"), t("Выход [Alt+X] exit")}));
        EXPECT_EQ(describe(menuOf(bar, QStringLiteral("service"))->actions()),
                  (QStringList{t("—"), t("Напоминания >"), t("—"), t("О программе [Alt+O] zast")}));
        // The reminders are not cut down for these levels: a separator and all 14 entries.
        EXPECT_EQ(menuOf(bar, QStringLiteral("reminders"))->actions().size(), 15);
    }
}

TEST(OtherLevelMenus, UnknownLevelInstallsNothing)
{
    Installed m;
    // The programs are wired so that nothing but the unknown level can be the reason for an empty
    // result.
    m.wireAll();
    EXPECT_EQ(m.install(QStringLiteral("7"), 800), nullptr);
    EXPECT_EQ(m.window.menuWidget(), nullptr);
    EXPECT_TRUE(m.window.actions().isEmpty()) << "no hot key may stay behind";
}

// Two actions with one key would both be dead: Qt runs neither of an ambiguous pair.
TEST(MenuHotKeys, AreUniqueInEveryMenu)
{
    for (const char* level : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(level);
        Installed m;
        m.install(QString::fromLatin1(level), 800);
        QSet<QString> seen;
        // The search covers the whole window, so a key used in the bar also clashes with the same
        // key deep in the reminders.
        for (const QAction* a : m.window.findChildren<QAction*>()) {
            // Separators and entries that only open a submenu carry no key and would otherwise all
            // count as the same empty one.
            if (a->shortcut().isEmpty())
                continue;
            // The modifier is part of the text, so Alt+B and Ctrl+B count as two different keys.
            const QString key = a->shortcut().toString(QKeySequence::PortableText);
            EXPECT_FALSE(seen.contains(key)) << key.toStdString();
            seen.insert(key);
            EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut) << key.toStdString();
        }
    }
}

TEST(MenuHotKeys, PressedKeysRunTheirPrograms)
{
    Installed m;
    m.wireAll();
    m.install(QStringLiteral("1"), 700);
    m.window.show();
    m.window.activateWindow();
    QApplication::processEvents();
    // Qt looks for a matching shortcut with regard to the active window. Stopping here gives a
    // clear reason in place of a row of key presses that seem to do nothing.
    ASSERT_EQ(QApplication::activeWindow(), &m.window) << "the offscreen window did not become active";

    // The result is true when a shortcut took the key, so each press is checked twice: that it was
    // taken, and below, which program it ran.
    auto press = [&m](int key, Qt::KeyboardModifiers modifiers) {
        return qt_sendShortcutOverrideEvent(&m.window, 0, key, modifiers);
    };
    EXPECT_TRUE(press(Qt::Key_X, Qt::AltModifier));  // a pad
    EXPECT_TRUE(press(Qt::Key_B, Qt::AltModifier));  // an entry of the service list
    EXPECT_TRUE(press(Qt::Key_B, Qt::ControlModifier));  // a reminder, the same letter
    EXPECT_TRUE(press(Qt::Key_O, Qt::ControlModifier));
    // Each program must have run exactly once. Ctrl+B belongs to the third reminder caption, hence
    // index 2, and Ctrl+O to the last of the 14, hence 13.
    EXPECT_EQ(m.runs[QStringLiteral("exit")], 1);
    EXPECT_EQ(m.runs[QStringLiteral("chb")], 1);
    EXPECT_EQ(m.runs[QStringLiteral("reminder2")], 1) << "Ctrl+B is the medical examinations";
    EXPECT_EQ(m.runs[QStringLiteral("reminder13")], 1) << "Ctrl+O is the events";

    // The service pad has no program to count, so the sign of success is the entry that the bar
    // marks as active once the events are handled.
    EXPECT_TRUE(press(Qt::Key_S, Qt::AltModifier));
    QApplication::processEvents();
    QMenuBar* bar = qobject_cast<QMenuBar*>(m.window.menuWidget());
    EXPECT_EQ(bar->activeAction(), menuOf(bar, QStringLiteral("service"))->menuAction()) << "Alt+S opens the service list";
    // The open popup is closed before its window, so it does not stay up for the tests that
    // follow.
    menuOf(bar, QStringLiteral("service"))->close();
    m.window.close();
}

TEST(MenuPrograms, AnEntryWithoutAProgramSaysItIsNotBuiltYet)
{
    Installed m;
    m.wireAll();
    QMenuBar* bar = m.install(QStringLiteral("1"), 800);
    // wireAll gives no program to "rassil" and "pom", so these two must show the message, for two
    // seconds each. "findq" and "nnpq" are the large-screen names of entries that run
    // programs.find and the first reminder.
    for (const char* name : {"rassil", "pom", "findq", "nnpq"}) {
        QAction* entry = bar->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        entry->trigger();
    }
    EXPECT_EQ(m.prompter.shown.count(t("Раздел в разработке")), 2) << "find and the birthday reminder are wired";
    EXPECT_EQ(m.prompter.messageSeconds, (std::vector<double>{2, 2}));
    EXPECT_EQ(m.runs[QStringLiteral("find")], 1);
    EXPECT_EQ(m.runs[QStringLiteral("reminder0")], 1);

    // The entry is called "so1" at this height but runs the same program so as the small variant,
    // and the count of messages must stay at 2.
    bar->findChild<QAction*>(QStringLiteral("so1"))->trigger();
    EXPECT_EQ(m.runs[QStringLiteral("so")], 1);
    EXPECT_EQ(m.prompter.shown.size(), 2) << "a wired program shows nothing of its own";
}

}  // namespace
