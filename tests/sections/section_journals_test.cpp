// The organisation's journals of medical books and briefings: which rows they list, under
// which name, in which order.

#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "sections/personal_file_sections.h"
#include "sections/section_journals.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Each test gets its own in-memory employee table, appends the rows of one journal to a second
// table, and hands both to the function that builds the report. The checks then read the report
// back one column at a time.
class SectionJournals : public testing::Test {
protected:
    void SetUp() override
    {
        // 1 and 2 work in organisation 1, 3 was dismissed from it, 4 is of organisation 12,
        // 5 is a history row only; 6 is no employee at all.
        const struct {
            // The journal rows of both tests point to an employee by this number, in their "nn"
            // field.
            qint64 nfam;
            const char* family;
            // Text, unlike the numeric "nfil" of a medical book. "1 " must still count as
            // organisation 1, while "12" must not match it merely by starting with the same digit.
            const char* nfil;
            bool history;
            bool dismissed;
        } people[] = {{1, "Яковлев", "1 ", false, false}, {2, "Абрамова", "1", false, false},
                      {3, "Борисов", "1", false, true},  {4, "Власов", "12", false, false},
                      {5, "Громов", "1", true, false}};
        for (const auto& p : people) {
            const int r = vade->append({{"nfam", p.nfam}, {"family", QString::fromUtf8(p.family)},
                                        {"name", QStringLiteral("Иван")}, {"name1", QStringLiteral("Петрович")},
                                        {"nfil", QString::fromLatin1(p.nfil)}, {"his", p.history}});
            // Only employee 3 gets a dismissal date. His book Б-1 and his briefing are still
            // expected in the journals, so dismissal does not remove a row.
            if (p.dismissed)
                vade->setValueAt(r, u"duvol", QDate(2024, 1, 9));
        }
    }
    QStringList column(const ui::Report& r, int c) const
    {
        QStringList out;
        // A row with too few cells gives an empty string here, so it shows up as a mismatch in the
        // comparison.
        for (const QStringList& row : r.rows)
            out << row.value(c);
        return out;
    }

    std::unique_ptr<data::WorkTable> vade = data::makeWorkTable(data::declaredTable(u"vade"));
};

TEST_F(SectionJournals, MedicalBooksOfTheOrganisationByName)
{
    auto medk = data::makeWorkTable(data::declaredTable(u"medk"));
    const struct {
        qint64 nn;
        qint64 nfil;
        bool closed;
        const char* number;
    } books[] = {{1, 1, false, "Я-1"}, {2, 1, false, "А-1"}, {3, 1, false, "Б-1"}, {2, 1, true, "закрыта"},
                 {2, 9, false, "другая организация"}, {4, 1, false, "чужой сотрудник"}, {5, 1, false, "история"},
                 {6, 1, false, "нет сотрудника"}};
    // Only the first three books qualify. The others each break one condition: closed, the book's
    // own organisation is 9, or the employee is in organisation 12, is a history row or is absent
    // from the table.
    for (const auto& b : books)
        medk->append({{"nn", b.nn}, {"nfil", b.nfil}, {"zak", b.closed}, {"nomer", QString::fromUtf8(b.number)},
                      {"datt2", QDate(2023, 5, 4)}});
    // Its employee and organisation would both qualify, so deletion is what must keep this row
    // out.
    medk->removeAt(medk->append({{"nn", 1}, {"nfil", 1}, {"nomer", QStringLiteral("удалена")}}));

    const ui::Report r = sections::medicalBookJournal(*medk, *vade, 1, QStringLiteral("1"), QStringLiteral("ООО «Ромашка»"));
    // Appended as Я, А, Б, the books come out by family name: Абрамова, Борисов, Яковлев. The
    // numbers in column 0 follow that sorted order.
    EXPECT_EQ(column(r, 2), (QStringList{u"А-1"_qs, u"Б-1"_qs, u"Я-1"_qs}));
    EXPECT_EQ(column(r, 0), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(column(r, 1).first(), u"Абрамова Иван Петрович"_qs);
    EXPECT_EQ(column(r, 3).first(), u"04.05.2023"_qs);
    EXPECT_EQ(r.footerLines, QStringList{u"Всего записей: 3"_qs});
}

TEST_F(SectionJournals, BriefingsOfTheChosenKindByDate)
{
    auto intb = data::makeWorkTable(data::declaredTable(u"intb"));
    const struct {
        qint64 nn;
        const char* text;
        QDate held;
        bool closed;
    } briefings[] = {
        {1, "Повторный инструктаж", QDate(2024, 3, 1), false},
        {2, "вводный инструктаж", QDate(2024, 1, 10), false},
        {3, "Первичный на рабочем месте", QDate(2024, 1, 11), false},
        {1, "Вводный (закрыт)", QDate(2023, 1, 1), true},
        {4, "Вводный, другая организация", QDate(2023, 1, 1), false},
        {2, "ПЕРВИЧНЫЙ без даты", QDate(), false},
    };
    // No organisation is set on a briefing, so employee 4's row can be excluded only through the
    // employee table.
    for (const auto& b : briefings)
        intb->append({{"nn", b.nn}, {"svintb", QString::fromUtf8(b.text)}, {"datpro", b.held}, {"zak", b.closed}});
    const struct {
        sections::BriefingKind kind;
        const char* title;
        // The undated briefing comes first, then 10 January, 11 January and 1 March. Kinds are
        // told by the text whatever its letter case, and "Повторный инструктаж" appears only under
        // All.
        QStringList listed;
    } cases[] = {
        {sections::BriefingKind::All, "Журнал регистрации инструктажа",
         {u"ПЕРВИЧНЫЙ без даты"_qs, u"вводный инструктаж"_qs, u"Первичный на рабочем месте"_qs, u"Повторный инструктаж"_qs}},
        {sections::BriefingKind::Introductory, "Журнал регистрации вводного инструктажа", {u"вводный инструктаж"_qs}},
        {sections::BriefingKind::Primary, "Журнал регистрации первичного инструктажа",
         {u"ПЕРВИЧНЫЙ без даты"_qs, u"Первичный на рабочем месте"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const ui::Report r = sections::briefingJournal(*intb, *vade, QStringLiteral("1"), c.kind, QString());
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        EXPECT_EQ(column(r, 3), c.listed);
        // Numbering restarts in each report, so the last number equals its row count: 4, 1 and 2.
        EXPECT_EQ(column(r, 0).last(), QString::number(c.listed.size()));
    }
}

}  // namespace
