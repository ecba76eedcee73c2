/*
 * Builds the modal settings dialog over three tables read into the form's own workspace. Each
 * table gets a binder, and the tab pages tie their editors to it, so the binders have to exist
 * before any page is built. An edit travels from its widget through the binder into the row; a
 * save of the `nast` row then runs settingsSaved, which copies that row into the program's
 * globals. The mail password and the address key go only one way: the page can replace or remove
 * them and shows just whether one is stored. Closing passes through done, which flushes the
 * binders first.
 */
#include "shell/settings_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/globals_copy.h"
#include "shell/mail_password.h"
#include "shell/settings_reminders_page.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"
#include "ui/stored_colour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {


// Gives an editor its object name as table and column: "nast" with "kl9" becomes "nast.kl9".
QString editorName(const QString& table, const char* field) { return table + QLatin1Char('.') + QString::fromLatin1(field); }

// Constructing the layout with the page installs it there, so its parentWidget() is the page from
// then on; check depends on that.
QVBoxLayout* pageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    return layout;
}

QLabel* note(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x55, 0x5f, 0x6d));
    l->setPalette(p);
    return l;
}

}  // namespace

SettingsForm::SettingsForm(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("nast"));
    setWindowTitle(QStringLiteral("Настройка интерфейса"));
    setModal(true);

    // A failed read is reported but does not stop the form: an empty work table of the same
    // definition takes its place, so the lookup and the binder below still have something to work
    // on. The name must be one the schema knows, because the result of findTable is dereferenced
    // at once.
    auto load = [this](QStringView name) {
        const data::TableDef& def = *data::findTable(name);
        if (data::Status s = data::zapros(ctx_.db, own_, name); !s) {
            ctx_.errors.report(s);
            own_.put(data::makeWorkTable(def));
        }
        data::WorkTable& rows = own_.table(name);
        auto* binder = new ui::FieldBinder(ctx_.db, ctx_.errors, def, rows, this);
        // Records are numbered from 1: a table with its row gives 1, an empty one gives 0.
        binder->setRecord(rows.recordCount() > 0 ? 1 : 0);
        return binder;
    };
    nast_ = load(u"nast");
    nap_ = load(u"nap");
    opomed_ = load(u"opomed");
    // Only `nast` has this callback, because the globals refreshed here come from its row; saves
    // of `nap` and `opomed` do not touch them.
    nast_->setOnSaved([this](const QString&) { settingsSaved(); });

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->addTab(documentsPage(), QStringLiteral("Документы"));
    pages_->addTab(journalPage(), QStringLiteral("Журнал и запуск"));
    pages_->addTab(servicePage(), QStringLiteral("Стаж"));
    pages_->addTab(numberingPage(), QStringLiteral("Нумерация"));
    pages_->addTab(coloursPage(), QStringLiteral("Цвета"));
    pages_->addTab(mailPage(), QStringLiteral("E-mail"));
    pages_->addTab(addressPage(), QStringLiteral("Адреса"));
    pages_->addTab(reminderSettingsPage(*nap_, *opomed_), QStringLiteral("Напоминания"));

    auto* exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setObjectName(QStringLiteral("exit"));
    // An auto-default button in a dialog can be pressed by Enter from a line edit, which here
    // would close the form in the middle of typing.
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);
    resize(760, 500);
}

// The box gets its parent from the layout, so the layout must already be installed on a page.
// Boxes appear in the order of the calls.
void SettingsForm::check(QBoxLayout* layout, const char* field, const QString& caption)
{
    auto* box = new QCheckBox(caption, layout->parentWidget());
    box->setObjectName(editorName(QStringLiteral("nast"), field));
    nast_->bindCheck(box, QString::fromLatin1(field));
    layout->addWidget(box);
}

// The editor is returned without a parent; it gets one when the form layout holding it joins the
// page's layout.
QLineEdit* SettingsForm::text(const char* field)
{
    auto* e = new QLineEdit;
    e->setObjectName(editorName(QStringLiteral("nast"), field));
    nast_->bindText(e, QString::fromLatin1(field));
    return e;
}

