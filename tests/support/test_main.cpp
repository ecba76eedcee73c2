#include "ui/qt_translation.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Штатория"));
    QApplication::setApplicationName(QStringLiteral("Штатория"));
    // As the program runs: Russian numbers and dates, Qt's own words in Russian.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ui::installQtRussian();
    // Per-workstation values (the last user, the settings file's key) go to a folder of the
    // test run, never to the developer's own settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
