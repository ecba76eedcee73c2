#include "ui/directory_picker_form.h"

#include "ui/prompter.h"
#include "ui/read_only_list.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

DirectoryPickerForm::DirectoryPickerForm(const QString& objectName, const QString& title,
                                         std::vector<PickerEntry> entries, const QString& noteCaption,
                                         const QString& current, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries))
{
    setObjectName(objectName);
    setWindowTitle(title);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    search_->setPlaceholderText(QStringLiteral("Начните вводить текст для поиска"));
    search_->setClearButtonEnabled(true);
    search_->installEventFilter(this);

    const bool notes = !noteCaption.isEmpty();
    list_ = new QTableWidget(0, notes ? 2 : 1, this);
    list_->setObjectName(QStringLiteral("entries"));
    list_->setHorizontalHeaderLabels(notes ? QStringList{title, noteCaption} : QStringList{title});
    // A long entry or note wraps onto more lines, its row as high as it needs.
    makeReadOnlyList(*list_, ListLook::Own);
    list_->setWordWrap(true);
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    if (notes)
        list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* chooseButton = buttons->addButton(QStringLiteral("Выбрать"), QDialogButtonBox::AcceptRole);
    chooseButton->setObjectName(QStringLiteral("choose"));
    chooseButton->setAutoDefault(false);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &DirectoryPickerForm::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { choose(); });
    connect(search_, &QLineEdit::textChanged, this, &DirectoryPickerForm::search);
    list_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Поиск:"), this);
    label->setBuddy(search_);
    layout->addWidget(label);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    auto* hint = new QLabel(QStringLiteral("Enter или двойной щелчок — выбрать, Esc — закрыть без выбора"), this);
    hint->setEnabled(false);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    resize(560, 480);

    fill();
    // The employee's present value is highlighted, so Enter keeps it.
    const QString present = current.trimmed();
    for (int row = 0; row < list_->rowCount(); ++row)
        if (list_->item(row, 0)->text() == present) {
            list_->selectRow(row);
            break;
        }
    search_->setFocus();
}

void DirectoryPickerForm::fill()
{
    list_->setRowCount(0);
    const bool notes = list_->columnCount() > 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const PickerEntry& entry = entries_[i];
        if (!filter_.isEmpty() && !entry.name.contains(filter_, Qt::CaseInsensitive)
            && !entry.note.contains(filter_, Qt::CaseInsensitive))
            continue;
        const int row = list_->rowCount();
        list_->insertRow(row);
        auto* name = new QTableWidgetItem(entry.name);
        name->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(i)));
        list_->setItem(row, 0, name);
        if (notes)
            list_->setItem(row, 1, new QTableWidgetItem(entry.note));
    }
    if (list_->rowCount() > 0)
        list_->selectRow(0);
}

void DirectoryPickerForm::search(const QString& text)
{
    filter_ = text.trimmed();
    if (search_->text() != text) {
        const QSignalBlocker quiet(search_);
        search_->setText(text);
    }
    fill();
}

void DirectoryPickerForm::choose()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= list_->rowCount())
        return;
    chosen_ = list_->item(row, 0)->text();
    chosenIndex_ = static_cast<size_t>(list_->item(row, 0)->data(Qt::UserRole).toULongLong());
    accept();
}

QStringList DirectoryPickerForm::listed() const
{
    QStringList out;
    for (int row = 0; row < list_->rowCount(); ++row)
        out << list_->item(row, 0)->text();
    return out;
}

bool DirectoryPickerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
        // The arrows move through the list while the typing stays in the search line.
        if (watched == search_ && (key == Qt::Key_Down || key == Qt::Key_Up) && list_->rowCount() > 0) {
            const int row = std::clamp(list_->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0,
                                       list_->rowCount() - 1);
            list_->selectRow(row);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<size_t> pickValue(Prompter& prompter, const ValuePicker& picker,
                                const std::vector<QStringList>& entries, QWidget* parent)
{
    if (entries.empty() && picker.emptyRefused) {
        prompter.message(QStringLiteral("Список пока пуст: введите значение в поле"), 2);
        return std::nullopt;
    }
    std::vector<PickerEntry> listed;
    listed.reserve(entries.size());
    for (const QStringList& entry : entries)
        listed.push_back({entry.value(0), entry.mid(1).join(QStringLiteral(", "))});
    DirectoryPickerForm form(picker.objectName, picker.title, std::move(listed), picker.noteCaption, picker.current,
                             parent);
    if (prompter.exec(form) != QDialog::Accepted || !form.chosenIndex() || *form.chosenIndex() >= entries.size())
        return std::nullopt;
    return form.chosenIndex();
}

}  // namespace ui
