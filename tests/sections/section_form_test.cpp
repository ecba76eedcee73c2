#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "data/rows/table_stamps.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "sections/career_sections.h"
#include "written_document.h"

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace {

using testing_support::SectionFormTest;

// Employee 7 with family rows 1, 2 and 3 (keys 11 to 13), employee 8 with one.
class FamilyForm : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const auto& [nn, nn1, key, fam] : std::vector<std::tuple<int, int, int, const char*>>{
                 {7, 3, 13, "Петрова"}, {7, 1, 11, "Петрова"}, {8, 1, 14, "Сидоров"}, {7, 2, 12, "Петров"}})
            serverRow("semja", {{u"nn"_qs, nn}, {u"nn1"_qs, nn1}, {u"nono"_qs, key},
                                {u"fam"_qs, QString::fromUtf8(fam)}, {u"drosh"_qs, QDate(1980, 5, 17)}});
        open(sections::familySection());
    }

    QStringList serverFamily() { return keysOf(t->column("semja", "nn1", "nono"), t->column("semja", "nn", "nono")); }
    static QStringList keysOf(const QVariantList& positions, const QVariantList& employees)
    {
        QStringList out;
        for (qsizetype i = 0; i < positions.size(); ++i)
            out << employees[i].toString() + u':' + positions[i].toString();
        return out;
    }
};

TEST_P(FamilyForm, ShowsTheEmployeesRowsAndTheFormsTexts)
{
    EXPECT_EQ(form->objectName(), u"spsemja"_qs);
    EXPECT_EQ(form->windowTitle(), u"Состав семьи"_qs);
    // In the list's own numbering, whatever order the server gave.
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ((QStringList{shown(0, "nn1"), shown(1, "nn1"), shown(2, "nn1")}), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(shown(0, "drosh"), u"17.05.1980"_qs);
    EXPECT_EQ(form->findChild<QLineEdit*>(u"Text1"_qs)->text(), u"Петров Пётр Ильич"_qs);
    // The family form names its print button `Command2` and its delete `Command4`.
    EXPECT_EQ(form->findChild<QPushButton*>(u"Command2"_qs)->text(), u"Печать в OO Writer"_qs);
    EXPECT_EQ(form->findChild<QPushButton*>(u"Command4"_qs)->text(), u"Удалить пункт"_qs);
    EXPECT_EQ(form->findChild<QPushButton*>(u"Command3"_qs)->text(), u"Выход"_qs);
    // The position is given by the add, never typed.
    EXPECT_FALSE(model().flags(model().index(0, column("nn1"))) & Qt::ItemIsEditable);
    EXPECT_TRUE(model().flags(model().index(0, column("fam"))) & Qt::ItemIsEditable);
}

// Numbers are never closed up: after the middle row goes the next row is the largest + 1.
TEST_P(FamilyForm, DeleteAsksWithNoPreselectedAndTheNextAddTakesTheLargestPlusOne)
{
    form->grid()->setCurrentIndex(model().index(1, 0));
    t->prompter.answer(true);
    form->deleteRow();
    ASSERT_EQ(t->prompter.shown.value(0), u"Удаление: Удалить эту запись?"_qs);
    EXPECT_EQ(t->prompter.yesNoDefaults, std::vector<bool>{false});
    EXPECT_EQ(serverFamily(), (QStringList{u"7:1"_qs, u"7:3"_qs, u"8:1"_qs}));
    EXPECT_EQ(model().rowCount(), 2);
    // The next row became current.
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);

    form->addRow();
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_EQ(shown(form->grid()->currentIndex().row(), "nn1"), u"4"_qs);
    QStringList server = serverFamily();
    server.sort();
    EXPECT_EQ(server, (QStringList{u"7:1"_qs, u"7:3"_qs, u"7:4"_qs, u"8:1"_qs}));

    // No keeps the rows; the last row stays current when it was.
    form->grid()->setCurrentIndex(model().index(2, 0));
    t->prompter.answer(false);
    form->deleteRow();
    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_EQ(form->grid()->currentIndex().row(), 2);
}

