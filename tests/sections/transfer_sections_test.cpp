#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "data/update/starting_entries.h"
#include "data/work/workspace.h"
#include "register/directory_form.h"
#include "sections/salary_history_section.h"
#include "sections/transfer_section.h"
#include "ui/date_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QDate>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using testing_support::SectionFormTest;

void click(QDialog& d, const char* button)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// Employee 7 (row 100) on the card, a vacancy in the store (row 200).
class TransferSections : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(data::deleteRow(db(), data::declaredTable(u"vade"), kEmployeeRow).ok());
        serverRow("vade", {{u"nono"_qs, 100}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs}, {u"spod"_qs, u"Бухгалтерия"_qs},
                           {u"doltru"_qs, u"Бухгалтер"_qs}, {u"okl"_qs, 20000}, {u"dokl"_qs, 1},
                           {u"dattru"_qs, QDate(2021, 2, 1)}, {u"itogo"_qs, 20000}});
        serverRow("vade", {{u"nono"_qs, 200}, {u"nfam"_qs, 0}, {u"his"_qs, true}, {u"nfil"_qs, u"1"_qs},
                           {u"spod"_qs, u"Склад"_qs}, {u"doltru"_qs, u"Кладовщик"_qs}, {u"okl"_qs, 30000},
                           {u"dokl"_qs, 1}, {u"itogo"_qs, 30000}});
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        vade.locate([](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toInt() == 100; });
        t->g.nomrec = vade.recno();
    }
};

// On a vacancy: the pick, then the dialog; its dates and pay are the transfer's. The
// vacancy goes only with a confirmed transfer: a closed dialog writes nothing.
TEST_P(TransferSections, ATransferOnAVacancyIsWrittenOnlyWhenConfirmed)
{
    open(sections::transferSection());
    form->findChild<QCheckBox*>(u"Check5"_qs)->setChecked(true);
    const auto pickStore = [](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"vibvakan"_qs);
        EXPECT_EQ(d.findChild<QLabel*>(u"hint"_qs)->text(), u"Выберите вакансию, на которую переводится сотрудник:"_qs);
        click(d, "Command1");
    };
    t->prompter.onForm(pickStore);  // the dialog that follows has no handler: it is closed
    form->addRow();
    EXPECT_TRUE(t->column("perev", "nono").isEmpty());
    EXPECT_EQ(t->column("vade", "nono", "nono"), (QVariantList{100, 200}));

    t->prompter.onForm(pickStore);
    t->prompter.answer(true);  // the new salary shown beside the old one is confirmed
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"vvdop3"_qs);
        d.findChild<ui::DateBox*>(u"from"_qs)->setDate(QDate(2024, 3, 1));
        d.findChild<ui::DateBox*>(u"to"_qs)->setDate(QDate(2024, 8, 31));
        click(d, "Command1");
    });
    form->addRow();
    EXPECT_EQ(t->prompter.errors, QStringList());
    EXPECT_EQ(t->column("perev", "dperev"), QVariantList{QDate(2024, 3, 1)});
    EXPECT_EQ(t->column("perev", "srokper"), QVariantList{QDate(2024, 8, 31)});
    EXPECT_EQ(t->column("perev", "newdol"), QVariantList{u"Кладовщик"_qs});
    EXPECT_EQ(t->column("perev", "newokl"), QVariantList{30000});
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(shown(0, "newotd"), u"Склад"_qs);
    const QVariantList departments = t->column("vade", "spod", "nono");
    EXPECT_EQ(departments.size(), 2);  // the store vacancy gone, one opened in accounting
    EXPECT_TRUE(departments.contains(u"Склад"_qs));
    EXPECT_TRUE(departments.contains(u"Бухгалтерия"_qs));
    EXPECT_EQ(t->ws.table(u"vade").valueAt(t->g.nomrec, u"doltru"), u"Кладовщик"_qs);
}

