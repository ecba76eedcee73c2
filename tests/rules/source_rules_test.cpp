/*
 * Runs the source rules on small made-up sources and compares the file and line of each breach
 * with the expected ones. Most trees are maps in memory; two tests write real files into a
 * temporary folder, and one also reads the program's own data/. The text in dataHeader plays the
 * data layer's header, from which the routines closed to widgets are read. The cases of the large
 * table go through checkSources, each as a whole tree. Where no list of layers is given, the
 * result rests on layers.txt, so a change there can call for changes here.
 */
#include "source_rules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps the order and the repeats and drops the message. Two breaches on one line give two equal
// strings, so an expected list names such a line twice, as WhereTextFromAForm does with
// `register/dismissal_form.cpp:4`.
QStringList whatOf(const std::vector<rules::Breach>& breaches)
{
    QStringList out;
    for (const rules::Breach& b : breaches)
        out << QStringLiteral("%1:%2").arg(b.file).arg(b.line);
    return out;
}

// The data layer's routines in the shapes its headers declare them: what takes SQL text,
// gives a database handle or runs a transaction, beside what does none of these.
const char* const dataHeader = R"(#pragma once
#include <QSqlDatabase>
namespace data {
class Connection {
public:
    Connection(Connection&& other) noexcept;
    QSqlDatabase sql() const;
    int handle() const { return handle_; }
    std::optional<QSqlQuery> takePrepared(const QString& sql);
private:
    int handle_ = -1;
};
Status exec(Connection& connection, const QString& purpose, const QString& sql,
            const QVariantList& params = {});
Result<std::unique_ptr<WorkTable>> select(Connection& connection, const QString& purpose, const QString& sql);
Status saveField(Database& db, const TableDef& table, const QString& fieldName, const QVariant& value);
Status loadWhere(Connection& connection, Workspace& workspace, const TableDef& table, const QString& where,
                 const QVariantList& params, const QString& name);
Status readRows(Connection& connection, const TableDef& table, const QString& select, const QString& where);
class Dialect {
public:
    virtual Status lockRows(Connection& connection, const QString& purpose, const QString& table,
                            const QString& condition, const QVariantList& params) const = 0;
    virtual Status lockTable(Connection& connection, const QString& purpose, const QString& table) const = 0;
};
inline const QString purposeOfSave = QStringLiteral("save");
// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection) : connection_(connection) {}
    ~Transaction();
    Status commit(const QString& purpose);
private:
    Connection& connection_;
};
template <class Steps>
auto inOneTransaction(Connection& connection, const QString& purpose, Steps&& steps)
    -> decltype(std::forward<Steps>(steps)(connection))
{
    Transaction tx(connection);
    return steps(connection);
}
namespace dialect_steps {
QSqlDatabase odbcDatabase(const ConnectionSettings& settings, const QString& qtName);
Status execText(Connection& c, const QString& purpose, const QString& sql);
Status execBound(Connection& c, const QString& purpose, const QString& sql, const QVariantList& params);
QString quoted(const QString& name);
QString updateFromJson(const QString& table, const QString& key, const QStringList& columns, const QString& rowsSql,
                       const QString& elementSql, const QString& keyElementSql);
}  // namespace dialect_steps
}  // namespace data
)";

// A QSet has no fixed order, so its content is sorted before it is compared with a list. The
// expected lists must be written in sorted order too: `execBound` before `execText`.
QStringList sorted(const QSet<QString>& set)
{
    QStringList out(set.begin(), set.end());
    out.sort();
    return out;
}

// Returns nothing because ASSERT_TRUE leaves the function with a plain return. A failure there
// marks the test as failed and ends this function, but the calling test goes on.
void writeTree(const QString& root, const std::vector<std::pair<const char*, const char*>>& files)
{
    for (const auto& [path, text] : files) {
        const QString file = root + QLatin1Char('/') + QString::fromUtf8(path);
        // Opening a file for writing does not create its folder, so the folder is made first.
        // mkpath makes the missing parents as well and is content when the folder is already
        // there.
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        // Append keeps what a file already holds: a path listed twice gets both texts, one after
        // the other. The path is printed on failure to tell which entry it was.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append)) << path;
        // The file is closed when `f` goes out of scope at the end of each round, so the text is
        // on disk before the caller reads the tree.
        f.write(text);
    }
}

