/*
 * Drives the users form through its controls and then compares the grid, the stored rows and the
 * journal. A typical test adds users, opens the form, queues the answer to the coming dialog with
 * `onForm` or `answer`, and presses a button; the dialog runs inside that press, so queuing has to
 * come first. Error counts on the prompter and in `notified` add up over a whole test. Two tests
 * leave the form aside to check races between workstations: one calls the account functions
 * directly, the other starts two worker processes. The last line of the file runs the suite for
 * the database kinds.
 */
#include "users_form_fixture.h"

#include "data/connection/dialect.h"
#include "shell/user_accounts.h"

#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

using namespace users_testing;

TEST_P(UsersForm, OpensAfterTheCleanUpWithTheUsersInNameOrder)
{
    addUser(1, QStringLiteral("Сиваков"), QStringLiteral("1"), QStringLiteral("Бухгалтерия"));
    addUser(2, QStringLiteral("Иванов"), QStringLiteral("2"), QStringLiteral("Кадры"));
    QWidget other;
    // A visible window and an open working table stand in for leftovers of earlier work; opening
    // the users form has to clear away both.
    other.setObjectName(QStringLiteral("predssoo"));
    other.show();
    ws.put(data::makeWorkTable(table("vade")));

    QWidget& form = open();
    EXPECT_FALSE(other.isVisible()) << "the top-level form before it is closed";
    EXPECT_FALSE(ws.isOpen(u"vade")) << "and every working table with it";
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Пользователи"));
    // The users were added in the opposite order, so this order can only come from sorting. Column
    // 1 shows that whole rows moved, not just the names.
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("Иванов"), QStringLiteral("Сиваков")}));
    EXPECT_EQ(listed(form, 1), (QStringList{QStringLiteral("Кадры"), QStringLiteral("Бухгалтерия")}));
    EXPECT_EQ(current(form), QStringLiteral("Иванов"));
    EXPECT_TRUE(child<QCheckBox>(form, "Check1")->isChecked()) << "a new database has password login off";
    // Opening the form writes this entry itself, which is why later tests find it first in the
    // journal.
    EXPECT_EQ(journal(), QStringList{QStringLiteral("пользователи")});

    press(form, "Command5");
    EXPECT_FALSE(form.isVisible());
}

