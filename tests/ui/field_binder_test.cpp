/*
 * Real Qt widgets bound through ui::FieldBinder are edited here against a scratch SQLite database.
 * The tests compare up to three places after an edit: the text or state of the box, the row in the
 * workspace that was loaded beforehand, and the value read back from the database. The fixtures
 * load a table into the workspace first, then build the binder on that loaded table, then bind the
 * boxes. Two message lists keep outcomes apart: `reported` collects what the error handler says
 * about database writes, `refused` what the binder says about unacceptable input.
 */
#include "ui/field_binder.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include "ui/date_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ScratchDatabase;

// A database with the schema, an error handler that keeps what it reported, a workspace.
struct BinderBase {
    // No settings row is inserted by the tests that use row 1 of "nast", so the schema contents
    // must bring that row along.
    ScratchDatabase scratch{ScratchDatabase::Kind::Sqlite, ScratchDatabase::Contents::Schema};
    QTemporaryDir logDir;
    QStringList reported;
    // The log path is taken from logDir while this member is initialized and the callback appends
    // to `reported`, so both must stay declared above it.
    data::ErrorHandler errors{QDir(logDir.path()).filePath(QStringLiteral("err.log")),
                              [this](const QString& m) { reported << m; }};
    data::Workspace ws;
};

// Row 1 of "nast" bound to a check box and a text box. The binder is declared last so that it is
// destroyed first, while the boxes, the workspace and the error handler it was given still exist.
struct BoundSettings : BinderBase {
    QCheckBox splashOff;
    QLineEdit grif;
    std::unique_ptr<ui::FieldBinder> binder;

    BoundSettings()
    {
        EXPECT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
        // The working table has to be loaded before the binder is built on it and before
        // setRecord(1) points at its row.
        EXPECT_TRUE(data::zapros(scratch.db(), ws, u"nast").ok());
        binder = std::make_unique<ui::FieldBinder>(scratch.db(), errors, *data::findTable(u"nast"),
                                                      ws.table(u"nast"));
        binder->bindCheck(&splashOff, QStringLiteral("kl"));
        binder->bindText(&grif, QStringLiteral("grif"));
        binder->setRecord(1);
    }

    // Loads the table again into a fresh workspace, so the answer comes from the database and not
    // from the working table the binder updates. A failed load gives a text that equals none of
    // the expected values, so the comparison fails visibly.
    QVariant onServer(const char* field)
    {
        data::Workspace fresh;
        if (!data::zapros(scratch.db(), fresh, u"nast").ok())
            return QStringLiteral("<unreadable>");
        return fresh.table(u"nast").valueAt(1, QString::fromLatin1(field));
    }
};

TEST(FieldBinder, AFailedWriteIsReportedAndTheBoxKeepsWhatWasDone)
{
    BoundSettings b;
    data::Connection c = b.scratch.db().connect();
    // The table goes after the row was loaded and bound: the box still has a row to edit, but the
    // write that the click causes must fail.
    ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DROP TABLE \"nast\"")).ok());

    b.splashOff.click();
    EXPECT_TRUE(b.splashOff.isChecked()) << "the box keeps the user's choice, to be saved again";
    EXPECT_FALSE(b.ws.table(u"nast").valueAt(1, u"kl").toBool()) << "the working table follows only the server";
    ASSERT_EQ(b.reported.size(), 1);
    EXPECT_TRUE(b.reported.first().contains(QStringLiteral("no such table"))) << b.reported.first().toStdString();
}

TEST(FieldBinder, FlushWritesWhatWasTypedButNeverLeft)
{
    BoundSettings b;
    // Inserting text from code emits no editingFinished, so nothing is written until flush(). The
    // outer spaces are trimmed both in the stored value and in the box.
    b.grif.insert(QStringLiteral("  Утверждаю  "));
    b.binder->flush();
    EXPECT_EQ(b.onServer("grif"), QStringLiteral("Утверждаю"));
    EXPECT_EQ(b.grif.text(), QStringLiteral("Утверждаю"));

    b.splashOff.click();
    EXPECT_EQ(b.onServer("kl"), true) << "a check box is written as soon as it is switched";
    EXPECT_TRUE(b.reported.isEmpty());
}

