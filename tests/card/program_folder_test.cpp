// The card links the document templates into the program, so this is where a first start
// can be checked against them.
#include "shell/first_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, AFirstStartCopiesWhatTheProgramShipsAndNotTheDocumentTemplates)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/templates/t1/content.xml"))) << "the templates are built in";
    QTemporaryDir home;
    shell::fillProgramFolder(home.path());
    // The settings file of the embedded database comes with a new folder's first start, and
    // the mark of a first start under way, which stays until its database is made.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dervo.dbc"), QStringLiteral("README.txt"),
                           QStringLiteral("shtatoria.first-start")}));
}

}  // namespace
