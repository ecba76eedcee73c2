// The vacation order T-6 of the vacations form: the number from the organisation's
// series, the journal row, a second registration of one vacation, the order date asked
// when the row has none, the row printed as it stands, and the order as it is written.

#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "data/work/workspace.h"
#include "documents/engine/document_file.h"
#include "sections/vacation_order.h"
#include "ui/date_box.h"
#include "written_document.h"

#include <QDate>
#include <QPushButton>

namespace {

using testing_support::SectionFormTest;

void click(QDialog& d, const char* button)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

sections::SectionSpec vacationsSpec()
{
    sections::SectionSpec spec;
    spec.table = QStringLiteral("otpusk1");
    spec.formName = QStringLiteral("spotpusk");
    spec.caption = QStringLiteral("Сведения об отпусках");
    using K = sections::ValueKind;
    for (const auto& [field, caption, kind] : std::vector<std::tuple<const char*, const char*, K>>{
             {"nn1", "№пп", K::Whole}, {"vidot", "Вид отпуска", K::Text}, {"nach", "Начало отпуска", K::Date},
             {"koldn", "Колич. дней", K::Whole}, {"dopot", "Дней доп. отп.", K::Whole},
             {"okonch", "Окончание отпуска", K::Date}, {"plus", "№ приказа", K::Text}, {"dapri", "Дата приказа", K::Date}})
        spec.columns.push_back({QString::fromLatin1(field), QString::fromUtf8(caption), 80, kind, false, {}});
    return spec;
}

// Employee 7 with one vacation of 14 + 3 days (key 31), the organisation's series at 17
// with a prefix and a suffix that carry blanks.
class VacationOrder : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << file; });
        t->g.avtoprik = true;
        t->g.pripri = 1;
        serverRow("vade", {{u"nono"_qs, 70}, {u"nfam"_qs, 7}, {u"family"_qs, u"Петров"_qs}, {u"name"_qs, u"Пётр"_qs},
                           {u"name1"_qs, u"Ильич"_qs}, {u"nfil"_qs, u"1"_qs}, {u"tn"_qs, u"117"_qs},
                           {u"spod"_qs, u"Бухгалтерия"_qs}, {u"doltru"_qs, u"Бухгалтер"_qs},
                           {u"dpad"_qs, u"Петрову Петру Ильичу"_qs}});
        serverRow("otpusk1", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"n0"_qs, 5}, {u"nono"_qs, 31},
                              {u"vidot"_qs, u"Ежегодный основной оплачиваемый"_qs}, {u"nach"_qs, QDate(2024, 7, 1)},
                              {u"koldn"_qs, 14}, {u"dopot"_qs, 3}, {u"vsego"_qs, 17},
                              {u"okonch"_qs, QDate(2024, 7, 17)}, {u"pmm1"_qs, QDate(2024, 7, 14)},
                              {u"pmm2"_qs, QDate(2024, 7, 15)}, {u"dop3"_qs, u"Ненормированный рабочий день"_qs},
                              {u"period1"_qs, QDate(2023, 9, 1)}, {u"period2"_qs, QDate(2024, 8, 31)},
                              {u"plus"_qs, u"набранный"_qs}});
        data::Workspace own;
        ASSERT_TRUE(data::zapros(db(), own, u"chbas").ok());
        ASSERT_GE(own.table(u"chbas").recordCount(), 1);
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"chbas"), own.table(u"chbas").valueAt(1, u"nono"),
                                    {{u"nompri"_qs, 17}, {u"prefpri1"_qs, u" О-"_qs}, {u"prefpri2"_qs, u"/к "_qs},
                                     {u"okpo"_qs, u"12345678"_qs}})
                        .ok());
        for (const char16_t* table : {u"vade", u"chbas", u"prikj"})
            ASSERT_TRUE(data::zapros(db(), t->ws, table).ok());
        t->g.nomrec = 1;
        open(vacationsSpec());
        ASSERT_EQ(model().rowCount(), 1);
        form->grid()->setCurrentIndex(model().index(0, 0));
    }
    void TearDown() override
    {
        documents::engine::setDocumentOpener(nullptr);
        SectionFormTest::TearDown();
    }

    QVariant serverVacation(const char* field) { return t->column("otpusk1", field).value(0); }
    QStringList journal(const char* field)
    {
        QStringList out;
        for (const QVariant& v : t->column("prikj", field, "nn"))
            out << v.toString();
        return out;
    }

    QStringList opened;
};

