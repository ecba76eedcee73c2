#include "shell/users_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/work/work_table_model.h"
#include "data/work/workspace.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/person_icons.h"
#include "shell/user_accounts.h"
#include "shell/user_dialog.h"
#include "ui/prompter.h"
#include "ui/read_only_list.h"
#include "ui/search_line.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

const QString kLevelOne = QStringLiteral("1");
const QString kLastDemoted = QStringLiteral("Это единственный пользователь с уровнем доступа 1: если понизить его "
                                            "уровень, никто не сможет управлять пользователями. Сначала назначьте "
                                            "уровень 1 другому пользователю.");
const QString kLastDeleted = QStringLiteral("Нельзя удалить единственного пользователя с уровнем доступа 1: без него "
                                            "никто не сможет управлять пользователями и войти с полным доступом.");

QToolButton* pictureButton(Picture picture, const QString& tip, const QString& objectName, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    showPictureOnly(*b, picture, tip, 24);
    return b;
}

UserDialogValues valuesOf(const data::WorkTable& login, int recno)
{
    UserDialogValues v;
    v.npopolz = login.valueAt(recno, u"n0").toLongLong();
    v.popo1 = login.valueAt(recno, u"userid").toString().trimmed();
    v.bbb = login.valueAt(recno, u"level").toString().trimmed();
    v.aaa = login.valueAt(recno, u"opis").toString().trimmed();
    v.oof2 = login.valueAt(recno, u"msopen").toBool() ? 1 : 0;
    v.emella0 = login.valueAt(recno, u"email").toString().trimmed();
    v.emella00 = login.valueAt(recno, u"email1").toString().trimmed();
    v.neppa0 = login.valueAt(recno, u"nepok").toBool();
    v.podpo0 = login.valueAt(recno, u"podp").toString().trimmed();
    return v;
}

}  // namespace

struct UsersForm::Parts {
    data::WorkTable* login = nullptr;
    std::unique_ptr<data::WorkTableModel> model;
    QTableView* grid = nullptr;
    QComboBox* searchBy = nullptr;
    QLineEdit* searchText = nullptr;
    QCheckBox* passwordLoginOff = nullptr;
    bool savingSwitch = false;
};

UsersForm::UsersForm(Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), parts_(std::make_unique<Parts>())
{
    setObjectName(QStringLiteral("chlog"));
    setWindowTitle(QStringLiteral("Пользователи"));
    Parts& p = *parts_;
    p.login = &ctx_.ws.table(u"login");
    p.login->setOrder(QStringLiteral("1"));
    p.login->first();

    auto* create = pictureButton(newUserIcon, QStringLiteral("Создать пользователя"), QStringLiteral("Command1"), this);
    auto* change = pictureButton(editUserIcon, QStringLiteral("Редактировать пользователя"), QStringLiteral("Command2"), this);
    auto* remove = pictureButton(deleteUserIcon, QStringLiteral("Удалить пользователя"), QStringLiteral("Command3"), this);

    p.searchBy = new QComboBox(this);
    p.searchBy->setObjectName(QStringLiteral("Combo1"));
    p.searchBy->addItems({QStringLiteral("Имени"), QStringLiteral("Интерфейсу")});
    p.searchText = new QLineEdit(this);
    p.searchText->setObjectName(QStringLiteral("Text1"));
    p.searchText->setMinimumWidth(180);
    auto* all = new QPushButton(QStringLiteral("Все записи"), this);
    all->setObjectName(QStringLiteral("Command4"));

    auto* top = new QHBoxLayout;
    top->addWidget(create);
    top->addWidget(change);
    top->addWidget(remove);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Поиск по"), this));
    top->addWidget(p.searchBy);
    top->addWidget(p.searchText, 1);
    top->addWidget(all);

    p.model = std::make_unique<data::WorkTableModel>(
        ctx_.ws, u"login", std::vector<data::WorkTableModel::Column>{
                      {QStringLiteral("userid"), QStringLiteral("Имя пользователя (ФИО)")},
                      {QStringLiteral("opis"), QStringLiteral("Интерфейс")},
                  });
    p.grid = new QTableView(this);
    p.grid->setObjectName(QStringLiteral("Grid1"));
    p.grid->setModel(p.model.get());
    ui::makeReadOnlyList(*p.grid, ui::ListLook::Own);
    p.grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    p.grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(p.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    parts_->login->go(parts_->model->recnoAt(current.row()));
            });

    p.passwordLoginOff = new QCheckBox(QStringLiteral("Отключить вход по паролю"), this);
    p.passwordLoginOff->setObjectName(QStringLiteral("Check1"));
    const data::WorkTable& nast = ctx_.ws.table(u"nast");
    p.passwordLoginOff->setChecked(!nast.eof() && nast.logical(u"kl1"));
    p.passwordLoginOff->installEventFilter(this);
    auto* explanation = new QLabel(QStringLiteral("отключение входа по паролю при загрузке\nпрограммы. Полный доступ."), this);
    explanation->setObjectName(QStringLiteral("Label1"));
    auto* leave = new QPushButton(QStringLiteral("Выход"), this);
    leave->setObjectName(QStringLiteral("Command5"));
    leave->setMinimumWidth(100);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(p.passwordLoginOff);
    bottom->addSpacing(12);
    bottom->addWidget(explanation);
    bottom->addStretch(1);
    bottom->addWidget(leave);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(p.grid, 1);
    layout->addLayout(bottom);
    resize(780, 480);

    connect(create, &QToolButton::clicked, this, [this] { newUser(); });
    connect(change, &QToolButton::clicked, this, [this] { changeUser(); });
    connect(remove, &QToolButton::clicked, this, [this] { removeUser(); });
    connect(p.searchText, &QLineEdit::textChanged, this, [this] { search(); });
    connect(all, &QPushButton::clicked, this, [this] { showAll(); });
    connect(leave, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // The officer opens the list to find a user: the name is typed at once, and Down goes
    // into the list it found.
    ui::downIntoList(p.searchText, p.grid);
    p.searchText->setFocus(Qt::OtherFocusReason);

    showCurrent();
}