// An employee row bound as a card binds it: dates, decimals and an option group.
struct BoundEmployee : BinderBase {
    QLineEdit okl;
    QLineEdit dokl;
    // Bound under the field name "drosh", while the tests read the stored text from the column
    // "drosh0".
    ui::DateBox drosh;
    QButtonGroup sex;
    QRadioButton male{QStringLiteral("муж")};
    QRadioButton female{QStringLiteral("жен")};
    QStringList refused;
    std::unique_ptr<ui::FieldBinder> binder;

    BoundEmployee()
    {
        EXPECT_TRUE(scratch.error().isEmpty()) << scratch.error().toStdString();
        // The key "nono" is 7 while the row's position in the loaded table is 1. SQL and deleteRow
        // use 7; valueAt and the record source use 1. The salary of 100 is the starting value that
        // later tests expect to find unchanged.
        EXPECT_TRUE(data::insertRow(scratch.db(), data::declaredTable(u"vade"),
                                    {{QStringLiteral("nono"), 7}, {QStringLiteral("family"), QStringLiteral("Иванов")},
                                     {QStringLiteral("okl"), 100.0}})
                        .ok());
        EXPECT_TRUE(data::zapros(scratch.db(), ws, u"vade").ok());
        binder = std::make_unique<ui::FieldBinder>(scratch.db(), errors, data::declaredTable(u"vade"),
                                                   ws.table(u"vade"));
        // Button ids follow the order of the texts given to bindOptions: id 1 goes with the first,
        // id 2 with the second, so clicking `female` stores "жен".
        sex.addButton(&male, 1);
        sex.addButton(&female, 2);
        binder->bindDecimal(&okl, QStringLiteral("okl"));
        // Three decimals instead of the default, under which the salary is rounded to two: 0,125
        // stays 0.125 here, while 950,999 in `okl` becomes 951.
        binder->bindDecimal(&dokl, QStringLiteral("dokl"), 3);
        binder->bindDate(&drosh, QStringLiteral("drosh"));
        binder->bindOptions(&sex, QStringLiteral("pol"), {QStringLiteral("муж"), QStringLiteral("жен")});
        binder->setOnRefused([this](const QString& m) { refused << m; });
        // The record number comes from a function here, where the settings fixture sets it once
        // with setRecord.
        binder->setRecordSource([] { return 1; });
    }

    QVariant onServer(const char* column)
    {
        data::Connection c = scratch.db().connect();
        auto rows = data::select(c, QStringLiteral("test"),
                                 QStringLiteral("SELECT \"%1\" FROM \"vade\" WHERE \"nono\" = 7").arg(QLatin1String(column)));
        return rows.ok() && rows.value->recordCount() == 1 ? rows.value->valueAt(1, 0) : QVariant(QStringLiteral("<none>"));
    }

    static void type(QLineEdit& box, const QString& text)
    {
        box.setText(text);
        // setText alone does not emit editingFinished, so the signal that a user's leaving the box
        // would cause is sent by hand.
        Q_EMIT box.editingFinished();
    }
};

TEST(FieldBinder, NumbersTakeEitherSeparatorAndTheRateKeepsItsThirdDecimal)
{
    BoundEmployee e;
    // Covers a decimal comma, a decimal point after a grouping space, an empty box stored as 0,
    // and a third decimal that rounds 950.999 up to 951.
    const struct {
        const char* typed;
        double stored;
    } salaries[] = {{"1234,5", 1234.5}, {"1 234.25", 1234.25}, {"", 0.0}, {"950,999", 951.0}};
    for (const auto& c : salaries) {
        BoundEmployee::type(e.okl, QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), c.stored) << c.typed;
    }
    BoundEmployee::type(e.dokl, QStringLiteral("0,125"));
    EXPECT_DOUBLE_EQ(e.onServer("dokl").toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(e.ws.table(u"vade").valueAt(1, u"dokl").toDouble(), 0.125);

    BoundEmployee::type(e.okl, QStringLiteral("двести"));
    EXPECT_EQ(e.refused, QStringList{QStringLiteral("Неверное число!")});
    EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 951.0) << "what is not a number never reaches the server";
    // Both separators are stripped so that the check holds under any default locale: 951,00 and
    // 951.00 both become 95100, which also shows that two decimals are displayed.
    EXPECT_EQ(e.okl.text().remove(QLatin1Char(',')).remove(QLatin1Char('.')), QStringLiteral("95100"))
        << "the box shows the stored value again";

    // What a box shows reads back as the same number, whatever the regional settings.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Russian), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        BoundEmployee::type(e.okl, QStringLiteral("12345,5"));
        Q_EMIT e.okl.editingFinished();  // the shown text, left again, is the same number
        EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 12345.5) << e.okl.text().toStdString();
    }
    // The default locale belongs to the whole process. The loop uses EXPECT, not ASSERT, so a
    // failed check still reaches this line and later tests get the former locale back.
    QLocale::setDefault(before);
}

