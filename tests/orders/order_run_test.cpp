// The one order run: the step before a registration that may stop it, and the number and
// date it registers with automatic numbering on and off. The step runs only when the user
// registers, and a stopped run leaves no trace: no number taken, no journal row, the source
// row as it was, nothing printed.

#include "orders/order_run.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "shell_database_test.h"
#include "ui/date_box.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using testing_support::ShellDatabaseTest;

// An award row (key 31) of employee 7 without a number or a date, the series at 15.
class OrderRunHooks : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(data::insertRow(db(), poosh(), {{u"nono"_qs, 31}, {u"nn"_qs, 7}, {u"nn1"_qs, 1}}).ok());
        data::Workspace own;
        ASSERT_TRUE(data::zapros(db(), own, u"chbas").ok());
        ASSERT_GE(own.table(u"chbas").recordCount(), 1);
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"chbas"), own.table(u"chbas").valueAt(1, u"nono"),
                                    {{u"nompri"_qs, 15}, {u"prefpri1"_qs, QString()}, {u"prefpri2"_qs, QString()}})
                        .ok());
        for (const char16_t* table : {u"poosh", u"chbas", u"prikj"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
        ASSERT_EQ(t->ws.table(u"poosh").recordCount(), 1);
    }

    static const data::TableDef& poosh() { return data::declaredTable(u"poosh"); }

    // The run of the award row, each hook noting in `steps` that it ran.
    orders::OrderRun awardRun(std::optional<bool> goOn)
    {
        // Printed as a report, which needs no template.
        orders::OrderRun run(orders::OrderPrintSource{{}, {}, true});
        run.title = u"Приказ о поощрении работника (Т-11)"_qs;
        run.person = u"Петров Пётр Ильич"_qs;
        run.source = {&poosh(), &t->ws.table(u"poosh"), 1, u"ndoc"_qs, u"datpoo"_qs};
        if (goOn)
            run.beforeRegistration = [this, go = *goOn](orders::OrderRequest&) {
                steps << u"before"_qs;
                return go;
            };
        run.print = [this](const orders::OrderAnswer& answer) {
            steps << (answer.registerOrder ? u"print registered"_qs : u"print only"_qs);
        };
        return run;
    }

    // The order dialog answered with `button`, the number box set to `number` unless null and
    // the date box to `date`; a dialog that stays open is then cancelled. `offered` receives
    // the number box as the dialog opened.
    void answerOrder(const char* button, const char* number, const QDate& date, QString* offered)
    {
        t->prompter.onForm([button, number, date, offered](QDialog& d) {
            *offered = d.findChild<QLineEdit*>(u"number"_qs)->text();
            if (number)
                d.findChild<QLineEdit*>(u"number"_qs)->setText(QString::fromUtf8(number));
            d.findChild<ui::DateBox*>(u"date"_qs)->setDate(date);
            d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            if (d.isVisible())
                d.findChild<QPushButton*>(u"cancel"_qs)->click();
        });
    }

    QStringList steps;
};

