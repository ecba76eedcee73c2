#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "sections/vacation_section.h"

#include <QDate>

namespace {

using testing_support::SectionFormTest;

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

// A vacation of employee 7 laid out from 25.12.2023 for 14 days, ending on 15.01.2024 with
// the New Year holidays in the calendar.
class CellBounds : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        serverRow("vade", {{u"nono"_qs, 70}, {u"nfam"_qs, 7}, {u"nfil"_qs, u"1"_qs}, {u"family"_qs, u"Петров"_qs},
                           {u"dattru"_qs, d("15.03.2020")}});
        serverRow("sotrdop", {{u"nfam"_qs, 7}});
        for (int day = 1; day <= 8; ++day)
            serverRow("rasp", {{u"prdat"_qs, QDate(2024, 1, day)}});
        ASSERT_TRUE(data::zapros(db(), t->ws, u"vade").ok());
        t->g.nomrec = t->ws.table(u"vade").view().front();
        open(sections::vacationSection());
        form->addRow();
        ASSERT_EQ(model().rowCount(), 1) << t->reported.join(u'\n').toStdString();
        enter("nach", u"25.12.2023"_qs);
        enter("koldn", u"14"_qs);
        ASSERT_EQ(server("okonch").toDate(), d("15.01.2024")) << t->reported.join(u'\n').toStdString();
        t->reported.clear();
        t->prompter.errors.clear();
    }
    QVariant server(const char* field) { return t->column("otpusk1", field).value(0); }
    void enter(const char* field, const QString& text)
    {
        type(0, field, text);
        form->finishEdit();
    }
    QString said() const { return (t->reported + t->prompter.errors).join(u'\n'); }
};

// Each value is refused with a message before anything is written: the server row and the
// grid keep the laid-out vacation, its day count agreeing with its total and its end.
TEST_P(CellBounds, AValueOutsideItsBoundsIsRefusedAndTheRowStaysWhole)
{
    struct Case {
        const char* field;
        QString typed;
        const char* message;  // a part of what the user is told
    };
    const Case cases[] = {
        {"koldn", u"-5"_qs, "от 0 до 1096"},
        {"koldn", u"99999"_qs, "от 0 до 1096"},
        {"koldn", u"2147483648"_qs, "от 0 до 1096"},
        {"koldn", u"1097"_qs, "от 0 до 1096"},
        {"dopot", u"367"_qs, "от 0 до 366"},
        {"dopot", u"-1"_qs, "от 0 до 366"},
        // The total is bounded by the two counts it adds up, and told as they are.
        {"vsego", u"-5"_qs, "Неверное число в поле «Всего дней»: допустимо от 0 до 1462 дней."},
        {"vsego", u"1463"_qs, "Неверное число в поле «Всего дней»: допустимо от 0 до 1462 дней."},
        {"vsego", u"1122026"_qs, "Неверное число в поле «Всего дней»: допустимо от 0 до 1462 дней."},
        {"nach", u"01.01.1899"_qs, "с 01.01.1900 по 31.12.2100"},
        {"nach", u"01.01.10000"_qs, "дат"},
        {"period1", u"01.01.2101"_qs, "с 01.01.1900 по 31.12.2100"},
        {"godop", u"-3"_qs, "допустимо от 0"},
        {"nn1", u"-1"_qs, "допустимо от 0"},
        {"osnov", QString(300, u'я'), "не более 254"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.typed.left(20).toStdString());
        t->reported.clear();
        t->prompter.errors.clear();
        enter(c.field, c.typed);
        EXPECT_TRUE(said().contains(QString::fromUtf8(c.message))) << said().toStdString();
        EXPECT_EQ(server("nach").toDate(), d("25.12.2023"));
        EXPECT_EQ(server("koldn").toLongLong(), 14);
        EXPECT_EQ(server("dopot").toLongLong(), 0);
        EXPECT_EQ(server("vsego").toLongLong(), 14);
        EXPECT_EQ(server("okonch").toDate(), d("15.01.2024"));
        EXPECT_EQ(server("period1").toDate(), QDate());
        EXPECT_EQ(server("osnov").toString(), QString());
        EXPECT_EQ(server("nn1").toLongLong(), 1);
        EXPECT_EQ(shown(0, "koldn"), u"14"_qs);
        EXPECT_EQ(shown(0, "okonch"), u"15.01.2024"_qs);
    }
    // The bounds themselves are taken: a year's vacation, a childcare leave of three years.
    enter("dopot", u"366"_qs);
    EXPECT_EQ(server("dopot").toLongLong(), 366) << said().toStdString();
    enter("koldn", u"1096"_qs);
    EXPECT_EQ(server("koldn").toLongLong(), 1096) << said().toStdString();
    EXPECT_EQ(server("vsego").toLongLong(), 1096 + 366);
}

SHTATORIA_ON_EACH_DATABASE(CellBounds);

}  // namespace
