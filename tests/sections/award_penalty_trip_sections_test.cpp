#include "section_form_fixture.h"

#include "data/rows/loaders.h"
#include "documents/engine/document_file.h"
#include "sections/award_penalty_trip_sections.h"
#include "sections/career_sections.h"
#include "ui/directory_picker_form.h"

#include <QDate>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTest>

// The program's document templates taken away while one lives, as from a build without them.
struct TemplatesRemoved {
    TemplatesRemoved() { Q_CLEANUP_RESOURCE(document_templates); }
    ~TemplatesRemoved() { Q_INIT_RESOURCE(document_templates); }
};

namespace {

using testing_support::SectionFormTest;
using testing_support::child;

class OrderSections : public SectionFormTest {
protected:
    void SetUp() override
    {
        SectionFormTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        documents::engine::setDocumentOpener([this](const QString& file, int) { opened << QFileInfo(file).fileName(); });
        resetSeries();
        serverRow("vade", {{u"nono"_qs, 70}, {u"nfam"_qs, 7}, {u"family"_qs, u"Петров"_qs}, {u"name"_qs, u"Пётр"_qs},
                           {u"name1"_qs, u"Ильич"_qs}, {u"tn"_qs, u"0042"_qs}, {u"spod"_qs, u"Склад"_qs},
                           {u"doltru"_qs, u"Кладовщик"_qs}, {u"nfil"_qs, u"1"_qs}});
        for (const char* table : {"vade", "chbas", "prikj", "prikjko", "trud"})
            ASSERT_TRUE(data::zapros(db(), t->ws, QString::fromLatin1(table)).ok());
        t->g.nomrec = 1;
    }
    void TearDown() override
    {
        documents::engine::setDocumentOpener(nullptr);
        SectionFormTest::TearDown();
    }

    void resetSeries()
    {
        serverUpdate("chbas", 1,
                     {{u"nompri"_qs, 15}, {u"prefpri1"_qs, u" К-"_qs}, {u"prefpri2"_qs, u"/у "_qs},
                      {u"nompri1"_qs, 3}, {u"prefpri3"_qs, u"Т"_qs}, {u"prefpri4"_qs, u"-к"_qs}});
        ASSERT_TRUE(data::zapros(db(), t->ws, u"chbas").ok());
    }
    // The newest journal row's `field`.
    QVariant lastJournal(const char* journal, const char* field)
    {
        const QVariantList values = t->column(journal, field, "nn");
        return values.isEmpty() ? QVariant(QStringLiteral("<no row>")) : values.back();
    }
    // The section of `table` among those the orders and day counts are tried on.
    static sections::SectionSpec spec(const char* table)
    {
        using namespace sections;
        for (SectionSpec (*build)() :
             {awardSection, penaltySection, tripSection, secondJobSection, sickLeaveSection, absencesSection})
            if (SectionSpec s = build(); s.table == QLatin1String(table))
                return s;
        ADD_FAILURE() << "no section of " << table;
        return {};
    }
    qint64 key() { return form->rows().valueAt(form->currentRecno(), u"nono").toLongLong(); }
    QVariant server(const char* table, const char* field)
    {
        const QVariantList values = t->column(table, field);
        return values.isEmpty() ? QVariant(QStringLiteral("<no row>")) : values.front();
    }
    // The order dialog answered with "Зарегистрировать и печатать" or "Только печать".
    void answerOrder(const char* button)
    {
        t->prompter.onForm([button](QDialog& d) { child<QPushButton>(d, button)->click(); });
    }
    void pressOrderButton() { child<QPushButton>(*form, "Command5")->click(); }

