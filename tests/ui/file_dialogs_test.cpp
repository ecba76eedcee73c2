#include "ui/file_dialogs.h"
#include "ui/prompter.h"
#include "ui/qt_translation.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// What the file list of the dialog the prompter opens shows in a row beside the name.
struct ShownRow {
    QString size;
    QString type;
    QString date;
};

// The file dialogs speak Russian whatever the system's language: a folder's type, a
// file's size in Б/кБ/МБ with a decimal comma, dates as dd.MM.yyyy and the time. Looked at
// in the dialog the prompter really opens, which is then cancelled.
TEST(FileDialogs, TheFileListSpeaksRussian)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Приказы")));
    QFile big(dir.filePath(QStringLiteral("список.xlsx")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(20000, 'x'));  // 20000 / 1024 = 19,53 кБ
    big.close();
    QFile small(dir.filePath(QStringLiteral("заметка.txt")));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(512, 'x'));
    small.close();

    // As the program starts: Qt's translation and the Russian default locale, whatever
    // the system's.
    ui::installQtRussian();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    std::map<QString, ShownRow> shown;
    int tries = 0;
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* model = list ? list->model() : nullptr;
        const QModelIndex root = list ? list->rootIndex() : QModelIndex();
        if (model && (model->rowCount(root) >= 3 || ++tries > 100)) {
            for (int row = 0; row < model->rowCount(root); ++row)
                shown[model->index(row, 0, root).data().toString()] = {model->index(row, 1, root).data().toString(),
                                                                       model->index(row, 2, root).data().toString(),
                                                                       model->index(row, 3, root).data().toString()};
            look.stop();
            dialog->reject();
        }
    });
    look.start();
    ui::QtPrompter prompter;
    EXPECT_EQ(prompter.chooseOpenFile(QStringLiteral("Выбор файла"), dir.path(), QStringLiteral("Все файлы (*)")),
              QString());

    QLocale::setDefault(before);

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[QStringLiteral("Приказы")].type, QStringLiteral("Папка"));
    EXPECT_EQ(shown[QStringLiteral("список.xlsx")].size, QStringLiteral("19,53 кБ"));
    EXPECT_EQ(shown[QStringLiteral("заметка.txt")].size, QStringLiteral("512 Б"));
    const QRegularExpression russianDate(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    for (const auto& [name, row] : shown)
        EXPECT_TRUE(russianDate.match(row.date).hasMatch()) << name.toStdString() << ": " << row.date.toStdString();
}

// A folder or file choice opens within the screen it is shown on, whichever kind it is: on
// the offscreen platform's screen, 800 pixels wide, no wider than the screen less a frame,
// nor taller than it less a title bar and a panel.
TEST(FileDialogs, EveryChoiceFitsItsScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    ASSERT_EQ(screen.width(), 800) << "the offscreen platform's screen";
    for (const ui::FileChoice choice : {ui::FileChoice::Folder, ui::FileChoice::OpenFile, ui::FileChoice::SaveFile}) {
        const auto dialog = ui::makeFileDialog(nullptr, choice, QStringLiteral("Выбор"), QDir::tempPath(), QString());
        dialog->show();
        EXPECT_LE(dialog->width(), screen.width() - 20) << static_cast<int>(choice);
        EXPECT_LE(dialog->height(), screen.height() - 80) << static_cast<int>(choice);
        EXPECT_LE(dialog->minimumSizeHint().width(), screen.width() - 20) << static_cast<int>(choice);
        dialog->reject();
    }
}

}  // namespace
