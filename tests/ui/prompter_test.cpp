/*
 * Runs forms and questions through ScriptedPrompter with no user present: a queued handler or
 * answer serves one call, and an unscripted form is rejected but still recorded by name.
 */
#include "ui/prompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompter, RunsQueuedFormHandlersAndRejectsUnscriptedForms)
{
    ui::ScriptedPrompter p;
    QDialog confirmed;
    confirmed.setObjectName(QStringLiteral("chlog0"));
    p.onForm([](QDialog& d) { d.accept(); });
    EXPECT_EQ(p.exec(confirmed), QDialog::Accepted);

    QDialog unscripted;
    unscripted.setObjectName(QStringLiteral("loginsql"));
    EXPECT_EQ(p.exec(unscripted), QDialog::Rejected);
    EXPECT_EQ(p.forms, (QStringList{QStringLiteral("chlog0"), QStringLiteral("loginsql")}));

    // The first question uses up this answer, so the second finds the queue empty.
    p.answer(true);
    EXPECT_TRUE(p.yesNo(QStringLiteral("Выход"), QStringLiteral("Выйти из программы?"), true));
    EXPECT_FALSE(p.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false)) << "No when nothing is queued";
    EXPECT_FALSE(p.inputText(QStringLiteral("t"), QStringLiteral("l"), QString()).has_value());
}

}  // namespace