    QStringList opened;
};

// Each order of the three sections is one member of the one registration: the number
// from its series with the organisation's prefix and suffix, today's date for an empty
// one, its journal row, its series moved on, no labour-book entry, then the document.
TEST_P(OrderSections, EachOrderIsRegisteredInItsSeriesAndJournal)
{
    const QDate today = QDate::currentDate();
    const struct {
        const char* name;
        const char* table;
        bool bezkom;
        const char* numberField;
        const char* dateField;
        data::FieldValues row;
        const char* number;
        const char* title;
        const char* journal;
        const char* series;  // the chbas column moved on
        int seriesAfter;
        const char* document;
    } cases[] = {
        {"award", "poosh", true, "ndoc", "datpoo", {{u"summ"_qs, 1500}}, "К-15/у",
         "Приказ о поощрении работника (Т-11)", "prikj", "nompri", 16, "prikaz_t11.odt"},
        {"penalty", "vsiska", true, "ndoc", "datvsi", {{u"svvsi"_qs, u"о выговоре"_qs}}, "К-15/у",
         "Приказ о выговоре", "prikj", "nompri", 16, "prikaz_vzysk.odt"},
        {"trip in the general series", "koma", true, "prikaz", "dapri", {{u"kuda"_qs, u"Тверь"_qs}}, "К-15/у",
         "Приказ о направлении работника в командировку (Т-9)", "prikj", "nompri", 16, "prikaz_t9.odt"},
        {"trip in its own series", "koma", false, "prikaz", "dapri", {{u"kuda"_qs, u"Тверь"_qs}}, "Т3-к",
         "Приказ о направлении работника в командировку (Т-9)", "prikjko", "nompri1", 4, "prikaz_t9.odt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetSeries();
        opened.clear();
        const qsizetype before = t->column(c.journal, "nn").size();
        const qsizetype otherBefore = t->column(QByteArray(c.journal) == "prikj" ? "prikjko" : "prikj", "nn").size();
        t->g.avtoprik = true;
        t->g.bezkom = c.bezkom;
        t->g.pripri = 1;
        open(spec(c.table));
        form->addRow();
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        serverUpdate(c.table, key(), c.row);
        form->reload(form->currentRecno());
        answerOrder("register");
        pressOrderButton();
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();

        const QVariantList keys = t->column(c.table, "nono");
        const qsizetype at = keys.indexOf(QVariant(key()));
        ASSERT_GE(at, 0);
        EXPECT_EQ(t->column(c.table, c.numberField).at(at).toString(), QString::fromUtf8(c.number));
        EXPECT_EQ(t->column(c.table, c.dateField).at(at).toDate(), today);
        EXPECT_EQ(shown(0, c.numberField), QString::fromUtf8(c.number));
        EXPECT_EQ(t->column(c.journal, "nn").size(), before + 1);
        EXPECT_EQ(lastJournal(c.journal, "nom").toString(), QString::fromUtf8(c.number));
        EXPECT_EQ(lastJournal(c.journal, "namprik").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(lastJournal(c.journal, "nakogo").toString(), u"Петров Пётр Ильич"_qs);
        EXPECT_EQ(lastJournal(c.journal, "datt").toDate(), today);
        EXPECT_EQ(lastJournal(c.journal, "nfill").toString(), u"1"_qs);
        EXPECT_EQ(server("chbas", c.series).toInt(), c.seriesAfter);
        const char* otherJournal = QByteArray(c.journal) == "prikj" ? "prikjko" : "prikj";
        const char* otherSeries = QByteArray(c.series) == "nompri" ? "nompri1" : "nompri";
        EXPECT_EQ(t->column(otherJournal, "nn").size(), otherBefore);
        EXPECT_EQ(server("chbas", otherSeries).toInt(), QByteArray(otherSeries) == "nompri" ? 15 : 3);
        EXPECT_TRUE(t->column("trud", "nn").isEmpty());
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.document)});
    }
}