// Opening reads the employee's rows again, as other workstations left them; the other
// employees' rows stay in the working table, where the card counts them.
TEST_P(FamilyForm, OpeningShowsTheEmployeesRowsAsTheServerHasThem)
{
    serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 4}, {u"nono"_qs, 15}, {u"fam"_qs, u"Петрова"_qs}});
    serverUpdate("semja", 11, {{u"fam"_qs, u"Кузнецова"_qs}});
    data::Connection c = db().connect();
    ASSERT_TRUE(data::exec(c, u"test"_qs, u"DELETE FROM \"semja\" WHERE \"nono\" IN (12, 14)"_qs, {}).ok());
    open(sections::familySection());
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ((QStringList{shown(0, "nn1"), shown(1, "nn1"), shown(2, "nn1")}), (QStringList{u"1"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(shown(0, "fam"), u"Кузнецова"_qs);
    data::WorkTable& rows = t->ws.table(u"semja"_qs);
    rows.clearFilter();
    EXPECT_EQ(rows.viewCount(), 4);  // employee 8's row as the card read it
}

// The form finds the employee's rows of the working table through what it kept of the
// table before; after each change of the table, by this form, by another employee's form
// or by the card reading the table again, the next opening must still take out of the
// working table exactly the employee's rows and leave every other row as it was.
TEST_P(FamilyForm, EachOpeningAfterAChangeOfTheTableHoldsTheServersRows)
{
    serverRow("vade", {{u"nono"_qs, 8000}, {u"nfam"_qs, 8}});
    const auto otherForm = [this](const std::function<void(sections::SectionForm&)>& step) {
        t->g.bal1 = 8;
        sections::SectionForm other(t->ctx, sections::familySection(), sections::Access::Edit);
        step(other);
        t->g.bal1 = 7;
    };
    const auto deleteFirst = [this](sections::SectionForm& f) {
        f.grid()->setCurrentIndex(f.grid()->model()->index(0, 0));
        t->prompter.answer(true);
        f.deleteRow();
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"this form adds a row", [this] { form->addRow(); }},
        {"this form deletes a row", [&] { deleteFirst(*form); }},
        {"another employee's form adds a row", [&] { otherForm([](sections::SectionForm& f) { f.addRow(); }); }},
        {"another employee's form deletes a row", [&] { otherForm(deleteFirst); }},
        {"another workstation adds a row",
         [this] { serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 9}, {u"nono"_qs, 30}, {u"fam"_qs, u"Орлов"_qs}}); }},
        {"the card reads the table again", [this] { ASSERT_TRUE(data::zapros(db(), t->ws, u"semja"_qs).ok()); }},
        {"a row of the employee is changed elsewhere",
         [this] { serverUpdate("semja", 30, {{u"fam"_qs, u"Орлова"_qs}}); }},
    };
    // Each row as employee:position:surname.
    const auto line = [](const QVariant& nn, const QVariant& nn1, const QVariant& fam) {
        return nn.toString() + u':' + nn1.toString() + u':' + fam.toString().trimmed();
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        open(sections::familySection());
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        QStringList server;
        const QVariantList nn = t->column("semja", "nn", "nono"), nn1 = t->column("semja", "nn1", "nono"),
                           fam = t->column("semja", "fam", "nono");
        for (qsizetype i = 0; i < nn.size(); ++i)
            server << line(nn[i], nn1[i], fam[i]);
        server.sort();  // the positions stay below 10, so the text order is theirs
        QStringList shownRows, held;
        data::WorkTable& rows = t->ws.table(u"semja"_qs);
        for (int recno : rows.view())
            shownRows << line(rows.valueAt(recno, u"nn"), rows.valueAt(recno, u"nn1"), rows.valueAt(recno, u"fam"));
        EXPECT_EQ(model().rowCount(), shownRows.size());
        rows.clearFilter();
        for (int recno : rows.view())
            held << line(rows.valueAt(recno, u"nn"), rows.valueAt(recno, u"nn1"), rows.valueAt(recno, u"fam"));
        held.sort();
        EXPECT_EQ(held, server);
        EXPECT_EQ(shownRows, server.filter(QRegularExpression(u"^7:"_qs))) << "the employee's rows in their order";
        open(sections::familySection());
    }
}