TEST(FieldBinder, DatesAreWrittenAsTextAndAnImpossibleDateIsRefused)
{
    BoundEmployee e;
    BoundEmployee::type(e.drosh, QStringLiteral("15.03.1980"));
    EXPECT_EQ(e.onServer("drosh0").toString(), QStringLiteral("15.03.1980"));
    // The text has the form of a date, but February has no day 31. The refusal leaves the earlier
    // 15.03.1980 in the database.
    BoundEmployee::type(e.drosh, QStringLiteral("31.02.1980"));
    EXPECT_EQ(e.refused, QStringList{QStringLiteral("Неверная дата!")});
    EXPECT_EQ(e.onServer("drosh0").toString(), QStringLiteral("15.03.1980"));
    // put() takes the value from code instead of from the box, and still both writes it and shows
    // it in the bound box.
    EXPECT_TRUE(e.binder->put(QStringLiteral("drosh"), QDate(1981, 1, 2))) << "a calendar's choice";
    EXPECT_EQ(e.drosh.date(), QDate(1981, 1, 2));
    EXPECT_EQ(e.onServer("drosh0").toString(), QStringLiteral("02.01.1981"));
    e.drosh.clear();
    Q_EMIT e.drosh.editingFinished();
    // An empty and a null QString compare equal, so this accepts either an empty text or NULL in
    // the column.
    EXPECT_EQ(e.onServer("drosh0").toString(), QString()) << "a cleared box is an empty date";
}

TEST(FieldBinder, AnOptionGroupWritesAtOnceAndAnUntouchedBoxKeepsAnotherWorkstationsValue)
{
    BoundEmployee e;
    QStringList changed;
    e.binder->addOnChanged([&](const QString& field, const QVariant&) { changed << field; });
    e.female.click();
    EXPECT_EQ(e.onServer("pol").toString(), QStringLiteral("жен"));
    EXPECT_EQ(changed, QStringList{QStringLiteral("pol")});

    // Another workstation changes the salary; leaving our untouched box sends nothing.
    {
        data::Connection c = e.scratch.db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("UPDATE \"vade\" SET \"okl\" = 555")).ok());
    }
    Q_EMIT e.okl.editingFinished();
    // The box and the working row still hold the 100 from loading; writing that on leaving would
    // put 100 back over the other workstation's 555.
    EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 555.0);
    EXPECT_EQ(changed, QStringList{QStringLiteral("pol")});

    // A stored value no option stands for checks none.
    e.ws.table(u"vade").setValueAt(1, u"pol", QStringLiteral("?"));
    // Only the working row was changed, so refresh() has to take the buttons' state from there.
    // The `female` button checked earlier must be released, and checkedId() gives -1 when no
    // button is checked.
    e.binder->refresh();
    EXPECT_EQ(e.sex.checkedId(), -1);
    EXPECT_TRUE(e.reported.isEmpty());
}