QWidget* SettingsForm::documentsPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    check(layout, "kl9", QStringLiteral("Документы и таблицы открывать в OpenOffice / LibreOffice (иначе — в MS Word и MS Excel)"));
    check(layout, "kl4", QStringLiteral("Государственная гражданская служба: личные карточки Т-2ГС вместо Т-2"));
    check(layout, "kl3", QStringLiteral("Печатать приказы через формы приказов"));
    check(layout, "lokraz", QStringLiteral("Показывать число записей на кнопках разделов карточки"));
    check(layout, "kl10", QStringLiteral("Открывать сканы и прикреплённые файлы внешней программой просмотра"));
    check(layout, "kl11", QStringLiteral("Хранить фотографии и прикреплённые файлы ссылками на исходные файлы (без копирования)"));
    check(layout, "pokgen", QStringLiteral("Показывать изображения в таблицах сканов документов"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Гриф утверждения карточек Т-2 и Т-2ГС"), text("grif"));
    layout->addSpacing(6);
    // Adding the filled form to the page's layout also makes the page the parent of the form's
    // widgets.
    layout->addLayout(form);
    // The stretch takes the spare height, which keeps the controls together at the top of the
    // page.
    layout->addStretch();
    return page;
}

QWidget* SettingsForm::journalPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    check(layout, "podrosys", QStringLiteral("Подробный журнал системных событий"));
    layout->addWidget(note(page, QStringLiteral("Вход в программу записывается в журнал всегда; подробный журнал "
                                                "записывает также открытие разделов и изменения данных.")));
    layout->addSpacing(8);
    // The start-up reads this column before it shows the splash, so a change shows at the next
    // start.
    check(layout, "kl", QStringLiteral("Не показывать заставку при запуске программы"));
    check(layout, "pernap", QStringLiteral("Не показывать сообщение о напоминаниях при запуске программы"));
    layout->addSpacing(8);
    layout->addWidget(note(page, QStringLiteral("Вход по паролю включается и отключается в разделе «Пользователи».")));
    layout->addStretch();
    return page;
}

QWidget* SettingsForm::servicePage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    check(layout, "sta", QStringLiteral("Ежедневно пересчитывать стаж работающих сотрудников"));
    check(layout, "stst", QStringLiteral("Считать стаж в годах по 360 дней"));
    check(layout, "otpusk", QStringLiteral("Показывать остаток отпуска с дробной частью"));
    layout->addStretch();
    return page;
}

QWidget* SettingsForm::numberingPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    check(layout, "avtopri", QStringLiteral("Присваивать номера приказам и трудовым договорам автоматически"));
    check(layout, "kom", QStringLiteral("Приказы о командировках — в общей серии и в общем журнале приказов"));
    layout->addWidget(note(page, QStringLiteral("Префиксы, суффиксы и следующие номера серий задаются "
                                                "для каждой организации в разделе «Настройка организации».")));
    layout->addStretch();
    return page;
}

// The button itself is the editor of a colour: its dynamic property `colour` holds the stored
// number, and the two functions given to the binder read it and set it. The click handler keeps
// the bare `field` pointer, so the name must outlive the button, as a string literal does.
QPushButton* SettingsForm::colourButton(const char* field)
{
    auto* b = new QPushButton(QStringLiteral("Выбрать…"));
    b->setObjectName(editorName(QStringLiteral("nast"), field));
    b->setAutoDefault(false);
    b->setIconSize(QSize(48, 16));
    nast_->bind(
        QString::fromLatin1(field), [b] { return QVariant::fromValue<qint64>(b->property("colour").toLongLong()); },
        [b](const QVariant& v) {
            const int colour = static_cast<int>(v.toLongLong());
            // Property and swatch are set together, so the picture on the button matches the
            // number the binder would read back.
            b->setProperty("colour", colour);
            QPixmap swatch(48, 16);
            swatch.fill(ui::storedColour(colour));
            QPainter frame(&swatch);
            frame.setPen(QColor(0x80, 0x80, 0x80));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle it is
            // given. Shrinking 48 by 16 to 47 by 15 keeps all four edges inside the swatch.
            frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
            b->setIcon(QIcon(swatch));
        });
    connect(b, &QPushButton::clicked, this, [this, b, field] { chooseColour(b, field); });
    return b;
}