// The card block reads the table whole and keeps the server's change stamp it read it at;
// an opening then shows what the server holds now, whatever other workstations did since.
TEST_P(FamilyForm, AfterTheCardBlockReadAnOpeningShowsTheServersRowsOfNow)
{
    const struct {
        const char* what;
        std::function<void()> change;  // by another workstation, after the card block read
        QStringList shown;             // position and surname of each row of the grid
    } steps[] = {
        {"nothing changed", [] {}, {u"1 Петрова"_qs, u"2 Петров"_qs, u"3 Петрова"_qs}},
        {"a row added",
         [this] { serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 4}, {u"nono"_qs, 15}, {u"fam"_qs, u"Орлова"_qs}}); },
         {u"1 Петрова"_qs, u"2 Петров"_qs, u"3 Петрова"_qs, u"4 Орлова"_qs}},
        {"a row changed", [this] { serverUpdate("semja", 11, {{u"fam"_qs, u"Кузнецова"_qs}}); },
         {u"1 Кузнецова"_qs, u"2 Петров"_qs, u"3 Петрова"_qs}},
        {"a row deleted",
         [this] {
             data::Connection c = db().connect();
             ASSERT_TRUE(data::exec(c, u"test"_qs, u"DELETE FROM \"semja\" WHERE \"nono\" = 12"_qs, {}).ok());
         },
         {u"1 Петрова"_qs, u"3 Петрова"_qs}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step on the rows of the fixture, as the card block reads them.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, u"test"_qs, u"DELETE FROM \"semja\" WHERE \"nono\" = 15"_qs, {}, data::ZeroRows::Allowed).ok());
        serverUpdate("semja", 11, {{u"fam"_qs, u"Петрова"_qs}});
        if (t->column("semja", "nono", "nono").size() < 4)
            serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 2}, {u"nono"_qs, 12}, {u"fam"_qs, u"Петров"_qs}});
        form.reset();
        t->ws.close(u"semja"_qs);
        ASSERT_TRUE(data::refreshTables(c, t->ws, {u"semja"_qs}).ok());
        ASSERT_TRUE(t->ws.stamp(u"semja"_qs).has_value());
        step.change();
        open(sections::familySection());
        QStringList shownRows;
        for (int row = 0; row < model().rowCount(); ++row)
            shownRows << shown(row, "nn1") + u' ' + shown(row, "fam");
        EXPECT_EQ(shownRows, step.shown);
    }
}

TEST_P(FamilyForm, AnEmployeeWithoutRowsStartsAtOne)
{
    t->g.bal1 = 9;
    serverRow("vade", {{u"nono"_qs, 9000}, {u"nfam"_qs, 9}});
    open(sections::familySection());
    EXPECT_EQ(model().rowCount(), 0);
    t->prompter.answer(true);
    form->deleteRow();  // asks, deletes nothing
    EXPECT_EQ(serverFamily().size(), 4);
    form->addRow();
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_EQ(shown(0, "nn1"), u"1"_qs);
}

struct CellCase {
    const char* name;
    const char* field;
    QString typed;
    QVariant stored;   // what the server row then holds, in the working table's form
    bool refused;      // the input was refused with a message and nothing was written
};

TEST_P(FamilyForm, CellsAreWrittenAsTheServerTookThem)
{
    const std::vector<CellCase> cases{
        {"text trimmed", "fam", u"  Иванова  "_qs, u"Иванова"_qs, false},
        {"apostrophe kept", "mrab", u"ООО 'Д'Арк'"_qs, u"ООО 'Д'Арк'"_qs, false},
        {"date", "drosh", u"01.02.2003"_qs, QDate(2003, 2, 1), false},
        {"empty date", "drosh", QString(), QDate(), false},
        {"impossible date", "drosh", u"31.02.2003"_qs, QDate(), true},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        t->prompter.errors.clear();
        type(0, c.field, c.typed);
        data::Workspace fresh;
        ASSERT_TRUE(data::zapros(db(), fresh, u"semja"_qs).ok());
        data::WorkTable& server = fresh.table(u"semja"_qs);
        ASSERT_TRUE(server.locate([](const data::WorkTable& r, int recno) {
            return r.valueAt(recno, u"nono").toInt() == 11;
        }));
        EXPECT_EQ(!t->prompter.errors.isEmpty(), c.refused);
        if (!c.refused) {
            EXPECT_EQ(server.value(QString::fromLatin1(c.field)), c.stored);
        }
        EXPECT_EQ(server.value(QString::fromLatin1(c.field)),
                  form->grid()->model()->index(0, column(c.field)).data(Qt::EditRole));
    }
}

