#include "section_form_fixture.h"

#include "right_click.h"
#include "sections/career_sections.h"

#include <QDate>
#include <QPlainTextEdit>

namespace {

using testing_support::SectionFormTest;

const QStringList kTextItems{QStringLiteral("Отменить"), QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                             QStringLiteral("Вставить"), QStringLiteral("Удалить"), QStringLiteral("Выделить все")};

// One row of employee 7 in the family, the labour book and the material liability, each
// section's form opened on it.
class SectionCellMenu : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        serverRow("semja", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 11}, {u"fam"_qs, u"Петрова"_qs},
                            {u"drosh"_qs, QDate(1980, 5, 17)}});
        serverRow("trud", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 21}, {u"sveper"_qs, u"Принят"_qs}});
        serverRow("matot", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 31}, {u"rab"_qs, u"Кассир"_qs}});
    }
};

// A right click on a closed text cell opens the cell and the input boxes' menu on its
// editor (a multi-line cell too); the position, a date cell, a check box and the
// liability's work, what it involves and its valuables open nothing.
TEST_P(SectionCellMenu, RightClickOnAClosedTextCellOpensItWithTheShortcutMenu)
{
    const struct {
        sections::SectionSpec (*section)();
        const char* field;
        bool menu;
    } cases[] = {
        {sections::familySection, "who", true},     // typed, or chosen from its directory
        {sections::familySection, "fam", true},     {sections::familySection, "nn1", false},
        {sections::familySection, "drosh", false},  {sections::labourBookSection, "sveper", true},
        {sections::labourBookSection, "otdel", true}, {sections::labourBookSection, "sovmest", false},
        {sections::materialLiabilitySection, "svmat", true}, {sections::materialLiabilitySection, "ndog", true},
        {sections::materialLiabilitySection, "rab", false},   {sections::materialLiabilitySection, "cen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        open(c.section());
        showWithGridFocus();
        QTableView& grid = *form->grid();
        const QModelIndex cell = model().index(0, column(c.field));
        const testing_support::CellClick click = testing_support::rightClickClosedCell(grid, cell);
        if (!c.menu) {
            EXPECT_TRUE(click.menus.empty());
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(testing_support::expectInputMenuOnTheOpenCell(click, kTextItems));
        EXPECT_EQ(grid.currentIndex(), cell);
        // Inside an open cell the right click gives the same menu, not Qt's own. (Offscreen
        // a closing menu takes the window's focus along, which closes the cell.)
        if (!grid.indexWidget(cell))
            grid.edit(cell);
        QWidget* editor = grid.indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        auto* memo = qobject_cast<QPlainTextEdit*>(editor);
        const std::vector<testing_support::OpenedMenu> again =
            testing_support::rightClick(memo ? memo->viewport() : editor, QPoint(5, 5));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].name, QStringLiteral("vspl"));
        form->finishEdit();
    }
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

// The liability's cells without the menu have not Qt's own either, once typed into.
TEST_P(SectionCellMenu, ACellWithoutTheMenuHasNoneWhenOpen)
{
    open(sections::materialLiabilitySection());
    showWithGridFocus();
    QTableView& grid = *form->grid();
    const QModelIndex cell = model().index(0, column("rab"));
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    QWidget* editor = grid.indexWidget(cell);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(testing_support::rightClick(editor, QPoint(5, 5)).empty());
}

SHTATORIA_ON_EACH_DATABASE(SectionCellMenu);

}  // namespace
