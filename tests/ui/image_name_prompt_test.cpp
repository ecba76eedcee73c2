#include "ui/image_name_prompt.h"
#include "ui/prompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "Далее" hands back the text exactly as typed, an empty one included; Esc hands back
// nothing, so the caller's name stays as it was.
TEST(ImageNamePrompt, GivesTheTypedTextOrNothingOnEscape)
{
    for (const QString& typed : {QStringLiteral("  Диплом, стр. 1 "), QString()}) {
        ui::ScriptedPrompter prompter;
        prompter.onForm([&](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(typed);
            d.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        EXPECT_EQ(ui::askImageName(prompter, nullptr), std::optional<QString>(typed));
        EXPECT_EQ(prompter.forms, QStringList{QStringLiteral("namff")});
    }
    ui::ScriptedPrompter prompter;
    prompter.onForm([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Паспорт"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(ui::askImageName(prompter, nullptr), std::nullopt);
}

}  // namespace
