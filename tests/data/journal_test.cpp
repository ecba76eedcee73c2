/*
 * Writes journal phrases with the detailed journal off and on, then reads the syslog table back to
 * see which were kept and under what user name.
 */
#include "data/rows/journal.h"
#include "data/rows/loaders.h"
#include "data/work/workspace.h"

#include "test_databases.h"

#include <gtest/gtest.h>

namespace {

using testing_support::OnEachDatabase;

class Journal : public OnEachDatabase {
protected:
    // Loads syslog into ws and returns the table held there, so call it after the phrases are
    // written; the reference lasts as long as ws.
    data::WorkTable& entries()
    {
        EXPECT_TRUE(data::zapros(db(), ws, u"syslog").ok());
        return ws.table(u"syslog");
    }
    data::Workspace ws;
};

TEST_P(Journal, WithTheDetailedJournalOffOnlyTheLoginIsWritten)
{
    const data::JournalContext off{QString(), false};
    EXPECT_TRUE(data::journal(db(), off, QStringLiteral("вход")));
    // False here means the phrase was left out, which the single row below confirms.
    EXPECT_FALSE(data::journal(db(), off, QStringLiteral("пользователи")));
    data::WorkTable& log = entries();
    ASSERT_EQ(log.viewCount(), 1);
    log.first();
    EXPECT_EQ(log.text(u"inout"), QStringLiteral("вход"));
    EXPECT_EQ(log.text(u"usr"), QString()) << "password login off: no user name";
    EXPECT_EQ(log.integer(u"kl"), 1);
    EXPECT_LE(log.dateTime(u"dtime").secsTo(QDateTime::currentDateTime()), 60);
}

TEST_P(Journal, WithTheDetailedJournalOnEveryPhraseIsWrittenUnderTheUser)
{
    // The blanks around the name must be gone from the stored entry.
    const data::JournalContext on{QStringLiteral(" ПЕТРОВА "), true};
    EXPECT_TRUE(data::journal(db(), on, QStringLiteral("вход")));
    EXPECT_TRUE(data::journal(db(), on, QStringLiteral("пользователи")));
    data::WorkTable& log = entries();
    ASSERT_EQ(log.viewCount(), 2);
    log.last();
    EXPECT_EQ(log.text(u"inout"), QStringLiteral("пользователи"));
    EXPECT_EQ(log.text(u"usr"), QStringLiteral("ПЕТРОВА"));
}

SHTATORIA_ON_EACH_DATABASE(Journal);

}  // namespace
