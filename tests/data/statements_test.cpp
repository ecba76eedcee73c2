/*
 * Writes rows of the employee table by each route the data layer offers (single inserts, updates
 * and deletes, saves from a working table, batches, JSON rows, SQLite's direct path) and checks
 * what the server then holds. Most tests follow one path: put a row on the server, load it into a
 * working table, write, then read back with a query that bypasses that working table, since the
 * two may rightly differ. Failing writes are judged by three things: the returned status, the
 * server's row and the working table's old value. The tests share a fixture that owns the
 * workspace and are repeated for each database.
 */
#include "data/connection/dialect.h"
#include "data/core/json_rows.h"
#include "data/rows/loaders.h"
#include "data/rows/row_writer.h"
#include "data/rows/sqlite_text_update.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

using testing_support::OnEachDatabase;

// The lookup result is dereferenced unchecked, so the name has to be one the schema knows.
const data::TableDef& table(const char* name) { return *data::findTable(QString::fromLatin1(name)); }

// GoogleTest builds a new fixture for each test and parameter, so `ws` starts without the tables
// an earlier test loaded. The databases come from the base class.
class Statements : public OnEachDatabase {
protected:
    // One employee row as the register would have it.
    void addEmployee(qint64 nono, const QString& family)
    {
        // `nono` is the row key the tests go by; `nfam` merely gets the same number. An ASSERT
        // inside a helper leaves only the helper, so after a failed insert the calling test runs
        // on without its row.
        ASSERT_TRUE(data::insertRow(db(), table("vade"),
                                    {{QStringLiteral("nono"), nono}, {QStringLiteral("nfam"), nono},
                                     {QStringLiteral("family"), family}, {QStringLiteral("nfil"), QStringLiteral("1")}})
                        .ok());
    }

    // Loads again from the server on each call, so a test sees its own or another workstation's
    // writes only after calling this anew. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    data::WorkTable& loadVade()
    {
        const data::Status s = data::zapros(db(), ws, u"vade");
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return ws.table(u"vade");
    }

    // One column of the server's row `nono`, read past the working tables; "<no row>" without one.
    QVariant onServer(qint64 nono, const char* column)
    {
        // A connection of its own for each call keeps the check independent of the one the test
        // wrote through. Passing the table definition makes values come back typed: `duvol0` reads
        // as a date here, while a select without the definition gives the text 05.03.2024.
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("test"),
                                 QStringLiteral("SELECT \"%1\" FROM \"vade\" WHERE \"nono\" = ?").arg(QLatin1String(column)),
                                 {nono}, &table("vade"));
        // A failed read gets a marker of its own, so that it cannot pass for a missing row in the
        // tests that expect one.
        if (!rows.ok())
            return QStringLiteral("<unreadable>");
        // Rows count from 1 and columns from 0, so (1, 0) is the single value asked for.
        return rows.value->recordCount() == 1 ? rows.value->valueAt(1, 0) : QVariant(QStringLiteral("<no row>"));
    }

    data::Workspace ws;
};