TEST_P(VacationOrder, RegisteringTakesTheSeriesNumberJournalsTheOrderAndPrintsIt)
{
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"nopet"_qs);
        EXPECT_EQ(d.findChild<QLineEdit*>(u"number"_qs)->text(), u"О-17/к"_qs);
        click(d, "register");
    });
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.errors, QStringList());
    EXPECT_EQ(t->reported, QStringList());
    // The typed number was replaced, and an empty order date became today: no date dialog.
    EXPECT_EQ(t->prompter.forms, QStringList{u"nopet"_qs});
    EXPECT_EQ(serverVacation("plus").toString(), u"О-17/к"_qs);
    EXPECT_EQ(serverVacation("dapri").toDate(), QDate::currentDate());
    EXPECT_EQ(shown(0, "plus"), u"О-17/к"_qs);
    EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), 18);
    EXPECT_EQ(journal("nom"), QStringList{u"О-17/к"_qs});
    EXPECT_EQ(journal("namprik"), QStringList{u"Приказ о предоставлении отпуска работнику (Т-6)"_qs});
    EXPECT_EQ(journal("nakogo"), QStringList{u"Петров Пётр Ильич"_qs});
    EXPECT_EQ(journal("nfill"), QStringList{u"1"_qs});
    EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), QDate::currentDate());
    EXPECT_EQ(t->ws.table(u"prikj").recordCount(), 1);

    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().endsWith(u"/shabl/prikaz_t6.odt"_qs)) << opened.front().toStdString();
    QString error;
    auto doc = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->field(3), u"О-17/к"_qs);
    EXPECT_EQ(doc->field(5), u"Петрову Петру Ильичу"_qs);
    EXPECT_EQ(doc->field(12), u"с \"1\" июля 2024 года по \"14\" июля 2024 года"_qs);
    EXPECT_EQ(doc->field(17), u"с \"1\" июля 2024 года по \"17\" июля 2024 года"_qs);
}

// A row recorded before its part boundaries were stored: a day the row never held is no
// choice, so the order prints the calendar's day without asking and without writing it;
// only a stored day that the calendar lays out otherwise is asked about. Each question is
// answered with its preselected answer, and the row stays as it was.
TEST_P(VacationOrder, DaysTheRowNeverStoredArePrintedFromTheCalendarWithoutAQuestion)
{
    const struct {
        const char* name;
        QString okonch;  // the stored end, empty when never stored
        QStringList asked;
        const char* wholeEnd;       // "17": the order's last day
    } cases[] = {
        {"no boundary stored", QString(), {}, "17"},
        {"the end stored by hand", u"20.07.2024"_qs,
         {u"Отпуск (Т-6): Даты отпуска в строке не совпадают с рассчитанными по производственному календарю:\n"
          "Окончание отпуска: в строке 20.07.2024, по календарю 17.07.2024\n\n"
          "Пересчитать строку по календарю? Если нет, приказ будет напечатан так, как заполнена строка."_qs},
         "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"otpusk1"), 31,
                                    {{u"pmm10"_qs, QString()}, {u"pmm20"_qs, QString()}, {u"okonch0"_qs, c.okonch},
                                     {u"dapri"_qs, QDate(2024, 6, 20)}})
                        .ok());
        open(vacationsSpec());
        ASSERT_EQ(model().rowCount(), 1);
        form->grid()->setCurrentIndex(model().index(0, 0));
        const auto stored = [this] {
            QVariantList out;
            for (const char* field : {"nach", "koldn", "dopot", "vsego", "okonch", "pmm1", "pmm2"})
                out << serverVacation(field);
            return out;
        };
        const QVariantList before = stored();
        t->prompter.shown.clear();
        t->prompter.yesNoDefaults.clear();
        opened.clear();
        t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
        for (qsizetype i = 0; i < c.asked.size(); ++i)
            t->prompter.answer(false);  // No is preselected
        sections::printVacationOrder(*form);
        EXPECT_EQ(t->reported, QStringList());
        EXPECT_EQ(t->prompter.shown, c.asked);
        EXPECT_EQ(t->prompter.yesNoDefaults, std::vector<bool>(static_cast<size_t>(c.asked.size()), false));
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(shown(0, "okonch"), c.okonch);
        ASSERT_EQ(opened.size(), 1);
        QString error;
        auto doc = testing_support::readWrittenDocument(opened.front(), &error);
        ASSERT_TRUE(doc) << error.toStdString();
        EXPECT_EQ(doc->field(12), u"с \"1\" июля 2024 года по \"14\" июля 2024 года"_qs);
        EXPECT_EQ(doc->field(15),
                  u"с \"15\" июля 2024 года по \"%1\" июля 2024 года"_qs.arg(QString::fromLatin1(c.wholeEnd)));
        EXPECT_EQ(doc->field(17),
                  u"с \"1\" июля 2024 года по \"%1\" июля 2024 года"_qs.arg(QString::fromLatin1(c.wholeEnd)));
    }
}

