#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "register/case_forms_form.h"
#include "register/directory_form.h"
#include "staff/directory_pick.h"
#include "staff/small_directories.h"

#include "form_driving.h"
#include "shell_database_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using staff::DirectoryKind;
using testing_support::child;
using testing_support::ShellDatabaseTest;

// What each directory writes where, for the cases that run on both.
struct KindCase {
    staff::DirectoryKind kind;
    const char* table;
    const char* code;   // vade column of the code
    const char* name;   // vade column of the name
    const char* genitive;
    const char* prepositional;
    const char* oldName;
    const char* newName;
};

const KindCase kKinds[] = {
    {staff::DirectoryKind::Departments, "spstpod", "nspod", "spod", "rodot", "predotd", "Отдел кадров", "Служба персонала"},
    {staff::DirectoryKind::Positions, "spdoll", "ndoltru", "doltru", "roddolsh", "preddolsh", "Главный бухгалтер",
     "Финансовый директор"},
};

class Directories : public ShellDatabaseTest {
protected:
    void SetUp() override { fresh(); }

    // A new database with nothing in it, for each kind a case runs through; what refers to
    // the old database goes first.
    void fresh()
    {
        ctx.reset();
        t.reset();
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ctx = std::make_unique<shell::Context>(shell::Context{t->g, db(), t->ws, t->prompter, t->errors, nullptr, {}});
    }