TEST_P(UsersForm, NewUserIsSavedWithAHashedPasswordAndChosenAccess)
{
    addOrganisation(2, QStringLiteral("ООО \"Береза\""));
    addOrganisation(3, QStringLiteral("АО \"Клен\""));
    QWidget& form = open();

    // Both are filled while the dialog is open, the only moment at which the state before saving
    // can be seen, and are compared after the press.
    std::map<qint64, bool> accessBeforeDialog;
    QStringList journalBeforeDialog;
    prompter.onForm([&](QDialog& d) {
        accessBeforeDialog = access(1);
        journalBeforeDialog = journal();
        EXPECT_TRUE(child<QRadioButton>(d, "Option1")->isChecked()) << "the current office choice comes first";
        setText(d, "Text1", QStringLiteral("  Иванов Иван Иванович "));
        // The two password boxes differ only in outer blanks and must count as equal. The blank
        // inside stays part of the password, as the match against "Тайна 1" further down shows.
        setText(d, "Text2", QStringLiteral(" Тайна 1 "));
        setText(d, "Text3", QStringLiteral("Тайна 1"));
        child<QComboBox>(d, "Combo1")->setCurrentText(QStringLiteral("2"));
        child<QComboBox>(d, "Combo2")->setCurrentText(QStringLiteral("Кадровая служба"));
        // Moves the office choice away from the preset one; the stored `msopen` is expected to be
        // false for it.
        child<QRadioButton>(d, "Option2")->setChecked(true);
        setText(d, "Text4", QStringLiteral(" ivanov@firma.ru "));
        setText(d, "Text5", QStringLiteral("ivanov@mail.ru"));
        setText(d, "Text6", QStringLiteral("Инспектор по кадрам"));
        QTableWidget* organisations = child<QTableWidget>(d, "Grid1");
        // Organisation 1 is not added by this test but comes with the fresh database; with 2 and 3
        // that makes three rows. A failed ASSERT leaves only the lambda, not the test.
        ASSERT_EQ(organisations->rowCount(), 3);
        // Column 1 holds the organisation number and column 0 the tick. Searching by number keeps
        // the test independent of the row order.
        for (int row = 0; row < 3; ++row)
            if (organisations->item(row, 1)->text() == QLatin1String("3"))
                organisations->item(row, 0)->setCheckState(Qt::Unchecked);
        press(d, "Command1");
    });
    press(form, "Command1");

    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("chlog0")});
    EXPECT_EQ(accessBeforeDialog, (std::map<qint64, bool>{{1, true}, {2, true}, {3, true}}))
        << "one allowed row per organisation exists before the dialog opens";
    EXPECT_EQ(journalBeforeDialog, (QStringList{QStringLiteral("пользователи"), QStringLiteral("новый пользователь")}));

    const auto login = server("login");
    const int r = userRow(*login, 1);
    ASSERT_GT(r, 0) << "the first number of the user counter";
    EXPECT_EQ(login->valueAt(r, u"userid").toString(), QStringLiteral("Иванов Иван Иванович"));
    const QString stored = login->valueAt(r, u"password").toString();
    // Looking for a part of the password catches plain text stored with anything added around it.
    EXPECT_FALSE(stored.contains(QStringLiteral("Тайна")));
    EXPECT_TRUE(shell::passwordMatches(stored, QStringLiteral("Тайна 1")));
    EXPECT_EQ(login->valueAt(r, u"level").toString(), QStringLiteral("2"));
    EXPECT_EQ(login->valueAt(r, u"opis").toString(), QStringLiteral("Кадровая служба"));
    EXPECT_FALSE(login->valueAt(r, u"msopen").toBool());
    EXPECT_EQ(login->valueAt(r, u"email").toString(), QStringLiteral("ivanov@firma.ru"));
    EXPECT_EQ(login->valueAt(r, u"email1").toString(), QStringLiteral("ivanov@mail.ru"));
    EXPECT_EQ(login->valueAt(r, u"podp").toString(), QStringLiteral("Инспектор по кадрам"));
    // The test enters nothing for `nepok`, `svov`, `lastpodr` and `lastpodr1`, so these are the
    // values a new user starts with.
    EXPECT_FALSE(login->valueAt(r, u"nepok").toBool());
    EXPECT_FALSE(login->valueAt(r, u"svov").toBool());
    EXPECT_EQ(login->valueAt(r, u"lastpodr").toLongLong(), 1);
    EXPECT_EQ(login->valueAt(r, u"lastpodr1").toString(), QString());
    // The unticked organisation keeps its row with `vib` false; the row is not removed.
    EXPECT_EQ(access(1), (std::map<qint64, bool>{{1, true}, {2, true}, {3, false}}));

    EXPECT_EQ(journal().last(), QStringLiteral("добавление пользователя Иванов Иван Иванович"));
    EXPECT_EQ(listed(form), QStringList{QStringLiteral("Иванов Иван Иванович")});
    EXPECT_EQ(current(form), QStringLiteral("Иванов Иван Иванович"));
    EXPECT_TRUE(notified.isEmpty()) << notified.join(u'\n').toStdString();
}

