#include "ui/directory_picker_form.h"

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

}  // namespace
