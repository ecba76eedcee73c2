#include "section_form_fixture.h"

#include "sections/award_penalty_trip_sections.h"
#include "sections/career_sections.h"
#include "sections/salary_history_section.h"
#include "ui/prompter.h"

#include <QDate>
#include <QPushButton>
#include <QTimer>

namespace {

using testing_support::SectionFormTest;

// The events of employee 7 (a date, the event's text and the "Закрыто" check) and the labour book (a
// multi-line cell), driven with the keyboard alone on a shown form.
class SectionGridKeys : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        serverRow("sobit", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 11}, {u"dat"_qs, QDate(2026, 2, 1)}});
        serverRow("sobit", {{u"nn"_qs, 7}, {u"nn1"_qs, 2}, {u"nono"_qs, 12}, {u"dat"_qs, QDate(2026, 3, 2)}});
        open(sections::eventsSection());
        showWithGridFocus();
    }
    void goTo(int row, const char* field) { form->grid()->setCurrentIndex(model().index(row, column(field))); }
    QVariantList server(const char* field) { return t->column("sobit", field, "nono"); }
};

// A check cell is switched by Space and by nothing else: F2, a letter, a digit and a Tab
// out of the text editor before it open no editor (they took the check for a text box).
TEST_P(SectionGridKeys, ACheckCellIsSwitchedBySpaceAndNeverOpensAnEditor)
{
    goTo(0, "zak");
    for (int key : {int(Qt::Key_F2), int(Qt::Key_X), int(Qt::Key_5)}) {
        press(key);
        EXPECT_EQ(openEditor(), nullptr) << "key " << key;
    }
    press(Qt::Key_Space);
    EXPECT_EQ(server("zak"), (QVariantList{true, false}));
    press(Qt::Key_Space);
    EXPECT_EQ(server("zak"), (QVariantList{false, false}));

    // The event's text stands before the check.
    goTo(1, "sobyt");
    press(Qt::Key_F2);
    ASSERT_NE(openEditor(), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(form->grid()->currentIndex(), model().index(1, column("zak")));
    press(Qt::Key_Space);
    EXPECT_EQ(server("zak"), (QVariantList{false, true}));
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// Ctrl+Tab leaves the grid for the buttons, from an open editor too (what was typed is
// kept); Ctrl+Shift+Tab leaves it backwards; a plain Tab stays among the cells.
TEST_P(SectionGridKeys, CtrlTabLeavesTheGridForTheButtons)
{
    goTo(0, "dat");
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->grid());
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>(u"Command1"_qs));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->grid());

    goTo(1, "dat");
    press(Qt::Key_F2);
    press(Qt::Key_Home);
    typeKeys(u"05052026"_qs);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QPushButton*>(u"Command1"_qs));
    EXPECT_EQ(server("dat").value(1).toDate(), QDate(2026, 5, 5));

    form->grid()->setFocus();
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(now && now != form->grid() && !form->grid()->isAncestorOf(now));
}

// Delete or Backspace on a date cell clears the date on the server; Delete on any other
// cell asks the section's question, as "Удалить пункт" does.
TEST_P(SectionGridKeys, DeleteClearsADateAndAsksToDeleteTheRowElsewhere)
{
    goTo(0, "dat");
    press(Qt::Key_Delete);
    goTo(1, "dat");
    press(Qt::Key_Backspace);
    EXPECT_EQ(server("dat"), (QVariantList{QDate(), QDate()}));
    EXPECT_EQ(model().index(0, column("dat")).data().toString(), QString());
    EXPECT_TRUE(t->prompter.shown.isEmpty()) << t->prompter.shown.join(u'\n').toStdString();

    goTo(0, "nn1");
    t->prompter.answer(true);
    press(Qt::Key_Delete);
    EXPECT_EQ(t->prompter.shown, QStringList{u"Удаление: Удалить эту запись?"_qs});
    EXPECT_EQ(server("nn1"), QVariantList{2});
    EXPECT_EQ(QApplication::focusWidget(), form->grid());
}