// A new user typed into the dialog as it opens, box after box as Tab goes: each value lands
// in the box shown for it, the office choice under the boxes coming after the signature.
TEST_P(UsersForm, ANewUserTypedBoxAfterBoxIsStoredAsTyped)
{
    QWidget& form = open();
    prompter.onForm([](QDialog& d) {
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // keys below would have no receiver without this wait.
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Eight values in Tab order, the password twice. No box is named, so the first value goes
        // wherever the focus starts and a changed Tab order puts values in the wrong columns.
        for (const QString& value : {u"Петрова Анна"_qs, u"secret7"_qs, u"secret7"_qs, u"2"_qs, u"Кадры"_qs,
                                     u"petrova@firma.ru"_qs, u"petrova@mail.ru"_qs, u"Инспектор"_qs}) {
            // The typed text travels in the event's string, so letters need no key code of their
            // own. For digits the Qt key equals the character code: '2' is 0x32, which is
            // Qt::Key_2.
            for (const QChar c : value)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                    c.isDigit() ? static_cast<Qt::Key>(c.unicode()) : Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The eighth Tab must arrive at the office choice; a box too many or too few in the order
        // ends somewhere else.
        EXPECT_EQ(QApplication::focusWidget(), child<QRadioButton>(d, "Option1"));
        press(d, "Command1");
    });
    press(form, "Command1");

    const auto login = server("login");
    const int r = userRow(*login, 1);
    ASSERT_GT(r, 0);
    // Comparing as std::string lets a failed check print both values as readable text.
    EXPECT_EQ(login->valueAt(r, u"userid").toString().toStdString(), u"Петрова Анна"_qs.toStdString());
    EXPECT_TRUE(shell::passwordMatches(login->valueAt(r, u"password").toString(), u"secret7"_qs));
    EXPECT_EQ(login->valueAt(r, u"level").toString().toStdString(), u"2"_qs.toStdString());
    EXPECT_EQ(login->valueAt(r, u"opis").toString().toStdString(), u"Кадры"_qs.toStdString());
    EXPECT_EQ(login->valueAt(r, u"email").toString().toStdString(), u"petrova@firma.ru"_qs.toStdString());
    EXPECT_EQ(login->valueAt(r, u"email1").toString().toStdString(), u"petrova@mail.ru"_qs.toStdString());
    EXPECT_EQ(login->valueAt(r, u"podp").toString().toStdString(), u"Инспектор"_qs.toStdString());
}

// The number and the access rows are taken before the dialog opens, so a cancel leaves them
// behind: user 1 has access rows but no `login` row, and the next new user gets number 2.
TEST_P(UsersForm, CancelledNewUserKeepsItsAccessRowsAndItsNumberIsNotReused)
{
    addOrganisation(2, QStringLiteral("ООО \"Береза\""));
    QWidget& form = open();
    press(form, "Command1");  // no answer: the dialog is cancelled
    EXPECT_EQ(access(1), (std::map<qint64, bool>{{1, true}, {2, true}}));
    EXPECT_EQ(server("login")->viewCount(), 0);
    EXPECT_TRUE(listed(form).isEmpty());

    prompter.onForm([](QDialog& d) {
        // Only the name is entered. Two empty password boxes are equal, so they do not hold up the
        // save.
        setText(d, "Text1", QStringLiteral("Петрова"));
        press(d, "Command1");
    });
    press(form, "Command1");
    const auto login = server("login");
    ASSERT_EQ(login->viewCount(), 1);
    EXPECT_GT(userRow(*login, 2), 0) << "the cancelled user's number stays unused";
    EXPECT_EQ(access(2), (std::map<qint64, bool>{{1, true}, {2, true}}));
    // Both presses of the button leave "новый пользователь", but only the saved user has an entry
    // for the addition.
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("пользователи"), QStringLiteral("новый пользователь"),
                                      QStringLiteral("новый пользователь"),
                                      QStringLiteral("добавление пользователя Петрова")}));
}

TEST_P(UsersForm, PasswordMustBeTypedTheSameTwice)
{
    QWidget& form = open();
    prompter.onForm([&](QDialog& d) {
        // The two words have the same letters with the last two swapped, so comparing lengths
        // alone would not tell them apart.
        setText(d, "Text1", QStringLiteral("Петрова"));
        setText(d, "Text2", QStringLiteral("один"));
        setText(d, "Text3", QStringLiteral("одни"));
        press(d, "Command1");
        // A refused save leaves the same dialog running, so the lambda simply goes on, types the
        // password again and presses once more. The press must have emptied both password boxes
        // and written nothing to `login`.
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(prompter.errors.size(), 1);
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text(), QString());
        EXPECT_EQ(child<QLineEdit>(d, "Text3")->text(), QString());
        EXPECT_EQ(server("login")->viewCount(), 0);
        setText(d, "Text2", QStringLiteral("один"));
        setText(d, "Text3", QStringLiteral("один"));
        press(d, "Command1");
    });
    press(form, "Command1");
    const auto login = server("login");
    ASSERT_EQ(login->viewCount(), 1);
    // text() reads the current record, so the fresh copy is first placed on its only row.
    login->first();
    EXPECT_TRUE(shell::passwordMatches(login->text(u"password"), QStringLiteral("один")));
}

