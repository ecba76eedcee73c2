// The steps an order adds to the one order run: the step before a registration that may
// stop it, and the date asked when numbering is off. Each runs only when the user
// registers, in that order, and a stopped run leaves no trace: no number taken, no journal
// row, the source row as it was, nothing printed.

#include "orders/order_run.h"

#include "data/loaders.h"
#include "data/schema.h"
#include "data/statements.h"
#include "shell_database_test.h"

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
    orders::OrderRun awardRun(std::optional<bool> goOn, std::optional<QDate> askedDate)
    {
        orders::OrderRun run;
        run.title = u"Приказ о поощрении работника (Т-11)"_qs;
        run.person = u"Петров Пётр Ильич"_qs;
        run.source = {&poosh(), &t->ws.table(u"poosh"), 1, u"ndoc"_qs, u"datpoo"_qs};
        if (goOn)
            run.beforeRegistration = [this, go = *goOn](orders::OrderRequest&) {
                steps << u"before"_qs;
                return go;
            };
        run.askDate = [this, askedDate] {
            steps << u"date"_qs;
            return askedDate;
        };
        run.print = [this](const orders::OrderAnswer& answer) {
            steps << (answer.registerOrder ? u"print registered"_qs : u"print only"_qs);
        };
        return run;
    }

    // The order dialog answered with `button`, the number box set to `number` unless null.
    void answerOrder(const char* button, const char* number = nullptr)
    {
        t->prompter.onForm([button, number](QDialog& d) {
            if (number)
                d.findChild<QLineEdit*>(u"number"_qs)->setText(QString::fromUtf8(number));
            d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }

    QStringList steps;
};

TEST_P(OrderRunHooks, TheStepsRunOnlyWhenRegisteringAndAStoppedRunLeavesNothing)
{
    const QDate today = QDate::currentDate();
    const QDate chosen(2024, 6, 20);
    const struct {
        const char* name;
        bool automatic;
        const char* button;
        const char* typedNumber;
        std::optional<bool> goOn;  // the step before registration, none without it
        std::optional<QDate> askedDate;
        const char* steps;  // the hooks and the print, in the order they ran
        bool registered;
        const char* number;  // ndoc afterwards, and the journal's number when registered
        QDate date;          // datpoo afterwards
    } cases[] = {
        {"print only runs no step", true, "printOnly", nullptr, true, chosen, "print only", false, "", {}},
        {"the step before refuses", true, "register", nullptr, false, chosen, "before", false, "", {}},
        {"the step before lets it go on", true, "register", nullptr, true, chosen,
         "before, print registered", true, "15", today},
        {"no date is asked with automatic numbering", true, "register", nullptr, std::nullopt, chosen,
         "print registered", true, "15", today},
        {"numbering off: the date is asked after the step before", false, "register", "7-п", true, chosen,
         "before, date, print registered", true, "7-п", chosen},
        {"numbering off: the date question closed", false, "register", "7-п", true, std::nullopt,
         "before, date", false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        t->g.avtoprik = c.automatic;
        answerOrder(c.button, c.typedNumber);
        const bool wentOn = orders::runOrder(t->ctx, awardRun(c.goOn, c.askedDate));
        EXPECT_EQ(t->reported, QStringList());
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
        const bool fromSeries = c.registered && c.automatic;
        EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), fromSeries ? 16 : 15);

        // Each case starts from the row and the series as they were.
        run(u"DELETE FROM prikj"_qs);
        ASSERT_TRUE(data::updateRow(db(), poosh(), 31, {{u"ndoc"_qs, QString()}, {u"datpoo"_qs, QDate()}}).ok());
        run(u"UPDATE chbas SET nompri = 15"_qs);
        for (const char16_t* table : {u"poosh", u"chbas", u"prikj"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
    }
}

SHTATORIA_ON_EACH_DATABASE(OrderRunHooks);

}  // namespace
