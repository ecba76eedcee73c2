#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

namespace ui {

namespace {

// The columns of QFileSystemModel.
constexpr int sizeColumn = 1;
constexpr int typeColumn = 2;
constexpr int dateColumn = 3;

// The file list's size, type and date columns in Russian, the rest as Qt shows it.
class RussianFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        switch (index.column()) {
        case sizeColumn:
            if (!info.isFile())
                return QIdentityProxyModel::data(index, role);
            // Б below a kilobyte, then кБ, МБ, ГБ by powers of 1024 (the Russian "байты" of
            // Qt reads wrong beside a number).
            if (info.size() < 1024)
                return QStringLiteral("%1 Б").arg(info.size());
            return russian.formattedDataSize(info.size(), 2, QLocale::DataSizeTraditionalFormat);
        case typeColumn:
            if (info.isDir())
                return QStringLiteral("Папка");
            return QIdentityProxyModel::data(index, role);
        case dateColumn:
            return russian.toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

};

}  // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, FileChoice choice, const QString& title,
                                            const QString& start, const QString& filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, start, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new RussianFileColumns(dialog.get()));
    // Room for a whole date and the type beside the names, within the screen it opens on
    // (less its frame and title bar).
    QSize size(820, 500);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(20, 80));
    dialog->resize(size);
    if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        list->header()->setSectionResizeMode(dateColumn, QHeaderView::ResizeToContents);
        list->header()->resizeSection(typeColumn, 220);
    }
    switch (choice) {
    case FileChoice::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case FileChoice::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case FileChoice::SaveFile:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        break;
    }
    return dialog;
}

QString chooseWithFileDialog(QWidget* parent, FileChoice choice, const QString& title, const QString& start,
                             const QString& filter)
{
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, choice, title, start, filter);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().front();
}

}  // namespace ui
