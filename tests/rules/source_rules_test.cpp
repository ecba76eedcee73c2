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
                      IncludeCase{"DataLayersDown", "data/dialects/a.cpp", "data/core/b.h", true},
                      IncludeCase{"DataLayerUp", "data/work/a.cpp", "data/connection/b.h", false},
                      IncludeCase{"DataLayerBeside", "data/core/a.cpp", "data/tables/b.h", false},
                      IncludeCase{"RestoreFromSchemaUpdate", "data/update/a.cpp", "data/archive/b.h", false},
                      IncludeCase{"DataTopFromUi", "ui/a.cpp", "data/dialects/b.h", true},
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

// Every shape a breach has been written in, and the shapes the rules let through: each case is
// a small tree of src/ with the breaches (file:line) the check must report in it.
struct Plant {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    std::vector<const char*> breaches;
    const char* says = "";  // words the first breach tells
    const std::vector<rules::Layer>* layers = nullptr;  // the list of DESIGN.md's Layout by default
};

// data/ laid out in sub-folders by layer, each listed with what it stands over.
const std::vector<rules::Layer>& dataInLayers()
{
    static const std::vector<rules::Layer> list{
        {QStringLiteral("data/values"), {}},
        {QStringLiteral("data/connections"), {QStringLiteral("data/values")}},
        {QStringLiteral("data"), {QStringLiteral("data/connections")}},
        {QStringLiteral("ui"), {QStringLiteral("data")}},
    };
    return list;
}

class SourcePlants : public ::testing::TestWithParam<Plant> {};

TEST_P(SourcePlants, AreFoundWithFileAndLine)
{
    const Plant& p = GetParam();
    rules::SourceFiles files;
    for (const auto& [path, text] : p.files)
        files[QString::fromUtf8(path)] = QString::fromUtf8(text);
    const QSet<QString> widgets{QStringLiteral("QDialog"), QStringLiteral("QWidget"), QStringLiteral("QLabel"),
                                QStringLiteral("qwidget.h"), QStringLiteral("QApplication")};
    const std::vector<rules::Breach> found = rules::checkSources(files, widgets, p.layers ? *p.layers : rules::layers());
    QStringList expected;
    for (const char* b : p.breaches)
        expected << QString::fromUtf8(b);
    QStringList told;
    for (const rules::Breach& b : found)
        told << b.what;
    EXPECT_EQ(whatOf(found), expected) << told.join(QLatin1Char('\n')).toStdString();
    if (*p.says && !found.empty()) {
        EXPECT_TRUE(found.front().what.contains(QString::fromUtf8(p.says))) << found.front().what.toStdString();
    }
}

