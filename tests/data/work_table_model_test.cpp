#include "data/work/work_table_model.h"
#include "data/work/workspace.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using data::FieldKind;
using data::Status;
using data::WorkTable;
using data::WorkTableModel;

std::unique_ptr<WorkTable> employees(std::initializer_list<const char*> families)
{
    auto t = std::make_unique<WorkTable>(
        QStringLiteral("vade"), std::vector<data::FieldDef>{{QStringLiteral("family"), FieldKind::Text},
                                                            {QStringLiteral("duvol"), FieldKind::Date}});
    for (const char* family : families)
        t->append({{QStringLiteral("family"), QString::fromUtf8(family)}});
    return t;
}

struct GridFixture : ::testing::Test {
    GridFixture() : table(ws.put(employees({"Иванов", "Петров"})))
    {
        table.setValueAt(2, u"duvol", QDate(2024, 3, 5));
    }

    std::unique_ptr<WorkTableModel> model()
    {
        auto m = std::make_unique<WorkTableModel>(ws, u"VADE", std::vector<WorkTableModel::Column>{{QStringLiteral("family"), QStringLiteral("Фамилия"), true},
                                 {QStringLiteral("duvol"), QStringLiteral("Уволен"), false}});
        m->setCommit([this](WorkTable& shown, int recno, const QString& field, const QVariant& value) {
            ++commits;
            if (refuse)
                return Status::failure(QStringLiteral("сохранение"), QStringLiteral("нет связи с сервером"));
            shown.setValueAt(recno, field, value);
            return Status();
        });
        m->setOnError([this](const Status& s) { errors << s.serverText(); });
        return m;
    }

    data::Workspace ws;
    WorkTable& table;
    int commits = 0;
    bool refuse = false;
    QStringList errors;
};

TEST_F(GridFixture, EditedCellIsCommittedOnceAndUntouchedCellsSendNothing)
{
    auto owner = model();
    WorkTableModel& m = *owner;
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("05.03.2024"));
    EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);

    EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("Иванов")));
    EXPECT_EQ(commits, 0) << "the same value must not be written";
    EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("Сидоров")));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(table.valueAt(1, u"family").toString(), QStringLiteral("Сидоров"));
}

TEST_F(GridFixture, RefusedCommitLeavesTheCellAndTellsTheCaller)
{
    auto owner = model();
    WorkTableModel& m = *owner;
    refuse = true;
    EXPECT_FALSE(m.setData(m.index(1, 0), QStringLiteral("Сидоров")));
    EXPECT_EQ(table.valueAt(2, u"family").toString(), QStringLiteral("Петров"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("нет связи с сервером")});
}

TEST_F(GridFixture, ModelFollowsTheTablesViewAfterReload)
{
    auto owner = model();
    WorkTableModel& m = *owner;
    table.defineTag(QStringLiteral("1"), QStringList{QStringLiteral("family")});
    table.setFilter([](const WorkTable& t, int r) { return t.valueAt(r, u"duvol").toDate().isValid(); });
    m.reload();
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.recnoAt(0), 2);
    EXPECT_EQ(m.rowOf(1), -1);
}

// A reload replaces the table while a grid shows it: the model is reset onto the new
// table before the old one is freed, and a table closed (or a workspace gone) leaves it
// with no rows, never with a pointer into freed rows.
TEST_F(GridFixture, ModelFollowsTheWorkspaceWhenATableIsReplacedOrClosed)
{
    auto owner = model();
    WorkTableModel& m = *owner;
    // Seen from inside the reset, as a view repainting at that moment would see it.
    int resets = 0;
    QStringList seenAtReset;
    QObject::connect(&m, &QAbstractItemModel::modelReset, &m, [&] {
        ++resets;
        for (int r = 0; r < m.rowCount(); ++r)
            seenAtReset << m.data(m.index(r, 0)).toString();
    });

    WorkTable& reloaded = ws.put(employees({"Сидоров", "Кузнецов", "Орлова"}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m.table(), &reloaded);
    EXPECT_EQ(seenAtReset, (QStringList{QStringLiteral("Сидоров"), QStringLiteral("Кузнецов"), QStringLiteral("Орлова")}));
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("Орлова"));
    // The commit is handed the table shown, so a cell is written to the row it shows.
    EXPECT_TRUE(m.setData(m.index(2, 0), QStringLiteral("Орлов")));
    EXPECT_EQ(reloaded.valueAt(3, u"family").toString(), QStringLiteral("Орлов"));

    // Another table's reload leaves the model alone.
    ws.put(std::make_unique<WorkTable>(QStringLiteral("ldds"), std::vector<data::FieldDef>{{QStringLiteral("dd"), FieldKind::Date}}));
    EXPECT_EQ(resets, 1);

    const QModelIndex shownBefore = m.index(0, 0);
    ws.close(u"vade");
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(m.table(), nullptr);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.data(m.index(0, 0)), QVariant());
    EXPECT_EQ(m.data(shownBefore), QVariant());
    EXPECT_FALSE(m.setData(shownBefore, QStringLiteral("Орлова")));
    m.reload();
    EXPECT_EQ(m.rowCount(), 0);

    // Put back, then the whole workspace goes first.
    ws.put(employees({"Иванов"}));
    EXPECT_EQ(m.rowCount(), 1);
    {
        data::Workspace own;
        own.put(employees({"Белова", "Волкова"}));
        WorkTableModel other(own, u"vade", {{QStringLiteral("family"), QStringLiteral("Фамилия")}});
        ASSERT_EQ(other.rowCount(), 2);
        auto gone = std::make_unique<WorkTableModel>(own, u"vade", std::vector<WorkTableModel::Column>{});
        own.closeAll();
        EXPECT_EQ(other.rowCount(), 0);
        EXPECT_EQ(gone->table(), nullptr);
    }
}

// An index kept from before a reset (an editor's, a delegate's) reads nothing rather than
// a row that is not there.
TEST_F(GridFixture, AnIndexBeyondTheRowsReadsAndWritesNothing)
{
    auto owner = model();
    WorkTableModel& m = *owner;
    const QModelIndex stale = m.index(1, 0);
    table.setFilter([](const WorkTable& t, int r) { return t.valueAt(r, u"family") == QStringLiteral("Иванов"); });
    m.reload();
    EXPECT_EQ(m.data(stale), QVariant());
    EXPECT_FALSE(m.flags(stale) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(stale, QStringLiteral("Сидоров")));
    EXPECT_EQ(commits, 0);
}

}  // namespace