TEST(FieldBinder, TwoBoxesOfOneFieldEachWriteWhatWasTypedIntoThemAndBothShowIt)
{
    BoundEmployee e;
    QLineEdit onPageOne;
    QLineEdit onPageFour;
    e.binder->bindText(&onPageOne, QStringLiteral("doltru"));
    e.binder->bindText(&onPageFour, QStringLiteral("doltru"));
    // The typed text must win over the other box of the same field, which is still empty, and that
    // box must then follow it.
    BoundEmployee::type(onPageFour, QStringLiteral("Инженер"));
    EXPECT_EQ(e.onServer("doltru").toString(), QStringLiteral("Инженер"));
    EXPECT_EQ(onPageOne.text(), QStringLiteral("Инженер"));

    QLineEdit snils;
    snils.setInputMask(QStringLiteral("999-999-999 99"));
    e.binder->bindText(&snils, QStringLiteral("npens"));
    BoundEmployee::type(snils, QStringLiteral("123-456-789 01"));
    EXPECT_EQ(e.onServer("npens").toString(), QStringLiteral("123-456-789 01"));
    // With an input mask, text() of a cleared QLineEdit still returns the mask's separators, here
    // two hyphens and a space, so comparing it with an empty string would not reveal that the box
    // is empty.
    snils.clear();
    Q_EMIT snils.editingFinished();
    EXPECT_EQ(e.onServer("npens").toString(), QString()) << "a cleared masked box is empty, not its separators";
}

TEST(FieldBinder, ControlCharactersAreCleanedAndALongTextKeepsItsTabsAndLineBreaks)
{
    BoundEmployee e;
    QLineEdit post;
    QPlainTextEdit duties;
    e.binder->bindText(&post, QStringLiteral("doltru"));
    e.binder->bindMemo(&duties, QStringLiteral("objaz"));

    // The NUL inside the word vanishes and joins its halves, the tab becomes a space, and the
    // three control characters at the end leave nothing behind.
    post.setText(QStringLiteral("Инже") + QChar(0) + QStringLiteral("нер\tцеха\x01\x7f\u0085"));
    Q_EMIT post.editingFinished();
    EXPECT_EQ(e.onServer("doltru").toString(), QStringLiteral("Инженер цеха"));
    EXPECT_EQ(post.text(), QStringLiteral("Инженер цеха")) << "the box shows what is stored";

    duties.setPlainText(QStringLiteral("1.\tВести учет\x07\n2.\tГотовить приказы") + QChar(0));
    duties.setFocus();
    // A QPlainTextEdit has no editingFinished signal, so losing focus is what ends the edit.
    // sendEvent delivers the event before it returns, so the write has been tried by the next
    // line.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(&duties, &leave);
    EXPECT_EQ(e.onServer("objaz").toString(), QStringLiteral("1.\tВести учет\n2.\tГотовить приказы"));
    EXPECT_TRUE(e.reported.isEmpty()) << e.reported.join(u'\n').toStdString();
    EXPECT_TRUE(e.refused.isEmpty()) << e.refused.join(u'\n').toStdString();
}

TEST(FieldBinder, ValuesOutsideTheColumnAreRefusedWithItsLimits)
{
    BoundEmployee e;
    // The underscores mark where the message has no-break spaces between groups of digits.
    const QString salaryLimits = QStringLiteral("Число должно быть в пределах от -99_999_999_999,99 до 99_999_999_999,99")
                                     .replace(u'_', QChar(0x00A0));
    // Infinities and NaN get the message with the limits, not the "Неверное число!" that a word
    // gets. The last value is just 0.01 above the largest one allowed.
    for (const char* typed : {"inf", "-inf", "nan", "100000000000"}) {
        // Emptied in each round, so that the comparison below proves exactly one message per typed
        // value.
        e.refused.clear();
        BoundEmployee::type(e.okl, QString::fromLatin1(typed));
        EXPECT_EQ(e.refused, QStringList{salaryLimits}) << typed;
        EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 100.0) << typed;
        EXPECT_DOUBLE_EQ(e.okl.text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 100.0)
            << "the box shows the stored value again: " << e.okl.text().toStdString();
    }
    BoundEmployee::type(e.okl, QStringLiteral("99999999999,99"));
    EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 99999999999.99) << "the largest salary the column holds";

    // A picker's text put into a narrower column.
    QLineEdit inn;
    e.binder->bindText(&inn, QStringLiteral("inn"));
    e.refused.clear();
    // SQLite does not enforce declared text lengths, so 13 characters for a column of 12 must be
    // stopped before the write. put() then returns false and both the column and the box stay
    // empty.
    EXPECT_FALSE(e.binder->put(QStringLiteral("inn"), QStringLiteral("1234567890123")));
    EXPECT_EQ(e.refused, QStringList{QStringLiteral("Слишком длинный текст: допустимо не более 12 символов, введено 13")});
    EXPECT_EQ(e.onServer("inn").toString(), QString());
    EXPECT_EQ(inn.text(), QString());
    EXPECT_TRUE(e.reported.isEmpty()) << e.reported.join(u'\n').toStdString();
}