// The salary history begins from the card at the first opening only; a cancelled change
// leaves no empty period.
TEST_P(TransferSections, SalaryHistoryBeginsOnceAndACancelledChangeLeavesNothing)
{
    open(sections::salaryHistorySection());
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(shown(0, "dat1"), u"01.02.2021"_qs);
    EXPECT_EQ(t->column("oklad", "okl"), QVariantList{20000});

    form->addRow();  // the dialog is closed
    EXPECT_EQ(t->prompter.forms.back(), u"vvodokl"_qs);
    EXPECT_EQ(t->column("oklad", "nono").size(), 1);

    t->prompter.answer(true);
    form->deleteRow();
    EXPECT_TRUE(t->column("oklad", "nono").isEmpty());
    open(sections::salaryHistorySection());
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_TRUE(t->column("oklad", "nono").isEmpty());
}

// "Вид перевода", "Тема приказа" and "Содержание" open their directories, which start
// with the usual wordings; the one chosen is written into the row.
TEST_P(TransferSections, TransferKindsAndSalaryOrderWordingsArePickedFromTheirDirectories)
{
    serverRow("perev", {{u"nono"_qs, 300}, {u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"dperev"_qs, QDate(2023, 4, 3)}});
    {
        // What a new database starts with; the scratch one starts empty.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::addStartingEntries(c).ok());
    }
    struct Case {
        sections::SectionSpec spec;
        const char* table;
        const char* field;
        const char* directory;
        const char* caption;
        const char* wording;
    };
    const Case cases[] = {
        {sections::transferSection(), "perev", "vidper", "spprv", "Справочник видов перевода", "Временный перевод"},
        {sections::salaryHistorySection(), "oklad", "tema", "spspokl1", "Справочник тем приказов",
         "Об установлении надбавки"},
        {sections::salaryHistorySection(), "oklad", "soder", "spspokl2", "Справочник содержания приказов",
         "Повысить должностной оклад"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        open(c.spec);
        ASSERT_GE(model().rowCount(), 1);
        form->grid()->setCurrentIndex(model().index(0, column(c.field)));
        t->prompter.onForm([&c](QDialog& d) {
            EXPECT_EQ(d.objectName(), QString::fromLatin1(c.directory));
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
            auto* grid = d.findChild<QTableView*>(u"Grid1"_qs);
            ASSERT_TRUE(grid);
            EXPECT_EQ(grid->model()->rowCount(), 5) << "the usual wordings";
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                if (grid->model()->index(row, 0).data().toString() == QString::fromUtf8(c.wording))
                    grid->setCurrentIndex(grid->model()->index(row, 0));
            static_cast<reg::DirectoryForm&>(d).enter();
        });
        form->pickForCurrentCell();
        EXPECT_EQ(t->column(c.table, c.field).value(0).toString(), QString::fromUtf8(c.wording));
        EXPECT_EQ(shown(0, c.field), QString::fromUtf8(c.wording));
    }
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// At the keyboard: the dialog opens on the salary selected whole, so a typed 9 replaces
// 20 000 instead of going in front of it; Enter shows the new salary beside the old one and
// records it only once confirmed.
TEST_P(TransferSections, ASalaryTypedAtTheKeyboardReplacesTheOldOne)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    open(sections::salaryHistorySection());
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "declined");
        t->prompter.answer(confirmed);
        bool stayedOpen = false;
        t->prompter.onForm([&](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            EXPECT_EQ(focused->objectName(), u"okl"_qs);
            QTest::keyClick(focused, Qt::Key_9);
            QTest::keyClick(focused, Qt::Key_Return);
            stayedOpen = d.isVisible();
            if (stayedOpen)
                click(d, "Command2");
        });
        form->addRow();
        EXPECT_EQ(stayedOpen, !confirmed);
        EXPECT_EQ(t->prompter.shown.back(),
                  u"Изменение оклада: Оклад: было 20\u00a0000,00 руб., станет 9,00 руб.\nЗаписать?"_qs);
        EXPECT_EQ(t->column("oklad", "okl", "dat1"), confirmed ? (QVariantList{20000, 9}) : QVariantList{20000});
    }
    QLocale::setDefault(before);
}

SHTATORIA_ON_EACH_DATABASE(TransferSections);

}  // namespace