// The first half compares whole sets, so a routine too many fails as surely as one missing. The
// second half reads the real data/ and asks only for certain names, so new routines there do not
// break it.
TEST(DataRoutines, AreReadFromTheHeadersOfData)
{
    const rules::DataRoutines r = rules::dataRoutinesOf(QString::fromUtf8(dataHeader));
    // Each name is here for its own reason: exec, execBound, execText and select take `sql`,
    // loadWhere takes `where`, readRows takes `select` and `where`, and updateFromJson has
    // parameters ending in `Sql`. odbcDatabase returns a QSqlDatabase, and inOneTransaction says
    // Transaction in its name. saveField and quoted have none of these and must stay out.
    EXPECT_EQ(sorted(r.functions),
              (QStringList{QStringLiteral("exec"), QStringLiteral("execBound"), QStringLiteral("execText"),
                           QStringLiteral("inOneTransaction"), QStringLiteral("loadWhere"),
                           QStringLiteral("odbcDatabase"), QStringLiteral("readRows"), QStringLiteral("select"),
                           QStringLiteral("updateFromJson")}));
    // Connection and Dialect are not expected here, though they have members that are: a class
    // counts by its own name.
    EXPECT_EQ(sorted(r.types), QStringList{QStringLiteral("Transaction")});
    // lockRows is caught by its `condition` parameter, sql by the QSqlDatabase it returns, and
    // takePrepared by both a QSqlQuery and a `sql` parameter. handle() gives a plain int and
    // lockTable takes only a purpose and a table's name, so neither belongs in the set.
    EXPECT_EQ(sorted(r.members), (QStringList{QStringLiteral("lockRows"), QStringLiteral("sql"),
                                              QStringLiteral("takePrepared")}));

    // And from the program's own data/: the routines a widget has been found calling.
    rules::SourceFiles tree;
    // The macro is a string literal set by the build, joined with "/src" at compile time. The
    // folder is src/ and not src/data because the map's keys have to start with `data/`.
    const QDir src(QStringLiteral(SHTATORIA_SOURCE_DIR "/src"));
    // Every file that is not hidden is taken, sources and CMake files among them. Choosing the
    // headers is left to dataRoutinesIn.
    for (QDirIterator it(src.filePath(QStringLiteral("data")), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        // Ends the whole test on a file that cannot be read; with a gap in the tree, the names
        // missed below would point to the wrong cause.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        tree[src.relativeFilePath(f.fileName())] = QString::fromUtf8(f.readAll());
    }
    const rules::DataRoutines real = rules::dataRoutinesIn(tree);
    // Renaming one of these routines in data/ fails here, with the missing name printed. The list
    // then has to follow the new name.
    for (const char* name : {"exec", "select", "selectInto", "execText", "execBound", "inOneTransaction", "loadWhere",
                             "readSqliteRows", "readOdbcRows", "updateFromJson"})
        EXPECT_TRUE(real.functions.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(real.types.contains(QStringLiteral("Transaction")));
    for (const char* name : {"sql", "lockRows"})
        EXPECT_TRUE(real.members.contains(QString::fromLatin1(name))) << name;
    // The counterpart to the names above: saveField takes a table, a field's name and a value,
    // which a widget may hand over. A reading that takes in too much would fail here.
    EXPECT_FALSE(real.functions.contains(QStringLiteral("saveField")));
}

// Builds a small copy of Qt's include folder in which each module has its own part to play, then
// asks for headers that must be in the set and headers that must not.
TEST(WidgetHeaders, AreThoseOfQtWidgetsAndOfEveryModuleOverIt)
{
    // The folder and what is in it are deleted when this object goes out of scope.
    QTemporaryDir qt;
    ASSERT_TRUE(qt.isValid());
    // QtPrintSupport names QtWidgets directly, inside an #ifdef that the lexer must keep.
    // QtFancyPrint names only QtPrintSupport and comes before it by name, so it is found in the
    // second round of widgetHeadersIn. QtGui depends on QtCore alone, and QtSql mentions QtWidgets
    // only in a comment.
    writeTree(qt.path(), {{"QtWidgets/QDialog", "#include \"qdialog.h\"\n"},
                          {"QtWidgets/qdialog.h", ""},
                          {"QtWidgets/QtWidgetsDepends", "#include <QtCore/QtCore>\n#include <QtGui/QtGui>\n"},
                          {"QtGui/QPainter", ""},
                          {"QtGui/QtGuiDepends", "#include <QtCore/QtCore>\n"},
                          {"QtPrintSupport/QPrintDialog", ""},
                          {"QtPrintSupport/QtPrintSupportDepends",
                           "#ifdef __cplusplus\n#  include <QtCore/QtCore>\n#  include <QtWidgets/QtWidgets>\n#endif\n"},
                          {"QtFancyPrint/QFancyPreview", ""},
                          {"QtFancyPrint/QtFancyPrintDepends", "#include <QtPrintSupport/QtPrintSupport>\n"},
                          {"QtSql/QSqlQuery", ""},
                          {"QtSql/QtSqlDepends", "#include <QtCore/QtCore>\n/* #include <QtWidgets/QtWidgets> */\n"}});
    // The argument is the QtWidgets folder itself, not its parent; the function steps up once to
    // find the other modules.
    const QSet<QString> headers = rules::widgetHeadersIn(qt.filePath(QStringLiteral("QtWidgets")));
    // Covers the three forms in which a header may be included: its own name, its module's name,
    // and both joined with a slash. QFancyPreview stands for a module that reaches Qt Widgets
    // through another.
    for (const char* in : {"QDialog", "qdialog.h", "QtWidgets/QDialog", "QPrintDialog", "QtPrintSupport",
                           "QtPrintSupport/QPrintDialog", "QFancyPreview"})
        EXPECT_TRUE(headers.contains(QString::fromLatin1(in))) << in;
    // QSqlQuery would turn up if the comment in QtSqlDepends were read as an include. QPainter
    // would turn up if the dependency were followed the wrong way, since QtWidgets depends on
    // QtGui.
    for (const char* out : {"QPainter", "QtGui", "QSqlQuery", "QtSql/QSqlQuery"})
        EXPECT_FALSE(headers.contains(QString::fromLatin1(out))) << out;
}

// One file with one include, judged by the folders of the two paths. Neither path has to exist.
struct IncludeCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits. It reads target first: UiFromData is a file of data/ that includes a header of ui/.
    const char* name;
    const char* file;
    // Written without quotes; the test puts them on.
    const char* include;
    // True means no breach at all. A false case does not tell which rule was broken, only that at
    // least one was.
    bool allowed;
};

// Carries nothing but the type of the parameter. The instances run under `Folders/LayerIncludes`,
// so the plain test further down that uses the same suite name stays apart from them.
class LayerIncludes : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerIncludes, FollowTheLayers)
{
    const IncludeCase& c = GetParam();
    const QString text = QStringLiteral("#include \"%1\"\n").arg(QString::fromLatin1(c.include));
    // The list, the project folders and the tree are left at their defaults: the layers come from
    // layers.txt and no file is looked up. For an allowed include layerBreaches returns an empty
    // vector, so empty() equals `allowed`.
    EXPECT_EQ(rules::layerBreaches(QString::fromLatin1(c.file), text).empty(), c.allowed) << c.include;
}