// An order whose template is missing (a program built without it) is told so before its
// dialog opens: no number of its series is taken, no journal row written, the row keeps its
// number, nothing is printed. An order that prints as its report needs no template.
TEST_P(OrderSections, AnOrderWhoseTemplateIsMissingTakesNoNumber)
{
    const struct {
        const char* table;
        const char* numberField;
        int pripri;
        const char* told;  // empty: the order went on
    } cases[] = {
        {"poosh", "ndoc", 1, "Документ не сформирован: нет шаблона документа «t11»"},
        {"vsiska", "ndoc", 1, "Документ не сформирован: нет шаблона документа «vzysk»"},
        {"koma", "prikaz", 1, "Документ не сформирован: нет шаблона документа «t9»"},
        {"poosh", "ndoc", 0, ""},
    };
    const TemplatesRemoved removed;
    t->g.avtoprik = true;
    t->g.bezkom = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " pripri " + std::to_string(c.pripri));
        resetSeries();
        t->prompter.errors.clear();
        t->prompter.forms.clear();
        t->g.pripri = c.pripri;
        open(spec(c.table));
        form->addRow();
        const auto numberOfTheRow = [&] {
            const QVariantList keys = t->column(c.table, "nono");
            return t->column(c.table, c.numberField).value(keys.indexOf(QVariant(key()))).toString();
        };
        const QString number = numberOfTheRow();
        const qsizetype journalRows = t->column("prikj", "nn").size();
        // «Зарегистрировать и печатать», should the order dialog open; a handler left unused
        // by a case meets the next case's forms, which it leaves alone but the order dialog.
        t->prompter.onForm([](QDialog& d) {
            if (d.objectName() == u"nopet"_qs)
                child<QPushButton>(d, "register")->click();
        });
        pressOrderButton();
        if (*c.told) {
            EXPECT_EQ(t->prompter.errors, QStringList{QString::fromUtf8(c.told)});
            EXPECT_FALSE(t->prompter.forms.contains(u"nopet"_qs)) << "the dialog is not opened";
            EXPECT_EQ(t->column("prikj", "nn").size(), journalRows);
            EXPECT_EQ(server("chbas", "nompri").toInt(), 15);
            EXPECT_EQ(numberOfTheRow(), number);
            EXPECT_TRUE(opened.isEmpty());
        } else {
            EXPECT_EQ(t->prompter.errors, QStringList());
            EXPECT_EQ(t->column("prikj", "nn").size(), journalRows + 1);
            EXPECT_EQ(server("chbas", "nompri").toInt(), 16);
            EXPECT_EQ(numberOfTheRow(), u"К-15/у"_qs);
        }
    }
}

// Printing only changes nothing on the server; the reports go as the orders ask: a
// registered award straight to the preview, everything else through the print choice.
TEST_P(OrderSections, PrintOnlyWritesNothingAndReportsTakeTheirRoute)
{
    t->g.avtoprik = true;
    const struct {
        const char* table;
        const char* button;
        QStringList forms;
    } cases[] = {
        {"poosh", "register", {u"nopet"_qs, u"t11"_qs}},
        {"poosh", "printOnly", {u"nopet"_qs, u"vibprint"_qs}},
        {"koma", "register", {u"nopet"_qs, u"vibprint"_qs}},
        {"koma", "printOnly", {u"nopet"_qs, u"vibprint"_qs}},
        {"koma", "cancel", {u"nopet"_qs}},
    };
    int journalRows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.button);
        open(spec(c.table));
        form->addRow();
        t->prompter.forms.clear();
        answerOrder(c.button);
        pressOrderButton();
        EXPECT_EQ(t->prompter.forms, c.forms);
        if (QByteArray(c.button) == "register")
            ++journalRows;
        EXPECT_EQ(t->column("prikjko", "nn").size() + t->column("prikj", "nn").size(), journalRows);
        EXPECT_EQ(server("chbas", "nompri").toInt() + server("chbas", "nompri1").toInt(), 15 + 3 + journalRows);
        EXPECT_TRUE(opened.isEmpty());
    }
}

