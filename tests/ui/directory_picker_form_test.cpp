#include "ui/directory_picker_form.h"
#include "ui/prompter.h"

#include "form_driving.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::child;

std::vector<ui::PickerEntry> cities()
{
    return {{QStringLiteral("Москва"), {}}, {QStringLiteral("Химки"), {}}, {QStringLiteral("Нижний Новгород"), {}},
            {QStringLiteral("Новгород"), {}}};
}

// ---------------------------------------------------------------------------------------
// The picker form as the keyboard drives it.

TEST(DirectoryPickerForm, SearchNarrowsInAnyCaseAndEnterChoosesTheHighlightedEntry)
{
    ui::DirectoryPickerForm form(QStringLiteral("spgor"), QStringLiteral("Город"), cities(), QString(),
                                   QStringLiteral("Химки"));
    auto* search = child<QLineEdit>(form, "search");
    auto* list = child<QTableWidget>(form, "entries");
    // The present value is highlighted when the form opens.
    EXPECT_EQ(list->item(list->currentRow(), 0)->text(), QStringLiteral("Химки"));

    search->setText(QStringLiteral("НОВГ"));
    EXPECT_EQ(form.listed(), (QStringList{QStringLiteral("Нижний Новгород"), QStringLiteral("Новгород")}));
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.chosen(), QStringLiteral("Новгород"));
}

TEST(DirectoryPickerForm, EscAndAnEmptyListChooseNothing)
{
    ui::DirectoryPickerForm form(QStringLiteral("spgor"), QStringLiteral("Город"), cities(), QString(), QString());
    form.search(QStringLiteral("Тверь"));
    EXPECT_TRUE(form.listed().isEmpty());
    QTest::keyClick(child<QLineEdit>(form, "search"), Qt::Key_Return);
    EXPECT_FALSE(form.chosen().has_value());

    form.search(QString());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.chosen().has_value());
}

// ---------------------------------------------------------------------------------------
// The one picker of values, as the card and the sections open it.

// An empty list is refused with a word to type the value, or opened empty where the caller
// says so; neither chooses anything.
TEST(PickValue, AnEmptyListIsRefusedOrOpenedAsTheCallerSays)
{
    ui::ScriptedPrompter prompter;
    ui::ValuePicker picker{QStringLiteral("spgr"), QStringLiteral("Гражданство"), QString(), QString()};
    EXPECT_FALSE(ui::pickValue(prompter, picker, {}, nullptr).has_value());
    EXPECT_EQ(prompter.shown, QStringList{QStringLiteral("Список пока пуст: введите значение в поле")});
    EXPECT_TRUE(prompter.forms.isEmpty());

    picker.emptyRefused = false;
    EXPECT_FALSE(ui::pickValue(prompter, picker, {}, nullptr).has_value());
    EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("spgr")});
    EXPECT_EQ(prompter.shown.size(), 1) << "no second word";
}

// The form lists the first texts with the others as their note, highlights the present
// value, and the choice is the entry of the line chosen, also where two lines have one text.
TEST(PickValue, ListsNamesWithTheirNotesAndReturnsTheEntryOfTheLineChosen)
{
    const std::vector<QStringList> entries{{QStringLiteral("Немецкий"), QStringLiteral("02")},
                                           {QStringLiteral("Английский"), QStringLiteral("01")},
                                           {QStringLiteral("Английский"), QStringLiteral("1")},
                                           {QStringLiteral("Латынь")}};
    ui::ScriptedPrompter prompter;
    QStringList notes;
    QString highlighted;
    prompter.onForm([&](QDialog& d) {
        auto* list = child<QTableWidget>(d, "entries");
        highlighted = list->item(list->currentRow(), 0)->text();
        for (int row = 0; row < list->rowCount(); ++row)
            notes << list->item(row, 1)->text();
        auto& form = static_cast<ui::DirectoryPickerForm&>(d);
        form.search(QStringLiteral("англ"));
        QTest::keyClick(child<QLineEdit>(d, "search"), Qt::Key_Down);
        QTest::keyClick(child<QLineEdit>(d, "search"), Qt::Key_Return);
    });
    const ui::ValuePicker picker{QStringLiteral("spja1"), QStringLiteral("Языки"), QStringLiteral("Код"),
                                 QStringLiteral("Латынь")};
    const std::optional<size_t> chosen = ui::pickValue(prompter, picker, entries, nullptr);
    EXPECT_EQ(highlighted, QStringLiteral("Латынь"));
    EXPECT_EQ(notes, (QStringList{QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("1"), QString()}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 2u) << "the second of two lines of one text, with its own code";
}

}  // namespace
