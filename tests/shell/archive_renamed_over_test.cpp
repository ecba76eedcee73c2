#include "restore_fixtures.h"
#include "test_databases.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace restore_fixtures;

// Another file renamed over the chosen archive's name while it is being checked: what a
// sync tool, a share, or another workstation's "Архивирование" to the same name (which
// renames its part file into place) does.
class ArchiveRenamedOver : public EmbeddedArchive {
protected:
    void TearDown() override
    {
        data::restore_detail::setStepBeforeTheCopy({});
        EmbeddedArchive::TearDown();
    }
};

// The rows restored are the rows checked: whatever lands on the name between the check of
// the archive's objects and the copy of its rows, the archive that was opened is read to
// its end, checked and restored, and the other file's rows never reach the database.
TEST_P(ArchiveRenamedOver, BetweenTheCheckAndTheCopyTheFileOpenedIsTheFileRestored)
{
    const struct {
        const char* what;
        QStringList change;  // made in a copy of the archive; none: a file that is no database
    } cases[] = {
        {"another sound archive", {QStringLiteral("UPDATE vade SET family = 'Подменённый'")}},
        {"a value the restore refuses", {QStringLiteral("UPDATE vade SET his = 2")}},
        {"a surname holding NUL", {QStringLiteral("UPDATE vade SET family = CAST(X'd09fd0b5003132' AS TEXT)")}},
        // Damage only the quick check of the pages finds.
        {"a damaged file",
         {QStringLiteral("UPDATE vade SET family = NULL"), QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"family\" TEXT DEFAULT ''''', "
                         "'\"family\" TEXT DEFAULT '''' NOT NULL') WHERE name = 'vade'")}},
        {"no database at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString other = c.change.isEmpty() ? fileWith("other.bak", QByteArray(8192, 'x'))
                                                 : changedCopy(QStringLiteral("other.bak"), c.change);
        const QString chosen = changedCopy(QStringLiteral("chosen.bak"), {});
        ASSERT_TRUE(QFileInfo::exists(other) && QFileInfo::exists(chosen));
        int renamed = 0;
        data::restore_detail::setStepBeforeTheCopy([&] {
            ++renamed;
            EXPECT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(chosen).constData()), 0);
        });
        // The live database differs from the archive, so that its state after tells which was written.
        run(QStringLiteral("UPDATE vade SET family = 'Петров', his = 1"));

        EXPECT_EQ(restoreTold(chosen), QString());
        EXPECT_EQ(renamed, 1);
        EXPECT_EQ(families(), QStringList{QStringLiteral("Иванов")});
        EXPECT_EQ(t->column("vade", "his", "nono"), QVariantList{0});
    }
}

SHTATORIA_ON_EACH_DATABASE(ArchiveRenamedOver);

}  // namespace