// Awards and trips give every new row a document number of its own, which the order finds
// its row by; the penalty rows have none.
TEST_P(OrderSections, NewRowsDrawTheirDocumentNumbers)
{
    for (const char* table : {"poosh", "koma"}) {
        SCOPED_TRACE(table);
        open(spec(table));
        form->addRow();
        form->addRow();
        EXPECT_EQ(t->column(table, "n0", "nono"), (QVariantList{1, 2}));
        EXPECT_EQ(t->column(table, "nn1", "nono"), (QVariantList{1, 2}));
    }
}

// The trip's days follow its dates at once, on the server too; an end before the start is
// refused, and a single date leaves the count alone.
TEST_P(OrderSections, TripDaysFollowTheDates)
{
    open(spec("koma"));
    form->addRow();
    const qint64 trip = key();
    const auto days = [&] {
        for (int i = 0; i < t->column("koma", "nono").size(); ++i)
            if (t->column("koma", "nono")[i].toLongLong() == trip)
                return t->column("koma", "koldn")[i].toInt();
        return -1;
    };
    type(0, "sdat", u"28.02.2024"_qs);
    form->finishEdit();
    EXPECT_EQ(days(), 0);  // one date alone
    const struct {
        const char* field;
        const char* typed;
        int days;
        bool refused;
    } steps[] = {
        {"podat", "01.03.2024", 3, false},
        {"podat", "28.02.2024", 1, false},
        {"podat", "27.02.2024", 1, true},
        {"sdat", "30.12.2023", 61, false},
        {"sdat", "01.03.2024", 61, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.field) + " " + s.typed);
        t->reported.clear();
        type(0, s.field, QString::fromLatin1(s.typed));
        form->finishEdit();
        QCoreApplication::processEvents();
        EXPECT_EQ(days(), s.days);
        EXPECT_EQ(shown(0, "koldn").replace(u',', u'.').toDouble(), s.days);
        EXPECT_EQ(t->reported.size(), s.refused ? 1 : 0);
        if (s.refused) {
            EXPECT_NE(server("koma", s.field).toDate().toString(u"dd.MM.yyyy"), QString::fromLatin1(s.typed));
        }
    }
}

// Where a row has both dates and a day count, the count is the days of the period: typed
// against the dates it is refused (the server keeps the count the dates gave), and a
// change of a date gives the count anew.
TEST_P(OrderSections, DayCountsAgreeWithTheirDates)
{
    const struct {
        const char* table;
        const char* from;
        const char* to;
    } sections[] = {{"koma", "sdat", "podat"}, {"bol", "dat1", "dat2"}, {"progul", "sdat", "podat"}};
    const struct {
        const char* typed;  // into the count, the period being 01.03.2024 to 01.03.2024
        bool refused;
    } counts[] = {{"1022026", true}, {"2", true}, {"-1", true}, {"1", false}};
    for (const auto& section : sections) {
        SCOPED_TRACE(section.table);
        open(spec(section.table));
        form->addRow();
        type(0, section.from, u"01.03.2024"_qs);
        form->finishEdit();
        type(0, section.to, u"01.03.2024"_qs);
        form->finishEdit();
        EXPECT_EQ(server(section.table, "koldn").toInt(), 1);
        for (const auto& c : counts) {
            SCOPED_TRACE(c.typed);
            t->reported.clear();
            t->prompter.errors.clear();
            t->prompter.shown.clear();
            type(0, "koldn", QString::fromLatin1(c.typed));
            form->finishEdit();
            EXPECT_EQ(server(section.table, "koldn").toInt(), 1);
            const QStringList told = t->reported + t->prompter.errors + t->prompter.shown;
            EXPECT_EQ(told.size(), c.refused ? 1 : 0) << told.join(u'\n').toStdString();
        }
        type(0, section.to, u"10.03.2024"_qs);
        form->finishEdit();
        EXPECT_EQ(server(section.table, "koldn").toInt(), 10);
        // Shown as the whole number of days it is, in every one of the three.
        const QModelIndex count = model().index(0, column("koldn"));
        const auto* cell = static_cast<QStyledItemDelegate*>(form->grid()->itemDelegateForIndex(count));
        EXPECT_EQ(cell->displayText(count.data(), QLocale()), u"10"_qs);
    }
}