TEST_P(UsersForm, ChangeKeepsThePasswordUnlessANewOneIsTyped)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Петрова"), QStringLiteral("2"), QStringLiteral("Кадры"), QStringLiteral("старый"));
    // Here and below the test counts on record 2 being Петрова, the second user added. The stored
    // hash is kept to compare it character for character later.
    const QString oldHash = server("login")->valueAt(2, u"password").toString();
    QWidget& form = open();
    select(form, QStringLiteral("Петрова"));

    // With no answer queued the dialog counts as cancelled, yet the journal entry is already
    // there: it records the start of an edit, not its success.
    press(form, "Command2");  // cancelled: only the journal shows it
    EXPECT_EQ(server("login")->valueAt(2, u"opis").toString(), QStringLiteral("Кадры"));
    EXPECT_EQ(journal().last(), QStringLiteral("редактирование пользователя - Петрова"));

    prompter.onForm([](QDialog& d) {
        // Editing uses a dialog name of its own; a new user gets "chlog0".
        EXPECT_EQ(d.objectName(), QStringLiteral("chlog01"));
        EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), QStringLiteral("Петрова"));
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text(), QString()) << "no password is ever shown";
        EXPECT_EQ(child<QComboBox>(d, "Combo1")->currentText(), QStringLiteral("2"));
        EXPECT_EQ(child<QComboBox>(d, "Combo2")->currentText(), QStringLiteral("Кадры"));
        EXPECT_EQ(child<QLineEdit>(d, "Text4")->text(), QStringLiteral("a@b.ru"));
        child<QComboBox>(d, "Combo2")->setCurrentText(QStringLiteral("Отдел кадров"));
        child<QComboBox>(d, "Combo1")->setCurrentText(QStringLiteral("3"));
        setText(d, "Text6", QStringLiteral(" Начальник ОК "));
        press(d, "Command1");
    });
    press(form, "Command2");
    auto login = server("login");
    // Text2 and Text3 were left empty, which means "keep the password", so the hash has to be the
    // very same string.
    EXPECT_EQ(login->valueAt(2, u"password").toString(), oldHash);
    EXPECT_EQ(login->valueAt(2, u"opis").toString(), QStringLiteral("Отдел кадров"));
    EXPECT_EQ(login->valueAt(2, u"level").toString(), QStringLiteral("3"));
    EXPECT_EQ(login->valueAt(2, u"podp").toString(), QStringLiteral("Начальник ОК"));
    EXPECT_TRUE(login->valueAt(2, u"nepok").toBool()) << "a value the dialog does not show is kept";
    // In name order Петрова comes after Админ, so the last row is the edited one and the grid
    // shows the new value without being reopened.
    EXPECT_EQ(listed(form, 1).last(), QStringLiteral("Отдел кадров"));

    prompter.onForm([](QDialog& d) {
        setText(d, "Text2", QStringLiteral("новый"));
        setText(d, "Text3", QStringLiteral("новый"));
        press(d, "Command1");
    });
    press(form, "Command2");
    // The earlier copy still holds the values from before the second edit, so the table is loaded
    // again.
    login = server("login");
    EXPECT_TRUE(shell::passwordMatches(login->valueAt(2, u"password").toString(), QStringLiteral("новый")));
    EXPECT_FALSE(shell::passwordMatches(login->valueAt(2, u"password").toString(), QStringLiteral("старый")));
    // One entry for each press of Command2: the cancelled edit and the two saved ones.
    EXPECT_EQ(journal().count(QStringLiteral("редактирование пользователя - Петрова")), 3);
}

