#include "ui/date_box.h"
#include "ui/grid_date_delegate.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Typed {
    const char* name;
    const char* keys;  // typed into the cleared box; nullptr leaves the cell's date in it
    QVariant stored;   // what the cell holds afterwards
    const char* told;  // the message shown, "" for none
};

class GridDateCell : public ::testing::TestWithParam<Typed> {};

// A cell holding 05.03.2024 is edited in the date box and left.
TEST_P(GridDateCell, ClearedOrRealDatesAreStoredAndOthersRefusedKeepingTheCell)
{
    const Typed& c = GetParam();
    ui::ScriptedPrompter prompter;
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QDate(2024, 3, 5), Qt::EditRole);
    QTableView grid;
    grid.setModel(&model);
    auto* delegate = new ui::GridDateDelegate(prompter, &grid);
    grid.setItemDelegateForColumn(0, delegate);

    const QModelIndex cell = model.index(0, 0);
    std::unique_ptr<QWidget> editor(delegate->createEditor(grid.viewport(), {}, cell));
    auto* box = qobject_cast<ui::DateBox*>(editor.get());
    ASSERT_NE(box, nullptr);
    delegate->setEditorData(box, cell);
    EXPECT_EQ(box->text(), QStringLiteral("05.03.2024"));
    if (c.keys) {
        box->clear();
        box->setCursorPosition(0);
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
    }
    delegate->setModelData(box, &model, cell);
    editor.reset();
    QApplication::processEvents();  // the refusal is told once the editor has gone

    EXPECT_EQ(model.data(cell, Qt::EditRole), c.stored);
    EXPECT_EQ(prompter.shown, *c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDateCell,
    ::testing::Values(Typed{"Untouched", nullptr, QDate(2024, 3, 5), ""},
                      Typed{"RealDate", "29022024", QDate(2024, 2, 29), ""},
                      Typed{"ClearedIsTheEmptyDate", "", QDate(), ""},
                      Typed{"NoSuchDay", "31022024", QDate(2024, 3, 5), "Неверная дата: 31.02.2024"},
                      Typed{"HalfTyped", "1203", QDate(2024, 3, 5), "Неверная дата: 12.03."}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

}  // namespace
