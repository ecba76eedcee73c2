/*
 * Generates small organisations in a test database and checks that the rows hang together: keys
 * are unique and belong to existing employees, counters run ahead of the numbers written, dates
 * and names are plausible, and a seed repeats its people. Each test generates first and then reads
 * back, either through load, which fills the shared workspace ws, or through values, which runs
 * SQL text on a connection. The checks compare what was read back, so a generation that only
 * reports success does not pass.
 */
#include "data/rows/card_block.h"
#include "dataset/dataset.h"

#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

// The seed test derives its employee number ranges from this, so the ranges follow when the size
// changes.
constexpr int kEmployees = 30;

QString q(const QString& identifier) { return data::Dialect::quote(identifier); }
QString latin(const char* s) { return QString::fromLatin1(s); }

class Dataset : public OnEachDatabase {
protected:
    // Uses EXPECT because a fatal GoogleTest assertion cannot stand in a function that returns a
    // value. After a failed generation the test therefore runs on with whatever made.value holds.
    bench::Dataset generate(unsigned seed)
    {
        auto made = bench::generateOrganisation(db(), kEmployees, seed);
        EXPECT_TRUE(made.ok()) << made.status.message().toStdString();
        return made.value;
    }

    // Reads the table over a connection of its own, which ends with the call. The result is a
    // reference into ws, not a copy, so callers look at the workspace's own rows.
    data::WorkTable& load(const QString& table)
    {
        data::Connection c = db().connect();
        const data::Status s = data::zapros0h(c, ws, table);
        EXPECT_TRUE(s.ok()) << s.message().toStdString();
        return ws.table(table);
    }

    // The first column of a query's rows, as the server gives them.
    static std::vector<QVariant> values(data::Connection& c, const QString& sql)
    {
        auto rows = data::select(c, QStringLiteral("test query"), sql);
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        std::vector<QVariant> out;
        // The value is touched only after a successful query. A failed one has been recorded above
        // and gives an empty vector, which looks to the caller like a query without rows.
        if (rows.ok())
            for (int r : rows.value->view())
                out.push_back(rows.value->valueAt(r, 0));
        return out;
    }

    data::Workspace ws;
};

TEST_P(Dataset, EveryCardBlockTableHoldsRowsOfExistingEmployeesUnderUniqueKeys)
{
    const bench::Dataset made = generate(5);
    QSet<qint64> employees;
    const data::WorkTable& vade = load(QStringLiteral("vade"));
    for (int r : vade.view())
        employees.insert(vade.valueAt(r, u"nfam").toLongLong());
    // The set drops duplicates, so two rows sharing one nfam would leave fewer than 30 here. The
    // assertion is fatal because every ownership check below relies on this set.
    ASSERT_EQ(employees.size(), kEmployees);

    for (const QString& name : data::cardBlockTables()) {
        SCOPED_TRACE(name.toStdString());
        const data::TableDef& def = *data::findTable(name);
        const data::WorkTable& t = load(name);
        EXPECT_GT(t.viewCount(), 0) << "the benchmark would load an empty table";
        // The summary need not mention every table; where it does, its count has to match the rows
        // read back.
        if (made.rows.count(name)) {
            EXPECT_EQ(made.rows.at(name), t.viewCount()) << "the summary disagrees with the table";
        }

        // A table with both columns is judged by nn, and one with neither skips the ownership
        // check.
        const QString owner = t.hasField(u"nn") ? QStringLiteral("nn") : QStringLiteral("nfam");
        if (t.hasField(owner)) {
            for (int r : t.view())
                EXPECT_TRUE(employees.contains(t.valueAt(r, owner).toLongLong()))
                    << owner.toStdString() << " " << t.valueAt(r, owner).toLongLong() << " is no employee";
        }
        // Tables whose definition names no key are passed over. A key left null would convert to 0
        // and fail the first expectation below.
        if (def.key) {
            QSet<qint64> keys;
            for (int r : t.view()) {
                const qint64 key = t.valueAt(r, latin(def.key)).toLongLong();
                EXPECT_GT(key, 0);
                EXPECT_FALSE(keys.contains(key)) << def.key << " " << key << " twice";
                keys.insert(key);
            }
        }
    }
}

