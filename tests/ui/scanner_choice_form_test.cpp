#include "ui/scanner_choice_form.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Two scanners of one make and model are told apart by their device names; a device known
// only by its name is listed by it once.
TEST(ScannerChoiceForm, ListsEachDeviceByItsLabelAndName)
{
    ui::ScannerChoiceForm form({{u"test:0"_qs, u"Noname frontend-tester"_qs},
                                {u"test:1"_qs, u"Noname frontend-tester"_qs},
                                {u"net:scanner"_qs, u"net:scanner"_qs}},
                               nullptr, ui::ScanChoice::PhotoOnly);
    auto* list = form.findChild<QListWidget*>(u"List1"_qs);
    ASSERT_TRUE(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown, (QStringList{u"Noname frontend-tester (test:0)"_qs, u"Noname frontend-tester (test:1)"_qs,
                                  u"net:scanner"_qs}));
}

}  // namespace
