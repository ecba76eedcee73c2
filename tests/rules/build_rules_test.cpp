// The rules the configure checks, each planted in a small project of its own that is
// configured the way the program is: the libraries' links and the test sources.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

struct BuildPlant {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // text added to the stand-in project's files
    std::vector<const char*> says;  // what the failed configure tells, where first; none: it passes
};

// A library per folder, linked as the layers allow; a plant adds its lines to these files.
const std::vector<std::pair<const char*, const char*>>& standIn()
{
    // The order inside the top file matters: the checks are called after every add_subdirectory,
    // when the libraries, programs and tests they look at have been declared. The length of each
    // text matters too, since expected messages name line numbers. The staff file has two lines
    // and the card file three, so a plant's first line lands on 3 and 4 there. Adding a line here
    // shifts those numbers in buildPlants().
    static const std::vector<std::pair<const char*, const char*>> files{
        {"CMakeLists.txt",
         "cmake_minimum_required(VERSION 3.25)\nproject(plant LANGUAGES CXX)\n"
         "find_package(Qt6 REQUIRED COMPONENTS Core Widgets PrintSupport)\n"
         "include(${RULES_DIR}/build_rules.cmake)\n"
         "foreach(f data ui documents staff hr_documents card)\n  add_subdirectory(src/${f})\nendforeach()\n"
         "enable_testing()\nadd_subdirectory(tests)\n"
         "shtatoria_check_links(${PROJECT_SOURCE_DIR}/src)\n"
         "shtatoria_check_tests_built(${PROJECT_SOURCE_DIR}/tests \"\")\n"
         "shtatoria_check_tests_run(${PROJECT_SOURCE_DIR}/tests)\n"},
        {"src/data/CMakeLists.txt", "add_library(shtatoria_data STATIC a.cpp)\n"
                                    "target_link_libraries(shtatoria_data PUBLIC Qt6::Core)\n"},
        {"src/ui/CMakeLists.txt", "add_library(shtatoria_ui STATIC a.cpp)\n"
                                  "target_link_libraries(shtatoria_ui PUBLIC shtatoria_data Qt6::Widgets)\n"},
        {"src/documents/CMakeLists.txt", "add_library(shtatoria_documents STATIC a.cpp)\n"
                                         "target_link_libraries(shtatoria_documents PUBLIC shtatoria_data)\n"},
        {"src/staff/CMakeLists.txt", "add_library(shtatoria_staff STATIC a.cpp)\n"
                                     "target_link_libraries(shtatoria_staff PUBLIC shtatoria_documents Qt6::Core)\n"},
        {"src/hr_documents/CMakeLists.txt", "add_library(shtatoria_hr_documents STATIC a.cpp)\n"
                                            "target_link_libraries(shtatoria_hr_documents PUBLIC shtatoria_staff)\n"},
        {"src/card/CMakeLists.txt", "add_library(shtatoria_card STATIC a.cpp)\n"
                                    "target_link_libraries(shtatoria_card PUBLIC shtatoria_hr_documents shtatoria_ui\n"
                                    "  PRIVATE Qt6::PrintSupport)\n"},
        {"tests/CMakeLists.txt", "add_subdirectory(card)\n"},
        {"tests/card/CMakeLists.txt", "file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)\n"
                                      "add_executable(card_tests ${sources})\n"
                                      "add_test(NAME card_tests COMMAND card_tests)\n"},
        {"tests/card/a_test.cpp", "int main() { return 0; }\n"},
    };
    return files;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BuildPlant. Without it a failing case would print the parameter as raw bytes.
void PrintTo(const BuildPlant& p, std::ostream* os) { *os << p.name; }

class BuildPlants : public ::testing::TestWithParam<BuildPlant> {};

// One body serves both kinds of plant: an empty `says` asks for a configure that succeeds, a
// filled one for a configure that fails with those words. Only the configure step runs, nothing is
// compiled or linked, so the planted sources merely have to exist.
TEST_P(BuildPlants, FailTheConfigure)
{
    const BuildPlant& p = GetParam();
    // Each case gets a fresh folder, removed when this object is destroyed. It is declared before
    // the process, so the process object is destroyed first and the folder goes after it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto add = [&](const char* path, const char* text) {
        const QString file = dir.filePath(QString::fromUtf8(path));
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append)) << path;
        f.write(text);
    };
    for (const char* folder : {"data", "ui", "documents", "staff", "hr_documents", "card"})
        add(qPrintable(QStringLiteral("src/%1/a.cpp").arg(QString::fromLatin1(folder))), "int f();\n");
    for (const auto& [path, text] : standIn())
        add(path, text);
    for (const auto& [path, text] : p.files)
        add(path, text);

    QProcess cmake;
    // CMake writes errors to standard error and status lines to standard output; merged, both can
    // be searched and shown by one readAll().
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(SHTATORIA_CMAKE),
                {QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), dir.filePath(QStringLiteral("build")),
                 QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("-DRULES_DIR=" SHTATORIA_RULES_DIR),
                 QStringLiteral("-DQt6_DIR=" SHTATORIA_QT6_DIR)});
    // The limit is in milliseconds, three minutes. The wait also returns false when the program
    // could not be started, so the exit code below is read only after a run that ended.
    ASSERT_TRUE(cmake.waitForFinished(180000));
    // CMake wraps and indents long messages. Folding each run of white space into one space lets a
    // phrase match wherever the line was broken.
    const QString output = QString::fromUtf8(cmake.readAll()).simplified();
    if (p.says.empty()) {
        EXPECT_EQ(cmake.exitCode(), 0) << output.toStdString();
        return;
    }
    // The exit code alone would also accept a configure broken by something else, such as a
    // missing Qt, so the phrases below tie the failure to the planted rule.
    EXPECT_NE(cmake.exitCode(), 0) << output.toStdString();
    for (const char* words : p.says)
        EXPECT_TRUE(output.contains(QString::fromUtf8(words))) << words << "\n" << output.toStdString();
}