// A stored level that the box does not offer must not turn into another one unnoticed. Level 9
// leaves the box without a choice, and saving is refused until one is made.
TEST_P(UsersForm, LevelOutsideOneToFourMustBeChosenBeforeSaving)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Гость"), QStringLiteral("9"));
    QWidget& form = open();
    select(form, QStringLiteral("Гость"));
    prompter.onForm([&](QDialog& d) {
        QComboBox* level = child<QComboBox>(d, "Combo1");
        EXPECT_EQ(level->currentIndex(), -1) << "no level is offered in its place";
        press(d, "Command1");
        EXPECT_TRUE(d.isVisible());
        // Exactly one message for the refused press; the press after choosing level 4 goes through
        // in the same dialog.
        EXPECT_EQ(prompter.errors.size(), 1);
        level->setCurrentText(QStringLiteral("4"));
        press(d, "Command1");
    });
    press(form, "Command2");
    EXPECT_EQ(server("login")->valueAt(2, u"level").toString(), QStringLiteral("4"));
}

TEST_P(UsersForm, DeleteAsksFirstAndLeavesTheAccessRows)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Петрова"), QStringLiteral("2"));
    addUser(3, QStringLiteral("Сиваков"), QStringLiteral("2"));
    QWidget& form = open();

    // The grid shows Админ, Петрова, Сиваков. Starting on the last row, the refused deletion moves
    // the grid to Петрова.
    select(form, QStringLiteral("Сиваков"));
    prompter.answer(false);
    press(form, "Command3");
    EXPECT_EQ(prompter.shown.last(), QStringLiteral("Удаление: Удалить эту запись?"));
    EXPECT_EQ(server("login")->viewCount(), 3);
    EXPECT_EQ(current(form), QStringLiteral("Петрова")) << "the grid moves to the previous row after either answer";

    prompter.answer(true);
    // Nothing is selected again, so this press acts on Петрова, where the first one left the grid.
    // After the deletion the grid moves up once more, to Админ.
    press(form, "Command3");
    EXPECT_EQ(userRow(*server("login"), 2), 0);
    // addUser wrote this access row; deleting the user must leave it in place.
    EXPECT_EQ(access(2), (std::map<qint64, bool>{{1, true}}));
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("Админ"), QStringLiteral("Сиваков")}));
    EXPECT_EQ(current(form), QStringLiteral("Админ"));
    EXPECT_EQ(journal().last(), QStringLiteral("удаление пользователя - Петрова"));
}

TEST_P(UsersForm, TheLastLevelOneUserIsKept)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Петрова"), QStringLiteral("2"));
    QWidget& form = open();

    select(form, QStringLiteral("Админ"));
    // The yes is queued although no question is expected: if the form did ask, the deletion would
    // go ahead and the checks below would fail.
    prompter.answer(true);
    press(form, "Command3");
    EXPECT_EQ(prompter.errors.size(), 1) << "refused with a message";
    EXPECT_FALSE(prompter.shown.join(u'\n').contains(QStringLiteral("Удалить эту запись?"))) << "without asking";
    EXPECT_GT(userRow(*server("login"), 1), 0);

    // Giving Админ level 2 would leave nobody of level 1, just as deleting him would, so the save
    // is refused, the dialog stays open and the error count rises to 2.
    prompter.onForm([&](QDialog& d) {
        child<QComboBox>(d, "Combo1")->setCurrentText(QStringLiteral("2"));
        press(d, "Command1");
        EXPECT_TRUE(d.isVisible()) << "a demotion of the last one is refused too";
        EXPECT_EQ(prompter.errors.size(), 2);
    });
    press(form, "Command2");
    EXPECT_EQ(server("login")->valueAt(1, u"level").toString(), QStringLiteral("1"));

    // The second level-1 user is written straight to the database while the form is open, so the
    // deletion has to take the server's rows into account to be allowed.
    addUser(3, QStringLiteral("Заместитель"), QStringLiteral("1"));
    prompter.answer(true);
    select(form, QStringLiteral("Админ"));
    press(form, "Command3");
    EXPECT_EQ(userRow(*server("login"), 1), 0) << "with another level-1 user on the server it may go";
    // Still the two earlier refusals; the permitted deletion adds no message.
    EXPECT_EQ(prompter.errors.size(), 2);
}

