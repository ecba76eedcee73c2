// The card's full report: the employee the card shows, with the section rows the server
// holds now, written under a name of its own and opened; a photo that cannot be had is
// left out and told; the register's view of `vade` as it was afterwards.

#include "card/card_session.h"
#include "card/full_report_print.h"
#include "card_fixture.h"
#include "documents/engine/document_file.h"
#include "written_document.h"

#include <QDate>
#include <QFile>

namespace {

using card_testing::CardDocumentsTest;

// Holds one current and one dismissed employee, so that a view can contain either of them without
// the other. Their keys differ on purpose: 801 and 802 are nono, 81 and 82 are nfam.
class FullReportPrint : public CardDocumentsTest {
protected:
    void SetUp() override
    {
        CardDocumentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addEmployee(801, 81, "Андреева", "Анна", "Павловна");
        addEmployee(802, 82, "Борисова", "Вера", "Глебовна",
                    {{QStringLiteral("duvol"), QDate(2024, 5, 31)}, {QStringLiteral("kluvol"), true}});
    }
    // Opens the card on employee 81 and then moves the register to the row asked for under the
    // given filter. nomrec is taken last, because recno gives the wanted row only after locate has
    // moved there. With nono 802 the report must therefore follow the current row and not the
    // employee the session was opened on.
    std::unique_ptr<card::CardSession> viewCardOn(qint64 nono, const data::WorkTable::Filter& view)
    {
        auto session = editCardOn(81, {u"sotrdop", u"chbas"});
        vade().setFilter(view);
        vade().locate([nono](const data::WorkTable& w, int r) { return w.valueAt(r, u"nono").toLongLong() == nono; });
        t->g.nomrec = vade().recno();
        return session;
    }
};

// A row without a dismissal date gives an invalid QDate and is left out, so of the two employees
// this view keeps 802 alone.
const auto dismissedView = [](const data::WorkTable& w, int r) {
    return !w.valueAt(r, u"his").toBool() && w.valueAt(r, u"duvol").toDate().isValid();
};

TEST_P(FullReportPrint, ReportsTheCardsEmployeeAndLeavesTheView)
{
    auto session = viewCardOn(802, dismissedView);
    // Written after the card loaded its tables: the report reads the server's rows.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"dopsv"),
                                {{QStringLiteral("nn"), 82}, {QStringLiteral("nn1"), 1}, {QStringLiteral("sved"), QStringLiteral("Донор")}})
                    .ok());
    // Taken before the report runs. The report may move through the tables while it works, and the
    // view, order and current row must afterwards be as they were.
    const std::vector<int> view = vade().view();
    const int employee = t->g.nomrec;

    card::printFullReport(*session);
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
    ASSERT_EQ(opened.size(), 1);
    // The file is named by nfam, 82, and not by nono, 802.
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/kart82.odt"))) << opened.front().toStdString();
    QString error;
    auto doc = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->cellText(1, 1, 2), QStringLiteral("Информация о сотруднике: Борисова В. Г."));
    // Tables are numbered from 1, so the count is also the number of the last one. Counting back
    // from it finds the heading and its rows however many sections come before.
    const int last = doc->tableCount();
    EXPECT_EQ(doc->cellText(last - 1, 1, 2), QStringLiteral("Дополнительные сведения"));
    EXPECT_EQ(doc->cellText(last, 2, 2), QStringLiteral("Донор"));

    EXPECT_EQ(vade().view(), view);
    EXPECT_EQ(vade().order(), QStringLiteral("fam"));
    EXPECT_EQ(vade().recno(), employee);
    EXPECT_EQ(t->g.nomrec, employee);
    EXPECT_EQ(t->g.bal1, 82);
}

TEST_P(FullReportPrint, APhotoThatCannotBeHadLeavesItOutAndSaysSo)
{
    auto session = viewCardOn(801, [](const data::WorkTable& w, int r) { return !w.valueAt(r, u"his").toBool(); });
    const std::vector<int> view = vade().view();
    const int employee = t->g.nomrec;
    // A file that exists but cannot be decoded, to stand beside a path that does not exist at all.
    const QString notAPicture = t->home.filePath(QStringLiteral("photo81.jpg"));
    {
        // The file is closed when this block ends, so its text is on disk before the report tries
        // to read it.
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    // Another workstation's linked file, and a file here that holds no picture.
    for (const QString& photo : {QStringLiteral("/nowhere/photo81.jpg"), notAPicture}) {
        SCOPED_TRACE(photo.toStdString());
        // Both lists are emptied on each pass, otherwise the counts of one below would include the
        // previous photo.
        opened.clear();
        t->prompter.shown.clear();
        // Here dopsv is a field of the employee's row that holds the photo's path, not the table
        // of the same name used in the test above.
        vade().setValueAt(employee, u"dopsv", photo);

        card::printFullReport(*session);
        EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        // The missing photo comes as one message and not as an error, and the report is still
        // written and opened.
        ASSERT_EQ(t->prompter.shown.size(), 1);
        EXPECT_TRUE(t->prompter.shown.front().startsWith(QStringLiteral("Отчет сформирован без фотографии: ")))
            << t->prompter.shown.front().toStdString();
        // The path is part of the message, so the user can tell which file was not found or not
        // readable.
        EXPECT_TRUE(t->prompter.shown.front().contains(photo)) << t->prompter.shown.front().toStdString();
        ASSERT_EQ(opened.size(), 1);
        QString error;
        auto doc = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(doc) << error.toStdString();
        EXPECT_EQ(doc->cellText(1, 1, 2), QStringLiteral("Информация о сотруднике: Андреева А. П."));
        EXPECT_EQ(vade().view(), view);
        EXPECT_EQ(vade().recno(), employee);
    }
}

SHTATORIA_ON_EACH_DATABASE(FullReportPrint);

}  // namespace