TEST_P(Statements, ValuesTravelInTheirServerFormsAndComeBackTyped)
{
    // The apostrophe would end the literal early if the text were pasted into the SQL rather than
    // bound.
    addEmployee(1, QStringLiteral("О'Нил"));
    data::WorkTable& vade = loadVade();
    vade.first();
    const int r = vade.recno();
    // Given explicitly so that 1234,5 parses with a decimal comma whatever the locale of the
    // machine running the test.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // The working table's `duvol` and `datizm` are stored on the server as the text columns
    // `duvol0` and `datizm0`; saveField takes the working name and does the conversion.
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("duvol"), QDate(2024, 3, 5)).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("datizm"),
                                QDateTime(QDate(2024, 3, 5), QTime(9, 7, 0))).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("okl"),
                                *data::parseUserNumber(QStringLiteral("1234,5"), russian)).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("dokl"), 0.125).ok());
    ASSERT_TRUE(data::saveField(db(), table("vade"), vade, r, QStringLiteral("his"), true).ok());

    data::Connection c = db().connect();
    // No table definition is passed here, so dates stay the texts the server stores and the format
    // itself can be compared.
    auto raw = data::select(c, QStringLiteral("raw"),
                            QStringLiteral("SELECT \"family\", \"duvol0\", \"datizm0\", \"his\", \"okl\", \"dokl\" FROM \"vade\""));
    ASSERT_TRUE(raw.ok()) << raw.status.message().toStdString();
    const data::WorkTable& row = *raw.value;
    EXPECT_EQ(row.text(u"family"), QStringLiteral("О'Нил"));
    EXPECT_EQ(row.text(u"duvol0"), QStringLiteral("05.03.2024"));
    EXPECT_EQ(row.text(u"datizm0"), QStringLiteral("05.03.2024 09:07:00"));
    EXPECT_EQ(row.value(u"his").toLongLong(), 1);
    // Compared through numberText, which writes two decimals: 1234,5 typed by the user became
    // 1234.5 and prints as 1234.50.
    EXPECT_EQ(data::numberText(row.value(u"okl").toDouble()), QStringLiteral("1234.50"));
    EXPECT_DOUBLE_EQ(row.value(u"dokl").toDouble(), 0.125);

    // The second half of the round trip: a fresh load must turn the stored texts and numbers back
    // into a date, a logical and a number.
    data::WorkTable& again = loadVade();
    again.first();
    EXPECT_EQ(again.date(u"duvol"), QDate(2024, 3, 5));
    EXPECT_TRUE(again.logical(u"his"));
    EXPECT_DOUBLE_EQ(again.number(u"okl"), 1234.5);

    ASSERT_TRUE(data::saveField(db(), table("vade"), again, again.recno(), QStringLiteral("duvol"), QDate()).ok());
    c = db().connect();
    raw = data::select(c, QStringLiteral("raw"), QStringLiteral("SELECT \"duvol0\" FROM \"vade\""));
    ASSERT_TRUE(raw.ok());
    // A null QString equals an empty one, so this line alone would not tell '' from NULL; the
    // count further down does.
    EXPECT_EQ(raw.value->text(u"duvol0"), QString()) << "a cleared date is written as ''";

    // Empty texts and dates are '' on the server, never NULL: other programs and reports
    // compare with ''.
    ASSERT_TRUE(data::saveField(db(), table("vade"), again, again.recno(), QStringLiteral("family"), QString()).ok());
    // In SQL NULL = '' is not true, so a NULL in either column would drop the row from the count
    // and give 0 instead of 1.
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
    // The working table still holds Иванов, and the new value differs from it only by a trailing
    // blank, which does not count as a change. The comparison is with the loaded value, not with
    // the server's present one, so the save succeeds without an UPDATE and Петров stays.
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
    // A server text shows that the refusal came from the database's unique key; the message for
    // the user is separate and opens in Russian.
    EXPECT_FALSE(refused.serverText().isEmpty());
    EXPECT_TRUE(refused.message().startsWith(QStringLiteral("Не удалось")));
    // The working table takes a value only after the server has accepted it, so the row must still
    // carry key 1.
    EXPECT_EQ(vade.valueAt(r, u"nono").toLongLong(), 1);

    const data::Status duplicate = data::insertRow(db(), table("vade"), {{QStringLiteral("nono"), 1}});
    EXPECT_FALSE(duplicate.ok());
}

