#include "source_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList whatOf(const std::vector<rules::Breach>& breaches)
{
    QStringList out;
    for (const rules::Breach& b : breaches)
        out << QStringLiteral("%1:%2").arg(b.file).arg(b.line);
    return out;
}

struct IncludeCase {
    const char* name;
    const char* file;
    const char* include;
    bool allowed;
};

class LayerIncludes : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerIncludes, FollowTheLayers)
{
    const IncludeCase& c = GetParam();
    const QString text = QStringLiteral("#include \"%1\"\n").arg(QString::fromLatin1(c.include));
    EXPECT_EQ(rules::layerBreaches(QString::fromLatin1(c.file), text).empty(), c.allowed) << c.include;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LayerIncludes,
    ::testing::Values(IncludeCase{"OwnFolder", "card/a.cpp", "card/b.h", true},
                      IncludeCase{"DataFromUi", "ui/a.cpp", "data/b.h", true},
                      IncludeCase{"UiFromData", "data/a.cpp", "ui/b.h", false},
                      IncludeCase{"UiFromDocuments", "documents/a.cpp", "ui/b.h", false},
                      IncludeCase{"UiFromStaff", "staff/a.cpp", "ui/b.h", false},
                      IncludeCase{"ShellFromStaff", "staff/a.cpp", "shell/b.h", false},
                      IncludeCase{"HrDocumentsFromOrders", "orders/a.cpp", "hr_documents/b.h", true},
                      IncludeCase{"HrDocumentsFromSections", "sections/a.cpp", "hr_documents/b.h", true},
                      IncludeCase{"HrDocumentsFromCard", "card/a.cpp", "hr_documents/b.h", true},
                      IncludeCase{"HrDocumentsFromShell", "shell/a.cpp", "hr_documents/b.h", false},
                      IncludeCase{"ShellFromHrDocuments", "hr_documents/a.cpp", "shell/b.h", false},
                      IncludeCase{"RemindersFromMail", "mail/a.cpp", "reminders/b.h", false},
                      IncludeCase{"MailFromReminders", "reminders/a.cpp", "mail/b.h", false},
                      IncludeCase{"OrdersFromSections", "sections/a.cpp", "orders/b.h", true},
                      IncludeCase{"SectionsFromOrders", "orders/a.cpp", "sections/b.h", false},
                      IncludeCase{"RemindersFromRegister", "register/a.cpp", "reminders/b.h", true},
                      IncludeCase{"SectionsFromRegister", "register/a.cpp", "sections/b.h", false},
                      IncludeCase{"MailFromRegister", "register/a.cpp", "mail/b.h", false},
                      IncludeCase{"CardFromRegister", "register/xls_reader/a.cpp", "card/b.h", false},
                      IncludeCase{"RegisterFromCard", "card/a.cpp", "register/b.h", false},
                      IncludeCase{"MailFromCard", "card/a.cpp", "mail/b.h", true},
                      IncludeCase{"RemindersFromCard", "card/a.cpp", "reminders/b.h", false},
                      IncludeCase{"CardFromApp", "app/main.cpp", "card/b.h", true},
                      IncludeCase{"SystemHeader", "data/a.cpp", "sys/stat.h", true}),
    [](const ::testing::TestParamInfo<IncludeCase>& c) { return std::string(c.param.name); });

TEST(LayerIncludes, IgnoreCommentsAndTellTheLine)
{
    const QString text = QStringLiteral("// #include \"card/a.h\"\n/* #include \"card/b.h\" */\n#include \"data/c.h\"\n"
                                        "  #  include <card/d.h>\n");
    const std::vector<rules::Breach> breaches = rules::layerBreaches(QStringLiteral("ui/x.cpp"), text);
    EXPECT_EQ(whatOf(breaches), QStringList{QStringLiteral("ui/x.cpp:4")});
}

TEST(SqlInWidgets, WidgetFileIsOneThatIncludesAWidgetsHeaderItselfOrThroughItsOwnHeader)
{
    const QSet<QString> widgets{QStringLiteral("QDialog"), QStringLiteral("QWidget")};
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include <QDialog>\n"), {}, widgets));
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include <QtWidgets/QLabel>\n"), {}, widgets));
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include \"a.h\"\n"), QStringLiteral("#include <QWidget>\n"), widgets));
    EXPECT_FALSE(rules::isWidgetFile(QStringLiteral("#include <QString>\n// #include <QDialog>\n"), {}, widgets));
}

TEST(SqlInWidgets, FindsSqlLiteralsAndTheStatementApiOutsideComments)
{
    const QString text = QStringLiteral(
        "// SELECT in a comment, data::exec( in a comment\n"
        "auto a = QStringLiteral(\"SELECT * FROM \") + q;\n"   // 2
        "auto b = QStringLiteral(\" WHERE \") + q;\n"          // 3
        "auto c = QStringLiteral(\"Выберите запись!\");\n"
        "auto d = QStringLiteral(\"Update\");\n"
        "data::Status s = data::exec(c, p, sql);\n"            // 6
        "return data::inOneTransaction(db, p, steps);\n"       // 7
        "auto e = R\"(\n  UPDATE x SET y = 1)\";\n"            // 8, the literal opens on the line break
        "const char* f = \"a \\\" DELETE\";\n");
    EXPECT_EQ(whatOf(rules::sqlBreaches(QStringLiteral("s/w.cpp"), text)),
              (QStringList{QStringLiteral("s/w.cpp:2"), QStringLiteral("s/w.cpp:3"), QStringLiteral("s/w.cpp:6"),
                           QStringLiteral("s/w.cpp:7"), QStringLiteral("s/w.cpp:8")}));
}

TEST(SqlInWidgets, TreeCheckLooksOnlyAtWidgetFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& path, const QString& text) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(path)).path());
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write(QStringLiteral("sections/form.h"), QStringLiteral("#include <QDialog>\n"));
    write(QStringLiteral("sections/form.cpp"),
          QStringLiteral("#include \"sections/form.h\"\nauto s = QStringLiteral(\"DELETE FROM x\");\n"));
    write(QStringLiteral("sections/routine.cpp"),
          QStringLiteral("#include <QString>\nauto s = QStringLiteral(\"DELETE FROM x\");\n"));
    write(QStringLiteral("data/low.cpp"), QStringLiteral("#include \"sections/form.h\"\n"));
    EXPECT_EQ(whatOf(rules::checkTree(dir.path(), {QStringLiteral("QDialog")})),
              (QStringList{QStringLiteral("data/low.cpp:1"), QStringLiteral("sections/form.cpp:2")}));
}

}  // namespace