UsersForm::~UsersForm() = default;

// The grid lets go of the working table before the clean-up closes it.
void UsersForm::closeEvent(QCloseEvent* event)
{
    parts_->grid->setModel(nullptr);
    parts_->model.reset();
    QWidget::closeEvent(event);
}

bool UsersForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parts_->passwordLoginOff && event->type() == QEvent::FocusOut)
        savePasswordSwitch();
    return QWidget::eventFilter(watched, event);
}

void UsersForm::showCurrent()
{
    Parts& p = *parts_;
    if (!p.model)
        return;
    p.model->reload();
    const int row = p.login->eof() ? -1 : p.model->rowOf(p.login->recno());
    if (row >= 0) {
        p.grid->setCurrentIndex(p.model->index(row, 0));
        p.grid->scrollTo(p.model->index(row, 0));
    } else {
        p.grid->clearSelection();
    }
}

QStringList UsersForm::interfaceTexts() const
{
    QStringList texts;
    const data::WorkTable& login = *parts_->login;
    for (const int recno : login.view()) {
        const QString t = login.valueAt(recno, u"opis").toString().trimmed();
        if (!t.isEmpty() && !texts.contains(t))
            texts << t;
    }
    texts.sort(Qt::CaseInsensitive);
    return texts;
}

// Whether some user of level '1' other than `n0` remains; says `refusal` when none does.
bool UsersForm::keepsAnAdministrator(qint64 n0, const QString& refusal)
{
    const auto others = administratorsBesides(ctx_, n0);
    if (!others) {
        ctx_.errors.report(others.status);
        return false;
    }
    if (others.value == 0) {
        ctx_.prompter.error(refusal);
        return false;
    }
    return true;
}

void UsersForm::newUser()
{
    ctx_.journal(QStringLiteral("новый пользователь"));
    const auto n0 = prepareNewUser(ctx_);
    if (!n0) {
        ctx_.errors.report(n0.status);
        return;
    }
    UserDialogValues start;
    start.npopolz = n0.value;
    start.oof2 = ctx_.g.oof;
    UserDialog dialog(UserDialog::Mode::New, start, accessChoices(ctx_, n0.value), interfaceTexts(), ctx_.prompter,
                      {}, this);
    if (ctx_.prompter.exec(dialog) != QDialog::Accepted)
        return;
    const UserDialogValues v = dialog.values();
    if (const data::Status s = insertUser(ctx_, v); !s) {
        ctx_.errors.report(s);
        return;
    }
    ctx_.journal(QStringLiteral("добавление пользователя ") + v.popo1);
    if (const data::Status s = saveAccess(ctx_, n0.value, dialog.access()); !s)
        ctx_.errors.report(s);
    showCurrent();
    parts_->grid->setFocus();
}

