#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "hr_documents/personal_card_sections.h"
#include "register/directory_form.h"
#include "sections/holiday_calendar_form.h"
#include "sections/vacation_order.h"
#include "sections/vacation_section.h"
#include "ui/date_box.h"
#include "ui/directory_picker_form.h"
#include "written_document.h"

#include <QCoreApplication>
#include <QDate>
#include <QPushButton>
#include <QToolButton>

namespace {

using testing_support::SectionFormTest;

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

// Employee 7 hired on 15.03.2020, the New Year holidays of 2024 in the calendar, the balance
// shown with its decimals, two vacation types.
class VacationForm : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        serverRow("vade", {{u"nono"_qs, 70}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs}, {u"family"_qs, u"Петров"_qs},
                           {u"dattru"_qs, d("15.03.2020")}, {u"reshim"_qs, u"Пятидневка"_qs}});
        serverRow("sotrdop", {{u"nfam"_qs, 7}});
        for (int day = 1; day <= 8; ++day)
            serverRow("rasp", {{u"prdat"_qs, QDate(2024, 1, day)}});
        serverRow("vidot", {{u"nono"_qs, 1}, {u"nn1"_qs, 1}, {u"vidotp"_qs, u"Ежегодный оплачиваемый"_qs}});
        serverRow("vidot", {{u"nono"_qs, 2}, {u"nn1"_qs, 2}, {u"vidotp"_qs, u"Дополнительный"_qs}, {u"neop"_qs, true}});
        const data::Status decimals =
            data::updateRow(db(), *data::findTable(u"nast"), QVariant(), {{u"otpusk"_qs, true}});
        ASSERT_TRUE(decimals.ok()) << decimals.message().toStdString();
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        t->g.nomrec = t->ws.table(u"vade").view().front();
        open(sections::vacationSection());
    }

    QVariant server(const char* field) { return t->column("otpusk1", field).value(0); }
    double remaining()
    {
        return form->findChild<QWidget*>(u"VacationPanel"_qs)
            ->findChild<QLineEdit*>(u"Text3"_qs)
            ->text()
            .replace(u',', u'.')
            .toDouble();
    }
    // Types into a cell and leaves it, the row's recalculation following as on the screen.
    void enter(const char* field, const QString& text)
    {
        type(0, field, text);
        form->finishEdit();
    }
    // The directory of the current cell, in which `choose` picks a type or closes it.
    void pickType(const char* field, const std::function<void(reg::DirectoryForm&)>& choose)
    {
        t->prompter.onForm([choose](QDialog& dialog) { choose(static_cast<reg::DirectoryForm&>(dialog)); });
        form->grid()->setCurrentIndex(model().index(0, column(field)));
        form->pickForCurrentCell();
    }
    static void chooseType(reg::DirectoryForm& directory, const QString& name)
    {
        auto* grid = directory.findChild<QTableView*>(u"Grid1"_qs);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 1).data().toString() == name)
                grid->setCurrentIndex(grid->model()->index(row, 1));
        directory.enter();
    }
};

// Start, Tab, days, Tab at the keyboard: the row's recalculation after the start keeps the
// cell Tab moved to open with what is typed into it, even when the days were typed before
// it ran, and the days are stored and laid out.
TEST_P(VacationForm, DaysTypedAfterTheStartAreKeptThroughTheRecalculation)
{
    form->addRow();
    ASSERT_EQ(model().rowCount(), 1) << t->reported.join(u'\n').toStdString();
    showWithGridFocus();
    form->grid()->setCurrentIndex(model().index(0, column("nach")));
    press(Qt::Key_F2);
    press(Qt::Key_Home);
    typeKeys(u"25122023"_qs);
    // The days go in before the queued recalculation of the start has run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"1"_qs);
    QApplication::processEvents();
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("koldn")));
    typeKeys(u"4"_qs);
    press(Qt::Key_Tab);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    EXPECT_EQ(server("nach").toDate(), d("25.12.2023"));
    EXPECT_EQ(server("koldn").toLongLong(), 14);
    EXPECT_EQ(server("okonch").toDate(), d("15.01.2024"));
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("dopot")));
    EXPECT_NE(openEditor(), nullptr) << "Tab opened the next cell";
}