// These rows restate layers.txt from outside, so changing the order there means changing them on
// purpose. Where both directions are false, as with RemindersFromMail and MailFromReminders, the
// two folders stand side by side. The Data rows need the sub-folders of data/ listed as layers of
// their own. SystemHeader passes because sys is neither a listed folder nor a project folder.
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
    // The 4 holds only if blanked comments keep their line breaks. If they were cut out whole, the
    // last include would move up.
    EXPECT_EQ(whatOf(breaches), QStringList{QStringLiteral("ui/x.cpp:4")});
}

TEST(SqlInWidgets, WidgetFileIsOneThatIncludesAWidgetsHeaderItselfOrThroughItsOwnHeader)
{
    // A short set on purpose: QLabel is missing from it, so that the case with QtWidgets/ in front
    // cannot pass through the set.
    const QSet<QString> widgets{QStringLiteral("QDialog"), QStringLiteral("QWidget")};
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include <QDialog>\n"), {}, widgets));
    // Accepted for the `QtWidgets/` at the start of the name alone.
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include <QtWidgets/QLabel>\n"), {}, widgets));
    // The source has nothing of a form in it, and its "a.h" is not opened. The second argument is
    // the text of the file's own header, and that decides.
    EXPECT_TRUE(rules::isWidgetFile(QStringLiteral("#include \"a.h\"\n"), QStringLiteral("#include <QWidget>\n"), widgets));
    // QString is not in the set, and the QDialog include is in a comment, so neither makes a
    // widget file.
    EXPECT_FALSE(rules::isWidgetFile(QStringLiteral("#include <QString>\n// #include <QDialog>\n"), {}, widgets));
}

