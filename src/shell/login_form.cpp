/*
 * Runs the login dialog and leaves its outcome in the globals. runLogin() loads the four tables
 * first, because the form's constructor already reads `login` and `nast`. An attempt is either
 * refused, with the dialog staying open, or it fills in the user, remembers the name, writes the
 * journal and selects an organisation before closing. `nal` carries the result: 0 from the start
 * and after leaving, 1 once the user has been taken over.
 */
#include "shell/login_form.h"

#include "data/connection/connection.h"
#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "shell/login_check.h"
#include "ui/named_button.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace shell {

namespace {

// The last user who logged in at this workstation to this database, kept in the
// workstation's settings under the database's identity: another program folder (its own
// embedded database) or another server database has users of its own.
QString lastUserKey(const data::ConnectionSettings& database)
{
    // The absolute path gives one key for a file however the program was pointed at it, and
    // trimming and lower case do the same for server names: " SRV " and "srv" share a key. The
    // two-argument arg() fills both places in one pass, so a "%3" inside a server name would not
    // be replaced.
    QString identity;
    if (database.kind == data::ServerKind::Embedded)
        identity = QStringLiteral("file:") + QFileInfo(database.embeddedFile).absoluteFilePath();
    else
        identity = QStringLiteral("server:%1:%2/%3")
                       .arg(static_cast<int>(database.kind))
                       .arg(database.server.trimmed().toLower(), database.database.trimmed().toLower());
    // A path is no settings key: the identity goes in as its digest.
    return QStringLiteral("lastUser/")
           + QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The Latin B, x and p among the Cyrillic letters of these texts are as users have always
// seen them; they stay exactly so.
const char16_t kPrompt[] = u"Bведите имя пользователя и паpоль";
const char16_t kPasswordLabel[] = u"паpоль";
const char16_t kExit[] = u"Bыxод";
const char16_t kUnknownUser[] = u"пользователь не найден.";
const char16_t kWrongPassword[] = u"паpоль не веpен.";
constexpr double kRefusalSeconds = 1.5;

QPushButton* plainButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    // Enter belongs to the password box alone: no button answers it by itself.
    auto* b = ui::namedButton(objectName, caption, parent);
    b->setDefault(false);
    b->setMinimumWidth(96);
    return b;
}

}  // namespace

// These pointers own nothing: the controls are children of the dialog, which deletes them.
struct LoginForm::Parts {
    QLineEdit* nameBox = nullptr;
    QComboBox* nameList = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* chooseName = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* exit = nullptr;
};

