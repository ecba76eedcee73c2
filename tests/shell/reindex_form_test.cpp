/*
 * Drives the reindexing form through a scripted handler that presses its button twice, then checks
 * what is left in the globals, the open tables and the journal once the form call has returned.
 */
#include "shell/reindex_form.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ReindexForm : public testing_support::OnEachDatabase {};

TEST_P(ReindexForm, EachPressIsJournalledAndTheLastPressSetsChhh)
{
    testing_support::ShellTestContext f(db());
    f.g.podrosos = 1;
    f.ws.put(data::makeWorkTable(*data::findTable(u"vade")));
    // Starts as true so that the check after the form fails if the handler never runs.
    bool tableOpenWhileShown = true;
    f.prompter.onForm([&](QDialog& d) {
        tableOpenWhileShown = f.ws.isOpen(u"vade");
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Переиндексация база"));
        auto* box = d.findChild<QCheckBox*>(QStringLiteral("restore"));
        auto* run = d.findChild<QPushButton*>(QStringLiteral("reindex"));
        // A failed assertion leaves only the lambda; the checks after the form call still run.
        ASSERT_TRUE(box && run);
        box->setChecked(true);
        run->click();
        EXPECT_EQ(f.g.chhh, 1);
        EXPECT_TRUE(d.isVisible()) << "the form stays open";
        // The box differs between the presses, so chhh goes 1, then 0: a value kept from the first
        // press would show.
        box->setChecked(false);
        run->click();
        d.findChild<QPushButton*>(QStringLiteral("exit"))->click();
    });
    shell::openReindexForm(f.ctx);

    EXPECT_FALSE(tableOpenWhileShown) << "the clean-up runs before the form";
    EXPECT_EQ(f.prompter.forms, QStringList{QStringLiteral("rein")});
    EXPECT_EQ(f.g.chhh, 0);
    // Two presses give two equal rows, whatever the box said.
    EXPECT_EQ(f.column("syslog", "inout"),
              (QVariantList{QStringLiteral("переиндексация базы"), QStringLiteral("переиндексация базы")}));
}

SHTATORIA_ON_EACH_DATABASE(ReindexForm);

}  // namespace