TEST(SqlInWidgets, FindsSqlLiteralsAndTheStatementApiOutsideComments)
{
    // The numbers at the ends of the lines count lines of this text, not of the test, so a line
    // added in the middle shifts those after it. The Russian caption and the lone word "Update"
    // must pass. The last literal holds an escaped quote: were it taken for the closing one, the
    // rest of the line would be read wrongly.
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
    EXPECT_EQ(whatOf(rules::sqlBreaches(QStringLiteral("s/w.cpp"), text, {}, rules::dataRoutinesOf(QString::fromUtf8(dataHeader)))),
              (QStringList{QStringLiteral("s/w.cpp:2"), QStringLiteral("s/w.cpp:3"), QStringLiteral("s/w.cpp:6"),
                           QStringLiteral("s/w.cpp:7"), QStringLiteral("s/w.cpp:8")}));
}

// Goes through real files, because finding them on disk, hidden ones included, is the part that
// checkTree adds to checkSources.
TEST(SqlInWidgets, TreeCheckLooksOnlyAtWidgetFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Unlike writeTree it replaces a file that is already there. The ASSERT_TRUE inside leaves
    // only the lambda, not the test.
    const auto write = [&](const QString& path, const QString& text) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(path)).path());
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    // A form, but in a folder that may hold forms, and without SQL: it gives no breach of its own
    // and serves the files that include it.
    write(QStringLiteral("sections/form.h"), QStringLiteral("#include <QDialog>\n"));
    write(QStringLiteral("sections/form.cpp"),
          QStringLiteral("#include \"sections/form.h\"\nauto s = QStringLiteral(\"DELETE FROM x\");\n"));
    // The same SQL without a form behind it. It must not appear in the result, which shows that
    // the literal alone is no breach.
    write(QStringLiteral("sections/routine.cpp"),
          QStringLiteral("#include <QString>\nauto s = QStringLiteral(\"DELETE FROM x\");\n"));
    // Reported for the include that goes up from data/ to sections/. The widget header rule stays
    // silent, as it tests only the name written here and `sections/form.h` is no header of Qt.
    write(QStringLiteral("data/low.cpp"), QStringLiteral("#include \"sections/form.h\"\n"));
    // A hidden file, or one in a hidden folder, is included as readily as any other.
    write(QStringLiteral("staff/.form.h"), QStringLiteral("#include <QDialog>\n"));
    // Both the folder and the way to it are hidden from an ordinary listing; the breach is the
    // same upward include as in `data/low.cpp`.
    write(QStringLiteral("data/.hidden/low.h"), QStringLiteral("#include \"sections/form.h\"\n"));
    // Sorted by path, and a dot comes before a letter, so `data/.hidden/low.h` is ahead of
    // `data/low.cpp`. `staff/.form.h` is there for its QDialog, since staff/ holds no forms.
    EXPECT_EQ(whatOf(rules::checkTree(dir.path(), {QStringLiteral("QDialog")})),
              (QStringList{QStringLiteral("data/.hidden/low.h:1"), QStringLiteral("data/low.cpp:1"),
                           QStringLiteral("sections/form.cpp:2"), QStringLiteral("staff/.form.h:1")}));
}