void UsersForm::changeUser()
{
    data::WorkTable& login = *parts_->login;
    if (login.eof())
        return;
    const int recno = login.recno();
    const UserDialogValues start = valuesOf(login, recno);
    ctx_.journal(QStringLiteral("редактирование пользователя - ") + start.popo1);

    const bool wasAdministrator = start.bbb == kLevelOne;
    auto check = [this, wasAdministrator, n0 = start.npopolz](const UserDialogValues& v) {
        return !wasAdministrator || v.bbb == kLevelOne || keepsAnAdministrator(n0, kLastDemoted);
    };
    UserDialog dialog(UserDialog::Mode::Change, start, accessChoices(ctx_, start.npopolz), interfaceTexts(),
                      ctx_.prompter, check, this);
    if (ctx_.prompter.exec(dialog) != QDialog::Accepted)
        return;
    // Checked again as it is written: another workstation may have taken level 1 from
    // the other administrators since the dialog's check.
    if (const UserChange done = updateUser(ctx_, recno, dialog.values()); done.lastAdministrator || !done.status) {
        if (done.lastAdministrator)
            ctx_.prompter.error(kLastDemoted);
        else
            ctx_.errors.report(done.status);
        return;
    }
    if (const data::Status s = saveAccess(ctx_, start.npopolz, dialog.access()); !s)
        ctx_.errors.report(s);
    showCurrent();
    parts_->grid->setFocus();
}

void UsersForm::removeUser()
{
    data::WorkTable& login = *parts_->login;
    if (login.eof())
        return;
    const int recno = login.recno();
    const UserDialogValues user = valuesOf(login, recno);
    if (user.bbb == kLevelOne && !keepsAnAdministrator(user.npopolz, kLastDeleted))
        return;
    const int place = login.viewPosition(recno);
    if (ctx_.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false)) {
        if (const UserChange done = deleteUser(ctx_, recno); done.lastAdministrator || !done.status) {
            if (done.lastAdministrator)
                ctx_.prompter.error(kLastDeleted);
            else
                ctx_.errors.report(done.status);
            return;
        }
        ctx_.journal(QStringLiteral("удаление пользователя - ") + user.popo1);
    }
    // The previous row, or the first when the user stood first.
    const std::vector<int>& view = login.view();
    const int target = qMax(0, place - 1);
    if (target < static_cast<int>(view.size()))
        login.go(view[static_cast<size_t>(target)]);
    else
        login.first();
    showCurrent();
    parts_->grid->setFocus();
}

// An empty search text matches nobody: the list stays empty until "Все записи".
void UsersForm::search()
{
    const QString wanted = parts_->searchText->text().trimmed();
    const QString field = parts_->searchBy->currentIndex() == 0 ? QStringLiteral("userid") : QStringLiteral("opis");
    parts_->login->setFilter([wanted, field](const data::WorkTable& t, int recno) {
        const QString value = t.valueAt(recno, field).toString();
        return !wanted.isEmpty() && !value.isEmpty() && value.contains(wanted, Qt::CaseInsensitive);
    });
    parts_->login->first();
    showCurrent();
}

void UsersForm::showAll()
{
    parts_->login->clearFilter();
    parts_->login->first();
    showCurrent();
}

void UsersForm::savePasswordSwitch()
{
    Parts& p = *parts_;
    if (p.savingSwitch || !ctx_.ws.isOpen(u"nast"))
        return;
    p.savingSwitch = true;
    const data::WorkTable& nast = ctx_.ws.table(u"nast");
    const bool storedOff = !nast.eof() && nast.logical(u"kl1");
    const bool off = p.passwordLoginOff->isChecked();
    bool allowed = true;
    if (storedOff && !off) {
        // With password login on and nobody of level '1', no one could get in to mend it.
        p.passwordLoginOff->setChecked(true);
        allowed = keepsAnAdministrator(-1, QStringLiteral("Вход по паролю нельзя включить, пока нет ни одного "
                                                          "пользователя с уровнем доступа 1."));
        if (allowed)
            p.passwordLoginOff->setChecked(false);
    }
    if (allowed) {
        if (const data::Status s = savePasswordLoginOff(ctx_, off); !s) {
            p.passwordLoginOff->setChecked(storedOff);
            ctx_.errors.report(s);
        }
    }
    p.savingSwitch = false;
}

data::Status loadUsersFormTables(Context& ctx)
{
    for (const char16_t* table : {u"chbas", u"achba", u"login", u"nast"})
        if (data::Status s = data::zapros(ctx.db, ctx.ws, table); !s)
            return s;
    return {};
}

void openUsersForm(Context& ctx)
{
    ctx.cleanUp();
    if (const data::Status s = loadUsersFormTables(ctx); !s) {
        ctx.errors.report(s);
        return;
    }
    ctx.journal(QStringLiteral("пользователи"));
    auto* form = new UsersForm(ctx, ctx.mainWindow);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

}  // namespace shell
