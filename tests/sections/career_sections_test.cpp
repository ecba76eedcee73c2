#include "section_form_fixture.h"

#include "register/directory_form.h"
#include "sections/section_families.h"
#include "sections/career_sections.h"

#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

using testing_support::SectionFormTest;

class CareerSections : public SectionFormTest {
protected:
    // The value of `field` in the server row of `table` with key `key`.
    QVariant server(const char* table, const char* field, qint64 key = -1)
    {
        const QVariantList keys = t->column(table, "nono");
        const QVariantList values = t->column(table, field);
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (key < 0 || keys[i].toLongLong() == key)
                return values[i];
        return QStringLiteral("<no row>");
    }
    qint64 currentKey()
    {
        return form->grid()->model()->index(form->grid()->currentIndex().row(), 0).isValid()
                   ? t->ws.table(form->spec().table).value(u"nono").toLongLong()
                   : 0;
    }
};

// The position is chosen in the positions directory, and one typed is written as well.
TEST_P(CareerSections, PositionsHeldTakeTheDirectorysCodeAndNameOrWhatWasTyped)
{
    serverRow("spdoll", {{u"nono"_qs, 1}, {u"nn"_qs, u"105"_qs}, {u"nam"_qs, u"Специалист по кадрам"_qs}});
    open(sections::positionsHeldSection());
    form->addRow();
    ASSERT_EQ(model().rowCount(), 1);
    const qint64 key = currentKey();
    form->grid()->setCurrentIndex(model().index(0, column("dol")));
    t->prompter.onForm([](QDialog& dialog) { static_cast<reg::DirectoryForm&>(dialog).enter(); });
    form->pickForCurrentCell();
    EXPECT_EQ(t->prompter.forms, QStringList{u"spdoll1"_qs});
    EXPECT_EQ(server("dolsh", "ndol", key).toString(), u"105"_qs);
    EXPECT_EQ(server("dolsh", "dol", key).toString(), u"Специалист по кадрам"_qs);
    EXPECT_EQ(shown(0, "dol"), u"Специалист по кадрам"_qs);

    type(0, "dol", u"Старший специалист по кадрам "_qs);
    EXPECT_EQ(server("dolsh", "dol", key).toString(), u"Старший специалист по кадрам"_qs);
    // The number of a position held may be corrected.
    type(0, "nn1", u"5"_qs);
    EXPECT_EQ(server("dolsh", "nn1", key).toInt(), 5);
}

// Every reminded section stores the organisation with a new row, so the start-up
// reminder finds it; the training sections also keep the employee's name.
TEST_P(CareerSections, RemindedRowsCarryTheOrganisation)
{
    t->g.basaooo = 3;
    const struct {
        sections::SectionSpec spec;
        const char* table;
        bool keepsName;
    } cases[] = {
        {sections::attestationSection(), "attest", false},
        {sections::trainingSection(sections::TrainingKind::QualificationUpgrade), "povkv", true},
        {sections::trainingSection(sections::TrainingKind::Retraining), "perepod", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        open(c.spec);
        form->addRow();
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        const qint64 key = currentKey();
        EXPECT_EQ(server(c.table, "nfil", key).toInt(), 3);
        if (c.keepsName) {
            EXPECT_EQ(server(c.table, "sot", key).toString(), u"Петров Пётр Ильич"_qs);
        }
    }
}

// "Закрыто" is switched in place and written at once.
TEST_P(CareerSections, TheClosingSwitchIsWrittenWhenSwitched)
{
    open(sections::attestationSection());
    form->addRow();
    const qint64 key = currentKey();
    const QModelIndex index = model().index(0, column("ned"));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    ASSERT_TRUE(form->grid()->itemDelegateForIndex(index)->editorEvent(&space, &model(), {}, index));
    EXPECT_EQ(server("attest", "ned", key).toBool(), true);
    EXPECT_TRUE(index.data(Qt::EditRole).toBool());
}

// The days ahead and the switch are one setting for every employee; a fraction is
// rounded, and the view card only shows them.
TEST_P(CareerSections, TheReminderSettingsAreWrittenWhenLeft)
{
    open(sections::attestationSection());
    auto* days = form->findChild<QLineEdit*>(u"Text3"_qs);
    auto* on = form->findChild<QCheckBox*>(u"Check1"_qs);
    ASSERT_TRUE(days && on);
    testing_support::typeAndLeave(days, u"30,6"_qs);
    on->click();
    EXPECT_EQ(t->column("opomed", "za5").value(0).toInt(), 31);
    EXPECT_EQ(t->column("opomed", "kl5").value(0).toBool(), true);
    testing_support::typeAndLeave(days, u"тридцать"_qs);
    EXPECT_EQ(t->prompter.errors.size(), 1);
    EXPECT_EQ(t->column("opomed", "za5").value(0).toInt(), 31);
    EXPECT_EQ(days->text(), u"31"_qs);

    open(sections::trainingSection(sections::TrainingKind::Retraining), sections::Access::View);
    EXPECT_FALSE(form->findChild<QLineEdit*>(u"Text3"_qs)->isEnabled());
}

}  // namespace

