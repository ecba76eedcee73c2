/*
 * Drives the career sections through their grid and checks what reached the server table, not only
 * what the grid shows. A test opens a section from its spec, adds a row, notes its key and then
 * types, picks or switches values. Dialogs run inside the call that opens them, so the prompter
 * gets its handler or answer before that call. Two tests loop over a shared list of specs, so a
 * section added to the list is covered without a test of its own. The last test follows a contract
 * from the grid through its form into a written document and reads it back.
 */
#include "section_form_fixture.h"

#include "documents/engine/document_file.h"
#include "office_text.h"
#include "register/directory_form.h"
#include "written_document.h"
#include "sections/career_sections.h"
#include "sections/personal_file_sections.h"

#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include <set>

namespace {

using testing_support::SectionFormTest;

// Adds two lookups to the shared form fixture: one reads a stored field by key, the other gives
// the key of the row being edited. Together they let a test check its own row even when the table
// holds others.
class CareerSections : public SectionFormTest {
protected:
    // The value of `field` in the server row of `table` with key `key`.
    QVariant server(const char* table, const char* field, qint64 key = -1)
    {
        // Keys and values come from two separate reads and are matched by position, so both must
        // return the rows in the same order.
        const QVariantList keys = t->column(table, "nono");
        const QVariantList values = t->column(table, field);
        // A negative key, the default, accepts the first row, which is enough where a table has
        // one row or any will do.
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (key < 0 || keys[i].toLongLong() == key)
                return values[i];
        // A visible marker instead of an empty value: a check that a text field is still empty
        // then fails when the row itself is missing.
        return QStringLiteral("<no row>");
    }
    // The grid is asked only whether it has a current row; the key itself is read from the current
    // record of the section's work table. Without a current row the result is 0.
    qint64 currentKey()
    {
        return form->grid()->model()->index(form->grid()->currentIndex().row(), 0).isValid()
                   ? t->ws.table(form->spec().table).value(u"nono").toLongLong()
                   : 0;
    }
};

// The position is chosen in the positions directory, and one typed is written as well.
TEST_P(CareerSections, PositionsHeldTakeTheDirectorysCodeAndNameOrWhatWasTyped)
{
    // The only entry of the directory, so accepting the dialog without moving in it can choose
    // nothing else.
    serverRow("spdoll", {{u"nono"_qs, 1}, {u"nn"_qs, u"105"_qs}, {u"nam"_qs, u"Специалист по кадрам"_qs}});
    open(sections::positionsHeldSection());
    form->addRow();
    ASSERT_EQ(model().rowCount(), 1);
    // Taken right after the row is added, while it is the current one; the checks below look the
    // row up by this key.
    const qint64 key = currentKey();
    form->grid()->setCurrentIndex(model().index(0, column("dol")));
    // Registered before the pick, because the dialog opens and closes within pickForCurrentCell().
    // The cast holds only as long as this cell opens a DirectoryForm.
    t->prompter.onForm([](QDialog& dialog) { static_cast<reg::DirectoryForm&>(dialog).enter(); });
    form->pickForCurrentCell();
    EXPECT_EQ(t->prompter.forms, QStringList{u"spdoll1"_qs});
    // One pick fills two fields: the code goes to ndol and the wording to dol, though the cell
    // picked in is dol.
    EXPECT_EQ(server("dolsh", "ndol", key).toString(), u"105"_qs);
    EXPECT_EQ(server("dolsh", "dol", key).toString(), u"Специалист по кадрам"_qs);
    EXPECT_EQ(shown(0, "dol"), u"Специалист по кадрам"_qs);

    // The typed wording is not in the directory and ends in a space; it must be accepted as typed,
    // but stored without that space.
    type(0, "dol", u"Старший специалист по кадрам "_qs);
    EXPECT_EQ(server("dolsh", "dol", key).toString(), u"Старший специалист по кадрам"_qs);
    // The number of a position held may be corrected.
    type(0, "nn1", u"5"_qs);
    EXPECT_EQ(server("dolsh", "nn1", key).toInt(), 5);
}

// Every reminded section stores the organisation with a new row, so the start-up
// reminder finds it; the training sections also keep the employee's name.
TEST_P(CareerSections, RemindedRowsCarryTheOrganisation)
{
    // The organisation must be set before the rows are added, since each new row is expected to
    // carry this 3 in nfil.
    t->g.basaooo = 3;
    const struct {
        sections::SectionSpec spec;
        const char* table;
        // Whether the employee's full name is expected in sot; for a section with false that field
        // is not checked at all.
        bool keepsName;
    } cases[] = {
        {sections::attestationSection(), "attest", false},
        {sections::qualificationUpgradeSection(), "povkv", true},
        {sections::retrainingSection(), "perepod", true},
    };
    // Each pass opens another form through the same fixture, and the trace names the table, so a
    // failure shows which section it belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        open(c.spec);
        form->addRow();
        // Stops the whole test rather than this pass: after a failed insert the key and the checks
        // below would mean nothing.
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        const qint64 key = currentKey();
        EXPECT_EQ(server(c.table, "nfil", key).toInt(), 3);
        if (c.keepsName) {
            EXPECT_EQ(server(c.table, "sot", key).toString(), u"Петров Пётр Ильич"_qs);
        }
    }
}