// A new vacation is numbered for the employee, takes a document number and the
// organisation, and typing its start and days lays it out on the calendar: the grid, the
// server and the remaining days follow.
TEST_P(VacationForm, AVacationTypedInIsLaidOutStoredAndCounted)
{
    EXPECT_EQ(form->objectName(), u"spotpusk"_qs);
    EXPECT_EQ(form->windowTitle(), u"Сведения об отпусках"_qs);
    EXPECT_EQ(model().columnCount(), 17);
    EXPECT_EQ(model().headerData(10, Qt::Horizontal).toString(), u"Дата приказа"_qs);
    EXPECT_EQ(model().headerData(12, Qt::Horizontal).toString(), u"Вид дополнительного отпуска"_qs);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"Text4"_qs)->text(), u"15.03.2020"_qs);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"Text5"_qs)->text(), u"Пятидневка"_qs);
    const double before = remaining();

    form->addRow();
    ASSERT_EQ(model().rowCount(), 1) << t->reported.join(u'\n').toStdString();
    EXPECT_EQ(shown(0, "nn1"), u"1"_qs);
    EXPECT_EQ(server("n0").toLongLong(), 1);
    EXPECT_EQ(server("nfil").toLongLong(), 1);

    enter("nach", u"25.12.2023"_qs);
    enter("koldn", u"14"_qs);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    // 01.01–07.01 fall inside the fourteen days, 08.01 into the day they add.
    EXPECT_EQ(shown(0, "vsego"), u"14"_qs);
    EXPECT_EQ(shown(0, "okonch"), u"15.01.2024"_qs);
    EXPECT_EQ(server("nach").toDate(), d("25.12.2023"));
    EXPECT_EQ(server("koldn").toLongLong(), 14);
    EXPECT_EQ(server("vsego").toLongLong(), 14);
    EXPECT_EQ(server("okonch").toDate(), d("15.01.2024"));
    EXPECT_EQ(server("pmm1").toDate(), d("15.01.2024"));
    EXPECT_EQ(server("pmm2").toDate(), d("16.01.2024"));
    EXPECT_NEAR(remaining(), before - 14, 0.001);

    // The working year gives its end.
    enter("period1", u"15.03.2023"_qs);
    EXPECT_EQ(shown(0, "period2"), u"14.03.2024"_qs);
    EXPECT_EQ(server("period2").toDate(), d("14.03.2024"));

    // "Рассчитать отпуск" counts the same rows the same way.
    form->findChild<QPushButton*>(u"Command2"_qs)->click();
    EXPECT_NEAR(remaining(), before - 14, 0.001);

    // A vacation deleted no longer counts.
    t->prompter.answer(true);
    form->deleteRow();
    EXPECT_NEAR(remaining(), before, 0.001);
}

