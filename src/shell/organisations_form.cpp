/*
 * Shows and edits organisations in a modal dialog, with a list that picks the record and tab pages
 * whose boxes are bound to its columns. One binder serves all the pages: choosing a list row moves
 * it to another record, and a saved field comes back through fieldSaved, which refreshes what
 * depends on it. Adding and deleting go to the server first and change the form's own table only
 * on success, after which load rebuilds the list. Moving to another row, adding, deleting and
 * closing flush the binder first, so that a change still in a box is written.
 */
#include "shell/organisations_form.h"

#include "data/core/error_handler.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "shell/context.h"
#include "ui/field_binder.h"
#include "shell/globals.h"
#include "shell/default_organisation.h"
#include "shell/globals_copy.h"
#include "shell/organisations.h"
#include "ui/named_button.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

namespace {

const data::TableDef& chbasDef() { return *data::findTable(u"chbas"); }

// Shared by the details and bank pages, so a change here alters both.
QFormLayout* formLayout(QWidget* page)
{
    auto* form = new QFormLayout(page);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setContentsMargins(14, 14, 14, 14);
    form->setVerticalSpacing(8);
    return form;
}

}  // namespace

OrganisationsForm::OrganisationsForm(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("chb"));
    setWindowTitle(QStringLiteral("Настройка организации"));
    setModal(true);

    // When the load fails, the error is reported and an empty table takes the place of the missing
    // one, so the form still opens, with an empty list and disabled pages.
    if (data::Status s = data::zapros(ctx_.db, own_, u"chbas"); !s) {
        ctx_.errors.report(s);
        own_.put(data::makeWorkTable(chbasDef()));
    }
    chbas_ = &own_.table(u"chbas");
    // The binder must exist before the pages are built, because the page methods bind their boxes
    // through it. It works on the table inside own_, the same one chbas_ points to.
    binder_ = new ui::FieldBinder(ctx_.db, ctx_.errors, chbasDef(), *chbas_, this);
    binder_->setOnSaved([this](const QString& field) { fieldSaved(field); });

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setFixedWidth(210);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPushButton* addButton = ui::namedButton(QStringLiteral("add"), QStringLiteral("Добавить"), this);
    QPushButton* deleteButton = ui::namedButton(QStringLiteral("delete"), QStringLiteral("Удалить"), this);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->addTab(detailsPage(), QStringLiteral("Реквизиты"));
    pages_->addTab(bankPage(), QStringLiteral("Банк"));
    pages_->addTab(headPage(), QStringLiteral("Руководство"));
    pages_->addTab(numberingPage(), QStringLiteral("Нумерация"));
    // Under the pages, made after them: Tab comes to it after their boxes.
    QPushButton* exitButton = ui::namedButton(QStringLiteral("exit"), QStringLiteral("Выход"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Организации"), this));
    left->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(addButton);
    listButtons->addWidget(deleteButton);
    left->addLayout(listButtons);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    connect(list_, &QListWidget::currentRowChanged, this, &OrganisationsForm::showRow);
    connect(addButton, &QPushButton::clicked, this, &OrganisationsForm::add);
    connect(deleteButton, &QPushButton::clicked, this, &OrganisationsForm::remove);
    // QDialog::reject ends in done(), which writes a pending change, so leaving by this button or
    // by Esc loses nothing that was typed.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    // The globals know the current organisation by its number, but load selects by key, so the
    // number is turned into a key here. If no row has that number, 0 is passed on and load falls
    // back to the first row.
    qint64 current = 0;
    for (int r = 1; r <= chbas_->recordCount(); ++r)
        if (!chbas_->isDeleted(r) && chbas_->valueAt(r, u"nn").toLongLong() == ctx_.g.basaooo)
            current = chbas_->valueAt(r, u"nono").toLongLong();
    load(current);
    resize(780, 500);
}

QWidget* OrganisationsForm::detailsPage()
{
    auto* page = new QWidget;
    QFormLayout* form = formLayout(page);
    // The column name serves twice, as the object name of the box and as the field it is bound to,
    // so it must be a column of `chbas`. The same holds for the boxes of the other pages.
    auto text = [&](const char* field, const QString& label) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(field));
        binder_->bindText(e, QString::fromLatin1(field));
        form->addRow(label, e);
        return e;
    };
    text("nam", QStringLiteral("Краткое наименование"));
    text("fulnam", QStringLiteral("Полное наименование"));
    text("gorod", QStringLiteral("Город"));
    text("adres", QStringLiteral("Адрес"));
    text("tel", QStringLiteral("Телефон"));
    text("inn", QStringLiteral("ИНН"));
    text("kpp", QStringLiteral("КПП"));
    text("okpo", QStringLiteral("ОКПО"));
    text("ogrn", QStringLiteral("ОГРН"));
    text("prim", QStringLiteral("Примечание"));
    return page;
}

