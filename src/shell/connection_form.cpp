#include "shell/connection_form.h"

#include "data/connection/connection.h"
#include "data/connection/dialect.h"
#include "data/core/status.h"
#include "shell/database_kind.h"
#include "shell/globals.h"
#include "shell/odbc_drivers.h"
#include "shell/password_seal.h"
#include "ui/named_button.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

const QString yes = QStringLiteral("Yes");

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

}  // namespace

struct ConnectionForm::Widgets {
    QFormLayout* form = nullptr;
    QComboBox* kind = nullptr;
    QComboBox* driver = nullptr;
    QLineEdit* server = nullptr;
    QLineEdit* login = nullptr;
    QLineEdit* password = nullptr;
    QLabel* databaseLabel = nullptr;
    QLineEdit* database = nullptr;
    QCheckBox* trusted = nullptr;
    QCheckBox* filestream = nullptr;
    QCheckBox* neppi = nullptr;

    // The database box holds the embedded database's file or the server's database name,
    // whichever kind is shown; the other is kept aside and comes back with its kind.
    data::ServerKind shownKind = data::ServerKind::Embedded;
    QString otherDatabase;

    data::ServerKind currentKind() const { return static_cast<data::ServerKind>(kind->currentData().toInt()); }
};

ConnectionForm::ConnectionForm(Globals& g, ui::Prompter& prompter, const SettingsValues& initial,
                               const QStringList& odbcDrivers, QByteArray key, QWidget* parent)
    : QDialog(parent), g_(g), prompter_(prompter), key_(std::move(key)), initial_(initial), drivers_(odbcDrivers),
      w_(std::make_unique<Widgets>())
{
    setObjectName(QStringLiteral("loginsql"));
    setWindowTitle(QStringLiteral("Подключение к базе данных"));
    const DatabaseChoice choice = parseDatabaseKind(initial.databaseKind);

    w_->kind = new QComboBox(this);
    w_->kind->setObjectName(QStringLiteral("databaseKind"));
    w_->kind->addItem(QStringLiteral("Встроенная база данных (SQLite)"), static_cast<int>(data::ServerKind::Embedded));
    w_->kind->addItem(QStringLiteral("Microsoft SQL Server"), static_cast<int>(data::ServerKind::MsSql));
    w_->kind->addItem(QStringLiteral("PostgreSQL"), static_cast<int>(data::ServerKind::PostgreSql));
    w_->kind->setCurrentIndex(w_->kind->findData(static_cast<int>(choice.kind)));

    w_->driver = new QComboBox(this);
    w_->driver->setObjectName(QStringLiteral("odbcDriver"));
    w_->driver->setEditable(true);
    w_->driver->setInsertPolicy(QComboBox::NoInsert);
    w_->driver->addItems(drivers_);
    w_->driver->setCurrentText(choice.odbcDriver);

    w_->server = lineEdit(this, "namesql", initial.server);
    w_->login = lineEdit(this, "logsql", initial.login);
    w_->password = lineEdit(this, "passsql", initial.password);
    w_->password->setEchoMode(QLineEdit::Password);
    w_->database = lineEdit(this, "bazsql", initial.database);
    w_->shownKind = choice.kind;
    w_->databaseLabel = new QLabel(this);
    w_->trusted = checkBox(this, "tkyes", QStringLiteral("Доверенное подключение (Trusted_Connection)"),
                           initial.trusted.compare(yes, Qt::CaseInsensitive) == 0);
    w_->filestream = checkBox(this, "filestream",
                              QStringLiteral("Хранить фотографии и файлы в файловых таблицах сервера"),
                              initial.filestream() == 1);
    w_->neppi = checkBox(this, "neppi", QStringLiteral("Подключаться без запроса"),
                         initial.noPrompt.startsWith(QStringLiteral(".T.")));

    auto* form = w_->form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Вид базы данных:"), w_->kind);
    form->addRow(QStringLiteral("Драйвер ODBC:"), w_->driver);
    form->addRow(QStringLiteral("Сервер:"), w_->server);
    form->addRow(QStringLiteral("Логин:"), w_->login);
    form->addRow(QStringLiteral("Пароль:"), w_->password);
    form->addRow(w_->databaseLabel, w_->database);
    form->addRow(QString(), w_->trusted);
    form->addRow(QString(), w_->filestream);
    form->addRow(QString(), w_->neppi);

    auto* checkButton = ui::namedButton("checkButton", QStringLiteral("Проверить"), this);
    auto* okButton = ui::namedButton("okButton", QStringLiteral("Подключиться"), this);
    auto* cancelButton = ui::namedButton("cancelButton", QStringLiteral("Отмена"), this);
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addLayout(form);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    setMinimumWidth(580);

    connect(w_->kind, &QComboBox::currentIndexChanged, this, [this] { showKind(); });
    connect(checkButton, &QPushButton::clicked, this, [this] { check(); });
    connect(okButton, &QPushButton::clicked, this, [this] { confirm(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    showKind();
}

ConnectionForm::~ConnectionForm() = default;

void ConnectionForm::showKind()
{
    const data::ServerKind kind = w_->currentKind();
    const bool server = kind != data::ServerKind::Embedded;
    if (server != (w_->shownKind != data::ServerKind::Embedded)) {
        const QString shown = w_->database->text();
        w_->database->setText(w_->otherDatabase);
        w_->otherDatabase = shown;
    }
    w_->shownKind = kind;
    for (QWidget* w : {static_cast<QWidget*>(w_->driver), static_cast<QWidget*>(w_->server),
                       static_cast<QWidget*>(w_->login), static_cast<QWidget*>(w_->password)})
        w->setEnabled(server);
    // Only SQL Server's drivers read Trusted_Connection (Windows sign-in instead of the login).
    w_->form->setRowVisible(w_->trusted, kind == data::ServerKind::MsSql);
    w_->databaseLabel->setText(server ? QStringLiteral("База данных:") : QStringLiteral("Файл базы данных:"));
    w_->server->setPlaceholderText(server ? QStringLiteral("имя, имя\\экземпляр или имя,порт") : QString());
    w_->database->setPlaceholderText(server ? QString() : QStringLiteral("shtatoria.db в папке программы"));
    if (server && !driverFitsKind(w_->driver->currentText(), kind))
        w_->driver->setCurrentText(suggestedOdbcDriver(kind, drivers_));
}

SettingsValues ConnectionForm::values() const
{
    SettingsValues v = initial_;
    const data::ServerKind kind = w_->currentKind();
    const bool server = kind != data::ServerKind::Embedded;
    v.databaseKind = databaseKindValue(kind, w_->driver->currentText());
    v.server = server ? w_->server->text().trimmed() : QString();
    v.login = server ? w_->login->text().trimmed() : QString();
    v.password = server ? w_->password->text() : QString();
    v.database = w_->database->text().trimmed();
    if (!server && v.database.isEmpty())
        v.database = QStringLiteral("shtatoria.db");
    v.noPrompt = w_->neppi->isChecked() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    if (v.secondFlag.isEmpty())
        v.secondFlag = QStringLiteral(".F.");
    v.fileStorage = w_->filestream->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    v.trusted = w_->trusted->isChecked() ? yes : QStringLiteral("No");
    v.passwordLost = false;
    return v;
}

QString ConnectionForm::missingValue(const SettingsValues& v) const
{
    if (w_->currentKind() == data::ServerKind::Embedded)
        return {};
    if (w_->driver->currentText().trimmed().isEmpty())
        return QStringLiteral("Укажите драйвер ODBC");
    if (v.server.isEmpty())
        return QStringLiteral("Укажите сервер базы данных");
    return {};
}

void ConnectionForm::check()
{
    const SettingsValues v = values();
    if (const QString missing = missingValue(v); !missing.isEmpty()) {
        prompter_.message(missing, 3);
        return;
    }
    QString reason;
    bool connected = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        data::Database db(connectionSettings(v, g_));
        data::Connection c = db.connect();
        connected = c.isOpen();
        // A missing database or a refused login is told in Russian before the server's words.
        if (!connected)
            reason = data::Status::failure(QString(), c.error()).causeAndServerWords();
        // A database the program cannot work with (a server database in another encoding
        // than UTF8) is refused here, before anything is written to it.
        else if (const data::Status readable = c.dialect().checkReadable(c); !readable.ok()) {
            connected = false;
            reason = readable.message();
        }
        QApplication::restoreOverrideCursor();
    }
    if (connected) {
        prompter_.message(QStringLiteral("Соединение установлено"), 2);
        return;
    }
    QString text = QStringLiteral("Соединение не установлено.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    prompter_.error(text);
}

void ConnectionForm::confirm()
{
    const SettingsValues v = values();
    if (const QString missing = missingValue(v); !missing.isEmpty()) {
        prompter_.message(missing, 3);
        return;
    }
    if (const QString problem = writeSettingsFile(g_.progdir, v, key_); !problem.isEmpty()) {
        prompter_.error(QStringLiteral("Не удалось записать файл настроек dervo.dbc: ") + problem);
        return;
    }
    g_.namesql = v.server;
    g_.logsql = v.login;
    g_.passsql = v.password;
    g_.bazsql = v.database;
    g_.kompsql = data::workstationFromServer(v.server);
    g_.filestream = v.filestream();
    g_.tkyes = v.trusted;
    g_.dazap = 1;
    accept();
}

bool runConnectionForm(Globals& g, ui::Prompter& prompter, QString* databaseKind)
{
    const QByteArray key = workstationKey();
    SettingsValues initial = readSettingsFile(g.progdir, key).value_or(embeddedDefaults());
    ConnectionForm form(g, prompter, initial, installedOdbcDrivers(), key);
    if (prompter.exec(form) != QDialog::Accepted)
        return false;
    if (databaseKind)
        *databaseKind = form.values().databaseKind;
    return true;
}

}  // namespace shell