// Another workstation changes the vacation's days or start after this form read the row;
// this form then types the other one. The end and total are laid out from what the server
// holds, and the grid shows the server's row.
TEST_P(VacationForm, TheEndIsLaidOutFromWhatTheServerHoldsAfterAnotherWorkstationsChange)
{
    const struct {
        const char* name;
        data::FieldValues other;  // stored by the other workstation, a row laid out of its own
        const char* typedField;
        const char* typed;
        QDate start;
        int days;
        QDate end;
    } cases[] = {
        {"days set to 28, a new start typed",
         {{u"koldn"_qs, 28}, {u"vsego"_qs, 28}, {u"okonch"_qs, d("30.06.2024")}, {u"pmm1"_qs, d("30.06.2024")},
          {u"pmm2"_qs, d("01.07.2024")}},
         "nach", "01.07.2024", d("01.07.2024"), 28, d("28.07.2024")},
        {"start moved, days typed",
         {{u"nach"_qs, d("01.07.2024")}, {u"okonch"_qs, d("14.07.2024")}, {u"pmm1"_qs, d("14.07.2024")},
          {u"pmm2"_qs, d("15.07.2024")}},
         "koldn", "21", d("01.07.2024"), 21, d("21.07.2024")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run(u"DELETE FROM \"otpusk1\""_qs);
        form->reload();
        form->addRow();
        ASSERT_EQ(model().rowCount(), 1) << t->reported.join(u'\n').toStdString();
        enter("nach", u"03.06.2024"_qs);
        enter("koldn", u"14"_qs);
        ASSERT_EQ(server("okonch").toDate(), d("16.06.2024"));
        serverUpdate("otpusk1", server("nono").toLongLong(), c.other);

        enter(c.typedField, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_EQ(server("nach").toDate(), c.start);
        EXPECT_EQ(server("koldn").toInt(), c.days);
        EXPECT_EQ(server("vsego").toInt(), c.days);
        EXPECT_EQ(server("okonch").toDate(), c.end);
        EXPECT_EQ(shown(0, "nach"), c.start.toString(u"dd.MM.yyyy"));
        EXPECT_EQ(shown(0, "koldn"), QString::number(c.days));
        EXPECT_EQ(shown(0, "okonch"), c.end.toString(u"dd.MM.yyyy"));
    }
}

// An additional part picked as unpaid is not lengthened; a directory closed without a
// choice leaves the type and its mark.
TEST_P(VacationForm, TheAdditionalTypeComesWithItsUnpaidMark)
{
    form->addRow();
    enter("nach", u"20.12.2023"_qs);
    enter("koldn", u"5"_qs);
    enter("dopot", u"10"_qs);
    // The additional part from 25.12 holds 01.01–03.01, then 04.01–06.01, 07.01–08.01.
    EXPECT_EQ(shown(0, "okonch"), u"11.01.2024"_qs);

    pickType("dop3", [](reg::DirectoryForm& directory) { chooseType(directory, u"Дополнительный"_qs); });
    EXPECT_EQ(t->prompter.forms.value(0), u"vidott1"_qs);
    EXPECT_EQ(server("dop3").toString(), u"Дополнительный"_qs);
    EXPECT_EQ(server("neop1").toBool(), true);
    EXPECT_EQ(shown(0, "okonch"), u"03.01.2024"_qs);
    EXPECT_EQ(server("okonch").toDate(), d("03.01.2024"));

    pickType("dop3", [](reg::DirectoryForm& directory) { directory.reject(); });
    EXPECT_EQ(server("dop3").toString(), u"Дополнительный"_qs);
    EXPECT_EQ(server("neop1").toBool(), true);

    // The main type is picked the same way and keeps the main part's own mark.
    pickType("vidot", [](reg::DirectoryForm& directory) { chooseType(directory, u"Ежегодный оплачиваемый"_qs); });
    EXPECT_EQ(server("vidot").toString(), u"Ежегодный оплачиваемый"_qs);
    EXPECT_EQ(server("neop").toBool(), false);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// A type picked from the directory and the end it implies are one change: the server
// refuses the new end, and the row keeps its type, its unpaid mark and its end as they were.
TEST_P(VacationForm, APickedTypeWhoseLayoutFailsLeavesTheRowAsItWas)
{
    form->addRow();
    enter("nach", u"20.12.2023"_qs);
    enter("koldn", u"14"_qs);
    pickType("vidot", [](reg::DirectoryForm& directory) { chooseType(directory, u"Ежегодный оплачиваемый"_qs); });
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    // 01.01–08.01 fall into the paid days and lengthen them past the holidays.
    ASSERT_EQ(server("okonch").toDate(), d("10.01.2024"));

    if (GetParam() == testing_support::ScratchDatabase::Kind::Sqlite) {
        run(u"CREATE TRIGGER \"refuse_end\" BEFORE UPDATE OF \"okonch0\" ON \"otpusk1\" "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    } else {
        run(u"CREATE FUNCTION refuse_end() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
               "LANGUAGE plpgsql"_qs);
        run(u"CREATE TRIGGER \"refuse_end\" BEFORE UPDATE OF \"okonch0\" ON \"otpusk1\" FOR EACH ROW "
               "EXECUTE FUNCTION refuse_end()"_qs);
    }
    // An unpaid type is not lengthened by the holidays: its end would be 02.01.
    pickType("vidot", [](reg::DirectoryForm& directory) { chooseType(directory, u"Дополнительный"_qs); });
    EXPECT_FALSE(t->reported.isEmpty()) << "the user is told";
    EXPECT_EQ(server("vidot").toString(), u"Ежегодный оплачиваемый"_qs);
    EXPECT_EQ(server("neop").toBool(), false);
    EXPECT_EQ(server("okonch").toDate(), d("10.01.2024"));
    EXPECT_EQ(shown(0, "vidot"), u"Ежегодный оплачиваемый"_qs);
    EXPECT_EQ(shown(0, "okonch"), u"10.01.2024"_qs);
}

// The work regime is chosen in its directory and written into the employee's row; the
// reminder box sets the vacation reminder of every employee.
TEST_P(VacationForm, TheWorkRegimeAndTheVacationReminderAreWritten)
{
    serverRow("dop2", {{u"nam"_qs, u"Северный"_qs}, {u"dney"_qs, 52}});
    const double withTheOldRegime = remaining();
    t->prompter.onForm([](QDialog& dialog) {
        auto& picker = static_cast<ui::DirectoryPickerForm&>(dialog);
        picker.search(u"север"_qs);
        picker.choose();
    });
    form->findChild<QToolButton*>(u"pickRegime"_qs)->click();
    EXPECT_EQ(t->prompter.forms.value(0), u"spdop2"_qs);
    EXPECT_EQ(t->column("vade", "reshim").value(0).toString(), u"Северный"_qs);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"Text5"_qs)->text(), u"Северный"_qs);
    // "Рассчитать отпуск" counts the 52 days of the regime picked, not the 28 of the old one.
    form->findChild<QPushButton*>(u"Command2"_qs)->click();
    EXPECT_EQ(t->g.dneot, 52);
    EXPECT_NEAR(remaining(), withTheOldRegime * 52 / 28, 0.02);

    auto* days = form->findChild<QWidget*>(u"ReminderBlock"_qs)->findChild<QLineEdit*>(u"Text3"_qs);
    testing_support::typeAndLeave(days, u"10"_qs);
    EXPECT_EQ(t->column("opomed", "za7").value(0).toInt(), 10);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// Ctrl+Tab out of the grid comes to the reminder shown under it, before the buttons: the days
// typed, Tab, Space switch the vacation reminder on with them.
TEST_P(VacationForm, TabFromTheGridComesToTheReminderUnderIt)
{
    showWithGridFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Home);
    press(Qt::Key_End, Qt::ShiftModifier);
    typeKeys(u"10"_qs);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    EXPECT_EQ(t->column("opomed", "za7").value(0).toInt(), 10);
    EXPECT_TRUE(t->column("opomed", "kl7").value(0).toBool());
    EXPECT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// Leaving a cell unchanged sends nothing, so another workstation's end date stays.
TEST_P(VacationForm, LeavingACellUnchangedWritesNothing)
{
    form->addRow();
    enter("nach", u"01.07.2024"_qs);
    enter("koldn", u"14"_qs);
    const qint64 key = server("nono").toLongLong();
    serverUpdate("otpusk1", key, {{u"okonch"_qs, d("20.07.2024")}});
    leave(0, "koldn");
    leave(0, "nach");
    form->finishEdit();
    EXPECT_EQ(server("okonch").toDate(), d("20.07.2024"));
}

// A holiday added in the calendar lengthens the next vacation laid out on the open form; a
// date listed already is refused.
TEST_P(VacationForm, TheHolidayCalendarKeepsEachDateOnce)
{
    sections::HolidayCalendarForm calendar(t->ctx);
    auto* date = calendar.findChild<ui::DateBox*>(u"Text1"_qs);
    date->setDate(d("12.06.2024"));
    calendar.addDate();
    date->setDate(d("01.01.2024"));
    calendar.addDate();
    EXPECT_EQ(t->prompter.errors.value(0), u"Дата 01.01.2024 уже есть в списке"_qs);
    EXPECT_EQ(t->column("rasp", "prdat").size(), 9);

    form->addRow();
    enter("nach", u"10.06.2024"_qs);
    enter("koldn", u"5"_qs);
    EXPECT_EQ(shown(0, "okonch"), u"15.06.2024"_qs);

    auto* grid = calendar.findChild<QTableView*>(u"Grid1"_qs);
    grid->setCurrentIndex(grid->model()->index(8, 0));
    t->prompter.answer(true);
    calendar.deleteDate();
    EXPECT_FALSE(t->column("rasp", "prdat").contains(QVariant(d("12.06.2024"))));
    EXPECT_EQ(t->column("rasp", "prdat").size(), 8);
}

// Vacations laid out on the New Year calendar, after which 23.02, 08.03 and 12.06.2024 are
// added to it. Leaving a row's start cell lays the row out again, and the form, the T-2's
// section VIII and the order T-6 then give the same days.
struct LaidOutVacation {
    const char* start;
    int mainDays;
    int extraDays;
    const char* storedEnd;  // as laid out before the calendar changed, or typed by hand
    int storedTotal;
    const char* end;        // after the change
    const char* mainEnd;    // of a two-part vacation
    const char* extraStart;
    const char* mainPhrase;   // the T-6's main part
    const char* wholePhrase;  // and its whole vacation
};

const LaidOutVacation kLaidOut[] = {
    // 12.06 falls inside the five days.
    {"10.06.2024", 5, 0, "14.06.2024", 5, "15.06.2024", "", "", "с \"10\" июня 2024 года по \"15\" июня 2024 года",
     "с \"10\" июня 2024 года по \"15\" июня 2024 года"},
    // 23.02 inside the main part, 08.03 in the day it adds: the main part ends on 09.03.
    {"23.02.2024", 14, 3, "10.03.2024", 17, "12.03.2024", "09.03.2024", "10.03.2024",
     "с \"23\" февраля 2024 года по \"9\" марта 2024 года", "с \"23\" февраля 2024 года по \"12\" марта 2024 года"},
    // An end and a total typed by hand give way to the layout.
    {"01.07.2024", 14, 0, "20.07.2024", 20, "14.07.2024", "", "", "с \"1\" июля 2024 года по \"14\" июля 2024 года",
     "с \"1\" июля 2024 года по \"14\" июля 2024 года"},
    // A vacation the change does not reach keeps its days.
    {"25.12.2023", 28, 0, "29.01.2024", 28, "29.01.2024", "", "",
     "с \"25\" декабря 2023 года по \"29\" января 2024 года", "с \"25\" декабря 2023 года по \"29\" января 2024 года"},
};

TEST_P(VacationForm, ACalendarChangeReachesTheFormTheCardAndTheOrder)
{
    int key = 40;
    for (const LaidOutVacation& v : kLaidOut) {
        ++key;
        const QDate start = d(v.start);
        const QDate mainEnd = start.addDays(v.mainDays - 1);
        serverRow("otpusk1", {{u"nono"_qs, key}, {u"nn"_qs, 7}, {u"nn1"_qs, key - 40}, {u"n0"_qs, key},
                              {u"vidot"_qs, u"Ежегодный"_qs}, {u"dop3"_qs, u"Ненормированный день"_qs},
                              {u"nach"_qs, start}, {u"koldn"_qs, v.mainDays}, {u"dopot"_qs, v.extraDays},
                              {u"vsego"_qs, v.storedTotal}, {u"okonch"_qs, d(v.storedEnd)},
                              {u"pmm1"_qs, v.extraDays ? mainEnd : d(v.storedEnd)},
                              {u"pmm2"_qs, v.extraDays ? mainEnd.addDays(1) : d(v.storedEnd).addDays(1)},
                              {u"plus"_qs, u"7-о"_qs}, {u"dapri"_qs, d("01.02.2024")}});
    }
    form->reload();
    ASSERT_EQ(model().rowCount(), 4);
    sections::HolidayCalendarForm calendar(t->ctx);
    for (const char* holiday : {"23.02.2024", "08.03.2024", "12.06.2024"}) {
        calendar.findChild<ui::DateBox*>(u"Text1"_qs)->setDate(d(holiday));
        calendar.addDate();
    }
    EXPECT_EQ(shown(0, "okonch"), u"14.06.2024"_qs) << "a calendar change alone changes no row";

    QTableView* grid = form->grid();
    for (int row = 0; row < 4; ++row) {
        grid->setCurrentIndex(model().index(row, column("nach")));
        grid->setCurrentIndex(model().index(row, column("period1")));
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();

    // The T-2 prints a two-part vacation as two rows.
    const std::vector<std::vector<QString>> card = hr_documents::vacationRows(t->ws, 7);
    ASSERT_EQ(card.size(), 5u);
    size_t cardRow = 0;
    t->g.pripri = 1;
    for (const char16_t* table : {u"chbas", u"prikj"})
        ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
    QStringList opened;
    documents::engine::setDocumentOpener([&opened](const QString& file, int) { opened << file; });
    for (int row = 0; row < 4; ++row) {
        const LaidOutVacation& v = kLaidOut[row];
        SCOPED_TRACE(v.start);
        EXPECT_EQ(shown(row, "okonch"), QString::fromLatin1(v.end));
        EXPECT_EQ(shown(row, "vsego"), QString::number(v.mainDays + v.extraDays));
        EXPECT_EQ(t->column("otpusk1", "okonch", "nono").value(row).toDate(), d(v.end));
        EXPECT_EQ(t->column("otpusk1", "vsego", "nono").value(row).toLongLong(), v.mainDays + v.extraDays);

        if (v.extraDays) {
            EXPECT_EQ(card[cardRow][4], QString::fromLatin1(v.start));
            EXPECT_EQ(card[cardRow][5], QString::fromLatin1(v.mainEnd));
            ++cardRow;
            EXPECT_EQ(card[cardRow][4], QString::fromLatin1(v.extraStart));
        } else {
            EXPECT_EQ(card[cardRow][4], QString::fromLatin1(v.start));
            EXPECT_EQ(card[cardRow][3], QString::number(v.mainDays));
        }
        EXPECT_EQ(card[cardRow][5], QString::fromLatin1(v.end));
        ++cardRow;

        grid->setCurrentIndex(model().index(row, 0));
        t->prompter.onForm([](QDialog& dialog) { dialog.findChild<QPushButton*>(u"printOnly"_qs)->click(); });
        sections::printVacationOrder(*form);
        ASSERT_EQ(opened.size(), row + 1);
        QString error;
        auto order = testing_support::readWrittenDocument(opened.back(), &error);
        ASSERT_TRUE(order) << error.toStdString();
        EXPECT_EQ(order->field(12), QString::fromUtf8(v.mainPhrase));
        EXPECT_EQ(order->field(17), QString::fromUtf8(v.wholePhrase));
    }
    documents::engine::setDocumentOpener(nullptr);

    // A vacation whose part boundaries were never stored is laid out by the card on the
    // calendar as the form lays it out: the main part from 23.02 ends on 09.03.
    data::WorkTable& rows = form->rows();
    const int twoParts = form->rows().view().at(1);
    rows.setValueAt(twoParts, u"pmm1", QDate());
    rows.setValueAt(twoParts, u"pmm2", QDate());
    const std::vector<std::vector<QString>> laidOut = hr_documents::vacationRows(t->ws, 7);
    EXPECT_EQ(laidOut[1][5], u"09.03.2024"_qs);
    EXPECT_EQ(laidOut[2][4], u"10.03.2024"_qs);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

SHTATORIA_ON_EACH_DATABASE(VacationForm);

}  // namespace