TEST_P(Statements, LostServerIsReportedAndTheWorkingTableKeepsItsValue)
{
    addEmployee(1, QStringLiteral("Иванов"));
    data::WorkTable& vade = loadVade();
    vade.first();
    // A copy of the working settings, spoiled in one place. SQLite creates a missing file but not
    // a missing folder, so the embedded path has to point into a folder that does not exist; a
    // server database is given an unknown name instead.
    data::ConnectionSettings gone = scratch().settings();
    if (gone.kind == data::ServerKind::Embedded)
        gone.embeddedFile = QStringLiteral("/nonexistent-folder/x/staff.db");
    else
        gone.database = QStringLiteral("no_such_database_here");
    data::Database lost(gone);
    // Connecting does not throw: failure shows as a negative handle, and the error reaches the
    // caller through the status of the first statement.
    EXPECT_LT(lost.connect().handle(), 0);
    const data::Status s = data::saveField(lost, table("vade"), vade, vade.recno(), QStringLiteral("family"), QStringLiteral("Петров"));
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(vade.text(u"family"), QStringLiteral("Иванов"));
}

TEST_P(Statements, OneRowTableIsUpdatedWithoutACondition)
{
    // A null key stands for a table with a single row, whose UPDATE then carries no WHERE. A keyed
    // table needs its key here, or the update would not be confined to one row.
    ASSERT_TRUE(data::updateRow(db(), table("nast"), QVariant(), {{QStringLiteral("podrosys"), true}}).ok());
    ASSERT_TRUE(data::zapros(db(), ws, u"nast").ok());
    data::WorkTable& nast = ws.table(u"nast");
    EXPECT_EQ(nast.viewCount(), 1);
    EXPECT_TRUE(nast.logical(u"podrosys"));
}

// Another workstation deleted the employee: every writer that goes by key fails, says so,
// and neither the server nor the working table takes the value.
TEST_P(Statements, AWriteByKeyToARowDeletedElsewhereFailsAndChangesNothing)
{
    using Write = std::function<data::Status(data::WorkTable& vade, int recno)>;
    const QString family = QStringLiteral("family");
    const QString petrov = QStringLiteral("Петров");
    // Each entry performs one write aimed at key 1 and returns its status. They take the working
    // table and record number even where unused, so that saveField fits the same signature.
    const struct {
        const char* name;
        Write write;
    } writers[] = {
        {"updateRow", [&](data::WorkTable&, int) { return data::updateRow(db(), table("vade"), 1, {{family, petrov}}); }},
        {"updateRow in a transaction",
         [&](data::WorkTable&, int) {
             data::Connection c = db().connect();
             data::Transaction tx(c);
             if (data::Status s = tx.begin(QStringLiteral("test")); !s)
                 return s;
             // The status has to fail at the update itself, inside the open transaction; the early
             // return then skips the commit.
             if (data::Status s = data::updateRow(c, table("vade"), 1, {{family, petrov}}); !s)
                 return s;
             return tx.commit(QStringLiteral("test"));
         }},
        {"deleteRow", [&](data::WorkTable&, int) { return data::deleteRow(db(), table("vade"), 1); }},
        {"saveField",
         [&](data::WorkTable& vade, int recno) { return data::saveField(db(), table("vade"), vade, recno, family, petrov); }},
        {"an UPDATE of its own",
         [&](data::WorkTable&, int) {
             // Here no key is handed over separately: exec has to notice by itself that an UPDATE
             // reached no row.
             data::Connection c = db().connect();
             return data::exec(c, QStringLiteral("test"),
                               QStringLiteral("UPDATE \"vade\" SET \"family\" = ? WHERE \"nono\" = ?"), {petrov, 1});
         }},
        {"a DELETE of its own",
         [&](data::WorkTable&, int) {
             data::Connection c = db().connect();
             // The leading blanks and lower case are deliberate: exec must still recognise the
             // statement as a DELETE, or zero rows would pass for success.
             return data::exec(c, QStringLiteral("test"), QStringLiteral("  delete FROM \"vade\" WHERE \"nono\" = ?"), {1});
         }},
    };
    for (const auto& w : writers) {
        // The same key can be inserted in every round because the row was deleted in the round
        // before and no writer may bring it back.
        addEmployee(1, QStringLiteral("Иванов"));
        data::WorkTable& vade = loadVade();
        vade.first();
        // Deleted after the load and past the working table, which therefore still shows the
        // employee, as on a screen left open.
        ASSERT_TRUE(data::deleteRow(db(), table("vade"), 1).ok()) << "the other workstation";

        const data::Status s = w.write(vade, vade.recno());
        EXPECT_FALSE(s.ok()) << w.name;
        // rowGone separates this case from other failures, such as a duplicate key or a lost
        // connection.
        EXPECT_TRUE(s.rowGone()) << w.name;
        EXPECT_TRUE(s.message().contains(QStringLiteral("Запись удалена с другого рабочего места")))
            << w.name << ": " << s.message().toStdString();
        EXPECT_EQ(vade.text(u"family"), QStringLiteral("Иванов")) << w.name;
        EXPECT_EQ(onServer(1, "family"), QStringLiteral("<no row>")) << w.name;
    }
}