const std::vector<Plant>& plants()
{
    static const std::vector<Plant> list{
        // Includes: a project header only as "folder/file.h".
        {"RelativeToTheParent", {{"card/a.cpp", "#include \"card/a.h\"\n#include \"../card/x.h\"\n"}}, {"card/a.cpp:2"},
         "relative path"},
        {"RelativeToTheFolder", {{"card/a.cpp", "#include \"./card/x.h\"\n"}}, {"card/a.cpp:1"}, "relative path"},
        {"RelativeInsideAFolder", {{"register/a.cpp", "\n\n#include \"register/../card/x.h\"\n"}}, {"register/a.cpp:3"}},
        {"WithoutItsFolder", {{"card/a.cpp", "#include \"x.h\"\n"}}, {"card/a.cpp:1"}},
        {"InAngleBrackets", {{"app/main.cpp", "#include <QString>\n#include <card/x.h>\n"}}, {"app/main.cpp:2"},
         "angle brackets"},
        {"ThroughAMacro", {{"register/a.cpp", "#define CARD \"card/x.h\"\n#include CARD\n"}}, {"register/a.cpp:2"}},
        {"SplitOverTwoLines", {{"register/a.cpp", "#include <QString>\n  #  include \\\n  \"card/x.h\"\n"}},
         {"register/a.cpp:2"}, "beside"},
        {"IncludeNext", {{"data/a.cpp", "#include_next \"ui/b.h\"\n"}}, {"data/a.cpp:1"}, "above"},
        // Folders the layers list does not name.
        {"NewFolder", {{"newfolder/a.cpp", "#include \"data/b.h\"\n"}}, {"newfolder/a.cpp:1"},
         "folder not in the layers list"},
        {"TopOfSrc", {{"main.cpp", "int main() { return 0; }\n"}}, {"main.cpp:1"}, "folder not in the layers list"},
        {"IncludeOfANewFolder",
         {{"card/a.cpp", "#include \"newfolder/x.h\"\n"}, {"newfolder/x.h", "#pragma once\n"}},
         {"card/a.cpp:1", "newfolder/x.h:1"}, "not in the layers list"},
        {"DataSubFolderIsData",
         {{"data/tables/people.cpp", "#include \"data/schema.h\"\n#include \"data/tables/people.h\"\n"},
          {"ui/grid.cpp", "#include \"data/tables/people.h\"\n"},
          {"data/tables/bad.cpp", "#include \"ui/grid.h\"\n"}},
         {"data/tables/bad.cpp:1"}, "data/ includes ui/grid.h, a folder above it", &dataInLayers()},
        {"RegisterSubFolderIsRegister", {{"register/xls_reader/a.cpp", "#include \"orders/b.h\"\n#include \"card/b.h\"\n"}},
         {"register/xls_reader/a.cpp:2"}},
        {"DataSubFoldersAsLayers",
         {{"data/connections/a.cpp", "#include \"data/values/v.h\"\n"},
          {"data/schema.cpp", "#include \"data/connections/a.h\"\n#include \"data/values/v.h\"\n"},
          {"data/tables/people.cpp", "#include \"data/values/v.h\"\n"},
          {"ui/grid.cpp", "#include \"data/values/v.h\"\n#include \"data/schema.h\"\n"},
          {"data/values/v.cpp", "#include \"data/values/v.h\"\n#include \"data/connections/a.h\"\n"},
          {"data/values/dates/d.cpp", "#include \"data/schema.h\"\n"},
          {"data/connections/b.cpp", "#include <QDialog>\n#include \"data/tables/people.h\"\n"}},
         {"data/connections/b.cpp:1", "data/connections/b.cpp:2", "data/values/dates/d.cpp:1", "data/values/v.cpp:2"},
         "Qt Widgets",
         &dataInLayers()},
        // Qt Widgets in the folders that hold no forms, and in their CMake files.
        {"WidgetHeaderInData", {{"data/a.cpp", "#include <QString>\n#include <QWidget>\n"}}, {"data/a.cpp:2"},
         "Qt Widgets"},
        {"WidgetHeaderInADataSubFolder", {{"data/tables/a.h", "#include <QLabel>\n"}}, {"data/tables/a.h:1"}},
        {"WidgetHeaderLowerCase", {{"documents/a.cpp", "#include <qwidget.h>\n"}}, {"documents/a.cpp:1"}},
        {"WidgetHeaderWithModule",
         {{"hr_documents/a.cpp", "#include <QtWidgets/QDialog>\n#include \"QtWidgets/QLabel\"\n"}},
         {"hr_documents/a.cpp:1", "hr_documents/a.cpp:2"}},
        {"WidgetModuleHeader", {{"staff/a.h", "#pragma once\n#include <QtWidgets>\n"}}, {"staff/a.h:2"}},
        {"WidgetsLinked",
         {{"staff/CMakeLists.txt", "add_library(s STATIC a.cpp)\n# Qt6::Widgets is not for this folder\n"
                                   "target_link_libraries(s PUBLIC shtatoria_data\n  Qt6::Widgets)\n"},
          {"hr_documents/CMakeLists.txt", "target_link_libraries(h PUBLIC Qt::Widgets)\n"},
          {"data/tables/CMakeLists.txt", "target_link_libraries(t PRIVATE Qt${QT_VERSION_MAJOR}::Widgets)\n"},
          {"ui/CMakeLists.txt", "target_link_libraries(u PUBLIC Qt6::Widgets)\n"}},
         {"data/tables/CMakeLists.txt:1", "hr_documents/CMakeLists.txt:1", "staff/CMakeLists.txt:4"}, "links Qt Widgets"},
        // SQL in a widget file, in every way it has been written.
        {"SqlInLowerCase",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"select nn1, nfam from sotrdop\");\n"
                                "auto b = u\"delete from vade where nono = ?\"_s;\n"
                                "auto c = QStringLiteral(\"update vade set fam = ?\");\n"}},
         {"sections/form.cpp:2", "sections/form.cpp:3", "sections/form.cpp:4"}, "SQL text"},
        {"SqlAfterALineBreak",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"\\nSELECT \\\"nn1\\\"\");\n"
                                "auto b = R\"(\n   UPDATE x)\";\n"}},
         {"sections/form.cpp:2", "sections/form.cpp:3"}},
        {"SqlAfterAParenthesis",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"COALESCE((SELECT MAX(nn1) \");\n"}},
         {"sections/form.cpp:2"}},
        {"SqlSplitOverLiterals",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"DEL\"\n    \"ETE FROM x\");\n"
                                "auto b = QStringLiteral(\"Сотрудник \") + QStringLiteral(\"sel\") + u\"ect * from vade\"_s;\n"}},
         {"sections/form.cpp:2", "sections/form.cpp:4"}},
        {"SqlInTheWidgetsHeader",
         {{"sections/form.h", "#pragma once\n#include <QDialog>\ninline const char* q = \"SELECT * FROM t\";\n"},
          {"sections/form.cpp", "#include \"sections/form.h\"\n"}},
         {"sections/form.h:3"}},
        {"RawSqlClasses",
         {{"card/form.cpp", "#include <QWidget>\n#include <QSqlQuery>\nvoid f() {\n  QSqlQuery q(QSqlDatabase::database());\n}\n"}},
         {"card/form.cpp:2", "card/form.cpp:4", "card/form.cpp:4"}, "QSqlQuery"},
        {"StatementsThroughUsingNamespace",
         {{"card/form.cpp", "#include <QWidget>\nusing namespace data;\nvoid f(Connection& c) {\n"
                            "  Transaction t(c);\n  exec(c, p, sql);\n  auto r = select (c, p, sql);\n}\n"}},
         {"card/form.cpp:4", "card/form.cpp:5", "card/form.cpp:6"}, "using namespace data"},
        {"StatementsThroughAUsingDeclaration",
         {{"card/form.cpp", "#include <QWidget>\nusing data :: exec;\nusing ::data::inOneTransaction;\n"}},
         {"card/form.cpp:2", "card/form.cpp:3"}},
        {"StatementsThroughAnAlias",
         {{"card/form.cpp", "#include <QWidget>\nnamespace d = data;\nvoid f() {\n  d::inOneTransaction(db, p, steps);\n}\n"}},
         {"card/form.cpp:4"}},
        {"StatementsThroughAnAliasAndUsing",
         {{"card/form.h", "#include <QWidget>\nnamespace d = ::data;\nusing namespace d;\n"},
          {"card/form.cpp", "#include \"card/form.h\"\nvoid f() {\n  inOneTransaction(db, p, steps);\n}\n"}},
         {"card/form.cpp:3"}},
        // What makes a widget file: a form's header at any depth, or a form defined in it.
        {"FormDefinedBesideThePrompter",
         {{"ui/prompter.h", "#pragma once\nclass QDialog;\nclass QWidget;\n"},
          {"ui/base_dialog.h", "#pragma once\n#include <QDialog>\n"},
          {"sections/picker.cpp", "#include \"ui/prompter.h\"\n#include \"sections/picker.h\"\n"
                                  "class Picker final : public QDialog {\n};\nauto s = QStringLiteral(\"DELETE FROM x\");\n"}},
         {"sections/picker.cpp:5"}},
        {"FormHeaderTwoIncludesDown",
         {{"ui/progress_form.h", "#pragma once\n#include <QDialog>\n"},
          {"register/progress.h", "#pragma once\n#include \"ui/progress_form.h\"\n"},
          {"register/recalculation.h", "#pragma once\n#include \"register/progress.h\"\n"},
          {"register/recalculation.cpp", "#include \"register/recalculation.h\"\n\nauto s = data::select(c, p, q);\n"}},
         {"register/recalculation.cpp:3"}, "data::select"},
        {"IncludeCycle",
         {{"card/a.h", "#pragma once\n#include \"card/b.h\"\n"},
          {"card/b.h", "#pragma once\n#include \"card/a.h\"\n#include <QLabel>\n"},
          {"card/a.cpp", "#include \"card/a.h\"\nauto s = QStringLiteral(\"INSERT INTO x (a) VALUES (?)\");\n"}},
         {"card/a.cpp:2"}},
        // What the rules let through.
        {"CaptionsThatAreNotSql",
         {{"card/form.cpp",
           "#include <QDialog>\nauto a = QStringLiteral(\"Выберите запись из списка\");\n"
           "auto b = QStringLiteral(\"Update\");\nauto c = QStringLiteral(\"Select the employee from the list\");\n"
           "auto d = QStringLiteral(\"Delete from the register?\");\nauto e = QStringLiteral(\"Удалить (Delete)\");\n"
           "auto f = QStringLiteral(\"from\");\nauto g = QStringLiteral(\"delete\");\nauto h = QStringLiteral(\"select\");\n"
           "auto i = QStringLiteral(\"Where the photo is kept, in order by date\");\n"
           "auto j = QStringLiteral(\"Период с \") + QStringLiteral(\"по\");\n"
           "// SELECT * FROM x in a comment, data::exec(c) in a comment\n"}},
         {}},
        {"DataFileWithSql",
         {{"data/statements.cpp", "#include <QSqlQuery>\nauto s = QStringLiteral(\"SELECT * FROM t\");\n"
                                  "QSqlQuery q(db);\nauto r = data::exec(c, p, s);\n"},
          {"data/tables/people.cpp", "auto s = QStringLiteral(\"delete from vade where nono = ?\");\n"}},
         {}},
        {"WidgetCallingRoutines",
         {{"card/save_routine.h", "#pragma once\n#include \"data/status.h\"\n"},
          {"card/form.cpp",
           "#include \"card/save_routine.h\"\n#include <QDialog>\nusing namespace data;\n"
           "void F::save() {\n  Status s = card::saveRow(db, ws);\n  if (exec() == QDialog::Accepted)\n"
           "    prompter_->exec(*dialog);\n  dialog.exec();\n  model->select(index);\n"
           "  data::WorkTable& t = ws.table(u\"vade\");\n}\n"}},
         {}},
        {"RoutineAskingThroughThePrompter",
         {{"ui/prompter.h", "#pragma once\nclass QDialog;\nclass QWidget;\nclass Prompter {};\n"},
          {"sections/journal.cpp", "#include \"ui/prompter.h\"\nauto s = QStringLiteral(\"SELECT * FROM x\");\n"
                                   "auto r = data::inOneTransaction(db, p, steps);\n"}},
         {}},
        {"LibraryHeadersAnyway",
         {{"data/a.cpp", "#include <sys/stat.h>\n#include \"sqlite3ext/x.h\"\n#include <QSqlQuery>\n"},
          {"ui/a.cpp", "#include <QtWidgets/QDialog>\n#include <sane/sane.h>\n"}},
         {}},
    };
    return list;
}

INSTANTIATE_TEST_SUITE_P(Rules, SourcePlants, ::testing::ValuesIn(plants()),
                         [](const ::testing::TestParamInfo<Plant>& c) { return std::string(c.param.name); });

}  // namespace