// Every shape a breach has been written in, and the shapes the rules let through: each case is
// a small tree of src/ with the breaches (file:line) the check must report in it.
struct Plant {
    // The last part of the test's name: letters and digits only, and no two rows alike.
    const char* name;
    // Pairs of a path under src/ and the file's text. The order does not matter, because they go
    // into a sorted map.
    std::vector<std::pair<const char*, const char*>> files;
    // Written as `path:line`, one for each breach, by path and then by line. A line with two
    // breaches is named twice, and an empty list means that the tree must pass.
    std::vector<const char*> breaches;
    // Compared with the first breach after sorting, which need not be in the first file of the
    // row. Left empty, no message is checked.
    const char* says = "";  // words the first breach tells
    // Not owned: it has to point to a list that outlives the table, such as the static one in
    // dataInLayers().
    const std::vector<rules::Layer>* layers = nullptr;  // the list of DESIGN.md's Layout by default
};

// data/ laid out in sub-folders by layer, each listed with what it stands over.
const std::vector<rules::Layer>& dataInLayers()
{
    // Here ui reaches all of data/, while data/values reaches only itself.
    // `data/tables/people.cpp` belongs to data and `data/values/dates/d.cpp` to data/values. The
    // list has no other folders, so a tree checked against it has to keep to data/ and ui/, or its
    // files are reported for their folder. It is static because rows of the table keep its
    // address.
    static const std::vector<rules::Layer> list{
        {QStringLiteral("data/values"), {}},
        {QStringLiteral("data/connections"), {QStringLiteral("data/values")}},
        {QStringLiteral("data"), {QStringLiteral("data/connections")}},
        {QStringLiteral("ui"), {QStringLiteral("data")}},
    };
    return list;
}

class SourcePlants : public ::testing::TestWithParam<Plant> {};

// Compares the complete result with the row, so a breach too many fails like one too few.
TEST_P(SourcePlants, AreFoundWithFileAndLine)
{
    const Plant& p = GetParam();
    // Every tree gets this header, as the names of the closed routines are read from the files
    // under data/; without it a call such as `data::select` would go unnoticed. It must give no
    // breach itself, under either list of layers, or all the rows would fail. A row that names the
    // same path replaces it.
    rules::SourceFiles files{{QStringLiteral("data/rows/statements.h"), QString::fromUtf8(dataHeader)}};
    for (const auto& [path, text] : p.files)
        files[QString::fromUtf8(path)] = QString::fromUtf8(text);
    // As widgetHeadersIn() finds them: Qt Widgets' headers and those of Qt Print Support.
    const QSet<QString> widgets{QStringLiteral("QDialog"),        QStringLiteral("QWidget"),
                                QStringLiteral("QLabel"),         QStringLiteral("qwidget.h"),
                                QStringLiteral("QApplication"),   QStringLiteral("QtPrintSupport"),
                                QStringLiteral("QPrintDialog"),   QStringLiteral("QPrintPreviewDialog"),
                                QStringLiteral("qprintdialog.h"), QStringLiteral("QtPrintSupport/QPrintPreviewDialog")};
    // A row without a list of its own is judged by layers.txt, as the real sources are.
    const std::vector<rules::Breach> found = rules::checkSources(files, widgets, p.layers ? *p.layers : rules::layers());
    QStringList expected;
    for (const char* b : p.breaches)
        expected << QString::fromUtf8(b);
    // Gathered only for the failure message, where `file:line` alone would not tell which rule
    // spoke.
    QStringList told;
    for (const rules::Breach& b : found)
        told << b.what;
    // Order counts as well as content. EXPECT lets the test go on after a mismatch, so the message
    // of the first breach is still checked.
    EXPECT_EQ(whatOf(found), expected) << told.join(QLatin1Char('\n')).toStdString();
    // The first test is for an empty string: its first character is then the closing zero. The
    // second guards front(), since nothing above stops the test when no breach was found.
    if (*p.says && !found.empty()) {
        EXPECT_TRUE(found.front().what.contains(QString::fromUtf8(p.says))) << found.front().what.toStdString();
    }
}