// The form read the list while another workstation took level 1 from the other
// administrator: the deletion or demotion checks the server again as it writes.
TEST_P(UsersForm, TheLastLevelOneUserIsKeptWhenAnotherWorkstationRemovedTheOtherMeanwhile)
{
    // Each case pairs a change made elsewhere to user 2 with the local change to user 1 that would
    // then remove the last level-1 user. `elsewhere` writes to the database only, so the table in
    // `ws` goes on showing two of them.
    const struct {
        const char* name;
        std::function<data::Status()> elsewhere;
        std::function<shell::UserChange(int recno)> change;
    } cases[] = {
        {"deleted, then delete", [&] { return data::deleteRow(db(), table("login"), 2); },
         [&](int recno) { return shell::deleteUser(*ctx, recno); }},
        {"demoted, then demote",
         [&] { return data::updateRow(db(), table("login"), 2, {{QStringLiteral("level"), QStringLiteral("3")}}); },
         [&](int recno) {
             // `popo1` carries the name and `bbb` the new level; the name stays the same, so the
             // edit is a pure demotion.
             shell::UserDialogValues v;
             v.popo1 = QStringLiteral("Админ");
             v.bbb = QStringLiteral("2");
             return shell::updateUser(*ctx, recno, v);
         }},
    };
    for (const auto& c : cases) {
        // Both cases use users 1 and 2, so the rows of the previous round have to go first. In the
        // first round `login` is still empty, and a DELETE that finds no row must not count as a
        // failure.
        data::Connection setUp = db().connect();
        for (const char* users : {"DELETE FROM \"login\"", "DELETE FROM \"achba\""})
            ASSERT_TRUE(data::exec(setUp, QStringLiteral("test"), QString::fromLatin1(users), {}, data::ZeroRows::Allowed).ok());
        addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
        addUser(2, QStringLiteral("Заместитель"), QStringLiteral("1"));
        // The list has to be loaded before `elsewhere` runs; loaded afterwards it would already
        // show a single level-1 user and the outdated list under test would not arise.
        ASSERT_TRUE(data::zapros(db(), ws, u"login").ok());
        data::WorkTable& login = ws.table(u"login");
        const int recno = userRow(login, 1);
        ASSERT_TRUE(c.elsewhere().ok()) << c.name;

        // A refusal is not an error: the status is ok and `lastAdministrator` tells that nothing
        // was changed. Callers have to look at both.
        const shell::UserChange done = c.change(recno);
        EXPECT_TRUE(done.status.ok()) << c.name << ": " << done.status.message().toStdString();
        EXPECT_TRUE(done.lastAdministrator) << c.name;
        const auto onServer = server("login");
        ASSERT_GT(userRow(*onServer, 1), 0) << c.name;
        EXPECT_EQ(onServer->valueAt(userRow(*onServer, 1), u"level").toString(), QStringLiteral("1")) << c.name;
        // The local table has to be as it was too, neither marked deleted nor given the new level,
        // or the form would show a change the server does not have.
        EXPECT_FALSE(login.isDeleted(recno)) << c.name;
        EXPECT_EQ(login.valueAt(recno, u"level").toString(), QStringLiteral("1")) << c.name;
    }
}