namespace {

std::vector<sections::SectionSpec> everySection()
{
    std::vector<sections::SectionSpec> out;
    for (const char* table : {"semja", "dolsh", "attest", "povkv", "perepod", "matot", "sobit", "step", "klass",
                              "trud", "spsovme", "progul", "bol", "lgo", "jazik", "profes", "medob", "medk", "intb",
                              "dopsv"}) {
        std::optional<sections::SectionSpec> spec = sections::sectionForTable(QString::fromLatin1(table));
        EXPECT_TRUE(spec) << table;
        if (spec)
            out.push_back(*spec);
    }
    return out;
}

// What a user types into a cell of each kind, and what the server row then holds.
std::pair<QString, QVariant> sample(sections::ValueKind kind)
{
    switch (kind) {
    case sections::ValueKind::Date: return {u"05.06.2024"_qs, QDate(2024, 6, 5)};
    case sections::ValueKind::Number: return {u"12,5"_qs, 12.5};
    case sections::ValueKind::Whole: return {u"7"_qs, 7};
    case sections::ValueKind::Check: return {QString(), true};
    default: return {u" Запись "_qs, u"Запись"_qs};
    }
}

}  // namespace

// Every section's columns are fields of its table: a new row takes a value in every
// editable cell, the server holds each, and the row is deleted again.
TEST_P(CareerSections, EverySectionWritesEachOfItsColumns)
{
    for (const sections::SectionSpec& spec : everySection()) {
        SCOPED_TRACE(spec.table.toStdString());
        open(spec);
        form->addRow();
        ASSERT_EQ(model().rowCount(), 1);
        ASSERT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        for (const sections::SectionColumn& c : spec.columns) {
            if (c.readOnly)
                continue;
            SCOPED_TRACE(c.field.toStdString());
            const auto [typed, stored] = sample(c.kind);
            const QModelIndex index = model().index(0, column(c.field.toLatin1().constData()));
            if (c.kind == sections::ValueKind::Check) {
                QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                form->grid()->itemDelegateForIndex(index)->editorEvent(&space, &model(), {}, index);
            } else {
                type(0, c.field.toLatin1().constData(), typed);
            }
            const QVariant server = t->column(spec.table.toLatin1().constData(), c.field.toLatin1().constData()).value(0);
            if (c.kind == sections::ValueKind::Number)
                EXPECT_DOUBLE_EQ(server.toDouble(), stored.toDouble());
            else if (c.kind == sections::ValueKind::Whole)
                EXPECT_EQ(server.toLongLong(), stored.toLongLong());
            else
                EXPECT_EQ(server, stored);
        }
        EXPECT_TRUE(t->reported.isEmpty()) << t->reported.join(u'\n').toStdString();
        EXPECT_TRUE(t->prompter.errors.isEmpty()) << t->prompter.errors.join(u'\n').toStdString();
        t->prompter.answer(true);
        form->deleteRow();
        EXPECT_EQ(model().rowCount(), 0);
        EXPECT_TRUE(t->column(spec.table.toLatin1().constData(), "nono").isEmpty());
    }
}

namespace {
SHTATORIA_ON_EACH_DATABASE(CareerSections);
}  // namespace