// Laid out again at the user's Yes, the row stores the boundaries it never held as well.
TEST_P(VacationOrder, ARowLaidOutAgainStoresTheBoundariesItNeverHeld)
{
    ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"otpusk1"), 31,
                                {{u"pmm10"_qs, QString()}, {u"pmm20"_qs, QString()}, {u"okonch"_qs, QDate(2024, 7, 20)}})
                    .ok());
    open(vacationsSpec());
    form->grid()->setCurrentIndex(model().index(0, 0));
    t->prompter.onForm([](QDialog& d) { click(d, "register"); });
    t->prompter.answer(true);
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->reported, QStringList());
    EXPECT_EQ(t->prompter.shown.size(), 1);
    EXPECT_EQ(serverVacation("pmm1").toDate(), QDate(2024, 7, 14));
    EXPECT_EQ(serverVacation("pmm2").toDate(), QDate(2024, 7, 15));
    EXPECT_EQ(serverVacation("okonch").toDate(), QDate(2024, 7, 17));
    ASSERT_EQ(opened.size(), 1);
    QString error;
    auto doc = testing_support::readWrittenDocument(opened.front(), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    EXPECT_EQ(doc->field(12), u"с \"1\" июля 2024 года по \"14\" июля 2024 года"_qs);
    EXPECT_EQ(doc->field(17), u"с \"1\" июля 2024 года по \"17\" июля 2024 года"_qs);
}

// Registering the same vacation again tells its order and asks; No registers nothing and
// prints nothing, Yes issues the next number and a second journal row.
TEST_P(VacationOrder, ASecondRegistrationOfOneVacationIsAskedFirst)
{
    t->prompter.onForm([](QDialog& d) { click(d, "register"); });
    sections::printVacationOrder(*form);
    ASSERT_EQ(journal("nom"), QStringList{u"О-17/к"_qs});

    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        t->prompter.shown.clear();
        t->prompter.onForm([](QDialog& d) { click(d, "register"); });
        t->prompter.answer(confirm);
        sections::printVacationOrder(*form);
        ASSERT_FALSE(t->prompter.yesNoDefaults.empty());
        EXPECT_FALSE(t->prompter.yesNoDefaults.back());
        EXPECT_TRUE(t->prompter.shown.join(u'\n').contains(
            u"Этот отпуск уже оформлен приказом № О-17/к от "_qs + QDate::currentDate().toString(u"dd.MM.yyyy"_qs)))
            << t->prompter.shown.join(u'\n').toStdString();
    }
    EXPECT_EQ(journal("nom"), (QStringList{u"О-17/к"_qs, u"О-18/к"_qs}));
    EXPECT_EQ(serverVacation("plus").toString(), u"О-18/к"_qs);
    EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), 19);
    EXPECT_EQ(opened.size(), 2);  // the declined run printed nothing
}

// Without automatic numbering an order is registered only with the date typed in the order
// dialog, which the row and its journal row then carry; printed only, a row without an
// order date is asked one and keeps it, and the next print asks nothing.
TEST_P(VacationOrder, WithoutNumberingTheOrderDateIsTypedOrAsked)
{
    t->g.avtoprik = false;
    const QDate chosen(2024, 6, 20);
    t->prompter.onForm([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(u"number"_qs)->text(), u"набранный"_qs) << "no number of the series";
        click(d, "register");
        EXPECT_TRUE(d.isVisible()) << "no date, no registration";
        d.findChild<ui::DateBox*>(u"date"_qs)->setDate(QDate(2024, 6, 21));
        click(d, "register");
    });
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.forms, QStringList{u"nopet"_qs});
    EXPECT_TRUE(t->prompter.shown.contains(u"Впишите дату: документ без даты не регистрируется."_qs));
    EXPECT_EQ(serverVacation("dapri").toDate(), QDate(2024, 6, 21));
    EXPECT_EQ(journal("nom"), QStringList{u"набранный"_qs});
    EXPECT_EQ(t->column("prikj", "datt").value(0).toDate(), QDate(2024, 6, 21));
    EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), 17);  // no series without automatic numbering

    ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"otpusk1"), 31, {{u"dapri"_qs, QDate()}}).ok());
    form->reload();
    form->grid()->setCurrentIndex(model().index(0, 0));
    t->prompter.forms.clear();
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    t->prompter.onForm([chosen](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"dappr"_qs);
        d.findChild<ui::DateBox*>(u"Text1"_qs)->setDate(chosen);
        click(d, "Command1");
    });
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.forms, (QStringList{u"nopet"_qs, u"dappr"_qs}));
    EXPECT_EQ(serverVacation("dapri").toDate(), chosen);
    EXPECT_EQ(t->g.dapr, chosen);
    EXPECT_EQ(journal("nom"), QStringList{u"набранный"_qs});

    t->prompter.forms.clear();
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.forms, QStringList{u"nopet"_qs});
}