    void addEntry(const KindCase& k, qint64 nono, const QString& code, const QString& name)
    {
        const data::Status s = data::insertRow(db(), *data::findTable(QString::fromLatin1(k.table)),
                                               {{QStringLiteral("nono"), nono},
                                                {QStringLiteral("nn"), code},
                                                {QStringLiteral("nam"), name},
                                                {QStringLiteral("rodit"), name + QStringLiteral("-Р")},
                                                {QStringLiteral("dat"), name + QStringLiteral("-Д")},
                                                {QStringLiteral("vinit"), name + QStringLiteral("-В")},
                                                {QStringLiteral("tvorit"), name + QStringLiteral("-Т")},
                                                {QStringLiteral("predl"), name + QStringLiteral("-П")}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // nono, organisation, kind (his, nfam) and the name in the kind's column.
    void addEmployee(const KindCase& k, qint64 nono, const QString& nfil, bool his, qint64 nfam, const QString& name)
    {
        const data::Status s = data::insertRow(db(), *data::findTable(u"vade"),
                                               {{QStringLiteral("nono"), nono},
                                                {QStringLiteral("nfam"), nfam},
                                                {QStringLiteral("his"), his},
                                                {QStringLiteral("nfil"), nfil},
                                                {QStringLiteral("family"), QStringLiteral("Петрова")},
                                                {QString::fromLatin1(k.name), name},
                                                {QString::fromLatin1(k.code), QStringLiteral("старый")}});
        ASSERT_TRUE(s.ok()) << s.message().toStdString();
    }

    // The register stands on the employee with this key.
    void standOn(qint64 nono)
    {
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        data::WorkTable& vade = t->ws.table(u"vade");
        ASSERT_TRUE(vade.locate([nono](const data::WorkTable& v, int r) { return v.valueAt(r, u"nono").toLongLong() == nono; }));
    }

    // A column of vade by nono, on the server and in the working table.
    QStringList serverColumn(const char* field)
    {
        QStringList out;
        for (const QVariant& v : t->column("vade", field, "nono"))
            out << v.toString();
        return out;
    }
    QStringList localColumn(const char* field)
    {
        const data::WorkTable& vade = t->ws.table(u"vade");
        std::vector<int> rows = vade.view();
        std::sort(rows.begin(), rows.end(), [&](int a, int b) {
            return vade.valueAt(a, u"nono").toLongLong() < vade.valueAt(b, u"nono").toLongLong();
        });
        QStringList out;
        for (int r : rows)
            out << vade.valueAt(r, QString::fromLatin1(field)).toString();
        return out;
    }

    // Puts the directory's pointer on the entry with this key.
    static void chooseEntry(shell::Context& c, const KindCase& k, qint64 nono)
    {
        data::WorkTable& rows = c.ws.table(QString::fromLatin1(k.table));
        ASSERT_TRUE(rows.locate([nono](const data::WorkTable& d, int r) { return d.valueAt(r, u"nono").toLongLong() == nono; }));
    }

    // Presses one button of the rename question when it comes.
    void answerQuestion(const char* button)
    {
        t->prompter.onForm([button](QDialog& d) { child<QPushButton>(d, button)->click(); });
    }

    // Two organisations; the name on an employee, a history snapshot, a vacancy, another
    // organisation's employee, a longer name that begins with it, and an unrelated one.
    void fillRenameFixture(const KindCase& k)
    {
        addEntry(k, 1, QStringLiteral("07"), QString::fromUtf8(k.newName));
        const QString old = QString::fromUtf8(k.oldName);
        addEmployee(k, 1, QStringLiteral("1"), false, 10, old);
        addEmployee(k, 2, QStringLiteral("1"), true, 10, old);
        addEmployee(k, 3, QStringLiteral("1"), true, 0, old);
        addEmployee(k, 4, QStringLiteral("12"), false, 11, old);
        addEmployee(k, 5, QStringLiteral("1"), false, 12, old + QStringLiteral(" и труда"));
        addEmployee(k, 6, QStringLiteral("1"), false, 13, QStringLiteral("Склад"));
    }

    std::unique_ptr<shell::Context> ctx;
};

TEST_P(Directories, RenameForAllReachesEveryRowOfTheNameAndNoLongerName)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.table);
        fresh();
        fillRenameFixture(k);
        standOn(1);
        reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
        chooseEntry(*ctx, k, 1);
        answerQuestion("Command1");
        form.enter();

        EXPECT_EQ(form.result(), QDialog::Accepted);
        const QString renamed = QString::fromUtf8(k.newName);
        const QString old = QString::fromUtf8(k.oldName);
        const QStringList names{renamed, renamed, renamed, renamed, old + QStringLiteral(" и труда"),
                                QStringLiteral("Склад")};
        EXPECT_EQ(serverColumn(k.name), names);
        EXPECT_EQ(localColumn(k.name), names);
        const QStringList codes{"07", "07", "07", "07", QStringLiteral("старый"), QStringLiteral("старый")};
        EXPECT_EQ(serverColumn(k.code), codes);
        EXPECT_EQ(localColumn(k.code), codes);
        EXPECT_EQ(serverColumn(k.prepositional).at(3), renamed + QStringLiteral("-П"));
        EXPECT_EQ(t->ws.table(u"vade").integer(u"nono"), 1) << "the register stays on its employee";
    }
}

TEST_P(Directories, ThisRowOnlyChangesTheCurrentRowAndCancelChangesNothing)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.table);
        fresh();
        fillRenameFixture(k);
        standOn(2);
        const QStringList before = serverColumn(k.name);
        {
            reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
            chooseEntry(*ctx, k, 1);
            answerQuestion("Command3");
            form.enter();
            EXPECT_NE(form.result(), QDialog::Accepted) << "a refusal keeps the directory open";
            EXPECT_EQ(serverColumn(k.name), before);
            EXPECT_EQ(localColumn(k.name), before);

            answerQuestion("Command2");
            form.enter();
            EXPECT_EQ(form.result(), QDialog::Accepted);
        }
        QStringList after = before;
        after[1] = QString::fromUtf8(k.newName);
        EXPECT_EQ(serverColumn(k.name), after);
        EXPECT_EQ(localColumn(k.name), after);
        EXPECT_EQ(serverColumn(k.genitive).at(1), QString::fromUtf8(k.newName) + QStringLiteral("-Р"));
        EXPECT_EQ(serverColumn(k.code).at(0), QStringLiteral("старый"));
    }
}