// Another workstation changes a date of the row (and its note) after this form read it;
// this form then types the other date. The day count is worked out from the dates the
// server holds, never from the form's old copy; a date that would put the end before the
// start the server holds is refused with nothing written; and the grid then shows the row
// as the server has it, the other workstation's note included.
TEST_P(OrderSections, DaysFollowTheDatesTheServerHoldsAfterAnotherWorkstationsChange)
{
    const struct {
        const char* table;
        const char* from;
        const char* to;
        const char* note;  // a text column the other workstation fills
    } sections[] = {{"koma", "sdat", "podat", "kuda"}, {"bol", "dat1", "dat2", "prim"}, {"progul", "sdat", "podat", "prim"}};
    const struct {
        const char* name;
        const char* otherField;  // "from" or "to"
        QDate other;             // what the other workstation stores there
        const char* typedField;
        const char* typed;
        QDate start, end;  // what the server then holds
        int days;
        bool refused;
    } cases[] = {
        {"start moved, end typed", "from", QDate(2024, 3, 3), "to", "10.03.2024", QDate(2024, 3, 3), QDate(2024, 3, 10), 8,
         false},
        {"end moved, start typed", "to", QDate(2024, 3, 7), "from", "02.03.2024", QDate(2024, 3, 2), QDate(2024, 3, 7), 6,
         false},
        {"start moved past the end typed", "from", QDate(2024, 3, 12), "to", "10.03.2024", QDate(2024, 3, 12),
         QDate(2024, 3, 5), 5, true},
    };
    qint64 key = 900;
    for (const auto& section : sections) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(section.table) + ": " + c.name);
            const QString from = QString::fromLatin1(section.from), to = QString::fromLatin1(section.to);
            form.reset();
            run(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromLatin1(section.table)));
            ++key;
            // Days 01.03.2024 to 05.03.2024, five days, as this form reads the row.
            serverRow(section.table, {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, key}, {from, QDate(2024, 3, 1)},
                                      {to, QDate(2024, 3, 5)}, {u"koldn"_qs, 5}});
            open(spec(section.table));
            ASSERT_EQ(model().rowCount(), 1);
            t->reported.clear();
            t->prompter.errors.clear();
            // The other workstation keeps its row consistent: its count follows its dates.
            const QDate otherStart = std::string_view(c.otherField) == "from" ? c.other : QDate(2024, 3, 1);
            const QDate otherEnd = std::string_view(c.otherField) == "to" ? c.other : QDate(2024, 3, 5);
            serverUpdate(section.table, key,
                         {{std::string_view(c.otherField) == "from" ? from : to, c.other},
                          {u"koldn"_qs, otherEnd >= otherStart ? otherStart.daysTo(otherEnd) + 1 : 5},
                          {QString::fromLatin1(section.note), u"Казань"_qs}});
            type(0, std::string_view(c.typedField) == "from" ? section.from : section.to, QString::fromLatin1(c.typed));
            form->finishEdit();
            QCoreApplication::processEvents();

            auto stored = serverRows(section.table, u"\"nono\" = ?"_qs, {key});
            data::WorkTable& row = stored->table(u"rows");
            row.first();
            EXPECT_EQ(row.value(from).toDate(), c.start);
            EXPECT_EQ(row.value(to).toDate(), c.end);
            if (!c.refused) {
                EXPECT_EQ(row.value(u"koldn"_qs).toInt(), c.days);
            }
            const QStringList told = t->reported + t->prompter.errors;
            EXPECT_EQ(told.size(), c.refused ? 1 : 0) << told.join(u'\n').toStdString();
            // The grid shows the server's row.
            EXPECT_EQ(shown(0, section.from), c.start.toString(u"dd.MM.yyyy"));
            EXPECT_EQ(shown(0, section.to), c.end.toString(u"dd.MM.yyyy"));
            EXPECT_EQ(shown(0, "koldn").replace(u',', u'.').toDouble(), row.value(u"koldn"_qs).toDouble());
            EXPECT_EQ(shown(0, section.note), u"Казань"_qs);
        }
    }
}