// The order prints the row as it stands. An end set by hand that the calendar does not give
// is told, with No preselected, and kept: printed twice, the order changes nothing in the
// row. Only the user's Yes lays the row out again; a row that agrees is not asked about.
TEST_P(VacationOrder, PrintingChangesNoRowUnlessTheUserHasItLaidOutAgain)
{
    ASSERT_TRUE(data::updateRow(db(), data::declaredTable(u"otpusk1"), 31,
                                {{u"okonch"_qs, QDate(2024, 7, 20)}, {u"dapri"_qs, QDate(2024, 6, 20)}})
                    .ok());
    form->reload();
    form->grid()->setCurrentIndex(model().index(0, 0));
    const auto stored = [this] {
        QVariantList out;
        for (const char* field : {"nach", "koldn", "dopot", "vsego", "okonch", "pmm1", "pmm2", "plus", "dapri"})
            out << serverVacation(field);
        return out;
    };
    const QVariantList before = stored();
    const auto printedWholePeriod = [this] {
        QString error;
        auto doc = testing_support::readWrittenDocument(opened.back(), &error);
        EXPECT_TRUE(doc) << error.toStdString();
        return doc ? doc->field(17) : QString();
    };
    const QString question =
        u"Отпуск (Т-6): Даты отпуска в строке не совпадают с рассчитанными по производственному календарю:\n"
        "Окончание отпуска: в строке 20.07.2024, по календарю 17.07.2024\n\n"
        "Пересчитать строку по календарю? Если нет, приказ будет напечатан так, как заполнена строка."_qs;

    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        t->prompter.shown.clear();
        t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
        t->prompter.answer(false);
        sections::printVacationOrder(*form);
        EXPECT_EQ(t->prompter.shown, QStringList{question});
        ASSERT_FALSE(t->prompter.yesNoDefaults.empty());
        EXPECT_FALSE(t->prompter.yesNoDefaults.back());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(shown(0, "okonch"), u"20.07.2024"_qs);
        ASSERT_EQ(opened.size(), time);
        EXPECT_EQ(printedWholePeriod(), u"с \"1\" июля 2024 года по \"20\" июля 2024 года"_qs);
    }

    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    t->prompter.answer(true);
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->reported, QStringList());
    EXPECT_EQ(serverVacation("okonch").toDate(), QDate(2024, 7, 17));
    EXPECT_EQ(shown(0, "okonch"), u"17.07.2024"_qs);
    EXPECT_EQ(printedWholePeriod(), u"с \"1\" июля 2024 года по \"17\" июля 2024 года"_qs);

    t->prompter.shown.clear();
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.shown, QStringList()) << "the row agrees with the calendar now";
    EXPECT_EQ(opened.size(), 4);
}

TEST_P(VacationOrder, ClosingADialogStopsTheOrderAndAnEmptyGridDoesNothing)
{
    t->g.pripri = 0;
    sections::printVacationOrder(*form);  // the order dialog closed
    t->prompter.onForm([](QDialog& d) { click(d, "printOnly"); });
    sections::printVacationOrder(*form);  // the order date dialog closed
    EXPECT_EQ(t->prompter.forms, (QStringList{u"nopet"_qs, u"nopet"_qs, u"dappr"_qs}));
    EXPECT_FALSE(serverVacation("dapri").toDate().isValid());
    EXPECT_EQ(journal("nom"), QStringList());
    EXPECT_EQ(serverVacation("plus").toString(), u"набранный"_qs);
    EXPECT_EQ(t->column("chbas", "nompri").value(0).toLongLong(), 17);
    EXPECT_TRUE(opened.isEmpty());

    t->g.bal1 = 8;
    form->reload();
    t->prompter.forms.clear();
    sections::printVacationOrder(*form);
    EXPECT_EQ(t->prompter.forms, QStringList());
}

SHTATORIA_ON_EACH_DATABASE(VacationOrder);

}  // namespace