QWidget* OrganisationsForm::bankPage()
{
    auto* page = new QWidget;
    QFormLayout* form = formLayout(page);
    for (const auto& [field, label] : {std::pair{"rs", QStringLiteral("Расчётный счёт")},
                                       std::pair{"bank", QStringLiteral("Банк")},
                                       std::pair{"ks", QStringLiteral("Корреспондентский счёт")},
                                       std::pair{"bik", QStringLiteral("БИК")}}) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(field));
        binder_->bindText(e, QString::fromLatin1(field));
        form->addRow(label, e);
    }
    return page;
}

// The two rows of name boxes share the captions in row 0: the first takes the head's name in the
// nominative, the second in the genitive. Nothing here derives one from the other; both are typed
// in.
QWidget* OrganisationsForm::headPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(14, 14, 14, 14);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    auto edit = [&](const char* field, int row, int column) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(field));
        binder_->bindText(e, QString::fromLatin1(field));
        grid->addWidget(e, row, column);
    };
    auto right = [page](const QString& caption) {
        auto* l = new QLabel(caption, page);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    grid->addWidget(new QLabel(QStringLiteral("Фамилия"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Имя"), page), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Отчество"), page), 0, 3);
    grid->addWidget(right(QStringLiteral("Руководитель (кто?)")), 1, 0);
    edit("ruk", 1, 1);
    edit("ruk1", 1, 2);
    edit("ruk2", 1, 3);
    grid->addWidget(right(QStringLiteral("Руководитель (кого?)")), 2, 0);
    edit("rukrod", 2, 1);
    edit("rukrod1", 2, 2);
    edit("rukrod2", 2, 3);
    // Column 0, with the row captions, keeps a stretch of 0, so the spare width is shared equally
    // by the three name boxes.
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    layout->addLayout(grid);

    auto* more = new QFormLayout;
    more->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    more->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    more->setVerticalSpacing(8);
    for (const auto& [field, label] :
         {std::pair{"dol", QStringLiteral("Должность руководителя")},
          std::pair{"dolrod", QStringLiteral("Должность руководителя (кого?)")},
          std::pair{"kadr", QStringLiteral("Ответственный за кадры")},
          std::pair{"dkadr", QStringLiteral("Должность ответственного за кадры")},
          std::pair{"buh", QStringLiteral("Главный бухгалтер")}}) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(field));
        binder_->bindText(e, QString::fromLatin1(field));
        more->addRow(label, e);
    }
    layout->addSpacing(14);
    layout->addLayout(more);
    layout->addStretch();
    return page;
}

