#include "ui/scanner_choice_form.h"

#include "data/core/private_files.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

ScannerChoiceForm::ScannerChoiceForm(std::vector<ScannerDevice> devices, QWidget* parent, ScanChoice choice)
    : QDialog(parent), devices_(std::move(devices)), list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("ScannerChoiceForm"));
    setWindowTitle(QStringLiteral("Выбор сканера"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(choice == ScanChoice::PhotoOnly ? QStringLiteral("Сканер для фотографии сотрудника:")
                                                                 : QStringLiteral("Сканер:"),
                                 this));
    list_->setObjectName(QStringLiteral("List1"));
    // Two scanners of one make and model differ only by their device name: it is shown too.
    for (const ScannerDevice& d : devices_)
        list_->addItem(d.label == d.name ? d.name : d.label + QStringLiteral(" (") + d.name + u')');
    if (!devices_.empty())
        list_->setCurrentRow(0);
    layout->addWidget(list_);

    if (choice == ScanChoice::Document) {
        auto* group = new QGroupBox(QStringLiteral("Сохранить как"), this);
        group->setObjectName(QStringLiteral("Optiongroup1"));
        auto* groupLayout = new QVBoxLayout(group);
        formats_ = new QButtonGroup(group);
        const std::pair<ScanFormat, const char*> kinds[] = {
            {ScanFormat::Jpeg, "Одна страница, рисунок JPG"},
            {ScanFormat::Pdf, "Все страницы в один файл PDF"},
            {ScanFormat::Tiff, "Все страницы в один файл TIF"},
        };
        int id = 1;
        for (const auto& [format, caption] : kinds) {
            auto* option = new QRadioButton(QString::fromUtf8(caption), group);
            option->setObjectName(QStringLiteral("Option%1").arg(id));
            formats_->addButton(option, static_cast<int>(format));
            groupLayout->addWidget(option);
            ++id;
        }
        feeder_ = new QCheckBox(QStringLiteral("Из автоподатчика"), group);
        feeder_->setObjectName(QStringLiteral("Check1"));
        groupLayout->addWidget(feeder_);
        layout->addWidget(group);
        // The feeder serves the files of several pages.
        connect(formats_, &QButtonGroup::idToggled, this, [this] {
            feeder_->setEnabled(format() != ScanFormat::Jpeg);
            if (!feeder_->isEnabled())
                feeder_->setChecked(false);
        });
        setFormat(ScanFormat::Jpeg);
        feeder_->setEnabled(false);
    }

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
    resize(380, std::max(240, sizeHint().height()));
}

QString ScannerChoiceForm::chosenDevice() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(devices_.size()) ? devices_[static_cast<size_t>(row)].name : QString();
}

ScanFormat ScannerChoiceForm::format() const
{
    return formats_ && formats_->checkedId() >= 0 ? static_cast<ScanFormat>(formats_->checkedId()) : ScanFormat::Jpeg;
}

void ScannerChoiceForm::setFormat(ScanFormat format)
{
    if (formats_)
        if (QAbstractButton* option = formats_->button(static_cast<int>(format)))
            option->setChecked(true);
}

bool ScannerChoiceForm::feeder() const
{
    return feeder_ && feeder_->isChecked() && format() != ScanFormat::Jpeg;
}

void ScannerChoiceForm::setFeeder(bool feeder)
{
    if (feeder_ && feeder_->isEnabled())
        feeder_->setChecked(feeder);
}

std::optional<ScannedDocument> scanDocument(Prompter& prompter, QWidget* parent)
{
    SaneScanner scanner;
    std::vector<ScannerDevice> devices = scanner.devices();
    if (devices.empty()) {
        prompter.error(QStringLiteral("Сканер не найден"));
        return std::nullopt;
    }
    ScannerChoiceForm choice(std::move(devices), parent, ScanChoice::Document);
    if (prompter.exec(choice) != QDialog::Accepted || choice.chosenDevice().isEmpty())
        return std::nullopt;
    const ScanFormat format = choice.format();
    const auto more = [&prompter, format](int) {
        if (format == ScanFormat::Jpeg)
            return false;
        QApplication::restoreOverrideCursor();
        const bool next = prompter.yesNo(QStringLiteral("Сканирование"),
                                             QStringLiteral("Положите следующую страницу. Сканировать ещё одну?"), false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return next;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<QImage> pages = scanner.scanPages(choice.chosenDevice(), choice.feeder(), more);
    QByteArray bytes = encodeScan(pages, format, scanner.resolution());
    QApplication::restoreOverrideCursor();
    if (pages.empty()) {
        prompter.error(QStringLiteral("Сканирование не удалось: ") + scanner.error());
        return std::nullopt;
    }
    if (bytes.isEmpty()) {
        prompter.error(QStringLiteral("Не удалось записать отсканированные страницы в файл ") + scanExtension(format));
        return std::nullopt;
    }
    return ScannedDocument{std::move(bytes), scanExtension(format)};
}

bool scanPicture(Prompter& prompter, QWidget* parent, const QString& cacheRoot, const QString& target)
{
    SaneScanner scanner;
    std::vector<ScannerDevice> devices = scanner.devices();
    if (devices.empty()) {
        prompter.error(QStringLiteral("Сканер не найден"));
        return false;
    }
    ScannerChoiceForm choice(std::move(devices), parent);
    if (prompter.exec(choice) != QDialog::Accepted || choice.chosenDevice().isEmpty())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QImage image = scanner.scan(choice.chosenDevice());
    QApplication::restoreOverrideCursor();
    if (image.isNull()) {
        prompter.error(scanner.error());
        return false;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG")) {
        prompter.error(QStringLiteral("Не удалось сохранить снимок %1").arg(QDir::toNativeSeparators(target)));
        return false;
    }
    // The picture goes into a cache folder of the program folder, as every cached file.
    if (const QString why = data::writePrivateFile(cacheRoot, target, jpeg); !why.isEmpty()) {
        prompter.error(QStringLiteral("Не удалось сохранить снимок: ") + why);
        return false;
    }
    return true;
}

}  // namespace ui