TEST_P(Statements, OneRowTableWithoutItsRowIsAFailureToo)
{
    data::Connection c = db().connect();
    // This DELETE is held to the same rule, so its success also proves that the table had a row to
    // lose.
    ASSERT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("DELETE FROM \"nast\"")).ok());
    const data::Status s = data::updateRow(db(), table("nast"), QVariant(), {{QStringLiteral("podrosys"), true}});
    EXPECT_TRUE(s.rowGone()) << s.message().toStdString();
}

TEST_P(Statements, AStatementThatMayReachNoRowSaysSo)
{
    addEmployee(1, QStringLiteral("Иванов"));
    data::Connection c = db().connect();
    const QString rename = QStringLiteral("UPDATE \"vade\" SET \"family\" = ? WHERE \"family\" = ?");
    // Nobody is called Сидоров, so zero rows are reached, and only ZeroRows::Allowed makes that a
    // success. The same text run below without the flag succeeds because it finds Иванов.
    EXPECT_TRUE(data::exec(c, QStringLiteral("test"), rename, {QStringLiteral("Петров"), QStringLiteral("Сидоров")},
                           data::ZeroRows::Allowed)
                    .ok());
    EXPECT_TRUE(data::deleteRow(c, table("vade"), 2, data::ZeroRows::Allowed).ok());
    EXPECT_TRUE(data::exec(c, QStringLiteral("test"), rename, {QStringLiteral("Петров"), QStringLiteral("Иванов")}).ok())
        << "a statement reaching its row";
    EXPECT_EQ(onServer(1, "family"), QStringLiteral("Петров"));
    EXPECT_TRUE(data::exec(c, QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM \"vade\" WHERE 1 = 0")).ok())
        << "only UPDATE and DELETE count their rows";
}