// CustomizeWindowHint with the title hint alone gives a title bar without a close button. Leaving
// is by the exit button or Esc, and both go through reject().
LoginForm::LoginForm(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("login"));
    setWindowTitle(QStringLiteral("Контроль доступа пользователей"));
    setModal(true);

    auto* prompt = new QLabel(QString::fromUtf16(kPrompt), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    prompt->setAlignment(Qt::AlignCenter);

    Parts& p = *parts_;
    p.nameBox = new QLineEdit(this);
    p.nameBox->setObjectName(QStringLiteral("Text1"));
    p.nameList = new QComboBox(this);
    p.nameList->setObjectName(QStringLiteral("Combo1"));
    p.nameList->setEditable(false);
    const data::WorkTable& login = ctx_.ws.table(u"login");
    // Deleted rows are left out here just as checkLogin() skips them, so the list does not offer a
    // user whom the check would not find.
    for (int recno = 1; recno <= login.recordCount(); ++recno)
        if (!login.isDeleted(recno))
            p.nameList->addItem(login.valueAt(recno, u"userid").toString());
    p.password = new QLineEdit(this);
    p.password->setObjectName(QStringLiteral("Text2"));
    p.password->setEchoMode(QLineEdit::Password);
    p.password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    p.chooseName = new QCheckBox(QStringLiteral("выбрать имя"), this);
    p.chooseName->setObjectName(QStringLiteral("Check1"));
    const data::WorkTable& nast = ctx_.ws.table(u"nast");
    // With no current row in `nast` the box stays unticked and the name is typed.
    p.chooseName->setChecked(!nast.eof() && nast.logical(u"vima"));
    p.ok = plainButton(QStringLiteral("OK"), QStringLiteral("Command1"), this);
    p.exit = plainButton(QString::fromUtf16(kExit), QStringLiteral("Command2"), this);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->addWidget(new QLabel(QStringLiteral("имя пользователя"), this), 0, 0);
    // The name box and the name list share one grid cell; showNameControl() shows one of them at a
    // time.
    fields->addWidget(p.nameBox, 0, 1);
    fields->addWidget(p.nameList, 0, 1);
    fields->addWidget(new QLabel(QString::fromUtf16(kPasswordLabel), this), 1, 0);
    fields->addWidget(p.password, 1, 1);
    fields->addWidget(p.chooseName, 2, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnMinimumWidth(1, 220);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(p.ok);
    buttons->addWidget(p.exit);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(prompt);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Both name controls are in the tab chain; Qt passes over the hidden one, so the order works
    // in either mode.
    setTabOrder(p.nameBox, p.nameList);
    setTabOrder(p.nameList, p.password);
    setTabOrder(p.password, p.chooseName);
    setTabOrder(p.chooseName, p.ok);
    setTabOrder(p.ok, p.exit);

    // Ticking only swaps the controls at once. The choice is saved when the check box loses the
    // focus, which the event filter watches for, so toggling back and forth does not write to the
    // database each time.
    connect(p.chooseName, &QCheckBox::toggled, this, [this] { showNameControl(); });
    p.chooseName->installEventFilter(this);
    connect(p.password, &QLineEdit::returnPressed, this, [this] { tryLogin(); });
    // Enter in the name box only moves on to the password; the attempt starts from there or from
    // the OK button.
    connect(p.nameBox, &QLineEdit::returnPressed, p.password, [this] { parts_->password->setFocus(); });
    connect(p.ok, &QPushButton::clicked, this, [this] { tryLogin(); });
    connect(p.exit, &QPushButton::clicked, this, [this] { reject(); });

    showNameControl();
    const QString remembered = QSettings().value(lastUserKey(ctx_.db.settings())).toString();
    p.nameBox->setText(remembered);
    // Both name controls receive the remembered user, so swapping them needs no refill. The index
    // is set even when nothing is remembered, because a combo box that is not editable selects its
    // first item when filled and would suggest a user nobody chose. findText() returns -1 for a
    // name no longer listed, which also leaves the list without a selection.
    p.nameList->setCurrentIndex(remembered.isEmpty() ? -1 : p.nameList->findText(remembered));
    // With a remembered name only the password is missing, so the focus goes there; otherwise it
    // goes to whichever name control is shown.
    if (remembered.isEmpty())
        (p.chooseName->isChecked() ? static_cast<QWidget*>(p.nameList) : p.nameBox)->setFocus();
    else
        p.password->setFocus();
    // The size is fixed last, when the layout holds all the controls and sizeHint() takes them
    // into account.
    setFixedSize(sizeHint());
}

// The destructor is defined here because the unique_ptr has to see the complete `Parts` to delete
// it.
LoginForm::~LoginForm() = default;

bool LoginForm::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the check box saves its state whether or not it was toggled. The event is then
    // handed to the base class, so the focus change itself goes on as usual.
    if (watched == parts_->chooseName && event->type() == QEvent::FocusOut) {
        showNameControl();
        saveChooseFromList();
    }
    return QDialog::eventFilter(watched, event);
}

void LoginForm::showNameControl()
{
    const bool fromList = parts_->chooseName->isChecked();
    parts_->nameList->setVisible(fromList);
    parts_->nameBox->setVisible(!fromList);
}