QWidget* OrganisationsForm::numberingPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(14, 14, 14, 14);
    auto number = [&](QWidget* owner, const char* field) {
        auto* e = new QSpinBox(owner);
        e->setObjectName(QString::fromLatin1(field));
        // A spin box starts with the range 0 to 99 and forces its value into it, so the range is
        // widened before binding; otherwise a stored 250 would be cut to 99.
        e->setRange(0, 999999999);
        e->setMinimumWidth(110);
        binder_->bindNumber(e, QString::fromLatin1(field));
        return e;
    };
    auto text = [&](QWidget* owner, const char* field) {
        auto* e = new QLineEdit(owner);
        e->setObjectName(QString::fromLatin1(field));
        binder_->bindText(e, QString::fromLatin1(field));
        return e;
    };

    // This group holds the last number given out, while the series below hold the next one: after
    // number 41 it shows 41, where a series would show 42.
    auto* personnel = new QGroupBox(QStringLiteral("Табельные номера"), page);
    auto* personnelForm = new QFormLayout(personnel);
    personnelForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* automatic = new QCheckBox(QStringLiteral("Присваивать табельные номера автоматически"), personnel);
    automatic->setObjectName(QStringLiteral("tabn"));
    binder_->bindCheck(automatic, QStringLiteral("tabn"));
    personnelForm->addRow(automatic);
    personnelForm->addRow(QStringLiteral("Последний выданный номер"), number(personnel, "tabno"));
    layout->addWidget(personnel);

    // The parameters name the columns with the number first, but the boxes are made in the order
    // prefix, number, suffix, which is also the order in which Tab visits them.
    auto series = [&](const QString& title, const char* next, const char* prefix, const char* suffix) {
        auto* box = new QGroupBox(title, page);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("Префикс"), box), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Следующий номер"), box), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Суффикс"), box), 0, 2);
        grid->addWidget(text(box, prefix), 1, 0);
        grid->addWidget(number(box, next), 1, 1);
        grid->addWidget(text(box, suffix), 1, 2);
        layout->addWidget(box);
    };
    // The four `prefpri` columns are shared by two series: 1 and 2 go with `nompri`, 3 and 4 with
    // `nompri1`. Swapping a pair would put one series' prefix and suffix on the other.
    series(QStringLiteral("Приказы"), "nompri", "prefpri1", "prefpri2");
    series(QStringLiteral("Приказы о командировках"), "nompri1", "prefpri3", "prefpri4");
    series(QStringLiteral("Трудовые договоры"), "nomdog", "prefdog1", "prefdog2");
    layout->addStretch();
    return page;
}

QString OrganisationsForm::listText(int recno) const
{
    const QString name = chbas_->valueAt(recno, u"nam").toString().trimmed();
    // The name is put in last, so a "%1" inside it stays as typed. Number 3 with the name " Склад
    // " gives "3. Склад".
    return QStringLiteral("%1. %2").arg(chbas_->valueAt(recno, u"nn").toLongLong()).arg(name);
}

// Rebuilds the list from the table and selects the organisation with the given key, or the first
// one when no row has it. It does not flush the binder, so callers do that before they change the
// table.
void OrganisationsForm::load(qint64 selectNono)
{
    rows_ = organisationsByNumber(*chbas_);
    // Clearing the list and setting its row would otherwise call showRow halfway through the
    // rebuild. As the signals are held back, the binder and the pages are set by hand at the end.
    const QSignalBlocker quiet(list_);
    list_->clear();
    int select = rows_.empty() ? -1 : 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        list_->addItem(listText(rows_[i]));
        if (chbas_->valueAt(rows_[i], u"nono").toLongLong() == selectNono)
            select = static_cast<int>(i);
    }
    list_->setCurrentRow(select);
    // List rows count from 0 and records from 1, with record 0 meaning none. If rows_ is {4, 2}
    // and the key belongs to record 2, select is 1 and the binder gets record 2.
    binder_->setRecord(select >= 0 ? rows_[static_cast<size_t>(select)] : 0);
    pages_->setEnabled(select >= 0);
}

void OrganisationsForm::showRow(int listRow)
{
    // A change still in a box belongs to the organisation shown until now.
    binder_->flush();
    // The list reports row -1 when nothing is selected; the binder then gets record 0 and the
    // pages are disabled.
    const bool any = listRow >= 0 && listRow < static_cast<int>(rows_.size());
    binder_->setRecord(any ? rows_[static_cast<size_t>(listRow)] : 0);
    pages_->setEnabled(any);
}