// Two workstations delete each other's administrator at the same moment: both pass the
// form's check, both wait on a third workstation's lock of the level-1 rows and go on when
// it ends. One deletion goes through; the other finds it and keeps its administrator.
TEST_P(UsersForm, TwoWorkstationsDeletingEachOthersAdministratorAtOnceKeepOne)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Заместитель"), QStringLiteral("1"));
    // The worker expects exactly three arguments: the database kind, the file or database name,
    // and the user number that is appended for each process below.
    const QStringList where = testing_support::workerArguments(scratch().settings());

    // The lock lasts as long as its transaction, so the transaction begins first and stays open
    // until both workers have announced themselves.
    data::Connection holder = db().connect();
    data::Transaction hold(holder);
    ASSERT_TRUE(hold.begin(QStringLiteral("test")).ok());
    ASSERT_TRUE(holder.dialect()
                    .lockRows(holder, QStringLiteral("test"), QStringLiteral("login"), QStringLiteral("\"level\" = ?"),
                              {QStringLiteral("1")})
                    .ok());
    QProcess first, second;
    first.start(QStringLiteral(USER_REMOVAL_WORKER), where + QStringList{QStringLiteral("1")});
    second.start(QStringLiteral(USER_REMOVAL_WORKER), where + QStringList{QStringLiteral("2")});
    QByteArray said[2];
    QProcess* workers[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        // Output can arrive in pieces, so it is gathered until "ready" is complete. The state
        // check ends the loop if a worker stops early; the ASSERT then shows its error output.
        while (!said[i].contains("ready") && workers[i]->state() != QProcess::NotRunning) {
            workers[i]->waitForReadyRead(1000);
            said[i] += workers[i]->readAllStandardOutput();
        }
        ASSERT_TRUE(said[i].contains("ready")) << workers[i]->readAllStandardError().toStdString();
    }
    // "ready" is printed just before the deletion starts, so it does not prove that the worker has
    // reached the lock; the pause gives it time to get there.
    QThread::msleep(500);  // both are at the lock now
    // Ending the transaction releases the rows and lets both deletions go on together.
    ASSERT_TRUE(hold.commit(QStringLiteral("test")).ok());

    QStringList outcomes;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(workers[i]->waitForFinished(60000));
        said[i] += workers[i]->readAllStandardOutput();
        // The worker returns 0 for "deleted" and for "kept" alike; other codes mean that it could
        // not do its work.
        EXPECT_EQ(workers[i]->exitCode(), 0) << said[i].toStdString() << workers[i]->readAllStandardError().toStdString();
        // The outcome is the last line that is not empty: "ready", "deleted" gives "deleted".
        // trimmed() also drops a carriage return at the line's end.
        outcomes << QString::fromUtf8(said[i]).split(u'\n', Qt::SkipEmptyParts).last().trimmed();
    }
    // Which worker wins is open, so the outcomes are sorted before they are compared.
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{QStringLiteral("deleted"), QStringLiteral("kept")}));
    const auto login = server("login");
    EXPECT_EQ(login->viewCount(), 1) << "one administrator is left";
}

TEST_P(UsersForm, PasswordLoginSwitchIsSavedWhenLeftButNeverLocksEveryoneOut)
{
    addUser(1, QStringLiteral("Петрова"), QStringLiteral("2"));
    QWidget& form = open();
    QCheckBox* off = child<QCheckBox>(form, "Check1");
    ASSERT_TRUE(off->isChecked());

    // Clearing the box asks for password login to be on. The only user has level 2, so leaving the
    // box must restore the tick, show one message and keep the stored value.
    off->setChecked(false);
    leaveFocus(off);
    EXPECT_TRUE(serverKl1()) << "nobody of level 1 could log in";
    EXPECT_TRUE(off->isChecked());
    EXPECT_EQ(prompter.errors.size(), 1);

    addUser(2, QStringLiteral("Админ"), QStringLiteral("1"));
    // With a level-1 user in the database the same step is accepted, but the stored value changes
    // only at leaveFocus, not at the click.
    off->setChecked(false);
    EXPECT_TRUE(serverKl1()) << "saved only when the focus leaves the box";
    leaveFocus(off);
    EXPECT_FALSE(serverKl1());
    off->setChecked(true);
    leaveFocus(off);
    EXPECT_TRUE(serverKl1());
    EXPECT_EQ(journal(), QStringList{QStringLiteral("пользователи")}) << "the switch writes no journal entry";
}