// A refused write leaves the working table as the server has it, is told, and keeps the
// directory open, for either answer.
TEST_P(Directories, ARefusedWriteChangesNothingAndIsTold)
{
    const KindCase& k = kKinds[0];
    for (const char* button : {"Command1", "Command2"}) {
        SCOPED_TRACE(button);
        fresh();
        fillRenameFixture(k);
        standOn(1);
        reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
        chooseEntry(*ctx, k, 1);
        const QStringList before = localColumn(k.name);
        {
            data::Connection c = db().connect();
            ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DROP TABLE \"vade\"")).ok());
        }
        answerQuestion(button);
        form.enter();

        EXPECT_NE(form.result(), QDialog::Accepted);
        EXPECT_EQ(localColumn(k.name), before);
        EXPECT_EQ(localColumn(k.code).at(0), QStringLiteral("старый"));
        EXPECT_FALSE(t->reported.isEmpty());
    }
}

// An empty name takes the entry at once; the department code goes to nspod as the code,
// the case forms to their columns, on the server as in the working table.
TEST_P(Directories, AnEmptyNameIsFilledWithoutAQuestion)
{
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.table);
        fresh();
        addEntry(k, 1, QStringLiteral(" 0042 "), QString::fromUtf8(k.newName));
        addEmployee(k, 1, QStringLiteral("1"), false, 10, QString());
        standOn(1);
        reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
        chooseEntry(*ctx, k, 1);
        form.enter();

        EXPECT_TRUE(t->prompter.forms.isEmpty()) << t->prompter.forms.join(u',').toStdString();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(serverColumn(k.code), QStringList{"0042"});
        EXPECT_EQ(localColumn(k.code), QStringList{"0042"});
        EXPECT_EQ(serverColumn(k.genitive), QStringList{QString::fromUtf8(k.newName) + QStringLiteral("-Р")});
        EXPECT_EQ(localColumn(k.prepositional), QStringList{QString::fromUtf8(k.newName) + QStringLiteral("-П")});
    }
}

// A picker hands back the entry, chosen by a double-click on its name, and writes nothing.
TEST_P(Directories, PickerReturnsCodeNameAndCaseFormsWithoutWriting)
{
    const KindCase& k = kKinds[1];
    addEntry(k, 1, QStringLiteral("11"), QStringLiteral("Бухгалтер"));
    addEntry(k, 2, QStringLiteral("12"), QStringLiteral("Водитель"));
    addEmployee(k, 1, QStringLiteral("1"), false, 10, QString());
    standOn(1);
    reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Pick);
    form.show();
    auto* grid = child<QTableView>(form, "Grid1");
    const QModelIndex second = grid->model()->index(1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());

    ASSERT_TRUE(form.pick().has_value());
    EXPECT_EQ(form.pick()->code, QStringLiteral("12"));
    EXPECT_EQ(form.pick()->name, QStringLiteral("Водитель"));
    EXPECT_EQ(form.pick()->cases.instrumental, QStringLiteral("Водитель-Т"));
    EXPECT_EQ(serverColumn(k.name), QStringList{QString()});
}

TEST_P(Directories, DeleteAsksWithNoPreselectedAndKeepsEmployees)
{
    const KindCase& k = kKinds[0];
    addEntry(k, 1, QStringLiteral("1"), QStringLiteral("Архив"));
    addEntry(k, 2, QStringLiteral("2"), QStringLiteral("Бухгалтерия"));
    addEntry(k, 3, QStringLiteral("3"), QStringLiteral("Склад"));
    addEmployee(k, 1, QStringLiteral("1"), false, 10, QStringLiteral("Склад"));
    standOn(1);
    t->g.podrosos = 1;
    reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
    data::WorkTable* rows = &ctx->ws.table(u"spstpod");

    chooseEntry(*ctx, k, 2);
    t->prompter.answer(false);
    form.deleteEntry();
    EXPECT_EQ(t->prompter.shown, QStringList{QStringLiteral("Удаление: Удалить эту запись?")});
    EXPECT_EQ(t->prompter.yesNoDefaults, std::vector<bool>{false});
    EXPECT_EQ(t->column("spstpod", "nono", "nono"), (QVariantList{1, 2, 3}));

    t->prompter.answer(true);
    form.deleteEntry();
    EXPECT_EQ(t->column("spstpod", "nono", "nono"), (QVariantList{1, 3}));
    EXPECT_EQ(rows->integer(u"nono"), 3) << "the next row after a deleted one";

    t->prompter.answer(true);
    form.deleteEntry();
    EXPECT_EQ(t->column("spstpod", "nono", "nono"), (QVariantList{1}));
    EXPECT_EQ(rows->integer(u"nono"), 1) << "the previous row after the last one";
    EXPECT_EQ(serverColumn("spod"), QStringList{QStringLiteral("Склад")});
    EXPECT_EQ(t->journalPhrases(), QStringList{QStringLiteral("справочник отделов")})
        << "opening is journalled, deleting is not";
}