void OrganisationsForm::fieldSaved(const QString& field)
{
    // While showRow flushes, the binder has not moved yet, so this is still the record the saved
    // field belongs to.
    const int recno = binder_->record();
    if (field == u"nam") {
        const int row = list_->currentRow();
        if (QListWidgetItem* item = list_->item(row))
            item->setText(listText(recno));
    }
    if (chbas_->valueAt(recno, u"nn").toLongLong() == ctx_.g.basaooo) {
        // copyOrganisation is given no record number, so the table is first moved to the record it
        // should copy.
        chbas_->go(recno);
        copyOrganisation(ctx_.g, *chbas_);
    }
    // The organisation a restart opens shows the details as entered here.
    if (data::declaredTable(u"chtek").column(field))
        if (data::Status s = refreshDefaultOrganisation(ctx_.db, *chbas_, recno); !s)
            ctx_.errors.report(s);
}

void OrganisationsForm::add()
{
    // The pending change belongs to the organisation shown now, and load will move the binder to
    // the new one.
    binder_->flush();
    const auto name = ctx_.prompter.inputText(QStringLiteral("Новая организация"),
                                              QStringLiteral("Краткое наименование организации:"), QString());
    // A cancelled prompt and a blank name both end here without a message, before any key is
    // drawn.
    if (!name || name->trimmed().isEmpty())
        return;
    auto added = addOrganisation(ctx_.db, *name);
    if (!added.ok()) {
        ctx_.errors.report(added.status);
        return;
    }
    // The returned row has a value for every column, so it is appended without reading the table
    // again; load then finds it by its key.
    chbas_->append(added.value);
    load(added.value[QStringLiteral("nono")].toLongLong());
    pages_->setCurrentIndex(0);
}

void OrganisationsForm::remove()
{
    const int recno = binder_->record();
    // Without a selected organisation the binder's record is 0, and there is nothing to delete.
    if (recno <= 0)
        return;
    // The pending change is written before the question is put, so it stays saved if the user then
    // declines.
    binder_->flush();
    const qint64 nn = chbas_->valueAt(recno, u"nn").toLongLong();
    auto refusal = deletionRefusal(ctx_.db, nn, ctx_.g.basaooo);
    // A check that failed and a check that forbids are different outcomes: the first is reported
    // as an error, the second shown as a message, and both leave the organisation in place.
    if (!refusal.ok()) {
        ctx_.errors.report(refusal.status);
        return;
    }
    if (!refusal.value.isEmpty()) {
        ctx_.prompter.message(refusal.value, 3);
        return;
    }
    if (!ctx_.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false))
        return;
    if (data::Status s = deleteOrganisation(ctx_.db, chbas_->valueAt(recno, u"nono").toLongLong(), nn); !s) {
        ctx_.errors.report(s);
        return;
    }
    // Reached only after the server has deleted the rows, so a failure above leaves the list and
    // table as they were.
    chbas_->removeAt(recno);
    // Has to be read before load, which moves the selection to the first row.
    const int row = list_->currentRow();
    load(0);
    // Selects the row that took the deleted one's place, or the new last one: deleting row 2 of
    // three gives min(2, 1) = 1. This call is outside load's signal blocker, so a change of row
    // runs showRow, which moves the binder.
    if (!rows_.empty())
        list_->setCurrentRow(std::min(row, static_cast<int>(rows_.size()) - 1));
}

// Both accept and reject pass through here, so this one flush covers every result the dialog can
// end with.
void OrganisationsForm::done(int result)
{
    binder_->flush();
    QDialog::done(result);
}

void openOrganisationsForm(Context& ctx)
{
    // The form lives on the stack, so its copy of the organisations goes when this function
    // returns, and the next opening loads them afresh.
    OrganisationsForm form(ctx, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace shell
