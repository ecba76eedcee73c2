// The card's printed documents besides the hire order: the dismissal order T-8, Form 10
// for one or all working employees, and the photo put into a document.

#include "card/card_session.h"
#include "card/dismissal_order_print.h"
#include "card/form10_print.h"
#include "card/photo_viewer.h"
#include "card_fixture.h"
#include "documents/engine/document_file.h"
#include "office_text.h"

#include <QImage>
#include <QPushButton>

namespace {

using card_testing::CardDocumentsTest;

// The base fixture supplies the employee records, the prompter and the `opened` list. This class
// adds opening the card on one employee and reading a produced document back as text, so a test
// can check what a reader would see and not only the file name.
class DocumentPrints : public CardDocumentsTest {
protected:
    // Each test adds its employees first and then opens the card on one of them. The argument is
    // the second number given to addEmployee.
    std::unique_ptr<card::CardSession> openOn(qint64 nfam)
    {
        return editCardOn(nfam, {u"sotrdop", u"chbas", u"videos"});
    }
    // Needs an office suite, so the callers ask officeAvailable() first. A failed conversion is
    // recorded without stopping the test, because a function that returns a value cannot use
    // ASSERT. The PDF of the same conversion is left in lastPdf.
    QString shownText(const QString& file)
    {
        const auto shown = testing_support::renderWithOffice(file, t->home.path());
        EXPECT_TRUE(shown.converted) << shown.failure.toStdString();
        lastPdf = shown.pdf;
        return shown.text;
    }
    // Holds the PDF of the latest shownText call, so it must be read before another document is
    // rendered.
    QString lastPdf;
};

TEST_P(DocumentPrints, DismissalOrderFromTheT8TemplateOrAsTheReport)
{
    addEmployee(601, 61, "Петров", "Иван", "Сергеевич",
                {{QStringLiteral("duvol"), QDate(2025, 4, 30)}, {QStringLiteral("npruvol"), QStringLiteral("У-12")},
                 {QStringLiteral("dapruv"), QDate(2025, 4, 28)}, {QStringLiteral("osuvol"),
                  QStringLiteral("по инициативе работника, пункт 3 части первой статьи 77 ТК РФ")},
                 {QStringLiteral("rpad"), QStringLiteral("Петрова Ивана Сергеевича")}});
    auto session = openOn(61);
    // This print runs with pripri as the fixture left it and takes the template path. The second
    // one further down runs with pripri at 0 and takes the report path.
    card::printDismissalOrder(*session);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/prikaz_t8.odt")));
    if (testing_support::officeAvailable()) {
        const QString text = shownText(opened.front());
        // The dates must come out day first: QDate(2025, 4, 28) is looked for as 28.04.2025. The
        // last string is in none of the fields filled above, so it has to come from the form
        // itself.
        for (const char* expected : {"Петров Иван Сергеевич", "У-12", "28.04.2025", "30.04.2025",
                                     "по инициативе работника, пункт 3 части первой статьи 77 ТК РФ", "0301006"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }

    // The report path asks for the order date, then where to print; closed, nothing runs
    // and the card stays on its employee.
    t->g.pripri = 0;
    // No answers are queued for the two forms, so both count as closed. `opened` still holds the
    // one document from the first print.
    card::printDismissalOrder(*session);
    EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("dappr"), QStringLiteral("vibprint")}));
    EXPECT_EQ(opened.size(), 1);
    // The working table must stand on the card's record again, or later edits would go to another
    // employee.
    EXPECT_EQ(vade().recno(), t->g.nomrec);
}

