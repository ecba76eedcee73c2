// The card's print block: the card report of the employee the card shows (a dismissed one,
// a history snapshot, the one Next moved to), the one-page summary in the setting's
// format, and the register's view of `vade` as it was afterwards.

#include "card/card_session.h"
#include "card/document_buttons.h"
#include "card/employee_card_reports.h"
#include "card/employee_summary_print.h"
#include "card_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

using card_testing::CardDocumentsTest;

class EmployeeSummaryPrint : public CardDocumentsTest {
protected:
    void SetUp() override
    {
        CardDocumentsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addEmployee(801, 81, "Андреева", "Анна", "Павловна", {{QStringLiteral("doltru"), QStringLiteral("Экономист")}});
        addEmployee(802, 82, "Борисова", "Вера", "Глебовна",
                    {{QStringLiteral("doltru"), QStringLiteral("Кассир")}, {QStringLiteral("duvol"), QDate(2024, 5, 31)},
                     {QStringLiteral("kluvol"), true}});
        addEmployee(803, 81, "Андреева", "Анна", "Павловна",
                    {{QStringLiteral("doltru"), QStringLiteral("Секретарь")}, {QStringLiteral("his"), true},
                     {QStringLiteral("datt"), QDate(2023, 1, 16)}, {QStringLiteral("dtel"), QStringLiteral("33-44")}});
        addEmployee(804, 84, "Васильев", "Глеб", "Ильич");
    }
    // `vade` in the register's view of `view`, on the row of key `nono`: the card's employee.
    std::unique_ptr<card::CardSession> viewCardOn(qint64 nono, const data::WorkTable::Filter& view)
    {
        auto session = editCardOn(81, {u"sotrdop", u"chbas"});
        vade().setFilter(view);
        vade().locate([nono](const data::WorkTable& w, int r) { return w.valueAt(r, u"nono").toLongLong() == nono; });
        t->g.nomrec = vade().recno();
        return session;
    }
    // `vibprint` answered "Печать" to the preview, and the preview's title kept.
    void answerPreview()
    {
        t->prompter.onForm([](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); });
        t->prompter.onForm([this](QDialog& d) { previewTitles << d.windowTitle(); });
    }
    QStringList previewTitles;
};

// Whichever view of the register the card was opened from, the report prints the row the
// card shows, says what kind of row it is, and the view, its order and the row stay.
TEST_P(EmployeeSummaryPrint, CardReportPrintsTheRowTheCardShowsAndLeavesTheView)
{
    const auto dismissedView = [](const data::WorkTable& w, int r) {
        return !w.valueAt(r, u"his").toBool() && w.valueAt(r, u"duvol").toDate().isValid();
    };
    const auto historyView = [](const data::WorkTable& w, int r) {
        return w.valueAt(r, u"his").toBool() && w.valueAt(r, u"nfam").toLongLong() == 81;
    };
    const struct {
        const char* name;
        qint64 nono;
        data::WorkTable::Filter view;
        card::CardReport report;
        const char* form;
        const char* state;     // the line under the title that says what the row is
        const char* position;  // the row's own value, among the main data only
    } cases[] = {
        {"dismissed", 802, dismissedView, card::CardReport::MainData, "karsot", "Уволен(а) 31.05.2024", "Кассир"},
        {"snapshot", 803, historyView, card::CardReport::MainData, "karsot", "Запись истории от 16.01.2023",
         "Секретарь"},
        {"snapshot, further data", 803, historyView, card::CardReport::FurtherData, "karsot1",
         "Запись истории от 16.01.2023", "Секретарь"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = viewCardOn(c.nono, c.view);
        const std::vector<int> view = vade().view();
        const int employee = t->g.nomrec;
        t->prompter.forms.clear();
        previewTitles.clear();

        const ui::Report report = card::employeeCardReport(vade(), employee, c.report, QStringLiteral("ООО «Ромашка»"));
        EXPECT_TRUE(report.headerLines.contains(QString::fromUtf8(c.state))) << report.headerLines.join(u'|').toStdString();
        bool positionShown = false;
        for (const QStringList& row : report.rows)
            positionShown = positionShown || row.value(1) == QString::fromUtf8(c.position);
        EXPECT_EQ(positionShown, c.report == card::CardReport::MainData);
        const QString fullName =
            c.nono == 802 ? QStringLiteral("Борисова Вера Глебовна") : QStringLiteral("Андреева Анна Павловна");
        EXPECT_TRUE(std::any_of(report.rows.begin(), report.rows.end(), [&](const QStringList& row) {
            return row == QStringList{QStringLiteral("Фамилия Имя Отчество"), fullName};
        }));

        answerPreview();
        card::printEmployeeSummary(*session, c.report, false);
        EXPECT_EQ(t->prompter.forms, (QStringList{QStringLiteral("vibprint"), QString::fromLatin1(c.form)}));
        EXPECT_EQ(previewTitles, QStringList{report.title});
        EXPECT_EQ(vade().view(), view);
        EXPECT_EQ(vade().order(), QStringLiteral("fam"));
        EXPECT_EQ(vade().recno(), employee);
        EXPECT_EQ(t->g.nomrec, employee);
    }
    // "Отмена" prints nothing and leaves everything as well.
    auto session = viewCardOn(802, dismissedView);
    const std::vector<int> view = vade().view();
    t->prompter.forms.clear();
    card::printEmployeeSummary(*session, card::CardReport::MainData, false);
    EXPECT_EQ(t->prompter.forms, QStringList{QStringLiteral("vibprint")});
    EXPECT_EQ(vade().view(), view);
    EXPECT_EQ(vade().recno(), t->g.nomrec);
}

// After Next the print button prints the employee the card moved to, and with "в OO
// Writer" (or "в MS Word") checked it writes the summary in the setting's format instead.
TEST_P(EmployeeSummaryPrint, ThePrintButtonFollowsTheCardAndTheCheckBox)
{
    loadRegister();
    QStringList titles;
    openCard(81, false, [&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command7"), Qt::FindDirectChildrenOnly),
                          Qt::LeftButton);
        auto* block = d.findChild<card::DocumentButtons*>();
        ASSERT_NE(block, nullptr);
        auto* print = block->findChild<QPushButton*>(QStringLiteral("Command9"));
        block->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
        answerPreview();
        print->click();
        const int shown = t->g.nomrec;
        EXPECT_EQ(vade().valueAt(shown, u"nfam").toLongLong(), 82);

        block->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
        print->click();
        t->g.oof = 0;
        print->click();
        EXPECT_EQ(t->g.nomrec, shown);
        EXPECT_EQ(vade().recno(), shown);
        d.reject();
    });
    EXPECT_EQ(previewTitles, QStringList{QStringLiteral("Карточка сотрудника Борисова В. Г.")})
        << t->prompter.forms.join(u' ').toStdString() << t->prompter.errors.join(u' ').toStdString();
    EXPECT_TRUE(t->prompter.forms.contains(QStringLiteral("karsot1")));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/shabl/kart.odt")));
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("/shabl/kart.docx")));
    for (const QString& file : opened)
        EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
}

SHTATORIA_ON_EACH_DATABASE(EmployeeSummaryPrint);

}  // namespace