// A new entry gets the counter's next key and empty texts; its cells are saved trimmed by
// that key when they are left, and applying it before typing writes ''.
TEST_P(Directories, AddedEntryIsKeyedByTheCounterAndSavedFromTheGrid)
{
    const KindCase& k = kKinds[1];
    addEntry(k, 5, QStringLiteral("1"), QStringLiteral("Бухгалтер"));
    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"lnspdoll"), {{QStringLiteral("pn"), 5}, {QStringLiteral("pn1"), 1}}).ok());
    addEmployee(k, 1, QStringLiteral("1"), false, 10, QString());
    standOn(1);
    reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Apply);
    form.addEntry();

    data::WorkTable& rows = ctx->ws.table(u"spdoll");
    EXPECT_EQ(rows.integer(u"nono"), 6);
    EXPECT_EQ(t->column("spdoll", "nono", "nono"), (QVariantList{5, 6}));
    EXPECT_EQ(t->column("spdoll", "nam", "nono").at(1).toString(), QString());

    auto* grid = child<QTableView>(form, "Grid1");
    const QModelIndex current = grid->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(grid->model()->data(grid->model()->index(current.row(), 2)).isValid(), true);
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(current.row(), 0), QStringLiteral("  21 ")));
    EXPECT_EQ(t->column("spdoll", "nn", "nono").at(1).toString(), QStringLiteral("21"));
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(current.row(), 1), QStringLiteral(" Кассир ")));

    form.enter();
    EXPECT_EQ(serverColumn("ndoltru"), QStringList{"21"});
    EXPECT_EQ(serverColumn("doltru"), QStringList{QStringLiteral("Кассир")});
}

// A new row waits for its name in the grid: the add opens its first cell, a double click or
// "Ввод" on a row without a name opens that cell again instead of choosing the row, and a
// row still without a name when the form closes is removed from the server.
TEST_P(Directories, ANewRowIsNamedInPlaceAndAnUnnamedOneIsNeitherChosenNorLeft)
{
    const KindCase& k = kKinds[1];
    addEntry(k, 5, QStringLiteral("1"), QStringLiteral("Бухгалтер"));
    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"lnspdoll"), {{QStringLiteral("pn"), 5}, {QStringLiteral("pn1"), 1}}).ok());
    {
        reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Pick);
        form.show();
        auto* grid = child<QTableView>(form, "Grid1");
        form.addEntry();
        ASSERT_TRUE(grid->currentIndex().isValid());
        EXPECT_EQ(grid->currentIndex().column(), 0) << "the code cell of the new row";
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "the code cell is open for typing";

        const QModelIndex code = grid->model()->index(grid->currentIndex().row(), 0);
        grid->closePersistentEditor(grid->currentIndex());
        Q_EMIT grid->doubleClicked(code);
        form.enter();
        EXPECT_FALSE(form.pick().has_value()) << "a row without a name is not chosen";
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(t->column("spdoll", "nono", "nono"), (QVariantList{5, 6})) << "kept while the form is open";

        // A second add, named: it stays.
        form.addEntry();
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(grid->currentIndex().row(), 1), QStringLiteral("Кассир")));
        form.reject();
    }
    EXPECT_EQ(t->column("spdoll", "nono", "nono"), (QVariantList{5, 7})) << "the unnamed row is gone";
    EXPECT_EQ(t->column("spdoll", "nam", "nono"), (QVariantList{QStringLiteral("Бухгалтер"), QStringLiteral("Кассир")}));
}