const std::vector<BuildPlant>& buildPlants()
{
    static const std::vector<BuildPlant> list{
        // Qt Widgets below ui/, however the link is written.
        {"WidgetsThroughAVariable",
         {{"src/staff/CMakeLists.txt", "set(gui Widgets)\ntarget_link_libraries(shtatoria_staff PRIVATE Qt6::${gui})\n"}},
         {"src/staff/CMakeLists.txt:2, src/staff/CMakeLists.txt:4: shtatoria_staff (src/staff/, which holds no forms) "
          "links Qt Widgets: shtatoria_staff -> Qt6::Widgets"}},
        {"WidgetsThroughTheModuleVariable",
         {{"src/documents/CMakeLists.txt", "target_link_libraries(shtatoria_documents PRIVATE ${Qt6Widgets_LIBRARIES})\n"}},
         {"src/documents/CMakeLists.txt:2, src/documents/CMakeLists.txt:3: shtatoria_documents (src/documents/, which "
          "holds no forms) links Qt Widgets"}},
        {"WidgetsInANestedCondition",
         {{"src/staff/CMakeLists.txt",
           "set(w Widgets)\ntarget_link_libraries(shtatoria_staff PRIVATE $<$<BOOL:1>:Qt6::${w}>)\n"}},
         {"shtatoria_staff (src/staff/, which holds no forms) links Qt Widgets: shtatoria_staff -> Qt6::Widgets"}},
        {"WidgetsAsALinkerFlag",
         {{"src/staff/CMakeLists.txt", "target_link_libraries(shtatoria_staff PRIVATE -lQt6Widgets)\n"}},
         {"shtatoria_staff (src/staff/, which holds no forms) links Qt Widgets: shtatoria_staff -> Qt6Widgets"}},
        {"UiInOneConfigurationOnly",
         {{"src/staff/CMakeLists.txt", "target_link_libraries(shtatoria_staff PRIVATE $<$<CONFIG:Debug>:shtatoria_ui>)\n"}},
         {"shtatoria_staff (src/staff/) links shtatoria_ui of src/ui/, a folder its layer does not stand over"}},
        {"UiLinkedIntoStaff",
         {{"src/staff/CMakeLists.txt", "target_link_libraries(shtatoria_staff PUBLIC shtatoria_ui)\n"}},
         {"src/staff/CMakeLists.txt:2, src/staff/CMakeLists.txt:3: shtatoria_staff (src/staff/) links shtatoria_ui of "
          "src/ui/, a folder its layer does not stand over",
          "links Qt Widgets: shtatoria_staff -> shtatoria_ui -> Qt6::Widgets",
          "links Qt Widgets: shtatoria_hr_documents -> shtatoria_staff -> shtatoria_ui -> Qt6::Widgets"}},
        {"LinkedFromAnotherFolder",
         {{"src/card/CMakeLists.txt", "target_link_libraries(shtatoria_staff PRIVATE Qt6::Widgets)\n"}},
         {"src/card/CMakeLists.txt:4, src/staff/CMakeLists.txt:2: shtatoria_staff (src/staff/, which holds no forms) "
          "links Qt Widgets: shtatoria_staff -> Qt6::Widgets"}},
        {"PrintSupportInHrDocuments",
         {{"src/hr_documents/CMakeLists.txt", "target_link_libraries(shtatoria_hr_documents PRIVATE Qt::PrintSupport)\n"}},
         {"src/hr_documents/CMakeLists.txt:2, src/hr_documents/CMakeLists.txt:3: shtatoria_hr_documents "
          "(src/hr_documents/, which holds no forms) links Qt Widgets: shtatoria_hr_documents ->",
          "-> Qt6::PrintSupport -> Qt6::Widgets"}},
        {"DataLinkingAbove",
         {{"src/data/CMakeLists.txt", "target_link_libraries(shtatoria_data PRIVATE shtatoria_documents)\n"}},
         {"src/data/CMakeLists.txt:2, src/data/CMakeLists.txt:3: shtatoria_data (src/data/) links shtatoria_documents "
          "of src/documents/"}},
        // Test sources that no target compiles.
        {"TestFolderNotNamed", {{"tests/mail/a_test.cpp", "int main() { return 0; }\n"}}, {"tests/mail/a_test.cpp"}},
        {"TestFileNotMatchingTheGlob", {{"tests/card/helper.cpp", "int g();\n"}}, {"tests/card/helper.cpp"}},
        {"TestFileWithAnotherEnding", {{"tests/card/b_test.cc", "int main() { return 0; }\n"}}, {"tests/card/b_test.cc"}},
        // Test programs that CTest never runs.
        {"TestProgramNeverRun",
         {{"tests/CMakeLists.txt", "add_subdirectory(mail)\n"},
          {"tests/mail/CMakeLists.txt", "add_executable(mail_tests a_test.cpp)\n# add_test(NAME mail COMMAND mail_tests)\n"},
          {"tests/mail/a_test.cpp", "int main() { return 0; }\n"}},
         {"Test programs that CTest never runs", "mail_tests (tests/mail/)"}},
        {"TestProgramOnTheGoogleTestMain",
         {{"tests/card/CMakeLists.txt", "add_executable(card_more helper.cpp)\ntarget_link_libraries(card_more PRIVATE gtest_main)\n"
                                        "add_test(NAME card_more_tests COMMAND card_more_x)\n"},
          {"tests/card/helper.cpp", "int g();\n"}},
         {"card_more (tests/card/)"}},
        // What the rules let through: the layers as the stand-in links them, test programs
        // run however they are registered, and the helper programs the tests start.
        {"TheLayersAsLinked", {}, {}},
        {"TestProgramsRunAndHelpers",
         {{"tests/CMakeLists.txt", "add_subdirectory(mail)\n"},
          {"tests/mail/CMakeLists.txt",
           "include(GoogleTest)\nadd_executable(mail_tests a_test.cpp)\ngtest_discover_tests(mail_tests)\n"
           "add_executable(mail.more_tests b_test.cpp)\nadd_test(mail_more\n  mail.more_tests --all)\n"
           "add_executable(mail-last_tests c_test.cpp)\nadd_test(NAME last COMMAND $<TARGET_FILE:mail-last_tests>)\n"
           "add_executable(sending_worker worker.cpp)\n"},
          {"tests/mail/a_test.cpp", "int main() { return 0; }\n"},
          {"tests/mail/b_test.cpp", "int main() { return 0; }\n"},
          {"tests/mail/c_test.cpp", "int main() { return 0; }\n"},
          {"tests/mail/worker.cpp", "int main() { return 0; }\n"}},
         {}},
    };
    return list;
}

// The plant's name becomes the end of the test's name, as in
// Configure/BuildPlants.FailTheConfigure/UiLinkedIntoStaff. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Configure, BuildPlants, ::testing::ValuesIn(buildPlants()),
                         [](const ::testing::TestParamInfo<BuildPlant>& c) { return std::string(c.param.name); });

}  // namespace