TEST_P(OrderRunHooks, TheStepsRunOnlyWhenRegisteringAndAStoppedRunLeavesNothing)
{
    const QDate today = QDate::currentDate();
    const QDate typed(2024, 6, 20);
    const struct {
        const char* name;
        bool automatic;
        const char* button;
        const char* typedNumber;  // null: the number box as the dialog offered it
        QDate typedDate;
        std::optional<bool> goOn;  // the step before registration, none without it
        const char* offered;       // the number box as the dialog opened
        const char* message;       // what the dialog said, empty for nothing
        const char* steps;         // the hooks and the print, in the order they ran
        bool registered;
        const char* number;  // ndoc afterwards, and the journal's number when registered
        QDate date;          // datpoo afterwards
        int series;          // nompri afterwards
    } cases[] = {
        {"print only runs no step", true, "printOnly", nullptr, {}, true, "15", "", "print only", false, "", {}, 15},
        {"the step before refuses", true, "register", nullptr, {}, false, "15", "", "before", false, "", {}, 15},
        {"the step before lets it go on", true, "register", nullptr, {}, true, "15", "",
         "before, print registered", true, "15", today, 16},
        {"numbering on keeps a typed date", true, "register", nullptr, typed, std::nullopt, "15", "",
         "print registered", true, "15", typed, 16},
        {"numbering off: the number and date typed", false, "register", "7-п", typed, true, "", "",
         "before, print registered", true, "7-п", typed, 15},
        {"numbering off: no date is not registered", false, "register", "7-п", {}, true, "",
         "Впишите дату: документ без даты не регистрируется.", "", false, "", {}, 15},
        {"numbering off: no number is not registered", false, "register", nullptr, typed, true, "",
         "Впишите номер: документ без номера не регистрируется.", "", false, "", {}, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        t->prompter.shown.clear();
        t->g.avtoprik = c.automatic;
        QString offered;
        answerOrder(c.button, c.typedNumber, c.typedDate, &offered);
        const bool wentOn = orders::runOrder(t->ctx, awardRun(c.goOn));
        EXPECT_EQ(t->reported, QStringList());
        EXPECT_EQ(offered.toStdString(), c.offered);
        EXPECT_EQ(t->prompter.shown.join(u'\n').toStdString(), c.message);
        EXPECT_EQ(steps.join(QStringLiteral(", ")).toStdString(), c.steps);
        EXPECT_EQ(wentOn, QByteArray(c.steps).contains("print"));

        const QString number = QString::fromUtf8(c.number);
        EXPECT_EQ(t->column("poosh", "ndoc").value(0).toString().trimmed().toStdString(), c.number);
        EXPECT_EQ(t->column("poosh", "datpoo").value(0).toDate(), c.date);
        EXPECT_EQ(t->ws.table(u"poosh").valueAt(1, u"ndoc").toString().trimmed().toStdString(), c.number);
        EXPECT_EQ(t->column("prikj", "nom"), c.registered ? QVariantList{number} : QVariantList()) << "the journal";
        if (c.registered) {
            EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), c.date);
        }
        EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), c.series);

        // Each case starts from the row and the series as they were.
        run(u"DELETE FROM prikj"_qs);
        ASSERT_TRUE(data::updateRow(db(), poosh(), 31, {{u"ndoc"_qs, QString()}, {u"datpoo"_qs, QDate()}}).ok());
        run(u"UPDATE chbas SET nompri = 15"_qs);
        for (const char16_t* table : {u"poosh", u"chbas", u"prikj"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
    }
}

// Another workstation takes numbers of the series: before the dialog opens (this one's
// `chbas` still says 15), the dialog offers the number the server holds; while it is open,
// the order is registered under the next free number and the user is told which.
TEST_P(OrderRunHooks, TheDialogOffersTheSeriesAsTheServerHoldsItAndNamesAnotherIssuedNumber)
{
    t->g.avtoprik = true;
    const struct {
        const char* name;
        bool whileOpen;       // taken while the dialog is open, else before it opens
        const char* offered;  // the number box as the dialog opened
        const char* issued;   // the journal's number
        const char* told;     // what the user was told, empty for nothing
    } cases[] = {
        {"taken before the dialog opens", false, "16", "16", ""},
        {"taken while the dialog is open", true, "15", "16",
         "Номер документа: Приказ зарегистрирован под номером 16: номер 15, показанный в окне, за это время взят на "
         "другом рабочем месте."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->prompter.shown.clear();
        if (!c.whileOpen)
            run(u"UPDATE chbas SET nompri = 16"_qs);
        QString offered;
        const bool whileOpen = c.whileOpen;
        t->prompter.onForm([&, whileOpen](QDialog& d) {
            offered = d.findChild<QLineEdit*>(u"number"_qs)->text();
            if (whileOpen)
                run(u"UPDATE chbas SET nompri = 16"_qs);
            d.findChild<QPushButton*>(u"register"_qs)->click();
        });
        EXPECT_TRUE(orders::runOrder(t->ctx, awardRun(std::nullopt)));
        EXPECT_EQ(t->reported, QStringList());
        EXPECT_EQ(offered.toStdString(), c.offered);
        EXPECT_EQ(t->column("prikj", "nom"), QVariantList{QString::fromUtf8(c.issued)});
        EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), 17);
        EXPECT_EQ(t->prompter.shown.join(u'\n').toStdString(), c.told);

        run(u"DELETE FROM prikj"_qs);
        ASSERT_TRUE(data::updateRow(db(), poosh(), 31, {{u"ndoc"_qs, QString()}, {u"datpoo"_qs, QDate()}}).ok());
        run(u"UPDATE chbas SET nompri = 15"_qs);
        for (const char16_t* table : {u"poosh", u"chbas", u"prikj"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
    }
}

SHTATORIA_ON_EACH_DATABASE(OrderRunHooks);

}  // namespace