// A row another workstation deleted is not written back by a date typed into it, nor by
// a plain text: the user is told, the server still has no such row, and the grid drops it
// and shows the row that is left.
TEST_P(OrderSections, ACellOfARowDeletedElsewhereWritesNothingAndLeavesTheGrid)
{
    for (const char* field : {"podat", "osn"}) {
        SCOPED_TRACE(field);
        form.reset();
        run(u"DELETE FROM \"koma\""_qs);
        serverRow("koma", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 951}, {u"sdat"_qs, QDate(2024, 3, 1)},
                           {u"podat"_qs, QDate(2024, 3, 5)}, {u"koldn"_qs, 5}});
        serverRow("koma", {{u"nn"_qs, 7}, {u"nn1"_qs, 2}, {u"nono"_qs, 952}, {u"sdat"_qs, QDate(2024, 4, 1)},
                           {u"podat"_qs, QDate(2024, 4, 2)}, {u"koldn"_qs, 2}});
        open(spec("koma"));
        ASSERT_EQ(model().rowCount(), 2);
        run(u"DELETE FROM \"koma\" WHERE \"nono\" = 951"_qs);
        t->reported.clear();
        type(0, field, std::string_view(field) == "podat" ? u"10.03.2024"_qs : u"Приглашение"_qs);
        form->finishEdit();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(t->reported.size(), 1);
        EXPECT_TRUE(t->reported.join(u'\n').contains(u"удалена с другого рабочего места"_qs))
            << t->reported.join(u'\n').toStdString();
        EXPECT_EQ(serverCount("koma", u"\"nono\" = 951"_qs, {}), 0);
        ASSERT_EQ(model().rowCount(), 1);
        EXPECT_EQ(shown(0, "sdat"), u"01.04.2024"_qs);
        EXPECT_EQ(t->ws.table(u"koma").valueAt(t->ws.table(u"koma").recno(), u"nono").toLongLong(), 952);
    }
}

// The second jobs are kept as the office keeps them: the kind, department, position, rate,
// period and order of each; a rate outside (0; 1] and an end before the start are refused;
// the order goes through the one registration and prints as its report.
TEST_P(OrderSections, SecondJobsAreKeptWithTheirOrder)
{
    open(spec("spsovmest"));
    EXPECT_EQ(form->objectName(), u"spsovmest"_qs);
    form->addRow();
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    const struct {
        const char* field;
        QString typed;
        QVariant stored;
    } cells[] = {
        {"vid", u"Внутреннее"_qs, u"Внутреннее"_qs},
        {"spod", u"Бухгалтерия"_qs, u"Бухгалтерия"_qs},
        {"dol", u"Кассир"_qs, u"Кассир"_qs},
        {"stav", u"0,5"_qs, 0.5},
        {"per1", u"01.03.2024"_qs, QDate(2024, 3, 1)},
        {"per2", u"31.08.2024"_qs, QDate(2024, 8, 31)},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.field);
        type(0, c.field, c.typed);
        form->finishEdit();
        if (c.stored.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(server("spsovmest", c.field).toDouble(), c.stored.toDouble());
        else
            EXPECT_EQ(server("spsovmest", c.field), c.stored);
    }
    EXPECT_EQ(server("spsovmest", "nn").toInt(), 7);
    EXPECT_EQ(server("spsovmest", "nn1").toInt(), 1);
    for (const auto& [field, typed] : {std::pair{"stav", u"1,5"_qs}, std::pair{"stav", u"0"_qs},
                                       std::pair{"per2", u"29.02.2024"_qs}}) {
        SCOPED_TRACE(field);
        t->reported.clear();
        t->prompter.errors.clear();
        t->prompter.shown.clear();
        type(0, field, typed);
        form->finishEdit();
        EXPECT_EQ((t->reported + t->prompter.errors + t->prompter.shown).size(), 1);
    }
    EXPECT_DOUBLE_EQ(server("spsovmest", "stav").toDouble(), 0.5);
    EXPECT_EQ(server("spsovmest", "per2").toDate(), QDate(2024, 8, 31));

    // The order, with documents the setting: it has no template and prints as its report.
    t->g.avtoprik = true;
    t->g.pripri = 1;
    t->prompter.forms.clear();
    t->reported.clear();
    answerOrder("register");
    pressOrderButton();
    ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
    EXPECT_EQ(t->prompter.forms, (QStringList{u"nopet"_qs, u"prikaz_sovmest"_qs}));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(server("spsovmest", "npri").toString(), u"К-15/у"_qs);
    EXPECT_EQ(server("spsovmest", "dapri").toDate(), QDate::currentDate());
    EXPECT_EQ(lastJournal("prikj", "namprik").toString(), u"Приказ о работе по совместительству"_qs);
    EXPECT_EQ(shown(0, "npri"), u"К-15/у"_qs);
}