// Typing a part of a name in lower case finds it in capitals; the header sort keeps the
// filter; "Все записи" drops it and returns to the first order.
TEST_P(Directories, SearchAndSortWorkTogether)
{
    const KindCase& k = kKinds[1];
    addEntry(k, 1, QStringLiteral("30"), QStringLiteral("ГЛАВНЫЙ ИНЖЕНЕР"));
    addEntry(k, 2, QStringLiteral("10"), QStringLiteral("Инженер-программист"));
    addEntry(k, 3, QStringLiteral("20"), QStringLiteral("Водитель"));
    reg::DirectoryForm form(*ctx, k.kind, reg::DirectoryMode::Pick);
    form.show();
    auto* grid = child<QTableView>(form, "Grid1");
    const auto names = [grid] {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 1).data().toString();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Водитель"), QStringLiteral("ГЛАВНЫЙ ИНЖЕНЕР"),
                                    QStringLiteral("Инженер-программист")}));

    child<QLineEdit>(form, "Text1")->setText(QStringLiteral(" инженер "));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ГЛАВНЫЙ ИНЖЕНЕР"), QStringLiteral("Инженер-программист")}));
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Инженер-программист"), QStringLiteral("ГЛАВНЫЙ ИНЖЕНЕР")}));

    child<QPushButton>(form, "Command4")->click();
    EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), QString());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Водитель"), QStringLiteral("ГЛАВНЫЙ ИНЖЕНЕР"),
                                    QStringLiteral("Инженер-программист")}));
}