// A counter left at or below a number the data set wrote would give the program's next row
// the key (or document number) of a generated one.
TEST_P(Dataset, CountersIssueNumbersAboveEveryNumberWritten)
{
    generate(5);
    struct Numbered {
        QString table, column, counter;
    };
    std::vector<Numbered> numbered = {
        {QStringLiteral("vade"), QStringLiteral("nfam"), QStringLiteral("lastn12")},
        {QStringLiteral("poosh"), QStringLiteral("n0"), QStringLiteral("ln1")},
        {QStringLiteral("perev"), QStringLiteral("n0"), QStringLiteral("ln2")},
        {QStringLiteral("otpusk1"), QStringLiteral("n0"), QStringLiteral("ln3")},
        {QStringLiteral("koma"), QStringLiteral("n0"), QStringLiteral("ln4")},
    };
    // The pairs above are listed by hand; this adds the tables whose definition names both a key
    // and a counter.
    for (const data::TableDef& t : data::allTables())
        if (t.key && t.counter)
            numbered.push_back({latin(t.name), latin(t.key), latin(t.counter)});

    data::Connection c = db().connect();
    for (const Numbered& n : numbered) {
        SCOPED_TRACE((n.table + QLatin1Char('.') + n.column).toStdString());
        const auto top = values(c, QStringLiteral("SELECT MAX(") + q(n.column) + QStringLiteral(") FROM ") + q(n.table));
        // MAX over an empty table still returns one row, holding NULL, which converts to 0. Such a
        // table has no number to collide with, so the loop skips it without drawing.
        const qint64 highest = top.empty() ? 0 : top.front().toLongLong();
        if (highest == 0)
            continue;
        auto drawn = data::drawNumber(c, n.counter);
        ASSERT_TRUE(drawn.ok()) << drawn.status.message().toStdString();
        // The comparison is strict because the drawn number is the one a new row would get: with
        // 30 as the highest written, drawing 30 would repeat a key and 31 is the first that
        // passes.
        EXPECT_GT(drawn.value, highest) << "counter " << n.counter.toStdString();
    }
}

TEST_P(Dataset, DatesAreRealDatesAndAWorkingLifeRunsInOrder)
{
    generate(5);
    QStringList tables = data::cardBlockTables();
    tables << QStringLiteral("vade");
    data::Connection c = db().connect();
    for (const QString& name : tables) {
        for (const data::ColumnDef& col : data::findTable(name)->columns) {
            if (col.kind != data::ColumnKind::DateText)
                continue;
            const QString column = latin(col.name);
            SCOPED_TRACE((name + QLatin1Char('.') + column).toStdString());
            // The query leaves out blank texts, so an absent date is accepted and only a text that
            // is present has to parse.
            for (const QVariant& v : values(c, QStringLiteral("SELECT ") + q(column) + QStringLiteral(" FROM ") + q(name)
                                                   + QStringLiteral(" WHERE ") + q(column) + QStringLiteral(" <> ''")))
                EXPECT_TRUE(data::parseDateText(v.toString()).isValid()) << "'" << v.toString().toStdString() << "'";
        }
    }

    // All the limits below count from the date the bench code reports; the test does not read the
    // clock itself.
    const QDate asOf = bench::datasetDate();
    const data::WorkTable& vade = load(QStringLiteral("vade"));
    for (int r : vade.view()) {
        SCOPED_TRACE(vade.valueAt(r, u"family").toString().toStdString());
        const QDate born = vade.valueAt(r, u"drosh").toDate();
        const QDate hired = vade.valueAt(r, u"dattru").toDate();
        const QDate left = vade.valueAt(r, u"duvol").toDate();
        ASSERT_TRUE(born.isValid() && hired.isValid());
        // The lower bound is strict and the upper one inclusive: a person who turns 66 on asOf
        // fails, one who turns 18 on that day passes.
        EXPECT_GT(born, asOf.addYears(-66)) << "older than 65";
        EXPECT_LE(born, asOf.addYears(-18)) << "younger than 18";
        EXPECT_GE(hired, born.addYears(18)) << "hired as a child";
        EXPECT_LE(hired, asOf);
        // An invalid duvol means that no leaving date is stored, and then there is no order to
        // check.
        if (left.isValid()) {
            EXPECT_GE(left, hired);
            EXPECT_LE(left, asOf);
        }
    }
}

// Russian names agree with the person's sex: a man is Иванов Петр Сергеевич, a woman
// Иванова Анна Сергеевна; Шевченко and Черных are both.
TEST_P(Dataset, NameFormsAgreeWithSex)
{
    generate(5);
    // The endings а and ая are feminine forms, while о and ых belong to surnames that do not
    // change with sex. mansSurname lets those two through as well, so Шевченко passes for both,
    // but Иванова only for a woman.
    auto womansSurname = [](const QString& s) {
        return s.endsWith(u'а') || s.endsWith(u"ая") || s.endsWith(u'о') || s.endsWith(u"ых");
    };
    auto mansSurname = [](const QString& s) { return !s.endsWith(u'а') && !s.endsWith(u"ая"); };

    const data::WorkTable& vade = load(QStringLiteral("vade"));
    QSet<QString> sexes;
    for (int r : vade.view()) {
        const QString family = vade.valueAt(r, u"family").toString();
        const QString name = vade.valueAt(r, u"name").toString();
        const QString patronymic = vade.valueAt(r, u"name1").toString();
        const QString pol = vade.valueAt(r, u"pol").toString();
        SCOPED_TRACE((family + QLatin1Char(' ') + name + QLatin1Char(' ') + patronymic + QLatin1Char(' ') + pol).toStdString());
        sexes.insert(pol);
        if (pol == QStringLiteral("муж")) {
            EXPECT_TRUE(patronymic.endsWith(u"ич"));
            EXPECT_TRUE(mansSurname(family));
            EXPECT_FALSE(name.endsWith(u'а') || name.endsWith(u'я'));
        } else {
            // Fatal, because the feminine checks below would mean nothing for a third value or an
            // empty one.
            ASSERT_EQ(pol, QStringLiteral("жен"));
            EXPECT_TRUE(patronymic.endsWith(u"на"));
            EXPECT_TRUE(womansSurname(family));
            EXPECT_TRUE(name.endsWith(u'а') || name.endsWith(u'я'));
        }
    }
    EXPECT_EQ(sexes.size(), 2) << "men and women both work there";

    const data::WorkTable& family = load(QStringLiteral("semja"));
    // The sex of a relative is judged from the kinship word. Any word outside this set is checked
    // against the feminine forms, so a further male relation in the generated data has to be added
    // here or its rows will fail.
    const QSet<QString> men = {QStringLiteral("Муж"), QStringLiteral("Сын"), QStringLiteral("Отец")};
    for (int r : family.view()) {
        const QString who = family.valueAt(r, u"who").toString();
        const QString surname = family.valueAt(r, u"fam").toString();
        const QString patronymic = family.valueAt(r, u"nam2").toString();
        SCOPED_TRACE((who + QLatin1Char(' ') + surname + QLatin1Char(' ') + patronymic).toStdString());
        if (men.contains(who)) {
            EXPECT_TRUE(patronymic.endsWith(u"ич"));
            EXPECT_TRUE(mansSurname(surname));
        } else {
            EXPECT_TRUE(patronymic.endsWith(u"на"));
            EXPECT_TRUE(womansSurname(surname));
        }
    }
}