// "Закрыто" is switched in place and written at once.
TEST_P(CareerSections, TheClosingSwitchIsWrittenWhenSwitched)
{
    open(sections::attestationSection());
    form->addRow();
    const qint64 key = currentKey();
    const QModelIndex index = model().index(0, column("ned"));
    // The key press goes straight to the cell's delegate, with no editor and no focus needed.
    // editorEvent() returns true only if the delegate handled the event, so a cell that ignores
    // Space fails here.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(form->grid()->itemDelegateForIndex(index)->editorEvent(&space, &model(), {}, index));
    // Nothing leaves the cell or the row before this check, so the value must have been written
    // while the key press was handled.
    EXPECT_EQ(server("attest", "ned", key).toBool(), true);
    EXPECT_TRUE(index.data(Qt::EditRole).toBool());
}

// The days ahead and the switch are one setting for every employee; a fraction is
// rounded, and the view card only shows them.
TEST_P(CareerSections, TheReminderSettingsAreWrittenWhenLeft)
{
    open(sections::attestationSection());
    auto* days = form->findChild<QLineEdit*>(u"Text3"_qs);
    auto* on = form->findChild<QCheckBox*>(u"Check1"_qs);
    ASSERT_TRUE(days && on);
    // The comma is the decimal sign, and the result tells rounding from cutting off: 30,6 is
    // stored as 31, not 30.
    testing_support::typeAndLeave(days, u"30,6"_qs);
    on->click();
    EXPECT_EQ(t->column("opomed", "za5").value(0).toInt(), 31);
    EXPECT_EQ(t->column("opomed", "kl5").value(0).toBool(), true);
    // Text that is no number gives exactly one error, leaves the stored 31 alone and puts 31 back
    // into the field.
    testing_support::typeAndLeave(days, u"тридцать"_qs);
    EXPECT_EQ(t->prompter.errors.size(), 1);
    EXPECT_EQ(t->column("opomed", "za5").value(0).toInt(), 31);
    EXPECT_EQ(days->text(), u"31"_qs);

    open(sections::retrainingSection(), sections::Access::View);
    // The field is looked up again through the form, because `days` was found in the form opened
    // before.
    EXPECT_FALSE(form->findChild<QLineEdit*>(u"Text3"_qs)->isEnabled());
}

}  // namespace

namespace {

// The career sections, whose directories are the small ones of the directory form, and
// with `withPersonalFile` the other sections of the personal file too.
std::vector<sections::SectionSpec> everySection(bool withPersonalFile = true)
{
    using namespace sections;
    // These fourteen are used by both looping tests, so a directory column in any of them must
    // open a DirectoryForm.
    std::vector<SectionSpec> out = {
        familySection(),     positionsHeldSection(), attestationSection(),    qualificationUpgradeSection(),
        retrainingSection(), materialLiabilitySection(), eventsSection(),     achievementsSection(),
        classRanksSection(), labourBookSection(),    combinedDutiesSection(), absencesSection(),
        sickLeaveSection(),  socialBenefitsSection(),
    };
    // The picking test leaves these six out: it casts every dialog to DirectoryForm and counts the
    // small directories opened.
    if (withPersonalFile)
        out.insert(out.end(), {languagesSection(), professionsSection(), medicalExaminationsSection(),
                               medicalBookSection(), briefingsSection(), additionalInformationSection()});
    return out;
}

// What a user types into a cell of each kind, and what the server row then holds.
std::pair<QString, QVariant> sample(sections::ValueKind kind)
{
    switch (kind) {
    // Day and month differ and both are below 13, so swapping them would give 6 May instead of 5
    // June and be noticed.
    case sections::ValueKind::Date: return {u"05.06.2024"_qs, QDate(2024, 6, 5)};
    // Typed with a comma, stored as the number 12.5.
    case sections::ValueKind::Number: return {u"12,5"_qs, 12.5};
    case sections::ValueKind::Whole: return {u"7"_qs, 7};
    // A switch has no text to type; the caller presses Space in its cell instead.
    case sections::ValueKind::Check: return {QString(), true};
    // Serves each kind not named above, directory columns included, so those are tested with typed
    // text too. The spaces around the word must not reach the server.
    default: return {u" Запись "_qs, u"Запись"_qs};
    }
}

}  // namespace

