#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/values.h"
#include "data/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

class Statements : public OnEachDatabase {
protected:
    // One employee row as the register would have it.
    void addEmployee(qint64 nono, const QString& family)
    {
        ASSERT_TRUE(data::insertRow(db(), table("vade"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("nfam"), nono},
                                     {QStringLiteral("family"), family}, {QStringLiteral("nfil"), QStringLiteral("1")}})
                        .ok());
    }

    data::WorkTable& loadVade()
    {
        const data::Status s = data::zapros(db(), ws, u"vade");
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return ws.table(u"vade");
    }

    data::Workspace ws;
};

TEST_P(Statements, ValuesTravelInTheirServerFormsAndComeBackTyped)
{
    addEmployee(1, QStringLiteral("О'Нил"));
    data::WorkTable& vade = loadVade();
    vade.first();
    const int r = vade.recno();
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("duvol"), QDate(2024, 3, 5)).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("datizm"),
                                QDateTime(QDate(2024, 3, 5), QTime(9, 7, 0))).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("okl"),
                                *data::parseUserNumber(QStringLiteral("1234,5"), russian)).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("dokl"), 0.125).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("his"), true).ok());

    data::Connection c = db().connect();
    auto raw = data::select(c, QStringLiteral("raw"),
                            QStringLiteral("SELECT \"family\", \"duvol0\", \"datizm0\", \"his\", \"okl\", \"dokl\" FROM \"vade\""));
    ASSERT_TRUE(raw.ok()) << raw.status.message().toStdString();
    const data::WorkTable& row = *raw.value;
    EXPECT_EQ(row.text(u"family"), QStringLiteral("О'Нил"));
    EXPECT_EQ(row.text(u"duvol0"), QStringLiteral("05.03.2024"));
    EXPECT_EQ(row.text(u"datizm0"), QStringLiteral("05.03.2024 09:07:00"));
    EXPECT_EQ(row.value(u"his").toLongLong(), 1);
    EXPECT_EQ(data::numberText(row.value(u"okl").toDouble()), QStringLiteral("1234.50"));
    EXPECT_DOUBLE_EQ(row.value(u"dokl").toDouble(), 0.125);

    data::WorkTable& again = loadVade();
    again.first();
    EXPECT_EQ(again.date(u"duvol"), QDate(2024, 3, 5));
    EXPECT_TRUE(again.logical(u"his"));
    EXPECT_DOUBLE_EQ(again.number(u"okl"), 1234.5);

    ASSERT_TRUE(data::saveField(db(), table("vade"), again, again.recno(), QStringLiteral("duvol"), QDate()).ok());
    c = db().connect();
    raw = data::select(c, QStringLiteral("raw"), QStringLiteral("SELECT \"duvol0\" FROM \"vade\""));
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.value->text(u"duvol0"), QString()) << "a cleared date is written as ''";

    // Empty texts and dates are '' on the server, never NULL: other programs and reports
    // compare with ''.
    ASSERT_TRUE(data::saveField(db(), table("vade"), again, again.recno(), QStringLiteral("family"), QString()).ok());
    raw = data::select(c, QStringLiteral("raw"),
                       QStringLiteral("SELECT COUNT(*) FROM \"vade\" WHERE \"family\" = '' AND \"duvol0\" = ''"));
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.value->valueAt(1, 0).toLongLong(), 1);
}

TEST_P(Statements, UnchangedValueSendsNothing)
{
    addEmployee(1, QStringLiteral("Иванов"));
    data::WorkTable& vade = loadVade();
    vade.first();
    // Another workstation changes the name meanwhile.
    ASSERT_TRUE(data::updateRow(db(), table("vade"), 1, {{QStringLiteral("family"), QStringLiteral("Петров")}}).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, vade.recno(), QStringLiteral("family"), QStringLiteral("Иванов ")).ok());
    data::WorkTable& fresh = loadVade();
    fresh.first();
    EXPECT_EQ(fresh.text(u"family"), QStringLiteral("Петров")) << "an untouched field must not overwrite the other change";
}

TEST_P(Statements, RefusedStatementIsReportedAndTheWorkingTableKeepsItsValue)
{
    addEmployee(1, QStringLiteral("Иванов"));
    addEmployee(2, QStringLiteral("Петров"));
    data::WorkTable& vade = loadVade();
    vade.first();
    const int r = vade.recno();
    // The row key is unique: giving the first row the second one's key must fail.
    const data::Status refused = data::saveField(db(), table("vade"), vade, r, QStringLiteral("nono"), 2);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.serverText().isEmpty());
    EXPECT_TRUE(refused.message().startsWith(QStringLiteral("Не удалось")));
    EXPECT_EQ(vade.valueAt(r, u"nono").toLongLong(), 1);

    const data::Status duplicate = data::insertRow(db(), table("vade"), {{QStringLiteral("nono"), 1}});
    EXPECT_FALSE(duplicate.ok());
}

TEST_P(Statements, LostServerIsReportedAndTheWorkingTableKeepsItsValue)
{
    addEmployee(1, QStringLiteral("Иванов"));
    data::WorkTable& vade = loadVade();
    vade.first();
    data::ConnectionSettings gone = scratch().settings();
    if (gone.kind == data::ServerKind::Embedded)
        gone.embeddedFile = QStringLiteral("/nonexistent-folder/x/staff.db");
    else
        gone.database = QStringLiteral("no_such_database_here");
    data::Database lost(gone);
    EXPECT_LT(lost.connect().handle(), 0);
    const data::Status s = data::saveField(lost, table("vade"), vade, vade.recno(), QStringLiteral("family"), QStringLiteral("Петров"));
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(vade.text(u"family"), QStringLiteral("Иванов"));
}

TEST_P(Statements, OneRowTableIsUpdatedWithoutACondition)
{
    ASSERT_TRUE(data::updateRow(db(), table("nast"), QVariant(), {{QStringLiteral("podrosys"), true}}).ok());
    ASSERT_TRUE(data::zapros(db(), ws, u"nast").ok());
    data::WorkTable& nast = ws.table(u"nast");
    EXPECT_EQ(nast.viewCount(), 1);
    EXPECT_TRUE(nast.logical(u"podrosys"));
}

SHTATORIA_ON_EACH_DATABASE(Statements);

}  // namespace