// SQLite stores what PostgreSQL refuses: both refuse it alike before the server is asked,
// whichever way the value travels, and take what fits.
TEST_P(Statements, ValuesOutsideTheirColumnAreRefusedAlikeOnEveryDatabase)
{
    addEmployee(1, QStringLiteral("Иванов"));
    using Write = std::function<data::Status(const QString& field, const QVariant& value)>;
    // `row` tells the checks what to expect after a refusal: row 1 exists and must not take the
    // value, while rows 2 and 3 would be created by the write and must not appear.
    const struct {
        const char* name;
        qint64 row;  // the server row the write would reach
        Write write;
    } paths[] = {
        {"insertRow", 2,
         [&](const QString& f, const QVariant& v) { return data::insertRow(db(), table("vade"), {{QStringLiteral("nono"), 2}, {f, v}}); }},
        {"updateRow", 1, [&](const QString& f, const QVariant& v) { return data::updateRow(db(), table("vade"), 1, {{f, v}}); }},
        {"saveField", 1,
         [&](const QString& f, const QVariant& v) {
             data::WorkTable& vade = loadVade();
             vade.first();
             return data::saveField(db(), table("vade"), vade, vade.recno(), f, v);
         }},
        {"RowWriter", 3,
         [&](const QString& f, const QVariant& v) {
             data::Connection c = db().connect();
             data::RowWriter writer(c, table("vade"), {QStringLiteral("nono"), f});
             return writer.write({3, v});
         }},
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The numeric and length cases sit just past the limits that the accepted list below touches:
    // 1e11 against 99999999999.99, 1000 against 999.99 in size, 13 characters in `inn` against 12.
    // A range changed in the schema has to be changed in both lists.
    const struct {
        const char* field;
        QVariant value;
    } refused[] = {
        {"okl", infinity}, {"okl", -infinity}, {"okl", std::numeric_limits<double>::quiet_NaN()}, {"okl", 1e11},
        {"koef0", 1000.0}, {"inn", QStringLiteral("1234567890123")},
        {"family", QStringLiteral("Ив") + QChar(0) + QStringLiteral("анов")},
        // Half of a surrogate pair: SQLite took the letter after it for the other half.
        {"family", QStringLiteral("Ив") + QChar(0xD83D) + QStringLiteral("анов")},
        {"family", QStringLiteral("Иванов") + QChar(0xDE00)},
        // A byte order mark first: SQLite dropped it, and swapped every byte after the other
        // order's mark, which it gives back as a replacement mark anywhere in a text.
        {"family", QChar(0xFEFF) + QStringLiteral("Иванов")},
        {"family", QChar(0xFFFE) + QStringLiteral("Иванов")},
        {"family", QStringLiteral("Ива") + QChar(0xFFFE) + QStringLiteral("нов")},
    };
    for (const auto& p : paths)
        for (const auto& r : refused) {
            const data::Status s = p.write(QString::fromLatin1(r.field), r.value);
            // refused() marks a value turned down by the check before the server is asked, so
            // SQLite, which would have stored some of these, answers as PostgreSQL does.
            EXPECT_TRUE(s.refused()) << p.name << ' ' << r.field << ": " << s.message().toStdString();
            EXPECT_EQ(s.refusedField(), QLatin1String(r.field)) << "the log names the column";
            EXPECT_FALSE(s.message().contains(QStringLiteral("(поле "))) << "the user is not shown its internal name";
            const QVariant stored = onServer(p.row, r.field);
            // Row 1 keeps whatever it had, which need not be known: it is enough that it is not
            // the refused value. For the inserting paths a row left behind would also make later
            // rounds collide on its key.
            if (p.row == 1)
                EXPECT_NE(stored, r.value) << p.name << ' ' << r.field;
            else
                EXPECT_EQ(stored, QStringLiteral("<no row>")) << p.name << ' ' << r.field;
        }

    const struct {
        const char* field;
        QVariant value;
    } accepted[] = {
        {"okl", 99999999999.99}, {"koef0", -999.99}, {"inn", QStringLiteral("123456789012")},
        // A byte order mark inside a text is kept on every database.
        {"family", QStringLiteral("Ива") + QChar(0xFEFF) + QStringLiteral("нов")},
    };
    for (const auto& a : accepted) {
        const data::Status s = data::updateRow(db(), table("vade"), 1, {{QString::fromLatin1(a.field), a.value}});
        EXPECT_TRUE(s.ok()) << a.field << ": " << s.message().toStdString();
        // Reading back guards against a value that is accepted but rounded, cut or stripped of its
        // inner mark on the way.
        EXPECT_EQ(onServer(1, a.field), a.value) << a.field;
    }
}

// Every character a text may hold reaches its own row unchanged, whatever JSON must escape;
// a key without a row changes nothing.
TEST_P(Statements, RowsUpdatedFromJsonRowsGetTheirOwnTextsExactly)
{
    // All three rows start with the same family name, so a text that missed its row leaves Петрова
    // behind and shows up.
    for (qint64 nono : {1, 2, 3})
        addEmployee(nono, QStringLiteral("Петрова"));
    // The pair at index i belongs to key i + 1: first the family, then the name. Among them are
    // quotes, a backslash at the very end, control characters, a text that is itself JSON and a
    // character outside the basic plane.
    const QString texts[][2] = {
        {QStringLiteral("1 год 2 месяца \"ровно\""), QStringLiteral("C:\\кадры\\")},
        {QStringLiteral("две\nстроки\tи\u0001знак"), QString()},
        {QStringLiteral("{\"a\": [1, 2]}"), QStringLiteral("ё ∑ 😀")},
    };
    data::JsonRows rows;
    // Added out of key order, with the rowless 99 in between, so that matching by position instead
    // of by key would put texts in the wrong rows.
    rows.add(3, texts[2]);
    rows.add(1, texts[0]);
    rows.add(99, texts[1]);
    rows.add(2, texts[1]);

    // The column order given here must be that of the texts in each added row, as the texts carry
    // no column names.
    const QString statement = db().dialect().updateFromJsonRows(QStringLiteral("vade"), QStringLiteral("nono"),
                                                                {QStringLiteral("family"), QStringLiteral("name")});
    ASSERT_FALSE(statement.isEmpty());
    data::Connection c = db().connect();
    QSqlQuery query(c.sql());
    ASSERT_TRUE(query.prepare(statement)) << query.lastError().text().toStdString();
    // The whole set travels as one bound value, however many rows it has. take() also empties the
    // collector, which can then gather the next set.
    query.bindValue(0, rows.take());
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    EXPECT_TRUE(rows.isEmpty());

    for (qint64 nono : {1, 2, 3}) {
        EXPECT_EQ(onServer(nono, "family").toString(), texts[nono - 1][0]) << nono;
        EXPECT_EQ(onServer(nono, "name").toString(), texts[nono - 1][1]) << nono;
    }
    EXPECT_EQ(onServer(99, "family"), QVariant(QStringLiteral("<no row>")));
}

// On SQLite the rows written as VALUES straight through the library store the very bytes,
// as texts, that the same rows as JSON store, whatever JSON must escape; a key without a
// row changes nothing; a send of another number of rows, then of the first number again,
// writes its own rows only; a statement the library refuses is a failure that keeps no row.
TEST_P(Statements, RowsUpdatedAsSqliteValuesStoreWhatJsonRowsStore)
{
    data::Connection c = db().connect();
    const QStringList columns{QStringLiteral("family"), QStringLiteral("name")};
    data::SqliteTextUpdate update(c, QStringLiteral("test"), QStringLiteral("vade"), QStringLiteral("nono"), columns);
    // On a database other than SQLite the test ends here, so everything below may use SQLite's own
    // functions.
    if (!update.applies())
        GTEST_SKIP() << "the direct path is SQLite's";
    // The second row's name is a null QString and the fourth's an empty one; both must be stored
    // as an empty text.
    const QString texts[][2] = {
        {QStringLiteral("1 год 2 месяца \"ровно\""), QStringLiteral("C:\\кадры\\")},
        {QStringLiteral("две\nстроки\tи\u0001знак"), QString()},
        {QStringLiteral("{\"a\": [1, 2]}"), QStringLiteral("ё ∑ 😀")},
        {QStringLiteral("О'Нил"), QStringLiteral("")},
    };
    // Rows 1…4 from JSON, 11…14 as VALUES: two rows, then one, then two again.
    for (qint64 nono : {1, 2, 3, 4, 11, 12, 13, 14, 15})
        addEmployee(nono, QStringLiteral("Петрова"));
    data::JsonRows json;
    for (qint64 i = 0; i < 4; ++i)
        json.add(i + 1, texts[i]);
    QSqlQuery query(c.sql());
    ASSERT_TRUE(query.prepare(db().dialect().updateFromJsonRows(QStringLiteral("vade"), QStringLiteral("nono"), columns)));
    query.bindValue(0, json.take());
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();

    // The sends carry 2, 1 and 2 rows. A value left over from an earlier send, or a statement
    // reused for the wrong number of rows, would put a text in the wrong row. Key 99 shares a send
    // with 13 to show that a missing row does not hinder its neighbour.
    update.add(13, texts[2]);
    update.add(99, texts[0]);
    ASSERT_TRUE(update.send().ok());
    update.add(11, texts[0]);
    ASSERT_TRUE(update.send().ok());
    update.add(14, texts[3]);
    update.add(12, texts[1]);
    ASSERT_TRUE(update.send().ok());
    EXPECT_TRUE(update.send().ok());  // nothing gathered

    // Compares storage rather than meaning: typeof tells a text from a blob or NULL, and hex shows
    // the exact bytes. An empty text gives "text:", a NULL would give "null:".
    const auto stored = [&](qint64 nono, const QString& column) {
        QSqlQuery q(c.sql());
        q.prepare(QStringLiteral("SELECT typeof(\"%1\") || ':' || hex(\"%1\") FROM \"vade\" WHERE \"nono\" = ?").arg(column));
        q.addBindValue(nono);
        return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<no row>");
    };
    // Row 11 + i was written as VALUES and row 1 + i from JSON, both from texts[i], so 13 is
    // compared with 3.
    for (qint64 i = 0; i < 4; ++i)
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(stored(11 + i, columns[k]), stored(1 + i, columns[k])) << i << " " << k;
            EXPECT_EQ(onServer(11 + i, columns[k].toLatin1().constData()).toString(), texts[i][k]) << i << " " << k;
        }
    EXPECT_EQ(stored(14, QStringLiteral("name")), QStringLiteral("text:"));
    // Row 15 was in no send, so its old name shows that the updates kept to their keys.
    EXPECT_EQ(onServer(15, "family").toString(), QStringLiteral("Петрова"));
    EXPECT_EQ(onServer(99, "family"), QVariant(QStringLiteral("<no row>")));

    data::SqliteTextUpdate refused(c, QStringLiteral("test"), QStringLiteral("vade"), QStringLiteral("nono"),
                                   {QStringLiteral("no_such_column")});
    // Gathering a row does not touch the database, so the unknown column comes to light only in
    // send().
    refused.add(15, std::array{QStringLiteral("x")});
    EXPECT_FALSE(refused.send().ok());
    EXPECT_TRUE(refused.send().ok());  // the refused row is not kept
    // This update has one column and the row brings two texts: a mismatch is a programming error
    // and throws instead of returning a status.
    EXPECT_THROW(refused.add(15, texts[0]), std::invalid_argument);
}

