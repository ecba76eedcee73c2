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
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("README.txt")});
}

}  // namespace
