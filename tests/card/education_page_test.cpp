#include "card_fixture.h"

#include "card/education_page.h"
#include "form_driving.h"
#include "ui/date_picker.h"

#include <QAbstractButton>
#include <QDialog>

namespace {

using card::CardMode;
using card_testing::EmployeePageTest;
using card_testing::employeeNumber;
using testing_support::typeAndLeave;
using testing_support::child;

class EducationPageTest : public EmployeePageTest {};

struct BoxCase {
    const char* box;
    const char* field;
    const char* typed;
    QVariant stored;
};

// The fields of the employee row that the page shows.
const char* const pageFields[] = {"tipob1", "naobd1", "sdip1", "ndip1", "namdip1", "spedip1", "kvdip1",
                                  "dokdip1", "tipob2", "naobd2", "sdip2", "ndip2", "namdip2", "spedip2",
                                  "kvdip2", "dokdip2", "namstep", "nstep", "datstep", "orgstep", "nauch",
                                  "uchstep", "voivus", "vus", "voizv", "voikat", "voisost", "voigod",
                                  "naimkomi", "obuch", "speuch", "snat"};

TEST_P(EducationPageTest, EachBoxWritesItsOwnColumnOnly)
{
    const BoxCase cases[] = {
        {"Text2", "tipob1", "Высшее профессиональное", QStringLiteral("Высшее профессиональное")},
        {"Text1", "ndip1", " 123456 ", QStringLiteral("123456")},
        {"Text9", "namdip2", "Колледж \"Политех\" им. O'Нила", QStringLiteral("Колледж \"Политех\" им. O'Нила")},
        {"Text12", "dokdip2", "30.06.2005", QDate(2005, 6, 30)},
        {"Text38", "vus", "113", QStringLiteral("113")},
        {"Text23", "voivus", "Стрелок", QStringLiteral("Стрелок")},
        {"Text33", "snat", "по возрасту", QStringLiteral("по возрасту")},
    };
    addEmployee();
    card::EducationPage page(session(CardMode::Edit));
    std::map<std::string, QVariant> before = server("vade", pageFields);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.box);
        typeAndLeave(child<QLineEdit>(page, c.box), QString::fromUtf8(c.typed));
        before[c.field] = c.stored;
        const std::map<std::string, QVariant> now = server("vade", pageFields);
        for (const char* f : pageFields)
            EXPECT_EQ(now.at(f), before.at(f)) << f;
    }
}

TEST_P(EducationPageTest, RemovalDateGoesToTheEmployeesAdditionalRecord)
{
    // Another employee's additional record, loaded before the card's one.
    ASSERT_TRUE(data::insertRow(db(), data::declaredTable(u"sotrdop"), {{QStringLiteral("nfam"), 78}}).ok());
    addEmployee();
    card::EducationPage page(session(CardMode::Edit));
    // Other forms moved the employee table meanwhile; the additional record stays where the card put it.
    vade().last();
    vade().next();

    typeAndLeave(child<QLineEdit>(page, "Text16"), QStringLiteral("15.01.2024"));
    EXPECT_EQ(server("sotrdop", "nfam", employeeNumber, "vdsnat").toDate(), QDate(2024, 1, 15));
    EXPECT_EQ(server("sotrdop", "nfam", 78, "vdsnat").toDate(), QDate());

    t->prompter.onForm([](QDialog& d) {
        static_cast<ui::DatePicker&>(d).setSelectedDate(QDate(2024, 2, 20));
        d.accept();
    });
    child<QAbstractButton>(page, "Command1")->click();
    EXPECT_EQ(server("sotrdop", "nfam", employeeNumber, "vdsnat").toDate(), QDate(2024, 2, 20));
    EXPECT_EQ(server("sotrdop", "nfam", 78, "vdsnat").toDate(), QDate());
}

TEST_P(EducationPageTest, ViewCardShowsTheDiplomaScanNamesAndNothingIsEditable)
{
    addEmployee({{QStringLiteral("pdf3"), QStringLiteral("diplom1.pdf")}, {QStringLiteral("voizv"), QStringLiteral("рядовой")}});
    card::EducationPage page(session(CardMode::View));
    EXPECT_EQ(child<QLineEdit>(page, "Text35")->text(), QStringLiteral("diplom1.pdf"));
    EXPECT_EQ(child<QLineEdit>(page, "Text26")->text(), QStringLiteral("рядовой"));
    for (QLineEdit* b : page.findChildren<QLineEdit*>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("Command16")), nullptr);
}

SHTATORIA_ON_EACH_DATABASE(EducationPageTest);

}  // namespace