// Every section's columns are fields of its table: a new row takes a value in every
// editable cell, the server holds each, and the row is deleted again.
TEST_P(CareerSections, EverySectionWritesEachOfItsColumns)
{
    // The returned vector lives until the loop ends, so `spec` stays valid through each pass.
    for (const sections::SectionSpec& spec : everySection()) {
        SCOPED_TRACE(spec.table.toStdString());
        open(spec);
        form->addRow();
        ASSERT_EQ(model().rowCount(), 1);
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        // The dates go last: one sample date in both ends of a period would contradict a
        // sample day count typed after them (the count of a period follows its dates).
        std::vector<sections::SectionColumn> columns = spec.columns;
        // Both groups keep their own order: date, whole, text, date becomes whole, text, date,
        // date. Dates typed last may still change a count, which does not matter because each
        // value is checked right after it is typed.
        std::stable_partition(columns.begin(), columns.end(),
                              [](const sections::SectionColumn& c) { return c.kind != sections::ValueKind::Date; });
        for (const sections::SectionColumn& c : columns) {
            if (c.readOnly)
                continue;
            SCOPED_TRACE(c.field.toStdString());
            const auto [typed, stored] = sample(c.kind);
            // The column is found by field name, since the position in the reordered copy no
            // longer matches the grid.
            const QModelIndex index = model().index(0, column(c.field.toLatin1().constData()));
            if (c.kind == sections::ValueKind::Check) {
                QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                form->grid()->itemDelegateForIndex(index)->editorEvent(&space, &model(), {}, index);
            } else {
                type(0, c.field.toLatin1().constData(), typed);
            }
            // Read straight after the edit, so a value that is written only later fails. The first
            // value is the right one because the table holds the single row added above. The name
            // hides the fixture's server() in this block.
            const QVariant server = t->column(spec.table.toLatin1().constData(), c.field.toLatin1().constData()).value(0);
            // Numbers are compared by value, so the check does not depend on which numeric type
            // the database driver returns.
            if (c.kind == sections::ValueKind::Number)
                EXPECT_DOUBLE_EQ(server.toDouble(), stored.toDouble());
            else if (c.kind == sections::ValueKind::Whole)
                EXPECT_EQ(server.toLongLong(), stored.toLongLong());
            else
                EXPECT_EQ(server, stored);
        }
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        // The consent must be in place before deleteRow(), which asks during the call.
        t->prompter.answer(true);
        form->deleteRow();
        EXPECT_EQ(model().rowCount(), 0);
        // The row must be gone from the server as well, not only from the grid.
        EXPECT_TRUE(t->column(spec.table.toLatin1().constData(), "nono").isEmpty());
    }
}

