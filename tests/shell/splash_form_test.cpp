/*
 * These tests cover the splash form's two appearances, chosen by whether the program folder holds
 * `zastav.jpg`, and the ways a user dismisses it. The appearance tests construct the form directly
 * on a temporary folder and inspect its labels by object name. The closing test goes through
 * `showSplash` and a scripted handler that sends the input event.
 */
#include "shell/splash_form.h"

#include "shell_test_context.h"
#include "test_databases.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::ScratchDatabase;

TEST(SplashForm, ShowsThePictureOfTheProgramFolder)
{
    QTemporaryDir folder;
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QDir(folder.path()).filePath(QStringLiteral("zastav.jpg"))));

    shell::SplashForm form(folder.path());
    EXPECT_TRUE(form.showsPicture());
    auto* shown = form.findChild<QLabel*>(QStringLiteral("picture"));
    ASSERT_NE(shown, nullptr);
    // Only the size is compared: JPEG is lossy, so exact pixel colours could not be relied on.
    EXPECT_EQ(shown->pixmap().size(), QSize(320, 200));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

TEST(SplashForm, WithoutThePictureShowsProductVersionAndAddress)
{
    // The application version is shared by the whole process, so it is put back as soon as the
    // form is built. The label must therefore take its text during construction.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.7.1"));
    QTemporaryDir emptyFolder;
    shell::SplashForm form(emptyFolder.path());
    QCoreApplication::setApplicationVersion(version);

    EXPECT_FALSE(form.showsPicture());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("productName"))->text(), QStringLiteral("Штатория"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("version"))->text(), QStringLiteral("2.7.1 версия MS SQL"));
    const QString address = form.findChild<QLabel*>(QStringLiteral("address"))->text();
    EXPECT_FALSE(address.isEmpty());
    EXPECT_FALSE(address.contains(QLatin1Char('('))) << address.toStdString();
}

TEST(SplashForm, AKeyOrAClickClosesItAtOnce)
{
    ScratchDatabase scratch(ScratchDatabase::Kind::Sqlite);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        // A new context for each round keeps `forms` down to the one splash of that round.
        testing_support::ShellTestContext f(scratch.db());
        bool closed = false;
        f.prompter.onForm([&](QDialog& d) {
            if (byKey) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QApplication::sendEvent(&d, &press);
            } else {
                QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&d, &click);
            }
            // `sendEvent` delivers synchronously, so visibility can be checked straight away,
            // while the dialog still exists. `closed` starts as false, so a handler that never ran
            // fails the test as well.
            closed = !d.isVisible();
        });
        shell::showSplash(f.ctx);
        EXPECT_EQ(f.prompter.forms, QStringList{QStringLiteral("zast")});
        EXPECT_TRUE(closed);
    }
}

}  // namespace
