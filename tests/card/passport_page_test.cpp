/*
 * Types into the passport page's boxes on the edit card and checks what arrives on the server, on
 * each database under test. Values go in through typeAndLeave and are read back with serverVade
 * for the employee's main row and serverExtra for the additional record. The two copy tests also
 * compare the residence boxes on the page. The three arrays below are parallel, so an index must
 * mean the same part of the address in each.
 */
#include "card/passport_page.h"

#include "card_fixture.h"

#include <QPushButton>

namespace {

using card::PassportPage;
using card_testing::PageOnEditCard;
using testing_support::child;
using testing_support::typeAndLeave;

using PassportPageEdit = PageOnEditCard<PassportPage>;

// The registration boxes in the order of the residence boxes they are copied into.
constexpr const char* registrationBoxes[] = {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text25", "Text26"};
constexpr const char* residenceFields[] = {"mproind", "mprogor", "mproul", "mprodom",
                                           "mprokor", "mprokv",  "nsu",    "ssu"};
constexpr const char* residenceBoxes[] = {"Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text31", "Text35"};

TEST_P(PassportPageEdit, AddressCopyPutsTheRegistrationAddressIntoTheResidenceOnTheServerAndTheCard)
{
    const QStringList typed{QStringLiteral("603000"), QStringLiteral("Нижний Новгород"),
                            QStringLiteral("ул. Рождественская"), QStringLiteral("12"), QStringLiteral("2"),
                            QStringLiteral("45"), QStringLiteral("Россия"), QStringLiteral("Нижегородская обл.")};
    for (int i = 0; i < 8; ++i)
        typeAndLeave(box(registrationBoxes[i]), typed.at(i));
    // Text14 stands at index 2, the street. Giving it another value first shows that the copy
    // overwrites a filled box and ends with typed.at(2).
    typeAndLeave(box("Text14"), QStringLiteral("пр. Гагарина"));
    // The digits are read as day, month and year, so 01022021 is 1 February 2021. Text38 is not
    // one of the copied boxes, and its date must outlive the copy.
    typeAndLeave(box("Text38"), QStringLiteral("01022021"));

    child<QPushButton>(*page, "Command4")->click();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(serverVade(residenceFields[i]).toString(), typed.at(i)) << residenceFields[i];
        EXPECT_EQ(box(residenceBoxes[i])->text(), typed.at(i)) << residenceBoxes[i];
    }
    EXPECT_EQ(serverExtra("dzasel").toDate(), QDate(2021, 2, 1));
}

TEST_P(PassportPageEdit, AddressCopyOfAnEmptyRegistrationEmptiesTheResidence)
{
    // Indexes 1 and 6 of residenceBoxes are filled while no registration is typed, so the copy has
    // to carry empty values over instead of skipping them.
    typeAndLeave(box("Text13"), QStringLiteral("Дзержинск"));
    typeAndLeave(box("Text31"), QStringLiteral("Россия"));
    child<QPushButton>(*page, "Command4")->click();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(serverVade(residenceFields[i]).toString(), QString()) << residenceFields[i];
        EXPECT_EQ(box(residenceBoxes[i])->text(), QString()) << residenceBoxes[i];
    }
}

TEST_P(PassportPageEdit, AdditionalRecordBoxesWriteTheEmployeesAdditionalRecordOnly)
{
    typeAndLeave(box("Text37"), QStringLiteral("B, C"));
    typeAndLeave(box("Text36"), QStringLiteral("17062015"));
    EXPECT_EQ(serverExtra("katvodit").toString(), QStringLiteral("B, C"));
    EXPECT_EQ(serverExtra("dvodit").toDate(), QDate(2015, 6, 17));
    EXPECT_EQ(serverVade("voditser").toString(), QString());
}

TEST_P(PassportPageEdit, AddressChecksExistOnlyWithTheLookupSwitchedOn)
{
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("Command8")), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("Command7")), nullptr);
    // The fixture's page already exists when the flag is set, so a second page is built to see its
    // effect.
    t->g.ddtyes = true;
    PassportPage withLookup(*s);
    EXPECT_NE(withLookup.findChild<QWidget*>(QStringLiteral("Command8")), nullptr);
    EXPECT_NE(withLookup.findChild<QWidget*>(QStringLiteral("Command7")), nullptr);
}

SHTATORIA_ON_EACH_DATABASE(PassportPageEdit);

}  // namespace
