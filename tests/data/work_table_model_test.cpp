#include "data/work_table_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using data::FieldKind;
using data::Status;
using data::WorkTable;
using data::WorkTableModel;

struct GridFixture : ::testing::Test {
    GridFixture()
        : table(QStringLiteral("vade"), {{QStringLiteral("family"), FieldKind::Text}, {QStringLiteral("duvol"), FieldKind::Date}})
    {
        table.append({{QStringLiteral("family"), QStringLiteral("Иванов")}});
        table.append({{QStringLiteral("family"), QStringLiteral("Петров")}, {QStringLiteral("duvol"), QDate(2024, 3, 5)}});
    }

    std::unique_ptr<WorkTableModel> model()
    {
        auto m = std::make_unique<WorkTableModel>(table, std::vector<WorkTableModel::Column>{{QStringLiteral("family"), QStringLiteral("Фамилия"), true},
                                 {QStringLiteral("duvol"), QStringLiteral("Уволен"), false}});
        m->setCommit([this](int recno, const QString& field, const QVariant& value) {
            ++commits;
            if (refuse)
                return Status::failure(QStringLiteral("сохранение"), QStringLiteral("нет связи с сервером"));
            table.setValueAt(recno, field, value);
            return Status();
        });
        m->setOnError([this](const Status& s) { errors << s.serverText(); });
        return m;
    }

    WorkTable table;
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

}  // namespace