// The vacation types: a type text and its unpaid mark in place of case forms; the search
// also finds a type by its ordinal, and the pick hands the mark back with the text.
TEST_P(Directories, VacationTypesAreFoundByTextOrOrdinalAndPickedWithTheirMark)
{
    for (const auto& [nono, nn1, text, unpaid] : std::vector<std::tuple<int, int, const char*, bool>>{
             {1, 1, "Учебный", false}, {2, 13, "Без сохранения заработной платы", true}, {3, 2, "Ежегодный", false}})
        ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"vidot"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("nn1"), nn1},
                                     {QStringLiteral("vidotp"), QString::fromUtf8(text)}, {QStringLiteral("neop"), unpaid}})
                        .ok());
    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"lnvidot"), {{QStringLiteral("pn"), 3}, {QStringLiteral("pn1"), 1}}).ok());
    reg::DirectoryForm form(*ctx, DirectoryKind::VacationTypes, reg::DirectoryMode::Pick);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Справочник  Видов отпусков"));
    auto* grid = child<QTableView>(form, "Grid1");
    // The add binds the grid to the directory read again: the model is asked for each time.
    const auto model = [grid]() -> QAbstractItemModel& { return *grid->model(); };
    EXPECT_EQ(model().headerData(2, Qt::Horizontal).toString(), QStringLiteral("Не оплачиваемый"));
    const auto names = [&model] {
        QStringList out;
        for (int r = 0; r < model().rowCount(); ++r)
            out << model().index(r, 1).data().toString();
        return out;
    };
    child<QLineEdit>(form, "Text1")->setText(QStringLiteral("уч"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Учебный")});
    child<QLineEdit>(form, "Text1")->setText(QStringLiteral("3"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Без сохранения заработной платы")});

    // A new type: numbered after the last ordinal, no text, paid; its mark is switched in
    // the grid and written.
    form.addEntry();
    EXPECT_EQ(t->column("vidot", "nn1", "nono").value(3).toLongLong(), 14);
    EXPECT_EQ(t->column("vidot", "vidotp", "nono").value(3).toString(), QString());
    const QModelIndex mark = model().index(grid->currentIndex().row(), 2);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(grid->itemDelegateForIndex(mark)->editorEvent(&space, &model(), {}, mark));
    EXPECT_EQ(t->column("vidot", "neop", "nono").value(3).toBool(), true);

    child<QLineEdit>(form, "Text1")->setText(QStringLiteral("без"));
    grid->setCurrentIndex(model().index(0, 1));
    form.enter();
    ASSERT_TRUE(form.pick().has_value());
    EXPECT_EQ(form.pick()->name, QStringLiteral("Без сохранения заработной платы"));
    EXPECT_TRUE(form.pick()->unpaid);
}

// Enter picks as in the pickers of the card: from the search line the highlighted type, from
// the grid the current one; Enter in a cell being edited only ends the edit.
TEST_P(Directories, EnterPicksTheVacationTypeFromTheSearchLineOrTheGrid)
{
    for (const auto& [nono, nn1, text] : std::vector<std::tuple<int, int, const char*>>{
             {1, 1, "Учебный"}, {2, 2, "Ежегодный"}, {3, 3, "Дополнительный"}})
        ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"vidot"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("nn1"), nn1},
                                     {QStringLiteral("vidotp"), QString::fromUtf8(text)}})
                        .ok());
    {
        reg::DirectoryForm form(*ctx, DirectoryKind::VacationTypes, reg::DirectoryMode::Pick);
        form.show();
        auto* search = child<QLineEdit>(form, "Text1");
        search->setText(QStringLiteral("еже"));
        QTest::keyClick(search, Qt::Key_Return);
        ASSERT_TRUE(form.pick().has_value()) << "Enter in the search line picks the type found";
        EXPECT_EQ(form.pick()->name, QStringLiteral("Ежегодный"));
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    {
        reg::DirectoryForm form(*ctx, DirectoryKind::VacationTypes, reg::DirectoryMode::Pick);
        form.show();
        auto* grid = child<QTableView>(form, "Grid1");
        const int row = [&] {
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                if (grid->model()->index(r, 1).data().toString() == QStringLiteral("Дополнительный"))
                    return r;
            return -1;
        }();
        ASSERT_GE(row, 0);
        grid->setCurrentIndex(grid->model()->index(row, 1));
        grid->setFocus();
        // Typing into the cell opens its editor; Enter there ends the edit, and only a second
        // Enter, on the grid, picks.
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(form.pick().has_value()) << "Enter in an edited cell saves the cell, it picks nothing";
        QCoreApplication::processEvents();  // the editor closes after the key, as between two key presses
        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(form.pick().has_value()) << "Enter on the grid picks its current type";
        EXPECT_EQ(form.pick()->name, QStringLiteral("Дополнительный"));
    }
}

// The case-forms form fills an empty form with the guess and keeps a stored one; "Сохранить"
// writes them by the row's key, "Закрыть" writes nothing that was not confirmed.
TEST_P(Directories, CaseFormsAreGuessedForEmptyFormsAndSaved)
{
    const KindCase& k = kKinds[0];
    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"spstpod"),
                                {{QStringLiteral("nono"), 4}, {QStringLiteral("nam"), QStringLiteral("Отдел кадров")},
                                 {QStringLiteral("dat"), QStringLiteral("Кадровому отделу")}})
                    .ok());
    ASSERT_TRUE(staff::loadDirectory(ctx->db, ctx->ws, k.kind).ok());
    {
        reg::CaseFormsForm form(*ctx, k.kind, 1);
        EXPECT_EQ(child<QLineEdit>(form, "Text1")->text(), QStringLiteral("Отдела кадров"));
        EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), QStringLiteral("Кадровому отделу"));
        child<QPushButton>(form, "Command2")->click();
    }
    EXPECT_EQ(t->column("spstpod", "rodit").at(0).toString(), QString());

    // The row's "Падежи" button opens the form on that row.
    ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"spstpod"),
                                {{QStringLiteral("nono"), 2}, {QStringLiteral("nam"), QStringLiteral("Архив")}})
                    .ok());
    reg::DirectoryForm directory(*ctx, k.kind, reg::DirectoryMode::Apply);
    directory.show();
    auto* grid = child<QTableView>(directory, "Grid1");
    ASSERT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("Отдел кадров"));
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text(), QStringLiteral("Кадровому отделу"));
        child<QLineEdit>(d, "Text5")->setText(QStringLiteral("Об отделе кадров"));
        child<QPushButton>(d, "Command1")->click();
    });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 2)).center());
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("padegotdel")});
    EXPECT_EQ(t->column("spstpod", "rodit", "nono").at(1).toString(), QStringLiteral("Отдела кадров"));
    EXPECT_EQ(t->column("spstpod", "dat", "nono").at(1).toString(), QStringLiteral("Кадровому отделу"));
    EXPECT_EQ(t->column("spstpod", "tvorit", "nono").at(1).toString(), QStringLiteral("Отделом кадров"));
    EXPECT_EQ(t->column("spstpod", "predl", "nono").at(1).toString(), QStringLiteral("Об отделе кадров"));
    data::WorkTable& rows = ctx->ws.table(u"spstpod");
    ASSERT_TRUE(rows.locate([](const data::WorkTable& d, int r) { return d.valueAt(r, u"nono").toLongLong() == 4; }));
    EXPECT_EQ(rows.text(u"predl"), QStringLiteral("Об отделе кадров")) << "the working table in step";
}