// Rows gathered many to a statement are stored as each would be written alone, across the
// statements' boundaries, with a column whose rows share one value in one statement and
// differ in the next; a statement the server refuses midway leaves nothing once the
// transaction is rolled back.
TEST_P(Statements, RowsAddedManyToAStatementAreStoredAsRowsWrittenOneByOne)
{
    const QStringList fields{QStringLiteral("nono"), QStringLiteral("family"), QStringLiteral("name"),
                             QStringLiteral("okl"),  QStringLiteral("dokl"),   QStringLiteral("his"),
                             QStringLiteral("duvol"), QStringLiteral("datizm"), QStringLiteral("pornom")};
    data::Connection c = db().connect();
    data::RowWriter batch(c, table("vade"), fields);
    data::RowWriter single(c, table("vade"), fields);
    ASSERT_TRUE(batch.status().ok()) << batch.status().message().toStdString();
    const int perStatement = batch.rowsPerStatement();
    // Two full statements and three rows over, so the last ones reach the server only through
    // flush().
    const int count = 2 * perStatement + 3;
    const QString texts[] = {QStringLiteral("О'Нил \"младший\""), QStringLiteral("C:\\кадры\\"),
                             QStringLiteral("две\nстроки\tи знак"), QString(), QStringLiteral("ё ∑ 😀")};
    // All values but the key depend on `i` alone, so the same `i` under another key gives a row
    // that must be stored identically. The name is Анна throughout the first statement and differs
    // by row afterwards, which covers both the shared and the varying column.
    const auto row = [&](qint64 i, qint64 nono) -> QVariantList {
        return {nono,
                texts[i % 5],
                i <= perStatement ? QStringLiteral("Анна") : QStringLiteral("Имя %1").arg(i),
                i % 7 == 0 ? 0.0 : 1234.57 + static_cast<double>(i),
                0.125,
                i % 2 == 0,
                i % 3 == 0 ? QDate() : QDate(2024, 3, 5).addDays(i),
                QDateTime(QDate(2020, 1, 1).addDays(i), QTime(9, 7, static_cast<int>(i % 60))),
                i * 1000003};
    };
    for (qint64 i = 1; i <= count; ++i)
        ASSERT_TRUE(batch.add(row(i, i)).ok()) << i;
    ASSERT_TRUE(batch.flush().ok());
    // Both sides of the statement boundaries and the last row. A set, because for a small
    // rowsPerStatement() some of these numbers coincide, and writing one twice would fail on the
    // duplicate key.
    const std::set<qint64> samples{1, 2, 3, perStatement, perStatement + 1, 2 * perStatement + 1, count};
    for (const qint64 i : samples)
        ASSERT_TRUE(single.write(row(i, 100000 + i)).ok()) << i;
    for (const qint64 i : samples)
        for (const char* column : {"family", "name", "okl", "dokl", "his", "duvol0", "datizm0", "pornom"})
            EXPECT_EQ(onServer(i, column), onServer(100000 + i, column)) << i << " " << column;
    // Fixed expectations as well, since two writers wrong in the same way would still agree with
    // each other. For i = 1 the pay is 1234.57 + 1 = 1235.57; for i = 4 the date is 5 March plus 4
    // days, the 9th; i = 3 divides by 3 and has no date.
    EXPECT_EQ(onServer(count, "name").toString(), QStringLiteral("Имя %1").arg(count));
    EXPECT_EQ(onServer(1, "family").toString(), texts[1]);
    EXPECT_DOUBLE_EQ(onServer(1, "okl").toDouble(), 1235.57);
    EXPECT_EQ(onServer(count, "pornom").toLongLong(), qint64{count} * 1000003);
    EXPECT_EQ(onServer(4, "duvol0").toDate(), QDate(2024, 3, 9));
    EXPECT_EQ(onServer(3, "duvol0").toDate(), QDate());

    // The second statement carries a key already there.
    {
        data::Transaction tx(c);
        ASSERT_TRUE(tx.begin(QStringLiteral("test")).ok());
        // Uses the connection the transaction was begun on, otherwise its rows would not be
        // undone. Declared after `tx`, it is also destroyed before it.
        data::RowWriter failing(c, table("vade"), fields);
        data::Status s;
        // Key 1 is already stored and comes as the second row of the second statement, after the
        // first statement has gone out. Rows are only gathered until a statement is sent, so the
        // error may surface at a later add() or at flush(); the loop stops at the first failure.
        for (qint64 i = 1; i <= count && s.ok(); ++i)
            s = failing.add(row(i, i == perStatement + 2 ? 1 : 200000 + i));
        if (s.ok())
            s = failing.flush();
        EXPECT_FALSE(s.ok());
    }
    data::Connection check = db().connect();
    // Keys above 200000 belong to the failed batch alone, so even the rows of its successful first
    // statement must be absent.
    auto left = data::select(check, QStringLiteral("test"), QStringLiteral("SELECT COUNT(*) FROM \"vade\" WHERE \"nono\" > 200000"));
    ASSERT_TRUE(left.ok());
    EXPECT_EQ(left.value->valueAt(1, 0).toLongLong(), 0);
}

// TEST_P bodies run only once their suite is instantiated, so a new fixture of this kind needs a
// line like this too.
SHTATORIA_ON_EACH_DATABASE(Statements);

}  // namespace