// A cell left as it was sends nothing, so another workstation's change stands.
TEST_P(FamilyForm, AnUntouchedCellDoesNotOverwriteAnotherWorkstationsChange)
{
    serverUpdate("semja", 11, {{u"fam"_qs, u"Кузнецова"_qs}, {u"drosh"_qs, QDate(1990, 1, 1)}});
    leave(0, "fam");
    leave(0, "drosh");
    EXPECT_EQ(t->column("semja", "fam", "nono").value(0).toString(), u"Кузнецова"_qs);
    EXPECT_EQ(t->column("semja", "drosh", "nono").value(0).toDate(), QDate(1990, 1, 1));
}

// A write the server did not take is shown with its reason, and the grid keeps the value
// the row had.
TEST_P(FamilyForm, AFailedWriteIsShownAndChangesNothing)
{
    data::Connection c = db().connect();
    ASSERT_TRUE(data::exec(c, u"test"_qs, u"DELETE FROM \"semja\" WHERE \"nono\" = 11"_qs, {}).ok());
    type(0, "fam", u"Иванова"_qs);
    EXPECT_EQ(t->reported.size(), 1);
    EXPECT_EQ(shown(0, "fam"), u"Петрова"_qs);
}

// The large cards open the same form under the large layout's names, a point larger type.
TEST_P(FamilyForm, TheLargeLayoutIsTheSameFormNamedForIt)
{
    for (const auto& [access, name] : {std::pair{sections::Access::Edit, "spsemjaq"},
                                       std::pair{sections::Access::View, "spsemjapq"}}) {
        open(sections::familySection(), access, shell::FormVariant::Q);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(form->windowTitle(), u"Состав семьи"_qs);
        EXPECT_EQ(model().rowCount(), 3);
        EXPECT_EQ(form->findChild<QPushButton*>(u"Command4"_qs)->text(), u"Удалить пункт"_qs);
    }
    sections::SectionSpec book = sections::familySection();
    book.largeCaption = u"Крупная подпись"_qs;
    open(book, sections::Access::Edit, shell::FormVariant::Z);
    EXPECT_EQ(form->objectName(), u"spsemjaq"_qs) << "one large layout from 768 pixels on";
    EXPECT_EQ(form->windowTitle(), u"Крупная подпись"_qs);
}

TEST_P(FamilyForm, TheViewCardShowsTheSameRowsReadOnly)
{
    open(sections::familySection(), sections::Access::View);
    EXPECT_EQ(form->objectName(), u"spsemjap"_qs);
    EXPECT_EQ(model().rowCount(), 3);
    for (int col = 0; col < model().columnCount(); ++col)
        EXPECT_FALSE(model().flags(model().index(0, col)) & Qt::ItemIsEditable) << col;
    EXPECT_FALSE(form->findChild<QPushButton*>(u"Command1"_qs)->isVisibleTo(form.get()));
    form->addRow();
    EXPECT_EQ(serverFamily().size(), 4);
}

// The print button writes the section's list of the form's employee in the format of the
// settings and opens it; the grid is on the employee's rows afterwards.
TEST_P(FamilyForm, PrintWritesTheEmployeesListAndOpensIt)
{
    serverRow("vade", {{u"nono"_qs, 70}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs}, {u"family"_qs, u"Петров"_qs},
                       {u"name"_qs, u"Пётр"_qs}, {u"name1"_qs, u"Ильич"_qs}});
    ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
    t->g.nomrec = t->ws.table(u"vade").view().front();
    QStringList opened;
    documents::engine::setDocumentOpener([&opened](const QString& file, int) { opened << file; });
    t->g.oof = 2;
    open(sections::familySection());
    form->activateWindow();
    EXPECT_EQ(form->findChild<QPushButton*>(u"Command2"_qs)->text(), u"Печать в MS Word"_qs);
    form->print();
    documents::engine::setDocumentOpener(nullptr);

    ASSERT_EQ(opened.size(), 1) << t->reported.join(u'\n').toStdString();
    EXPECT_TRUE(opened[0].endsWith(u".docx"_qs)) << opened[0].toStdString();
    QString error;
    auto doc = testing_support::readWrittenDocument(opened[0], &error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->cellText(1, 1, 1), u"Состав семьи сотрудника: Петров Пётр Ильич"_qs);
    EXPECT_EQ(doc->rowCount(2), 4) << "a header row and the employee's three rows";
    EXPECT_EQ(model().rowCount(), 3);
}

SHTATORIA_ON_EACH_DATABASE(FamilyForm);

}  // namespace