// Every directory column opens the small directory of its own; the wording chosen there
// is written into the row's field.
TEST_P(CareerSections, EachDirectoryColumnPicksFromItsOwnDirectory)
{
    // Each directory holds its own name as its wording, so each column shows it took its own.
    qint64 key = 100;
    // The wording is the table's name with a space in front: a table spattest2 gets " spattest2".
    // The section must store it without the space, which then equals the object name of the
    // dialog. Keys start at 101, because the counter is raised before use.
    for (const char* table : data::tables::smallDirectoryTables())
        serverRow(table, {{u"nono"_qs, ++key}, {u"nam"_qs, u" "_qs + QString::fromLatin1(table)}});
    // A set, so a directory opened by several columns counts once in the total at the end.
    std::set<QString> directories;
    for (const sections::SectionSpec& spec : everySection(false)) {
        for (const sections::SectionColumn& c : spec.columns) {
            // The position column is left out here; its directory fills a code as well and has a
            // test of its own above.
            if (c.kind != sections::ValueKind::Pick || c.field == u"dol")
                continue;
            SCOPED_TRACE((spec.table + u'.' + c.field).toStdString());
            open(spec);
            // The section is opened anew for each column, and a row added for an earlier column
            // may still be there; it is then used again.
            if (model().rowCount() == 0)
                form->addRow();
            const qint64 row = currentKey();
            form->grid()->setCurrentIndex(model().index(0, column(c.field.toLatin1().constData())));
            // Stays empty if no dialog opens, which the assertion after the pick catches before
            // anything is compared.
            QString opened;
            t->prompter.onForm([&](QDialog& d) {
                opened = d.objectName();
                static_cast<reg::DirectoryForm&>(d).enter();
            });
            form->pickForCurrentCell();
            ASSERT_FALSE(opened.isEmpty());
            directories.insert(opened);
            // The stored wording names the table it was taken from, so equality with the dialog's
            // name proves that this very directory supplied it.
            EXPECT_EQ(server(spec.table.toLatin1().constData(), c.field.toLatin1().constData(), row).toString(), opened);
            EXPECT_EQ(shown(0, c.field.toLatin1().constData()), opened);
        }
    }
    // The kinds of transfer and the salary orders' topics and contents are the transfers'
    // and the salary history's, picked in their own test.
    EXPECT_EQ(directories.size(), data::tables::smallDirectoryTables().size() - 3);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// The small directory keeps its wordings as the register keeps its directories: search,
// "Все записи", add, edit, delete; Esc chooses nothing.
TEST_P(CareerSections, TheSmallDirectorySearchesAddsDeletesAndPicks)
{
    serverRow("spattest2", {{u"nono"_qs, 101}, {u"nam"_qs, u"Соответствует занимаемой должности"_qs}});
    // Differs from the first wording by the leading "Не", so a search for that beginning can match
    // only this row.
    serverRow("spattest2", {{u"nono"_qs, 102}, {u"nam"_qs, u"Не соответствует занимаемой должности"_qs}});
    open(sections::attestationSection());
    form->addRow();
    const qint64 row = currentKey();
    form->grid()->setCurrentIndex(model().index(0, column("reshkom")));

    t->prompter.onForm([&](QDialog& d) {
        auto& directory = static_cast<reg::DirectoryForm&>(d);
        auto* grid = testing_support::child<QTableView>(d, "Grid1");
        EXPECT_EQ(d.windowTitle(), u"Справочник решений аттестационной комиссии"_qs);
        // Setting the text is enough to search, and letter case is ignored: "НЕ соотв" finds "Не
        // соответствует" and leaves one row of two.
        testing_support::child<QLineEdit>(d, "Text1")->setText(u"НЕ соотв"_qs);
        // A failed assertion in here leaves only the handler; the test itself goes on after the
        // pick.
        ASSERT_EQ(grid->model()->rowCount(), 1);
        EXPECT_EQ(grid->model()->index(0, 0).data().toString(), u"Не соответствует занимаемой должности"_qs);
        // The button both empties the search field and brings back the two rows.
        testing_support::child<QPushButton>(d, "Command4")->click();
        EXPECT_EQ(testing_support::child<QLineEdit>(d, "Text1")->text(), QString());
        EXPECT_EQ(grid->model()->rowCount(), 2);

        directory.addEntry();
        ASSERT_EQ(grid->model()->rowCount(), 3);
        const QModelIndex added = grid->currentIndex();
        EXPECT_EQ(added.data().toString(), QString()) << "the new wording is current";
        // The wording is on the server as soon as the cell is set, and without the spaces around
        // it.
        grid->model()->setData(added, u" Рекомендовать к повышению "_qs);
        EXPECT_TRUE(t->column("spattest2", "nam").contains(u"Рекомендовать к повышению"_qs));

        // Deleting asks with No preselected; No keeps the row.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        // Read from the grid rather than assumed, so the test does not depend on where the
        // directory sorts the added wording.
        const QString second = grid->currentIndex().data().toString();
        directory.deleteEntry();
        EXPECT_EQ(t->column("spattest2", "nono").size(), 3);
        t->prompter.answer(true);
        directory.deleteEntry();
        // Two questions were asked, the refused and the accepted one, and both had No preselected.
        EXPECT_EQ(t->prompter.yesNoDefaults, (std::vector<bool>{false, false}));
        EXPECT_EQ(t->column("spattest2", "nono").size(), 2);
        EXPECT_FALSE(t->column("spattest2", "nam").contains(second));

        grid->setCurrentIndex(grid->model()->index(0, 0));
        const QString chosen = grid->currentIndex().data().toString();
        directory.enter();
        // The dialog is still open here: enter() only accepts the choice, and the section stores
        // it after the dialog returns.
        EXPECT_EQ(server("attest", "reshkom", row).toString(), QString()) << "the section writes, not the directory";
        EXPECT_EQ(d.result(), QDialog::Accepted);
        d.setProperty("chosen", chosen);
    });
    form->pickForCurrentCell();
    EXPECT_FALSE(server("attest", "reshkom", row).toString().isEmpty());
    EXPECT_EQ(server("attest", "reshkom", row).toString(), shown(0, "reshkom"));

    // Closed without a choice: the cell keeps its wording.
    const QString before = shown(0, "reshkom");
    // Rejecting must leave both the stored wording and the cell as they were, rather than clear
    // them.
    t->prompter.onForm([](QDialog& d) { d.reject(); });
    form->pickForCurrentCell();
    EXPECT_EQ(server("attest", "reshkom", row).toString(), before);
    EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
}

// "Печать договора" prints the agreement of the current row, with what the contract form
// shows, in the user's word processor; the office suite reads it back. Without a row it
// does nothing, and the grid stays on its row.
TEST_P(CareerSections, TheLiabilityContractPrintsTheCurrentRow)
{
    QStringList opened;
    // Takes the place of starting a word processor: the path is only noted, so the test can count
    // the documents and read them.
    documents::engine::setDocumentOpener([&](const QString& file, int) { opened << file; });
    data::WorkTable& vade = t->ws.put(data::makeWorkTable(data::declaredTable(u"vade")));
    // append() gives the record number, and nomrec makes that record the current employee. The
    // contract takes the name, position and passport from here.
    t->g.nomrec = vade.append({{"nfam", 7}, {"family", u"Петров"_qs}, {"name", u"Пётр"_qs}, {"name1", u"Ильич"_qs},
                               {"doltru", u"Кладовщик"_qs}, {"serpas", u"4510"_qs}, {"npas", u"123456"_qs}});
    open(sections::materialLiabilitySection());
    auto* print = testing_support::child<QPushButton>(*form, "Command5");
    EXPECT_EQ(print->text(), u"Печать договора"_qs);
    // Clicked while the section is still empty, so no form may appear.
    print->click();
    EXPECT_TRUE(t->prompter.forms.isEmpty()) << "no row, no contract";

    // With two rows a contract could come from the wrong one; only row 0 gets the values below, so
    // they show which row was printed.
    form->addRow();
    form->addRow();
    type(0, "ndog", u"МО-12"_qs);
    type(0, "svmat", u"за сохранность товаров на складе"_qs);
    type(0, "cen", u"товарно-материальные ценности склада № 2"_qs);
    form->grid()->setCurrentIndex(model().index(0, column("datzak")));
    QAbstractItemDelegate* dates = form->grid()->itemDelegateForIndex(form->grid()->currentIndex());
    {
        // The date is entered through the delegate's own editor: create it, set its text, hand it
        // back to the model. The pointer deletes the editor at the end of the block, before the
        // grid moves to another cell.
        std::unique_ptr<QWidget> editor(dates->createEditor(form->grid()->viewport(), {}, form->grid()->currentIndex()));
        static_cast<QLineEdit*>(editor.get())->setText(u"14.03.2025"_qs);
        dates->setModelData(editor.get(), &model(), form->grid()->currentIndex());
    }
    // The same contract is written in both formats, .odt for 1 and .docx for 0, and must read back
    // alike.
    for (const int oof : {1, 0}) {
        SCOPED_TRACE(oof);
        t->g.oof = oof;
        // Emptied for each pass, so the count of one and front() below speak of this pass's
        // document.
        opened.clear();
        form->grid()->setCurrentIndex(model().index(0, column("svaz")));
        t->prompter.onForm([](QDialog& d) {
            EXPECT_EQ(d.objectName(), u"dogmat"_qs);
            EXPECT_EQ(testing_support::child<QLineEdit>(d, "Text1")->text(), u"МО-12"_qs);
            EXPECT_EQ(testing_support::child<QLineEdit>(d, "Text2")->text(), u"14.03.2025"_qs);
            EXPECT_EQ(testing_support::child<QLineEdit>(d, "Text3")->text(), u"Петров Пётр Ильич"_qs);
            EXPECT_EQ(testing_support::child<QLineEdit>(d, "Text4")->text(), u"Кладовщик"_qs);
            // Corrected only in the form: it must appear in the document, while the row's own
            // field stays empty.
            testing_support::child<QLineEdit>(d, "Text5")->setText(u"приёмка и отпуск товаров"_qs);
            testing_support::child<QPushButton>(d, "Command1")->click();
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        print->click();
        // Must hold before front() is used, which is undefined on an empty list.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened.front().endsWith(oof == 1 ? u"dogmat.odt"_qs : u"dogmat.docx"_qs));
        EXPECT_EQ(form->grid()->currentIndex().row(), 0) << "the grid stays on its row";
        QString error;
        std::optional<documents::engine::Document> written = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(written) << error.toStdString();
        EXPECT_EQ(written->field(1), u"МО-12"_qs);
        EXPECT_EQ(written->field(2), u"14.03.2025"_qs);
        EXPECT_EQ(written->field(4), u"ООО «Ромашка»"_qs);
        EXPECT_EQ(written->field(7), u"«Кладовщик»"_qs);
        // The field carries the joining words and the non-breaking space before them, not just the
        // work typed in the form.
        EXPECT_EQ(written->field(8), u"\u00a0и выполняющий работу «приёмка и отпуск товаров»"_qs);
        EXPECT_EQ(written->field(10), u"за сохранность товаров на складе"_qs);
        // Series and number are separate fields of the employee's record, joined here into one
        // phrase.
        EXPECT_EQ(written->field(17), u"паспорт 4510 123456"_qs);
        EXPECT_EQ(written->field(20), u"Петров П. И."_qs);
        EXPECT_EQ(written->field(21), u"именуемый"_qs);
        EXPECT_FALSE(written->setField(22, u"x"_qs)) << "the template ends with how it names the employee";
        // The fields are checked in any case; the finished text is checked only where an office
        // suite can be run.
        if (testing_support::officeAvailable()) {
            const auto shown = testing_support::renderWithOffice(opened.front(), t->home.path());
            ASSERT_TRUE(shown.converted) << shown.failure.toStdString();
            // Runs of whitespace, line breaks and non-breaking spaces included, become single
            // spaces, so a phrase is found even where the page breaks its line.
            const QString text = shown.text.simplified();
            // The phrases run across the borders between fixed text and filled fields, which shows
            // a missing space or a doubled quotation mark that field checks would not.
            for (const QString& words : {u"ДОГОВОР № МО-12"_qs, u"о полной индивидуальной материальной ответственности"_qs,
                                         u"Петров Пётр Ильич, именуемый в дальнейшем «Работник»"_qs,
                                         u"занимающий должность «Кладовщик» и выполняющий работу «приёмка и отпуск товаров», непосредственно"_qs,
                                         u"Вверенные ценности: товарно-материальные ценности склада № 2."_qs,
                                         u"непосредственно связанную с хранением, обработкой"_qs})
                EXPECT_TRUE(text.contains(words)) << words.toStdString() << "\n" << text.toStdString();
        }
    }
    EXPECT_EQ(server("matot", "rab").toString(), QString()) << "what the form corrects is not written back";
    open(sections::materialLiabilitySection(), sections::Access::View);
    EXPECT_NE(form->findChild<QPushButton*>(u"Command5"_qs), nullptr) << "the view card prints the contract too";
    // The opener refers to the local list `opened`, so it must not stay in place once that list is
    // gone.
    documents::engine::setDocumentOpener(nullptr);
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

namespace {
// Tests written with TEST_P run only when their suite is instantiated; without this line none of
// those above would run.
SHTATORIA_ON_EACH_DATABASE(CareerSections);
}  // namespace
