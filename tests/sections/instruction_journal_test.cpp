/*
 * Checks looking up a position in an instruction journal and registering an instruction together
 * with a copy of its file. The fixture inserts one older row directly, without drawing from the
 * counters, so that a later registration runs into its key. The tests call the section functions,
 * then read the journal table back from the server. The registration test is one sequence: a
 * success, a key clash, removal of the clashing row and a retry, each step relying on the counters
 * left by the one before.
 */
#include "sections/instruction_journal.h"

#include "data/connection/connection.h"
#include "data/rows/file_store.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "test_databases.h"

#include <QDate>
#include <QTemporaryDir>

namespace {

using sections::InstructionKind;
using testing_support::OnEachDatabase;

// The labour-protection journal holds an instruction for "бухгалтер " (key 2, written by
// an older program); the fire-safety journal is empty; no counter has issued a number yet.
class InstructionJournal : public OnEachDatabase {
protected:
    void SetUp() override
    {
        OnEachDatabase::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Key 2 is chosen so that the first registration succeeds with 1 and the second collides.
        // The trailing space in the position is deliberate: the lookup test has to match it.
        ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"instrtb"),
                                    {{QStringLiteral("nn"), 2}, {QStringLiteral("nom"), QStringLiteral("7")},
                                     {QStringLiteral("dol"), QStringLiteral("бухгалтер ")}})
                        .ok());
    }
    // Only the position varies. The file name given here, doktb7.docx, must not reach the journal,
    // where the copy is named after its new number.
    sections::InstructionEntry entry(const QString& position) const
    {
        return {position, QStringLiteral("Бухгалтерия"), QStringLiteral("doktb7.docx"), QDate(2024, 3, 5), 1,
                QStringLiteral("ООО «Ромашка»")};
    }
    // Reads the whole journal afresh from the server. Ordering by key makes record 1 the lowest
    // key, which the row-by-row comparison relies on.
    std::unique_ptr<data::WorkTable> journal(const char* name)
    {
        data::Connection c = db().connect();
        auto rows = data::select(c, QStringLiteral("журнал"),
                                 QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"nn\"").arg(QString::fromLatin1(name)),
                                 {}, &data::declaredTable(QString::fromLatin1(name)));
        EXPECT_TRUE(rows.ok()) << rows.status.message().toStdString();
        return std::move(rows.value);
    }
    QTemporaryDir folder;
};

TEST_P(InstructionJournal, APositionIsFoundWhateverItsCaseAndSpacesInItsKindsJournalOnly)
{
    // The stored value is "бухгалтер ": the spellings differ from it in capitals, in a leading
    // space and in the missing trailing space.
    for (const char* position : {"Бухгалтер", " БУХГАЛТЕР", "бухгалтер"}) {
        const data::Result<bool> found =
            sections::instructionRegisteredFor(db(), InstructionKind::LabourProtection, QString::fromUtf8(position));
        // Checked apart from the value, so that a failed query is not taken for "not registered".
        ASSERT_TRUE(found.ok()) << found.status.message().toStdString();
        EXPECT_TRUE(found.value) << position;
    }
    EXPECT_FALSE(sections::instructionRegisteredFor(db(), InstructionKind::LabourProtection, QStringLiteral("Кассир")).value);
    EXPECT_FALSE(sections::instructionRegisteredFor(db(), InstructionKind::FireSafety, QStringLiteral("Бухгалтер")).value);
}

// The row and its copy of the file go together, numbered from the journal's counters; a
// registration that fails leaves no row and spends no number.
TEST_P(InstructionJournal, TheRowAndItsCopyAreWrittenTogetherOrNeither)
{
    data::FileStore store(db(), 0, folder.path());
    const data::Result<qint64> first = sections::registerInstructionInJournal(
        db(), store, InstructionKind::LabourProtection, entry(QStringLiteral("Кассир")), QByteArray("first text"));
    ASSERT_TRUE(first.ok()) << first.status.message().toStdString();
    EXPECT_EQ(first.value, 1);

    // The key counter gives 2 next, which the older row holds: the INSERT fails.
    const data::Result<qint64> clash = sections::registerInstructionInJournal(
        db(), store, InstructionKind::LabourProtection, entry(QStringLiteral("Кладовщик")), QByteArray("clash"));
    EXPECT_FALSE(clash.ok());
    // The older row and "Кассир" only; the failed attempt left no row.
    EXPECT_EQ(journal("instrtb")->recordCount(), 2);

    {
        // Frees key 2. The number can be drawn again only if the failed registration gave it back.
        data::Connection c = db().connect();
        ASSERT_TRUE(data::exec(c, QStringLiteral("другое рабочее место"), QStringLiteral("DELETE FROM \"instrtb\" WHERE \"nn\" = 2"))
                        .ok());
    }
    const data::Result<qint64> second = sections::registerInstructionInJournal(
        db(), store, InstructionKind::LabourProtection, entry(QStringLiteral("Кладовщик")), QByteArray("second text"));
    ASSERT_TRUE(second.ok()) << second.status.message().toStdString();
    // Had the clash spent its number, this would be 3.
    EXPECT_EQ(second.value, 2);

    const std::unique_ptr<data::WorkTable> rows = journal("instrtb");
    ASSERT_EQ(rows->recordCount(), 2);
    // Numbers follow the counter, not the "7" of the older row, and each copy's name is built from
    // its number: 2 gives doktb2.docx. The bytes "clash" must appear nowhere.
    const struct {
        const char* position;
        const char* number;
        const char* copy;
        const char* bytes;
    } expected[] = {{"Кассир", "1", "doktb1.docx", "first text"}, {"Кладовщик", "2", "doktb2.docx", "second text"}};
    for (int recno = 1; recno <= 2; ++recno) {
        // Record numbers start at 1 and the array at 0, so record 2 is compared with expected[1].
        const auto& e = expected[recno - 1];
        SCOPED_TRACE(e.position);
        EXPECT_EQ(rows->valueAt(recno, u"dol").toString(), QString::fromUtf8(e.position));
        EXPECT_EQ(rows->valueAt(recno, u"nom").toString(), QString::fromLatin1(e.number));
        EXPECT_EQ(rows->valueAt(recno, u"file").toString(), QString::fromLatin1(e.copy));
        EXPECT_EQ(rows->valueAt(recno, u"ins0").toByteArray(), QByteArray(e.bytes));
        // The title is not part of the entry; the registration supplies it.
        EXPECT_EQ(rows->valueAt(recno, u"naim").toString(), QStringLiteral("Инструкция по охране труда и ТБ"));
        EXPECT_EQ(rows->valueAt(recno, u"otd").toString(), QStringLiteral("Бухгалтерия"));
        EXPECT_EQ(rows->valueAt(recno, u"datut").toDate(), QDate(2024, 3, 5));
        // The entry has a single date, which fills both date fields.
        EXPECT_EQ(rows->valueAt(recno, u"datpost").toDate(), QDate(2024, 3, 5));
        EXPECT_EQ(rows->valueAt(recno, u"nfill").toString(), QStringLiteral("1"));
        EXPECT_EQ(rows->valueAt(recno, u"fill").toString(), QStringLiteral("ООО «Ромашка»"));
    }
    // Registrations of one kind leave the other kind's journal empty.
    EXPECT_EQ(journal("instrpg")->recordCount(), 0);
}

SHTATORIA_ON_EACH_DATABASE(InstructionJournal);

}  // namespace