// The register's search looks through these beside the names and numbers: a benchmark of
// a search over empty values would time nothing. Office staff have the organisation's
// address, a worker only sometimes; the e-mail is written in Latin letters.
TEST_P(Dataset, TheTextsTheSearchLooksThroughAreFilled)
{
    generate(5);
    const data::WorkTable& vade = load(QStringLiteral("vade"));
    int withEmail = 0;
    for (int r : vade.view()) {
        SCOPED_TRACE(vade.valueAt(r, u"family").toString().toStdString());
        // The texts are trimmed first, so a field holding only blanks counts as empty.
        for (const char16_t* field : {u"usltrud", u"merab", u"objaz"})
            EXPECT_FALSE(vade.valueAt(r, field).toString().trimmed().isEmpty())
                << QString::fromUtf16(field).toStdString();
        const QString email = vade.valueAt(r, u"email").toString().trimmed();
        if (email.isEmpty())
            continue;
        ++withEmail;
        // Static, so that the pattern is built once for all rows. Cyrillic or upper-case letters
        // anywhere in the address make it fail, as does a domain that does not end in .ru.
        static const QRegularExpression address(QStringLiteral("^[a-z0-9.]+@[a-z.]+\\.ru$"));
        EXPECT_TRUE(address.match(email).hasMatch()) << email.toStdString();
    }
    // For 30 employees the two bounds allow 11 to 29 addresses: more than 30 / 3 = 10, and at
    // least one person without.
    EXPECT_GT(withEmail, vade.viewCount() / 3);
    EXPECT_LT(withEmail, vade.viewCount());
}

TEST_P(Dataset, OneSeedGivesOneOrganisationAndAnotherSeedAnother)
{
    // Describes the people whose nfam lies in the given range, both ends included. The lines are
    // sorted by nfam, so two generations line up person by person, but the number itself is left
    // out because it differs between them.
    auto people = [this](qint64 from, qint64 to) {
        QStringList out;
        const data::WorkTable& vade = load(QStringLiteral("vade"));
        std::vector<std::pair<qint64, QString>> rows;
        for (int r : vade.view()) {
            const qint64 nfam = vade.valueAt(r, u"nfam").toLongLong();
            if (nfam >= from && nfam <= to)
                rows.emplace_back(nfam, vade.valueAt(r, u"family").toString() + QLatin1Char(' ')
                                            + vade.valueAt(r, u"name").toString() + QLatin1Char(' ')
                                            + vade.valueAt(r, u"name1").toString() + QLatin1Char(' ')
                                            + data::dateText(vade.valueAt(r, u"drosh").toDate()));
        }
        std::sort(rows.begin(), rows.end());
        for (const auto& row : rows)
            out << row.second;
        return out;
    };
    // The generations add up in one database: numbers 1 to 30 and 31 to 60 come from seed 5, 61 to
    // 90 from seed 6.
    generate(5);
    generate(5);
    generate(6);
    const QStringList first = people(1, kEmployees);
    const QStringList second = people(kEmployees + 1, 2 * kEmployees);
    const QStringList other = people(2 * kEmployees + 1, 3 * kEmployees);
    // The size is checked first, since two empty lists would compare equal and prove nothing.
    ASSERT_EQ(first.size(), kEmployees) << "a second generation numbers its employees after the first";
    EXPECT_EQ(second, first);
    EXPECT_NE(other, first);
}

// TEST_P only defines the cases; they run once the suite has been instantiated with its
// parameters.
SHTATORIA_ON_EACH_DATABASE(Dataset);

}  // namespace
