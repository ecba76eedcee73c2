#include "card/scanner_choice_form.h"

#include "card/employee_photo.h"
#include "data/private_files.h"
#include "shell/context.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

ScannerChoiceForm::ScannerChoiceForm(std::vector<ScannerDevice> devices, QWidget* parent)
    : QDialog(parent), devices_(std::move(devices)), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("ScannerChoiceForm"));
    setWindowTitle(QStringLiteral("Выбор сканера"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Сканер для фотографии сотрудника:"), this));
    list_->setObjectName(QStringLiteral("List1"));
    for (const ScannerDevice& d : devices_)
        list_->addItem(d.label);
    if (!devices_.empty())
        list_->setCurrentRow(0);
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("Command1"));
    choose->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Command2"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(380, 240);
}

QString ScannerChoiceForm::chosenDevice() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(devices_.size()) ? devices_[static_cast<size_t>(row)].name : QString();
}

bool scanPicture(shell::Context& ctx, QWidget* parent, const QString& target)
{
    SaneScanner scanner;
    std::vector<ScannerDevice> devices = scanner.devices();
    if (devices.empty()) {
        ctx.prompter.error(QStringLiteral("Сканер не найден"));
        return false;
    }
    ScannerChoiceForm choice(std::move(devices), parent);
    if (ctx.prompter.exec(choice) != QDialog::Accepted || choice.chosenDevice().isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage image = scanner.scan(choice.chosenDevice());
    QApplication::restoreOverrideCursor();
    if (image.isNull()) {
        ctx.prompter.error(scanner.error());
        return false;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG")) {
        ctx.prompter.error(QStringLiteral("Не удалось сохранить снимок %1").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    // The picture goes into a cache folder of the program folder, as every cached file.
    if (const QString why = data::writePrivateFile(cacheRoot(ctx.g), target, jpeg); !why.isEmpty()) {
        ctx.prompter.error(QStringLiteral("Не удалось сохранить снимок: ") + why);
        return false;
    }
    return true;
}

}  // namespace card