// The database refuses the write as it does on a full disk or while another workstation
// holds the file: the message asks to repeat, so the box keeps the typed text, and the
// next save (here the form's flush before it closes) writes it.
TEST(FieldBinder, AWriteTheDatabaseFailedKeepsTheTypedTextToBeSavedAgain)
{
    for (const char* serverWords : {"database or disk is full", "database is locked"}) {
        BoundEmployee e;
        data::Connection c = e.scratch.db().connect();
        // The trigger aborts every UPDATE of the table with the given words as SQLite's error
        // text, while SELECT still works, so the stored values can be read in between.
        ASSERT_TRUE(data::exec(c, QStringLiteral("test"),
                               QStringLiteral("CREATE TRIGGER fail_save BEFORE UPDATE ON \"vade\" BEGIN "
                                              "SELECT RAISE(ABORT, '%1'); END")
                                   .arg(QLatin1String(serverWords)))
                        .ok());
        BoundEmployee::type(e.okl, QStringLiteral("250,5"));
        e.drosh.setText(QStringLiteral("03.04.1985"));
        Q_EMIT e.drosh.editingFinished();

        // One report for each of the two failed writes, the salary and the date.
        ASSERT_EQ(e.reported.size(), 2) << serverWords;
        EXPECT_TRUE(e.reported.first().contains(QLatin1String(serverWords))) << e.reported.first().toStdString();
        EXPECT_EQ(e.okl.text(), QStringLiteral("250,5")) << serverWords;
        EXPECT_EQ(e.drosh.text(), QStringLiteral("03.04.1985")) << serverWords;
        EXPECT_DOUBLE_EQ(e.ws.table(u"vade").valueAt(1, u"okl").toDouble(), 100.0) << "the row holds what the server holds";
        EXPECT_EQ(e.onServer("okl").toDouble(), 100.0);
        // The message's closing activates the card again, which shows every box afresh: the
        // typed text outlives that too.
        e.binder->refresh();
        EXPECT_EQ(e.okl.text(), QStringLiteral("250,5")) << serverWords;
        EXPECT_EQ(e.drosh.text(), QStringLiteral("03.04.1985")) << serverWords;

        ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DROP TRIGGER fail_save")).ok());
        // Both boxes are still waiting to be saved, so one flush writes 250.5 and the date. The
        // count staying at 2 shows that no further write failed.
        e.binder->flush();
        EXPECT_EQ(e.reported.size(), 2) << e.reported.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(e.onServer("okl").toDouble(), 250.5) << serverWords;
        EXPECT_EQ(e.onServer("drosh0").toString(), QStringLiteral("03.04.1985")) << serverWords;
    }
}

TEST(FieldBinder, AnEditOfARowDeletedAtAnotherWorkstationSaysSoAndShowsTheStoredValue)
{
    BoundEmployee e;
    // The row disappears from the database only; the workspace still holds it with the salary of
    // 100.
    ASSERT_TRUE(data::deleteRow(e.scratch.db(), data::declaredTable(u"vade"), 7).ok());
    BoundEmployee::type(e.okl, QStringLiteral("200"));
    ASSERT_EQ(e.reported.size(), 1);
    EXPECT_TRUE(e.reported.first().contains(QStringLiteral("Запись удалена с другого рабочего места")))
        << e.reported.first().toStdString();
    EXPECT_DOUBLE_EQ(e.ws.table(u"vade").valueAt(1, u"okl").toDouble(), 100.0);
    // Unlike after a failed write, the typed 200 is not kept: there is no row left that a later
    // save could update.
    EXPECT_DOUBLE_EQ(e.okl.text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 100.0);
    // The edit must not bring the deleted row back by inserting it.
    EXPECT_EQ(e.onServer("okl"), QStringLiteral("<none>"));
}

}  // namespace