TEST_P(UsersForm, SearchFiltersByNameOrInterfaceWithoutRegardToCase)
{
    addUser(1, QStringLiteral("Иванов"), QStringLiteral("1"), QStringLiteral("Кадры"));
    addUser(2, QStringLiteral("Сиваков"), QStringLiteral("2"), QStringLiteral("Бухгалтерия"));
    addUser(3, QStringLiteral("Петрова"), QStringLiteral("2"), QStringLiteral("кадровая служба"));
    addUser(4, QStringLiteral("Орлов"), QStringLiteral("2"));
    QWidget& form = open();
    QLineEdit* text = child<QLineEdit>(form, "Text1");
    QComboBox* by = child<QComboBox>(form, "Combo1");
    EXPECT_EQ(by->currentText(), QStringLiteral("Имени"));

    // Upper-case "ИВ" is found at the start of Иванов and inside Сиваков, so the match ignores
    // case and may lie anywhere in the name.
    text->setText(QStringLiteral("ИВ"));
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("Иванов"), QStringLiteral("Сиваков")}));
    EXPECT_EQ(current(form), QStringLiteral("Иванов"));
    by->setCurrentText(QStringLiteral("Интерфейсу"));
    EXPECT_EQ(listed(form).size(), 2) << "the list changes with the next change of the text";
    // The outer blanks are ignored. "кадр" is found in "Кадры" of Иванов and "кадровая служба" of
    // Петрова; Орлов has no interface text at all and drops out.
    text->setText(QStringLiteral(" кадр "));
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("Иванов"), QStringLiteral("Петрова")}));
    text->clear();
    EXPECT_TRUE(listed(form).isEmpty()) << "an empty search text matches nobody";
    // Showing everybody again takes this button, because clearing the text leaves the list empty.
    // The first row becomes current as on opening.
    press(form, "Command4");
    EXPECT_EQ(listed(form).size(), 4);
    EXPECT_EQ(current(form), QStringLiteral("Иванов"));
}

// One write of each kind (edit, delete, add) is tried against a missing table. Each must report
// once, leave the grid as it was, and the deletion and addition must not be entered in the journal
// as done.
TEST_P(UsersForm, FailedWriteIsShownAndTheListStaysAsItWas)
{
    addUser(1, QStringLiteral("Админ"), QStringLiteral("1"));
    addUser(2, QStringLiteral("Петрова"), QStringLiteral("2"), QStringLiteral("Кадры"));
    QWidget& form = open();
    {
        // Dropped only after the form has loaded its list, so the grid still has rows to work on.
        // The block ends this connection's life before the form writes.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("drop"), QStringLiteral("DROP TABLE \"login\"")).ok());
    }

    select(form, QStringLiteral("Петрова"));
    prompter.onForm([](QDialog& d) {
        child<QComboBox>(d, "Combo2")->setCurrentText(QStringLiteral("Отдел кадров"));
        press(d, "Command1");
    });
    press(form, "Command2");
    EXPECT_EQ(notified.size(), 1);
    // Админ was added without an interface text, hence the empty first value; Петрова still shows
    // "Кадры", not the text typed in the dialog.
    EXPECT_EQ(listed(form, 1), (QStringList{QString(), QStringLiteral("Кадры")}));

    prompter.answer(true);
    press(form, "Command3");
    EXPECT_EQ(notified.size(), 2);
    EXPECT_EQ(listed(form), (QStringList{QStringLiteral("Админ"), QStringLiteral("Петрова")}));
    // Only `login` was dropped, so the journal can still be read.
    EXPECT_FALSE(journal().contains(QStringLiteral("удаление пользователя - Петрова")));

    prompter.onForm([](QDialog& d) {
        setText(d, "Text1", QStringLiteral("Новиков"));
        press(d, "Command1");
    });
    press(form, "Command1");
    EXPECT_EQ(notified.size(), 3);
    EXPECT_EQ(listed(form).size(), 2);
    EXPECT_FALSE(journal().contains(QStringLiteral("добавление пользователя Новиков")));
}

// TEST_P only defines the test bodies; this line supplies the database kinds they run on.
SHTATORIA_ON_EACH_DATABASE(UsersForm);

}  // namespace