// Cancelling leaves both the property and the row as they were. On acceptance the property has to
// be set before the save, because the binder takes the value to write from it.
void SettingsForm::chooseColour(QPushButton* button, const char* field)
{
    QColorDialog dialog(ui::storedColour(button->property("colour").toInt()), this);
    dialog.setObjectName(QStringLiteral("colour"));
    dialog.setWindowTitle(QStringLiteral("Выбор цвета"));
    if (ctx_.prompter.exec(dialog) != QDialog::Accepted)
        return;
    const QColor c = dialog.currentColor();
    button->setProperty("colour", windowsRgb(c.red(), c.green(), c.blue()));
    nast_->save(QString::fromLatin1(field));
}

QWidget* SettingsForm::coloursPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    // Keeps the colour buttons at their natural width instead of stretching them across the page.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("Текущая строка таблиц"), colourButton("svtt"));
    form->addRow(QStringLiteral("Поля из справочников и заголовки таблиц"), colourButton("svtt98"));
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* SettingsForm::mailPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("Адрес отправителя"), text("milot"));
    form->addRow(QStringLiteral("Сервер исходящей почты (SMTP)"), text("smtp"));
    // This box is not bound to `nast`: the password goes to the program folder, not into the
    // settings row.
    form->addRow(QStringLiteral("Пароль почты на этом рабочем месте"), mailPassword());
    layout->addLayout(form);
    check(layout, "ssl", QStringLiteral("Защищённое соединение (SSL)"));
    check(layout, "autent", QStringLiteral("Сервер требует авторизации"));
    check(layout, "indmil", QStringLiteral("Отправлять каждому получателю отдельное письмо"));
    layout->addStretch();
    return page;
}

// The password is this workstation's and never shown: the box stays empty, and what is typed
// into it is sealed into the program folder when the box is left.
QWidget* SettingsForm::mailPassword()
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLineEdit(holder);
    box->setObjectName(QStringLiteral("mailPassword"));
    box->setEchoMode(QLineEdit::Password);
    auto* forget = new QPushButton(QStringLiteral("Забыть пароль"), holder);
    forget->setObjectName(QStringLiteral("forgetMailPassword"));
    forget->setAutoDefault(false);
    row->addWidget(box, 1);
    row->addWidget(forget);
    // Asks the program folder afresh on each call, so the placeholder and the button show what is
    // really stored, also after a save that failed.
    auto showState = [this, box, forget] {
        const bool stored = hasMailPassword(ctx_.g.progdir);
        box->setPlaceholderText(stored ? QStringLiteral("сохранён") : QStringLiteral("не задан"));
        forget->setEnabled(stored);
    };
    // Serves both typing a password and forgetting it, the latter with an empty string. The box is
    // emptied whether or not the save succeeded, so a later editingFinished, such as the one on
    // losing focus after Enter, finds nothing to store again.
    auto store = [this, box, showState](const QString& password) {
        if (!saveMailPassword(ctx_.g.progdir, password, workstationKey()))
            ctx_.prompter.error(QStringLiteral("Пароль почты не удалось сохранить в папке программы."));
        box->clear();
        showState();
    };
    // Leaving the box untouched also raises this signal; without the test, merely tabbing through
    // would replace the stored password with an empty one.
    connect(box, &QLineEdit::editingFinished, this, [box, store] {
        if (!box->text().isEmpty())
            store(box->text());
    });
    connect(forget, &QPushButton::clicked, this, [store] { store(QString()); });
    showState();
    return holder;
}

