#include "shell/user_dialog.h"

#include "ui/prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

QLineEdit* lineEdit(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(objectName);
    return e;
}

QLineEdit* passwordEdit(const QString& objectName, QWidget* parent)
{
    QLineEdit* e = lineEdit(objectName, QString(), parent);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

}  // namespace

struct UserDialog::Parts {
    QLineEdit* name = nullptr;
    QLineEdit* password = nullptr;
    QLineEdit* repeat = nullptr;
    QComboBox* level = nullptr;
    QComboBox* interfaceText = nullptr;
    QRadioButton* officeSuite = nullptr;
    QRadioButton* msOffice = nullptr;
    QLineEdit* email = nullptr;
    QLineEdit* email1 = nullptr;
    QLineEdit* signature = nullptr;
    QTableWidget* access = nullptr;
};

UserDialog::UserDialog(Mode mode, const UserDialogValues& values, const AccessChoices& access,
                       const QStringList& interfaceTexts, ui::Prompter& prompter, Check check, QWidget* parent)
    : QDialog(parent), parts_(std::make_unique<Parts>()), start_(values), access_(access),
      prompter_(prompter), check_(std::move(check))
{
    const bool isNew = mode == Mode::New;
    setObjectName(isNew ? QStringLiteral("chlog0") : QStringLiteral("chlog01"));
    setWindowTitle(isNew ? QStringLiteral("Новый пользователь") : QStringLiteral("Редактирование пользователя"));
    setModal(true);

    Parts& p = *parts_;
    p.name = lineEdit(QStringLiteral("Text1"), values.popo1, this);
    p.password = passwordEdit(QStringLiteral("Text2"), this);
    p.repeat = passwordEdit(QStringLiteral("Text3"), this);
    if (!isNew) {
        p.password->setPlaceholderText(QStringLiteral("не меняется, если оставить пустым"));
        p.repeat->setPlaceholderText(p.password->placeholderText());
    }

    p.level = new QComboBox(this);
    p.level->setObjectName(QStringLiteral("Combo1"));
    for (const char* level : {"1", "2", "3", "4"})
        p.level->addItem(QString::fromLatin1(level));
    // A level outside '1' to '4' shows no choice: the administrator picks one, rather than
    // the dialog promoting the user to '1' by itself.
    p.level->setCurrentIndex(p.level->findText(values.bbb.trimmed()));

    p.interfaceText = new QComboBox(this);
    p.interfaceText->setObjectName(QStringLiteral("Combo2"));
    p.interfaceText->setEditable(true);
    p.interfaceText->addItems(interfaceTexts);
    p.interfaceText->setCurrentText(values.aaa);

    p.email = lineEdit(QStringLiteral("Text4"), values.emella0, this);
    p.email1 = lineEdit(QStringLiteral("Text5"), values.emella00, this);
    p.signature = lineEdit(QStringLiteral("Text6"), values.podpo0, this);

    // The office choice stands under the boxes: made after them, Tab comes to it after them.
    auto* office = new QGroupBox(QStringLiteral("Документы и таблицы открывать в"), this);
    p.officeSuite = new QRadioButton(QStringLiteral("LibreOffice / OpenOffice"), office);
    p.officeSuite->setObjectName(QStringLiteral("Option1"));
    p.msOffice = new QRadioButton(QStringLiteral("Microsoft Word и Excel"), office);
    p.msOffice->setObjectName(QStringLiteral("Option2"));
    (values.oof2 == 1 ? p.officeSuite : p.msOffice)->setChecked(true);
    auto* officeLayout = new QHBoxLayout(office);
    officeLayout->addWidget(p.officeSuite);
    officeLayout->addWidget(p.msOffice);
    officeLayout->addStretch(1);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Имя пользователя (ФИО):"), p.name);
    form->addRow(QStringLiteral("Пароль:"), p.password);
    form->addRow(QStringLiteral("Повтор пароля:"), p.repeat);
    form->addRow(QStringLiteral("Уровень доступа:"), p.level);
    form->addRow(QStringLiteral("Интерфейс:"), p.interfaceText);
    form->addRow(QStringLiteral("E-mail:"), p.email);
    form->addRow(QStringLiteral("Второй e-mail:"), p.email1);
    form->addRow(QStringLiteral("Подпись:"), p.signature);

    auto* accessBox = new QGroupBox(QStringLiteral("Доступ к организациям"), this);
    p.access = new QTableWidget(static_cast<int>(access.size()), 3, accessBox);
    p.access->setObjectName(QStringLiteral("Grid1"));
    p.access->setHorizontalHeaderLabels({QStringLiteral("Доступ"), QStringLiteral("№"), QStringLiteral("Организация")});
    p.access->verticalHeader()->hide();
    p.access->setSelectionMode(QAbstractItemView::NoSelection);
    p.access->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move from one organisation to the next and Space ticks it; nothing in a row is
    // typed into, so Tab goes on to the buttons.
    p.access->setTabKeyNavigation(false);
    p.access->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    p.access->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    p.access->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int row = 0; row < static_cast<int>(access.size()); ++row) {
        const AccessChoice& c = access[static_cast<size_t>(row)];
        auto* vib = new QTableWidgetItem;
        vib->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        vib->setCheckState(c.vib ? Qt::Checked : Qt::Unchecked);
        p.access->setItem(row, 0, vib);
        auto* nn = new QTableWidgetItem(QString::number(c.nn));
        nn->setFlags(Qt::ItemIsEnabled);
        p.access->setItem(row, 1, nn);
        auto* name = new QTableWidgetItem(c.name);
        name->setFlags(Qt::ItemIsEnabled);
        p.access->setItem(row, 2, name);
    }
    p.access->setMinimumHeight(120);
    auto* accessLayout = new QVBoxLayout(accessBox);
    accessLayout->addWidget(p.access);

    auto* save = new QPushButton(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("Command1"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &UserDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &UserDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(office);
    layout->addWidget(accessBox, 1);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    p.name->setFocus();
}

UserDialog::~UserDialog() = default;

UserDialogValues UserDialog::values() const
{
    const Parts& p = *parts_;
    UserDialogValues v = start_;
    v.popo1 = p.name->text().trimmed();
    v.popo2 = p.password->text().trimmed();
    v.bbb = p.level->currentText();
    v.aaa = p.interfaceText->currentText().trimmed();
    v.oof2 = p.officeSuite->isChecked() ? 1 : 0;
    v.emella0 = p.email->text().trimmed();
    v.emella00 = p.email1->text().trimmed();
    v.podpo0 = p.signature->text().trimmed();
    return v;
}

AccessChoices UserDialog::access() const
{
    AccessChoices out = access_;
    for (int row = 0; row < static_cast<int>(out.size()); ++row)
        out[static_cast<size_t>(row)].vib = parts_->access->item(row, 0)->checkState() == Qt::Checked;
    return out;
}

void UserDialog::accept()
{
    Parts& p = *parts_;
    if (p.password->text().trimmed() != p.repeat->text().trimmed()) {
        p.password->clear();
        p.repeat->clear();
        p.password->setFocus();
        prompter_.error(QStringLiteral("Пароль и его повтор не совпадают. Введите пароль еще раз."));
        return;
    }
    if (p.level->currentIndex() < 0) {
        p.level->setFocus();
        prompter_.error(QStringLiteral("Выберите уровень доступа пользователя."));
        return;
    }
    if (check_ && !check_(values()))
        return;
    QDialog::accept();
}

}  // namespace shell
