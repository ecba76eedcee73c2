#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/work_table.h"
#include "sections/section_picks.h"
#include "ui/directory_picker_form.h"

#include "shell_database_test.h"

#include <gtest/gtest.h>

namespace {

using sections::DirectoryOfValues;
using sections::StoredValues;
using testing_support::ShellDatabaseTest;

// The penalty kinds: two usual entries, the server's rows of three employees, and the
// section's working table as a form holds it for one of them (one row deleted there).
class SectionPicks : public ShellDatabaseTest {
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qint64 nono = 90;
        for (const char* kind : {"строгое замечание", " Выговор ", "выговор", "опоздание", ""})
            ASSERT_TRUE(data::insertRow(db(), *data::findTable(u"vsiska"),
                                        {{u"nono"_qs, nono++}, {u"nn"_qs, nono % 3}, {u"vidvsi"_qs, QString::fromUtf8(kind)}})
                            .ok());
        auto rows = std::make_unique<data::WorkTable>(
            u"vsiska"_qs, std::vector<data::FieldDef>{{u"vidvsi"_qs, data::FieldKind::Text}});
        for (const char* kind : {"выговор", "увольнение", "замечание", "строгое замечание"})
            rows->append({{u"vidvsi"_qs, QString::fromUtf8(kind)}});
        rows->removeAt(2);
        t->ws.put(std::move(rows));
    }

    static DirectoryOfValues kinds(StoredValues stored, Qt::CaseSensitivity sameText)
    {
        DirectoryOfValues d;
        d.objectName = u"spspvsis3"_qs;
        d.title = u"Виды взысканий"_qs;
        d.table = u"vsiska"_qs;
        d.fields = {u"vidvsi"_qs};
        d.closed = {{u"Выговор"_qs}, {u"Замечание"_qs}};
        d.stored = stored;
        d.sameText = sameText;
        return d;
    }
};

// The usual entries come first, then the stored values in alphabetical order, trimmed,
// each once: from the server every employee's, from the working table the form's rows
// without the deleted one; letter case tells texts apart only where the directory says so.
TEST_P(SectionPicks, UsualEntriesThenTheStoredValuesOnce)
{
    const struct {
        StoredValues stored;
        Qt::CaseSensitivity sameText;
        QStringList listed;
    } cases[] = {
        {StoredValues::Server, Qt::CaseSensitive,
         {u"Выговор"_qs, u"Замечание"_qs, u"выговор"_qs, u"опоздание"_qs, u"строгое замечание"_qs}},
        {StoredValues::Server, Qt::CaseInsensitive,
         {u"Выговор"_qs, u"Замечание"_qs, u"опоздание"_qs, u"строгое замечание"_qs}},
        {StoredValues::WorkingTable, Qt::CaseSensitive,
         {u"Выговор"_qs, u"Замечание"_qs, u"выговор"_qs, u"замечание"_qs, u"строгое замечание"_qs}},
        {StoredValues::WorkingTable, Qt::CaseInsensitive, {u"Выговор"_qs, u"Замечание"_qs, u"строгое замечание"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << static_cast<int>(c.stored) << ", case " << c.sameText);
        const auto entries = sections::directoryEntries(t->ctx, kinds(c.stored, c.sameText));
        ASSERT_TRUE(entries.ok()) << entries.status.message().toStdString();
        QStringList listed;
        for (const QStringList& entry : entries.value)
            listed << entry.value(0);
        EXPECT_EQ(listed, c.listed);
    }
}

// A directory with nothing to offer either opens empty, where the user may close it, or
// is refused with a word to type the value, as the directory says; neither fills a field.
TEST_P(SectionPicks, AnEmptyDirectoryOpensOrIsRefused)
{
    DirectoryOfValues d = kinds(StoredValues::WorkingTable, Qt::CaseInsensitive);
    d.table = u"poosh"_qs;
    d.fields = {u"vidpoosh"_qs};
    d.closed.clear();

    EXPECT_FALSE(sections::pickFrom(d)(t->ctx, QString()));
    EXPECT_EQ(t->prompter.forms, QStringList{u"spspvsis3"_qs});
    EXPECT_TRUE(t->prompter.shown.isEmpty());

    d.emptyRefused = true;
    EXPECT_FALSE(sections::pickFrom(d)(t->ctx, QString()));
    EXPECT_EQ(t->prompter.forms, QStringList{u"spspvsis3"_qs}) << "no second form";
    EXPECT_EQ(t->prompter.shown, QStringList{u"Список пока пуст: введите значение в поле"_qs});
}

// The choice is the entry as listed, trimmed, into the directory's field.
TEST_P(SectionPicks, TheChosenEntryFillsTheField)
{
    t->prompter.onForm([](QDialog& d) {
        auto& picker = static_cast<ui::DirectoryPickerForm&>(d);
        picker.search(u"опозд"_qs);
        picker.choose();
    });
    const auto chosen = sections::pickFrom(kinds(StoredValues::Server, Qt::CaseSensitive))(t->ctx, QString());
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(*chosen == (data::FieldValues{{u"vidvsi"_qs, u"опоздание"_qs}}));
}

SHTATORIA_ON_EACH_DATABASE(SectionPicks);

}  // namespace