QWidget* SettingsForm::addressPage()
{
    auto* page = new QWidget;
    QVBoxLayout* layout = pageLayout(page);
    check(layout, "ddt", QStringLiteral("Показывать в карточке сотрудника кнопки поиска адреса"));

    auto* key = new QGroupBox(QStringLiteral("Ключ доступа к сервису подсказок адресов"), page);
    auto* keyLayout = new QGridLayout(key);
    keyState_ = new QLabel(key);
    keyState_->setObjectName(QStringLiteral("keyState"));
    keyEdit_ = new QLineEdit(key);
    keyEdit_->setObjectName(QStringLiteral("nast.dadata"));
    keyEdit_->setEchoMode(QLineEdit::Password);
    keyEdit_->setPlaceholderText(QStringLiteral("новый ключ"));
    auto* remove = new QPushButton(QStringLiteral("Удалить ключ"), key);
    remove->setObjectName(QStringLiteral("removeKey"));
    remove->setAutoDefault(false);
    keyLayout->addWidget(keyState_, 0, 0, 1, 2);
    keyLayout->addWidget(keyEdit_, 1, 0);
    keyLayout->addWidget(remove, 1, 1);
    layout->addWidget(key);
    layout->addWidget(note(page, QStringLiteral("Сохранённый ключ не показывается. Чтобы заменить его, введите "
                                                "новый ключ и перейдите к другому полю.")));
    layout->addStretch();

    // The editor only ever holds what is being typed; the stored key stays in the table.
    data::WorkTable& nast = own_.table(u"nast");
    // The field is bound through two functions instead of as plain text, because the box's content
    // and the stored value differ on purpose.
    nast_->bind(
        QStringLiteral("dadata"),
        [this, &nast] {
            // While a key is being written the binder must get the new one; at other times it gets
            // what the row holds. Reading the empty box instead would make an ordinary read look
            // like a removal.
            if (newKey_)
                return QVariant(*newKey_);
            return nast.recordCount() > 0 ? nast.valueAt(1, u"dadata") : QVariant(QString());
        },
        [this, remove](const QVariant& stored) {
            // A stored key of nothing but spaces counts as none, and the remove button is then
            // disabled.
            const bool none = stored.toString().trimmed().isEmpty();
            keyEdit_->clear();
            keyState_->setText(none ? QStringLiteral("Ключ не задан.") : QStringLiteral("Ключ сохранён."));
            remove->setEnabled(!none);
        });
    // Holds the new key in `newKey_` just for the duration of the save. An optional holding an
    // empty string means "remove the key", while an optional without a value means "nothing is
    // being written", so the reset afterwards is needed.
    auto write = [this](const QString& value) {
        // Registered before the save, so the error handler already knows the key if the save
        // itself reports an error.
        if (!value.isEmpty())
            ctx_.errors.addSecret(value);
        newKey_ = value;
        nast_->save(QStringLiteral("dadata"));
        newKey_.reset();
    };
    // Spaces around a pasted key are dropped, and a blank box leaves the stored key alone.
    connect(keyEdit_, &QLineEdit::editingFinished, this, [this, write] {
        const QString typed = keyEdit_->text().trimmed();
        if (!typed.isEmpty())
            write(typed);
    });
    connect(remove, &QPushButton::clicked, this, [write] { write(QString()); });
    return page;
}

// Runs after each save of the `nast` row and brings the globals in line with it, so the rest of
// the program sees a new setting without a restart.
void SettingsForm::settingsSaved()
{
    data::WorkTable& nast = own_.table(u"nast");
    // Makes the single row current before the table is handed over for copying.
    nast.first();
    // After a login `oof` is the user's own choice, which the settings row does not override.
    const int oof = ctx_.g.oof;
    // The copy takes `oof` from the row too, hence the value set aside above. With 1 in the
    // globals and 0 in the row, the result is 1 when `nal` is 1, and 0 otherwise.
    copySettings(ctx_.g, nast);
    if (ctx_.g.nal == 1)
        ctx_.g.oof = oof;
}

// The focus is placed only on the first showing; `opened_` keeps a later show event from moving it
// away from where the user left it.
void SettingsForm::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        QWidget* page = pages_->currentWidget();
        // The focus chain is a ring through the whole window, so the walk ends on coming back to
        // the page or on leaving its descendants. If no control qualifies, the focus is left
        // alone.
        for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain()) {
            // Labels fall out for lack of tab focus. Visibility is asked relative to the form, so
            // the answer does not depend on whether the form itself is on screen yet.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    QDialog::showEvent(event);
}

// The exit button and Esc both arrive here through reject. The flush comes before the base call so
// that the binders finish their work while the dialog and its editors are still open.
void SettingsForm::done(int result)
{
    for (ui::FieldBinder* b : {nast_, nap_, opomed_})
        b->flush();
    QDialog::done(result);
}

// Returns when the dialog is closed. The result is ignored because edits are saved as they are
// made, and leaving with the exit button cancels nothing.
void openSettingsForm(Context& ctx)
{
    SettingsForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace shell