TEST_P(DocumentPrints, Form10ForAllWorkingTakesOnlyThisOrganisationsCurrentEmployees)
{
    addEmployee(611, 71, "Алексеев", "Борис", "Викторович",
                {{QStringLiteral("voizv"), QStringLiteral("сержант")}, {QStringLiteral("vus"), QStringLiteral("837037")},
                 {QStringLiteral("rpad"), QStringLiteral("Алексеева Бориса Викторовича")}});
    addExtraRecord(71, {{QStringLiteral("vser"), QStringLiteral("АК")}, {QStringLiteral("vnom"), QStringLiteral("1234567")}});
    addEmployee(612, 72, "Борисов", "Глеб", "Денисович");
    // The next three records each break one condition of the list: a dismissal date, another nfil,
    // and the his mark. The last one shares number 71 with a working employee, so choosing by
    // number alone would let it in.
    addEmployee(613, 73, "Уволенный", "Олег", "Олегович", {{QStringLiteral("duvol"), QDate(2024, 1, 10)}});
    addEmployee(614, 74, "Чужой", "Павел", "Павлович", {{QStringLiteral("nfil"), QStringLiteral("12")}});
    addEmployee(615, 71, "Алексеевархив", "Борис", "Викторович", {{QStringLiteral("his"), true}});
    auto session = openOn(72);
    // Printing for everyone has to visit other records, so the card's place is remembered here and
    // compared afterwards, both in the global and in the working table.
    const int cardRecord = t->g.nomrec;

    card::printForm10(*session, true);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/forma10.odt")));
    EXPECT_EQ(t->g.nomrec, cardRecord);
    EXPECT_EQ(vade().recno(), cardRecord);
    if (testing_support::officeAvailable()) {
        const QString text = shownText(opened.front());
        for (const char* expected : {"Алексеев Борис Викторович", "Борисов Глеб Денисович", "сержант", "837037",
                                     "АК 1234567", "СВЕДЕНИЯ"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
        // The archived surname is spelled differently from the current one. With equal surnames
        // the text could not show which of the two records was printed.
        for (const char* absent : {"Уволенный", "Чужой", "Алексеевархив"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
        // The heading stands once per printed employee: five records were added, three are left
        // out, two remain.
        EXPECT_EQ(text.count(QStringLiteral("СВЕДЕНИЯ")), 2);
    }
}

TEST_P(DocumentPrints, Form10ForTheCurrentEmployeeAsksForTheDeclinedNameFirst)
{
    // This employee is dismissed and has no rpad. The form for the current employee must still
    // print him, although the list for all would leave him out.
    addEmployee(621, 81, "Уволенный", "Олег", "Олегович", {{QStringLiteral("duvol"), QDate(2024, 1, 10)}});
    auto session = openOn(81);
    // With oof at 0 the document is made from the .docx template. The test above leaves oof alone
    // and gets .odt.
    t->g.oof = 0;
    card::printForm10(*session, false);
    // The prompt is recorded but gets no answer, and the document is opened all the same.
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("padeg")});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("/shabl/forma10.docx")));
    if (testing_support::officeAvailable()) {
        EXPECT_TRUE(shownText(opened.front()).contains(QStringLiteral("Уволенный Олег Олегович")));
    }
}

TEST_P(DocumentPrints, PhotoViewerShowsALinkedPhotoAndPutsItIntoADocument)
{
    const QString photo = t->home.filePath(QStringLiteral("портрет.png"));
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(photo));
    // The photo is linked by its path in dopsv, which the viewer must return unchanged.
    addEmployee(631, 91, "Фотова", "Анна", "Ивановна", {{QStringLiteral("dopsv"), photo}});
    auto session = openOn(91);

    card::PhotoViewer viewer(*session);
    EXPECT_EQ(viewer.photoPath(), photo);
    EXPECT_EQ(viewer.findChild<QPushButton*>(QStringLiteral("Command5"))->text(), QStringLiteral("В OpenOffice Writer"));
    EXPECT_EQ(viewer.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("В Explorer"));

    // Twice in a row: the second document replaces the first.
    viewer.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    viewer.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    ASSERT_EQ(opened.size(), 2);
    // Equal paths show that the second click wrote over the same file and did not make a numbered
    // copy.
    EXPECT_EQ(opened.front(), opened.back());
    EXPECT_TRUE(opened.back().endsWith(QStringLiteral("/shabl/dokfot.odt")));
    if (testing_support::officeAvailable()) {
        // Called only for its side effect: it fills lastPdf, whose pictures are counted next. One
        // picture after two clicks means that the second document did not add to the first.
        shownText(opened.back());
        EXPECT_EQ(testing_support::pdfImageCount(lastPdf), 1);
    }

    // No photo: a document without a picture, made all the same.
    ASSERT_TRUE(card::putPhotoIntoDocument(*session, QString()));
    // The two clicks gave two openings, and the document without a photo is the third.
    EXPECT_EQ(opened.size(), 3);
}

// The tests above are written with TEST_P, so they run only when the suite is instantiated with
// its parameters.
SHTATORIA_ON_EACH_DATABASE(DocumentPrints);

}  // namespace
