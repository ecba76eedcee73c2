/*
 * Checks the short message that goes away on a key, a click or a time-out, and the error box that
 * waits for its button. Input and placement are tried on a TransientMessage shown directly; the
 * time-out and the error go through QtPrompter, as callers use it.
 */
#include "ui/transient_message.h"

#include "ui/prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(TransientMessage, AnyKeyOrClickClosesIt)
{
    ui::TransientMessage byKey(nullptr, QStringLiteral("Выберите сотрудника"));
    byKey.show();
    QTest::keyClick(&byKey, Qt::Key_Space);
    EXPECT_FALSE(byKey.isVisible());

    ui::TransientMessage byClick(nullptr, QStringLiteral("Выберите сотрудника"));
    byClick.show();
    QTest::mouseClick(byClick.findChild<QLabel*>(QStringLiteral("MessageText")), Qt::LeftButton);
    EXPECT_FALSE(byClick.isVisible());
}

TEST(TransientMessage, StandsCentredOverItsParentAndShowsTheTextAsTyped)
{
    QWidget window;
    window.setGeometry(100, 80, 800, 500);
    window.show();
    const QString text = QStringLiteral("Сотрудник <О'Нил> & сын уже уволен!!!");
    ui::TransientMessage box(&window, text);
    box.show();
    // Centres are whole pixels, so rounding may shift them: one across and one down adds up to 2
    // and still passes.
    EXPECT_LE((box.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 2);
    auto* label = box.findChild<QLabel*>(QStringLiteral("MessageText"));
    EXPECT_EQ(label->text(), text);
    // text() returns the raw string in either format; only the format shows that "<О'Нил>" is not
    // taken for a tag.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(TransientMessage, ClosesItselfWhenItsTimeIsUp)
{
    ui::QtPrompter prompter;
    // No key or click is sent, so only the time given, 0, can end the message.
    prompter.message(QStringLiteral("Информация загружена"), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ErrorMessage, IsAWarningTitledInRussianWithSelectableExactText)
{
    const QString reason = QStringLiteral("ERROR: column <nfam> does not exist & 42703");
    QString title;
    QString shown;
    QStringList buttons;
    Qt::TextInteractionFlags flags;
    // Queued before error() is called, so that it runs inside the box's own event loop. It copies
    // what it reads into locals, and clicks last because the click closes the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        // Stays empty unless the format is plain, so one comparison below checks both format and
        // text.
        shown = box->textFormat() == Qt::PlainText ? box->text() : QString();
        flags = box->textInteractionFlags();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        box->buttons().front()->click();
    });
    ui::QtPrompter prompter;
    prompter.error(reason);
    EXPECT_EQ(title, QStringLiteral("Ошибка"));
    EXPECT_EQ(shown, reason);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("ОК")});
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
}

}  // namespace