// A date that does not exist is refused and its cell stays current, with nothing written.
TEST_P(SectionGridKeys, ARefusedDateKeepsItsCellCurrent)
{
    goTo(0, "dat");
    press(Qt::Key_F2);
    press(Qt::Key_Home);
    typeKeys(u"31022026"_qs);
    press(Qt::Key_Tab);
    EXPECT_EQ(t->prompter.errors, QStringList{u"Неверная дата!"_qs});
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("dat")));
    EXPECT_EQ(server("dat").value(0).toDate(), QDate(2026, 2, 1));
}

// A text longer than its column is refused with the column's caption and stays in its cell,
// open, to be shortened there; the shortened text is stored.
TEST_P(SectionGridKeys, ATooLongTextStaysInItsCellToBeShortened)
{
    goTo(0, "sobyt");
    typeKeys(QString(255, u'a'));
    ASSERT_NE(openEditor(), nullptr);
    press(Qt::Key_Tab);
    const QString said = (t->reported + t->prompter.errors).join(u'\n');
    EXPECT_TRUE(said.contains(u"Слишком длинный текст в поле «Событие»: допустимо не более 254 символов, введено 255"_qs))
        << said.toStdString();
    EXPECT_FALSE(said.contains(u"sobit"_qs) || said.contains(u"sobyt"_qs)) << said.toStdString();
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("sobyt")));
    auto* line = qobject_cast<QLineEdit*>(openEditor());
    ASSERT_NE(line, nullptr) << "the cell is open again";
    EXPECT_EQ(line->text(), QString(255, u'a'));
    EXPECT_EQ(server("sobyt").value(0).toString(), QString());

    press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    EXPECT_EQ(server("sobyt").value(0).toString(), QString(254, u'a'));
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("zak")));
}

// A refused value stays in its open cell for the user to correct, whatever cell the Tab
// that left it would open next (a date, or the first cell after the last), told in a
// message box as on the screen: a text longer than its column in the trip's order number
// and its basis, a date that would put the absence's start after its end. The server keeps
// what it had.
TEST_P(SectionGridKeys, ARefusedValueStaysTypedInItsOpenCell)
{
    const struct {
        const char* section;
        const char* field;
        QString typed;  // key by key
        QString kept;   // what the open cell then holds
        const char* said;
        QString stored;  // what the server still holds
    } cases[] = {
        {"koma", "prikaz", QString(300, u'p'), QString(300, u'p'), "«Номер приказа»", u"12"_qs},
        {"koma", "osn", QString(300, u'o'), QString(300, u'o'), "«Основание командировки»", u"Служебное задание"_qs},
        {"progul", "sdat", u"20042026"_qs, u"20.04.2026"_qs, "Прогул не может окончиться раньше, чем начался",
         u"16.03.2026"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "." + c.field);
        form.reset();
        t->reported.clear();
        t->prompter.errors.clear();
        run(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(c.section)));
        const bool trip = std::string_view(c.section) == "koma";
        data::FieldValues row{{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 51}, {u"sdat"_qs, QDate(2026, 3, 16)},
                              {u"podat"_qs, QDate(2026, 3, 20)}, {u"koldn"_qs, 5}};
        if (trip) {
            row[u"prikaz"_qs] = u"12"_qs;
            row[u"osn"_qs] = u"Служебное задание"_qs;
        }
        serverRow(c.section, row);
        open(trip ? sections::tripSection() : sections::absencesSection());
        showWithGridFocus();
        // Told in a modal box as on the screen, closed with Enter: the box takes the focus
        // and the form gets it back only once the box is gone.
        t->errors = data::ErrorHandler(t->errors.logFile(), [this](const QString& message) {
            t->reported << message;
            QTimer::singleShot(50, [] {
                if (QWidget* box = QApplication::activeModalWidget())
                    QTest::keyClick(box, Qt::Key_Return);
            });
            ui::QtPrompter(form.get()).error(message);
        });
        goTo(0, c.field);
        press(Qt::Key_F2);
        press(Qt::Key_Home);
        if (trip)
            press(Qt::Key_End, Qt::ShiftModifier);  // the old text is replaced
        typeKeys(c.typed);
        press(Qt::Key_Tab);
        QTest::qWait(200);  // the box told and closed
        // The window system gives the form its activation back.
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const QString said = (t->reported + t->prompter.errors).join(u'\n');
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
        EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column(c.field)));
        auto* line = qobject_cast<QLineEdit*>(openEditor());
        ASSERT_NE(line, nullptr) << "the cell is open again";
        EXPECT_EQ(line->text(), c.kept);
        const QVariant stored = t->column(c.section, c.field).value(0);
        EXPECT_EQ(trip ? stored.toString() : stored.toDate().toString(u"dd.MM.yyyy"), c.stored);
    }
}