const std::vector<Plant>& plants()
{
    static const std::vector<Plant> list{
        // A run of literals that reads as SQL only when joined, or only piece by piece.
        {"JoinedPiecesRegression",
         {{"sections/form.cpp", "#include <QDialog>\nauto q = QStringLiteral(\"nn, fam\") + QStringLiteral(\" FROM vade\");\n"}},
         {"sections/form.cpp:2"}, "SQL text"},
        // The data layer's own handles and the routines that take SQL text.
        {"HandleFromTheConnection",
         {{"card/form.cpp", "#include <QWidget>\n#include \"data/rows/statements.h\"\n"
                            "void f(data::Connection& c, const QString& t) {\n  auto db = c.sql();\n  db.transaction();\n"
                            "  db.exec(QStringLiteral(\"delete from %1\").arg(t));\n}\n"}},
         {"card/form.cpp:4", "card/form.cpp:6"}, "as a member: .sql("},
        {"RoutinesThatTakeSql",
         {{"card/form.cpp", "#include <QWidget>\nnamespace steps = data::dialect_steps;\n"
                            "void f(data::Connection& c) {\n  data::dialect_steps::execText(c, p, s);\n"
                            "  steps::execBound(c, p, s, {});\n  data::saveField(db, t, f, v);\n}\n"}},
         {"card/form.cpp:4", "card/form.cpp:5"}, "data::dialect_steps::execText"},
        {"PlaceholdersWhereNamesStand",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"update %1 set %2 = ?\").arg(t, f);\n"
                                "auto b = u\"insert into %1 (%2) values (?)\"_s;\n"
                                "auto c = QStringLiteral(\"select %1 from %2 where %3 = ?\");\n"}},
         {"sections/form.cpp:2", "sections/form.cpp:3", "sections/form.cpp:4"}},
        // A condition handed to the data layer by a form, or kept in it for a routine.
        {"WhereTextFromAForm",
         {{"register/dismissal_form.cpp",
           "#include <QDialog>\n#include \"data/rows/statements.h\"\nvoid F::show(data::Connection& c) {\n"
           "  data::loadWhere(c, own, t, QStringLiteral(\"\\\"nfam\\\" = ?\"), {nfam_}, n);\n"
           "  c.dialect().lockRows(c, p, t, where, {key});\n"
           "  data::dialect_steps::updateFromJson(t, k, columns, rows, e, key);\n"
           "  const QString kept = QStringLiteral(\"(\\\"nn\\\" = ? AND \\\"nn1\\\" > ?)\");\n}\n"}},
         {"register/dismissal_form.cpp:4", "register/dismissal_form.cpp:4", "register/dismissal_form.cpp:5",
          "register/dismissal_form.cpp:6", "register/dismissal_form.cpp:7"},
         "SQL text in a widget file"},
        {"BareCallFoundThroughItsArgument",
         {{"card/form.cpp", "#include <QWidget>\n#include \"data/rows/statements.h\"\nvoid f(data::Connection& c) {\n"
                            "  exec(c, p, s);\n  auto r = select(c, p,\n    s);\n}\n"}},
         {"card/form.cpp:4", "card/form.cpp:5"}, "found through its argument"},
        {"StatementJoinedWithAName",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QStringLiteral(\"delete from \") + t;\n"
                                "auto b = \"select nn from \" + t;\nauto c = QStringLiteral(\"truncate table %1\").arg(t);\n"
                                "auto d = u\"INSERT INTO \"_s + t;\n"}},
         {"sections/form.cpp:2", "sections/form.cpp:3", "sections/form.cpp:4", "sections/form.cpp:5"}},
        {"JoinedThroughFromLatin1",
         {{"sections/form.cpp", "#include <QDialog>\nauto a = QString::fromLatin1(\"delete \") + QString::fromLatin1(\"from vade\");\n"}},
         {"sections/form.cpp:2"}},
        {"AppendedToAVariable",
         {{"sections/form.cpp", "#include <QDialog>\nQString f() {\n  QString s = QStringLiteral(\"update \");\n"
                                "  s += QStringLiteral(\"vade set family = ?\");\n  return s;\n}\n"}},
         {"sections/form.cpp:3"}},
        // Forms of the modules built on Qt Widgets, and in every file ending.
        {"PrintDialogInStaff", {{"staff/print_form.cpp", "#include <QString>\n#include <QPrintDialog>\n"}},
         {"staff/print_form.cpp:2"}, "Qt Widgets"},
        {"PrintPreviewFormWithSql",
         {{"orders/preview.cpp", "#include <QtPrintSupport/QPrintPreviewDialog>\nauto s = QStringLiteral(\"SELECT * FROM t\");\n"}},
         {"orders/preview.cpp:2"}},
        {"FormInAnHxxHeader",
         {{"staff/form.hxx", "#pragma once\n#include <QDialog>\n"},
          {"sections/form.hxx", "#pragma once\n#include <QDialog>\ninline auto q = QStringLiteral(\"DELETE FROM x\");\n"}},
         {"sections/form.hxx:3", "staff/form.hxx:2"}},
        {"UpwardIncludeInAnIpp", {{"data/rows/steps.ipp", "#include \"ui/grid.h\"\n"}}, {"data/rows/steps.ipp:1"}, "above"},
        {"UnknownEnding", {{"card/card_form.ui", "<ui version=\"4.0\"/>\n"}}, {"card/card_form.ui:1"}, "cannot read"},
        {"LiveBranchOfIfZero",
         {{"card/form.cpp", "#include <QDialog>\n#if 0\n#else\nauto s = QStringLiteral(\"DELETE FROM x\");\n#endif\n"
                            "#if 1\n#include \"register/a.h\"\n#endif\n"}},
         {"card/form.cpp:4", "card/form.cpp:7"}},
        {"HeaderFoundBesideTheFile",
         {{"data/tables/people.h", "#pragma once\n"}, {"data/a.cpp", "#include \"tables/people.h\"\n"}},
         {"data/a.cpp:1"}, "relative path"},
        // Includes: a project header only as "folder/file.h".
        {"RelativeToTheParent", {{"card/a.cpp", "#include \"card/a.h\"\n#include \"../card/x.h\"\n"}}, {"card/a.cpp:2"},
         "relative path"},
        {"RelativeToTheFolder", {{"card/a.cpp", "#include \"./card/x.h\"\n"}}, {"card/a.cpp:1"}, "relative path"},
        {"RelativeInsideAFolder", {{"register/a.cpp", "\n\n#include \"register/../card/x.h\"\n"}}, {"register/a.cpp:3"}},
        {"WithoutItsFolder", {{"card/a.cpp", "#include \"x.h\"\n"}, {"card/x.h", "#pragma once\n"}}, {"card/a.cpp:1"}},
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
        // A value pasted into SQL text, in any layer, however the text is made.
        {"ValuePastedIntoSql",
         {{"data/rows/people.cpp", "auto a = QStringLiteral(\"SELECT nn FROM vade WHERE family = '%1'\").arg(name);\n"
                                   "auto b = QStringLiteral(\"select nn from vade where \") + QStringLiteral(\"family like '%%1%'\");\n"
                                   "auto c = QStringLiteral(\"DELETE FROM vade WHERE dat = '01.01.%2'\");\n"}},
         {"data/rows/people.cpp:1", "data/rows/people.cpp:2", "data/rows/people.cpp:3"}, "a value pasted"},
        // What the rules let through.
        {"ValuesBoundOrStatementsWithoutParameters",
         {{"data/rows/people.cpp", "auto a = QStringLiteral(\"SELECT nn FROM vade WHERE family = ? AND spod LIKE ?\");\n"
                                   "auto b = QStringLiteral(\"SELECT nn FROM %1 WHERE \\\"tname\\\" = 'vade'\").arg(t);\n"
                                   "auto c = QStringLiteral(\"CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN UPDATE \\\"tabver\\\" \"\n"
                                   "    \"SET \\\"ver\\\" = 1 WHERE \\\"tname\\\" = '%3'; END\");\n"
                                   "auto d = QStringLiteral(\"SET TRANSACTION SNAPSHOT '%1'\").arg(checked);\n"
                                   "auto e = QStringLiteral(\"Приказ № '%1' от %2\");\n"}},
         {}},
        {"CaptionsThatAreNotSql",
         {{"card/form.cpp",
           "#include <QDialog>\nauto a = QStringLiteral(\"Выберите запись из списка\");\n"
           "auto b = QStringLiteral(\"Update\");\nauto c = QStringLiteral(\"Select the employee from the list\");\n"
           "auto d = QStringLiteral(\"Delete from the register?\");\nauto e = QStringLiteral(\"Удалить (Delete)\");\n"
           "auto f = QStringLiteral(\"from\");\nauto g = QStringLiteral(\"delete\");\nauto h = QStringLiteral(\"select\");\n"
           "auto i = QStringLiteral(\"Where the photo is kept, in order by date\");\n"
           "auto j = QStringLiteral(\"Период с \") + QStringLiteral(\"по\");\n"
           "QString k = QStringLiteral(\"Обновить \");\nk += QStringLiteral(\"список сотрудников\");\n"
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
        {"IncludesTheCompilerNeverReads",
         {{"data/a.cpp", "#if 0\n#include \"ui/grid.h\"\n#  if defined(X)\n#include \"card/x.h\"\n#  endif\n#elif 1\n#endif\n"
                         "#if 1\n#else\n#include \"shell/x.h\"\n#endif\n"
                         "auto help = R\"(\n#include \"ui/grid.h\"\n)\";\n/*\n#include \"ui/grid.h\"\n*/\n"},
          {"card/form.cpp", "#include <QDialog>\n#if 0\nauto s = QStringLiteral(\"DELETE FROM x\");\n#endif\n"}},
         {}},
        {"LibraryHeaderInQuotes", {{"data/a.cpp", "#include \"sqlite3.h\"\n#include \"sql.h\"\n"}}, {}},
        {"LibraryHeadersAnyway",
         {{"data/a.cpp", "#include <sys/stat.h>\n#include \"sqlite3ext/x.h\"\n#include <QSqlQuery>\n"},
          {"ui/a.cpp", "#include <QtWidgets/QDialog>\n#include <sane/sane.h>\n"}},
         {}},
    };
    // A reference to the static table, built on the first call. Together with dataInLayers() this
    // keeps the rows and the lists they point to alive for the whole run.
    return list;
}

// Each row becomes a test of its own, such as
// `Rules/SourcePlants.AreFoundWithFileAndLine/TopOfSrc`, so one shape can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(Rules, SourcePlants, ::testing::ValuesIn(plants()),
                         [](const ::testing::TestParamInfo<Plant>& c) { return std::string(c.param.name); });

}  // namespace