// What an officer types at once after «Добавить пункт», through the real grid: the new row's
// first empty cell takes the first key, Tab goes on along the row, and a click into one of
// its cells followed at once by typing types into that cell. Nothing typed reaches a stored
// entry: a cell that could not take a key never sends the cursor off to another entry whose
// cell the next key would then replace (the stored «Планово-экономический отдел» begins
// with the «П» of the new name, «Кладовщик» with the «К» of «Кассир»).
TEST_P(Directories, WhatIsTypedAfterAddingLandsInTheNewRowAndNeverInAStoredOne)
{
    struct Step {
        enum { Type, Tab, Click } what;
        const char* text = nullptr;  // typed
        int column = 0;              // clicked, in the new row
    };
    struct Case {
        const char* how;
        const char* table;
        std::function<std::unique_ptr<reg::DirectoryForm>(shell::Context&)> open;
        std::vector<Step> steps;
        std::vector<std::pair<const char*, QVariant>> added;  // the new row's fields
    };
    const auto shared = [](DirectoryKind kind, reg::DirectoryMode mode) {
        return [kind, mode](shell::Context& c) { return std::make_unique<reg::DirectoryForm>(c, kind, mode); };
    };
    const auto small = [](shell::Context& c) {
        return std::make_unique<reg::DirectoryForm>(c, *staff::findSmallDirectory(u"sprodd"));
    };
    const Case cases[] = {
        {"departments: code, Tab, name", "spstpod", shared(DirectoryKind::Departments, reg::DirectoryMode::Apply),
         {{Step::Type, "04"}, {Step::Tab}, {Step::Type, "Производственный отдел"}},
         {{"nn", QStringLiteral("04")}, {"nam", QStringLiteral("Производственный отдел")}}},
        {"departments: code, a click into the name, name", "spstpod",
         shared(DirectoryKind::Departments, reg::DirectoryMode::Apply),
         {{Step::Type, "04"}, {Step::Click, nullptr, 1}, {Step::Type, "Производственный отдел"}},
         {{"nn", QStringLiteral("04")}, {"nam", QStringLiteral("Производственный отдел")}}},
        {"departments: a click into the code, code, Tab, name", "spstpod",
         shared(DirectoryKind::Departments, reg::DirectoryMode::Apply),
         {{Step::Click, nullptr, 0}, {Step::Type, "04"}, {Step::Tab}, {Step::Type, "Производственный отдел"}},
         {{"nn", QStringLiteral("04")}, {"nam", QStringLiteral("Производственный отдел")}}},
        {"positions to pick: code, a click into the name, name", "spdoll",
         shared(DirectoryKind::Positions, reg::DirectoryMode::Pick),
         {{Step::Type, "21"}, {Step::Click, nullptr, 1}, {Step::Type, "Кассир"}},
         {{"nn", QStringLiteral("21")}, {"nam", QStringLiteral("Кассир")}}},
        // The vacation types number a new row themselves: the type is typed first.
        {"vacation types: the type", "vidot", shared(DirectoryKind::VacationTypes, reg::DirectoryMode::Pick),
         {{Step::Type, "Учебный"}}, {{"vidotp", QStringLiteral("Учебный")}, {"nn1", 3}}},
        {"a small directory: a click into the wording, the wording", "sprodd", small,
         {{Step::Click, nullptr, 0}, {Step::Type, "Племянник"}}, {{"nam", QStringLiteral("Племянник")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fresh();
        const data::TableDef& table = *data::findTable(QString::fromLatin1(c.table));
        // Two stored entries, keyed through the counter as the form keys its own.
        const bool vacation = QByteArrayView(c.table) == "vidot";
        const char* nameField = vacation ? "vidotp" : "nam";
        const std::vector<std::pair<QString, QString>> stored =
            QByteArrayView(c.table) == "spdoll"
                ? std::vector<std::pair<QString, QString>>{{"11", QStringLiteral("Кладовщик")}, {"12", QStringLiteral("Бухгалтер")}}
                : std::vector<std::pair<QString, QString>>{{"01", QStringLiteral("Администрация")},
                                                           {"02", QStringLiteral("Планово-экономический отдел")}};
        for (const auto& [code, name] : stored) {
            const data::Result<qint64> key = data::drawNumber(db(), QString::fromLatin1(table.counter));
            ASSERT_TRUE(key.ok());
            data::FieldValues row{{QStringLiteral("nono"), key.value}, {QString::fromLatin1(nameField), name}};
            if (vacation)
                row[QStringLiteral("nn1")] = key.value;
            else if (QByteArrayView(c.table) != "sprodd")
                row[QStringLiteral("nn")] = code;
            ASSERT_TRUE(data::insertRow(db(), table, row).ok());
        }
        addEmployee(kKinds[0], 1, QStringLiteral("1"), false, 10, QString());
        standOn(1);

        std::unique_ptr<reg::DirectoryForm> form = c.open(*ctx);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        auto* grid = child<QTableView>(*form, "Grid1");
        QTest::mouseClick(child<QPushButton>(*form, "Command1"), Qt::LeftButton);
        const int newRow = grid->currentIndex().row();
        ASSERT_GE(newRow, 0);
        for (const Step& step : c.steps) {
            if (step.what == Step::Type) {
                for (const QChar ch : QString::fromUtf8(step.text))
                    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                        ch.isDigit() ? Qt::Key(ch.unicode()) : Qt::Key_unknown, QString(ch),
                                        Qt::NoModifier);
            } else if (step.what == Step::Tab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } else {
                // Where a person clicks: on the cell, or on its editor when one is open there.
                const QPoint at = grid->visualRect(grid->model()->index(newRow, step.column)).center();
                QWidget* under = grid->viewport()->childAt(at);
                QWidget* target = under ? under : grid->viewport();
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), at));
            }
        }
        form->reject();  // Esc: what was typed is stored as its cells were left

        const auto texts = [this, &c](const char* field) {
            std::vector<std::string> out;
            for (const QVariant& v : t->column(c.table, field, "nono"))
                out.push_back(v.toString().toStdString());
            return out;
        };
        const std::vector<std::string> names = texts(nameField);
        EXPECT_EQ(names.size(), stored.size() + 1) << "the new row stays, named";
        for (size_t i = 0; i < stored.size() && i < names.size(); ++i) {
            EXPECT_EQ(names[i], stored[i].second.toStdString()) << "a stored entry keeps its name";
            if (!vacation && QByteArrayView(c.table) != "sprodd") {
                EXPECT_EQ(texts("nn")[i], stored[i].first.toStdString()) << "and its code";
            }
        }
        for (const auto& [field, value] : c.added)
            EXPECT_EQ(t->column(c.table, field, "nono").value(2).toString().toStdString(), value.toString().toStdString())
                << field;
    }
}

SHTATORIA_ON_EACH_DATABASE(Directories);

}  // namespace