// A date typed into the cell a Tab opened is stored though the cell left behind redraws
// the row as it is saved (a trip's days follow its dates).
TEST_P(SectionGridKeys, ADateTypedAfterTabFromACellThatRedrawsTheRowIsStored)
{
    form.reset();
    serverRow("koma", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 41}});
    open(sections::tripSection());
    showWithGridFocus();
    goTo(0, "sdat");
    typeKeys(u"28022024"_qs);
    press(Qt::Key_Tab);
    ASSERT_NE(openEditor(), nullptr) << "Tab opened the end date";
    typeKeys(u"01032024"_qs);
    press(Qt::Key_Tab);
    EXPECT_EQ(t->column("koma", "sdat").value(0).toDate(), QDate(2024, 2, 28));
    EXPECT_EQ(t->column("koma", "podat").value(0).toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(t->column("koma", "koldn").value(0).toInt(), 3);
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// Tab leaves a multi-line cell with what was typed in it, as it leaves every other cell.
TEST_P(SectionGridKeys, TabLeavesAMultiLineCellWithItsText)
{
    serverRow("trud", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 21}});
    form.reset();
    open(sections::labourBookSection());
    showWithGridFocus();
    goTo(0, "sveper");
    typeKeys(u"Hired"_qs);
    ASSERT_NE(openEditor(), nullptr);
    press(Qt::Key_Tab);
    EXPECT_EQ(openEditor() ? openEditor()->metaObject()->className() : "", std::string("QLineEdit"))
        << "the next cell is being edited";
    EXPECT_EQ(form->grid()->currentIndex(), model().index(0, column("otdel")));
    EXPECT_EQ(t->column("trud", "sveper").value(0).toString(), u"Hired"_qs);
}

// F4 on a directory cell opens its directory, as a double click does.
TEST_P(SectionGridKeys, F4OpensTheDirectoryOfADirectoryCell)
{
    serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 31}});
    form.reset();
    open(sections::familySection());
    showWithGridFocus();
    goTo(0, "fam");
    press(Qt::Key_F4);
    EXPECT_TRUE(t->prompter.forms.isEmpty());
    goTo(0, "who");
    press(Qt::Key_F4);
    EXPECT_EQ(t->prompter.forms.size(), 1);
}

// The buttons below the salary grid stand in two rows, "Добавить пункт", "Удалить пункт",
// "Печать приказа" over the print and "Выход": Tab goes along the first row, then along
// the second, and Shift+Tab back, so Space lands on the button the officer has read to.
TEST_P(SectionGridKeys, TabGoesAlongTheSalaryFormsRowsOfButtons)
{
    form.reset();
    open(sections::salaryHistorySection());
    showWithGridFocus();
    const QStringList order = {u"Command1"_qs, u"Command2"_qs, u"Command5"_qs, u"Command3"_qs, u"Command4"_qs};
    EXPECT_EQ(form->findChild<QPushButton*>(u"Command5"_qs)->text(), u"Печать приказа"_qs);
    form->findChild<QPushButton*>(order.front())->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]) << "after " << order[i - 1].toStdString();
    }
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]) << "before " << order[i + 1].toStdString();
    }
}

SHTATORIA_ON_EACH_DATABASE(SectionGridKeys);

}  // namespace