// A directory lists its usual entries and what the section's rows already hold; the
// choice is written into the row.
TEST_P(OrderSections, DirectoryOffersUsualAndHeldEntries)
{
    serverRow("vsiska", {{u"nono"_qs, 90}, {u"nn"_qs, 3}, {u"nn1"_qs, 1}, {u"vidvsi"_qs, u"Строгий выговор"_qs}});
    open(spec("vsiska"));
    form->addRow();
    const qint64 penalty = key();
    form->grid()->setCurrentIndex(model().index(0, column("vidvsi")));
    QStringList listed;
    t->prompter.onForm([&](QDialog& d) {
        auto& picker = static_cast<ui::DirectoryPickerForm&>(d);
        listed = picker.listed();
        picker.search(u"строг"_qs);
        picker.choose();
    });
    form->pickForCurrentCell();
    EXPECT_EQ(listed, (QStringList{u"Замечание"_qs, u"Выговор"_qs, u"Увольнение"_qs, u"Строгий выговор"_qs}));
    const QVariantList keys = t->column("vsiska", "nono");
    const QVariantList kinds = t->column("vsiska", "vidvsi");
    EXPECT_EQ(kinds.at(keys.indexOf(QVariant(penalty).toLongLong())).toString(), u"Строгий выговор"_qs);
}

// The purpose and the source of funds are filled from their directories, which open on
// the first click into the cell; the destinations keep the double click, a single click
// there only moves the cursor.
TEST_P(OrderSections, TripDirectoriesOpenOnTheirClicks)
{
    // A destination held, so that its directory has an entry to offer.
    serverRow("koma", {{u"nn"_qs, 7}, {u"nn1"_qs, 1}, {u"nono"_qs, 951}, {u"kuda"_qs, u"Тверь"_qs}});
    open(spec("koma"));
    form->show();
    QWidget* cells = form->grid()->viewport();
    const auto at = [&](const char* field) { return form->grid()->visualRect(model().index(0, column(field))).center(); };
    const struct {
        const char* field;
        bool doubleClick;
        QStringList forms;
    } cases[] = {
        {"sel", false, {u"spcekom"_qs}},
        {"sel", true, {u"spcekom"_qs}},
        {"za", false, {u"spifi1"_qs}},
        {"kuda", false, {}},
        {"kuda", true, {u"spkukom"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << (c.doubleClick ? " double click" : " click"));
        t->prompter.forms.clear();
        form->grid()->setCurrentIndex(model().index(0, column("prikaz")));
        form->grid()->scrollTo(model().index(0, column(c.field)));
        QTest::mouseClick(cells, Qt::LeftButton, {}, at(c.field));
        if (c.doubleClick)
            QTest::mouseDClick(cells, Qt::LeftButton, {}, at(c.field));
        EXPECT_EQ(t->prompter.forms, c.forms);
    }
}

SHTATORIA_ON_EACH_DATABASE(OrderSections);

}  // namespace