// The choice holds for every user and workstation from the next login on.
void LoginForm::saveChooseFromList()
{
    // A failed save is only reported: the dialog keeps the control that was chosen and the login
    // can continue.
    const bool fromList = parts_->chooseName->isChecked();
    const data::Status s =
        data::saveSetting(ctx_.db, ctx_.ws, data::declaredTable(u"nast"), {{QStringLiteral("vima"), fromList}});
    if (!s)
        ctx_.errors.report(s);
}

void LoginForm::tryLogin()
{
    Globals& g = ctx_.g;
    // Each attempt starts by copying the organisation from a newly made `chbas` table, not the
    // loaded one. What this copy gives stays in force if the attempt is refused or the user turns
    // out to have no organisation.
    const auto noOrganisation = data::makeWorkTable(*data::findTable(u"chbas"));
    copyOrganisation(g, *noOrganisation);

    Parts& p = *parts_;
    // The name comes from the control on show, since the hidden one may still hold another user. A
    // list without a selection gives an empty name.
    const QString name = p.chooseName->isChecked() ? p.nameList->currentText() : p.nameBox->text();
    const QString password = p.password->text();
    const data::WorkTable& login = ctx_.ws.table(u"login");
    const LoginCheck check = checkLogin(login, name, password);
    if (check.verdict == LoginVerdict::UnknownUser) {
        refuse(QString::fromUtf16(kUnknownUser));
        return;
    }
    if (check.verdict == LoginVerdict::WrongPassword) {
        refuse(QString::fromUtf16(kWrongPassword));
        return;
    }
    p.password->clear();

    // takeUser() has to come before the lines below: the remembered name is taken from `ispp7` and
    // the organisation is looked up by `noum`, both of which it sets.
    takeUser(g, login, check.recno);
    QSettings().setValue(lastUserKey(ctx_.db.settings()), g.ispp7);
    ctx_.journal(QStringLiteral("вход"));

    data::WorkTable& chbas = ctx_.ws.table(u"chbas");
    const int organisation =
        startOrganisation(chbas, ctx_.ws.table(u"achba"), g.noum, login.valueAt(check.recno, u"lastpodr").toLongLong());
    // The table is moved to the chosen row before it is copied, because copyOrganisation() gets no
    // record number. With 0, no row is selected and the login still succeeds.
    if (organisation > 0) {
        chbas.go(organisation);
        copyOrganisation(g, chbas);
    }
    accept();
}

// Shows the reason, then empties the password and the name control in use and puts the focus on
// the name, so the next attempt starts from the beginning. The dialog is not closed and `nal` is
// not changed.
void LoginForm::refuse(const QString& text)
{
    ctx_.prompter.message(text, kRefusalSeconds);
    Parts& p = *parts_;
    p.password->clear();
    if (p.chooseName->isChecked()) {
        p.nameList->setCurrentIndex(-1);
        p.nameList->setFocus();
    } else {
        p.nameBox->clear();
        p.nameBox->setFocus();
    }
}

// Overrides the dialog's own reject() so that each way of leaving without a login also resets
// `nal`, the value runLogin() returns.
void LoginForm::reject()
{
    ctx_.g.nal = 0;
    QDialog::reject();
}

int runLogin(Context& ctx)
{
    // Clears the result of an earlier login, so that `nal` is also 0 when a load fails and the
    // form never appears.
    ctx.g.nal = 0;
    // The first table that fails to load ends the login: the error is reported and the remaining
    // tables are not tried.
    for (const char16_t* table : {u"login", u"nast", u"chbas", u"achba"}) {
        if (const data::Status s = data::zapros(ctx.db, ctx.ws, table); !s) {
            ctx.errors.report(s);
            return 0;
        }
    }
    LoginForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
    // The dialog's own result code is not used; `nal` is 1 after an accepted login and 0 after
    // reject().
    return ctx.g.nal;
}

}  // namespace shell
