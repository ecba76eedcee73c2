#include "sections/section_journals.h"

#include "data/tables/schema.h"
#include "data/rows/loaders.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/personal_file_sections.h"
#include "sections/section_form.h"
#include "data/core/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "shell/report_printer.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace sections {

namespace {

// The employees of the organisation by number: rows that are no history or vacancy, whose
// organisation is `upravl` exactly once trimmed.
std::map<qint64, QString> namesOfOrganisation(const data::WorkTable& vade, const QString& upravl)
{
    std::map<qint64, QString> names;
    const QString organisation = upravl.trimmed();
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        if (vade.isDeleted(recno) || vade.valueAt(recno, u"his").toBool())
            continue;
        if (vade.valueAt(recno, u"nfil").toString().trimmed() != organisation)
            continue;
        names.emplace(vade.valueAt(recno, u"nfam").toLongLong(), staff::fullName(vade, recno));
    }
    return names;
}

QString dateOf(const data::WorkTable& rows, int recno, QStringView field)
{
    const QDate d = rows.valueAt(recno, field).toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

struct Listed {
    int recno;
    QString name;
};

std::vector<Listed> openRowsWithNames(const data::WorkTable& rows, const std::map<qint64, QString>& names,
                                      const std::function<bool(int recno)>& keep)
{
    std::vector<Listed> listed;
    for (int recno = 1; recno <= rows.recordCount(); ++recno) {
        if (rows.isDeleted(recno) || rows.valueAt(recno, u"zak").toBool() || !keep(recno))
            continue;
        const auto name = names.find(rows.valueAt(recno, u"nn").toLongLong());
        if (name != names.end() && !name->second.isEmpty())
            listed.push_back({recno, name->second});
    }
    return listed;
}

QString countLine(size_t count) { return QStringLiteral("Всего записей: ") + QString::number(count); }

}  // namespace

ui::Report medicalBookJournal(const data::WorkTable& rows, const data::WorkTable& vade, qint64 organisation,
                              const QString& upravl, const QString& organisationName)
{
    std::vector<Listed> listed = openRowsWithNames(rows, namesOfOrganisation(vade, upravl), [&](int recno) {
        return rows.valueAt(recno, u"nfil").toLongLong() == organisation;
    });
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    ui::Report r;
    r.objectName = QStringLiteral("medkjur");
    r.title = QStringLiteral("Журнал выдачи личных медицинских книжек");
    r.headerLines = {organisationName.trimmed()};
    r.columns = {{QStringLiteral("№ п/п"), 7, true},
                 {QStringLiteral("Ф.И.О. сотрудника"), 38},
                 {QStringLiteral("Рег. № ЛМК"), 19},
                 {QStringLiteral("Дата регистрации"), 18},
                 {QStringLiteral("Дата выдачи"), 18}};
    int number = 0;
    for (const Listed& l : listed)
        r.rows.push_back({QString::number(++number), l.name, rows.valueAt(l.recno, u"nomer").toString().trimmed(),
                          dateOf(rows, l.recno, u"datt2"), dateOf(rows, l.recno, u"datt3")});
    r.footerLines = {countLine(listed.size())};
    return r;
}

ui::Report briefingJournal(const data::WorkTable& rows, const data::WorkTable& vade, const QString& upravl,
                           BriefingKind kind, const QString& organisationName)
{
    const QString mark = kind == BriefingKind::Introductory ? QStringLiteral("ВВОДН")
                         : kind == BriefingKind::Primary    ? QStringLiteral("ПЕРВИЧН")
                                                            : QString();
    std::vector<Listed> listed = openRowsWithNames(rows, namesOfOrganisation(vade, upravl), [&](int recno) {
        return mark.isEmpty() || rows.valueAt(recno, u"svintb").toString().toUpper().contains(mark);
    });
    // By the date held, a briefing without a date first, as the journal's index keeps them.
    std::stable_sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) {
        const QDate da = rows.valueAt(a.recno, u"datpro").toDate();
        const QDate db = rows.valueAt(b.recno, u"datpro").toDate();
        if (da.isValid() != db.isValid())
            return !da.isValid();
        return da < db;
    });
    const QString namins = kind == BriefingKind::Introductory ? QStringLiteral("вводного")
                           : kind == BriefingKind::Primary    ? QStringLiteral("первичного")
                                                              : QString();
    ui::Report r;
    r.objectName = QStringLiteral("intbjur");
    r.title = namins.isEmpty() ? QStringLiteral("Журнал регистрации инструктажа")
                               : QStringLiteral("Журнал регистрации %1 инструктажа").arg(namins);
    r.headerLines = {organisationName.trimmed()};
    r.columns = {{QStringLiteral("№ п/п"), 7, true},
                 {QStringLiteral("Дата проведения"), 14},
                 {QStringLiteral("Ф.И.О. сотрудника"), 28},
                 {QStringLiteral("Сведения об инструктаже"), 37},
                 {QStringLiteral("Дата след. проведения"), 14}};
    int number = 0;
    for (const Listed& l : listed)
        r.rows.push_back({QString::number(++number), dateOf(rows, l.recno, u"datpro"), l.name,
                          rows.valueAt(l.recno, u"svintb").toString().trimmed(), dateOf(rows, l.recno, u"datsle")});
    r.footerLines = {countLine(listed.size())};
    return r;
}

std::unique_ptr<QDialog> briefingKindDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setObjectName(QStringLiteral("vibins"));
    dialog->setWindowTitle(QStringLiteral("Журнал инструктажа"));
    auto* group = new QGroupBox(QStringLiteral("Какие инструктажи включить в журнал"), dialog.get());
    auto* groupLayout = new QVBoxLayout(group);
    const char* captions[] = {"Все инструктажи", "Вводный инструктаж", "Первичный инструктаж"};
    int n = 0;
    for (const char* caption : captions) {
        auto* option = new QRadioButton(QString::fromUtf8(caption), group);
        option->setObjectName(QStringLiteral("Option%1").arg(++n));
        option->setChecked(n == 1);
        groupLayout->addWidget(option);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Command1"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(group);
    layout->addWidget(buttons);
    return dialog;
}

std::optional<BriefingKind> chooseBriefingKind(shell::Context& ctx, QWidget* parent)
{
    const std::unique_ptr<QDialog> dialog = briefingKindDialog(parent);
    if (ctx.prompter.exec(*dialog) != QDialog::Accepted)
        return std::nullopt;
    const auto chosen = [&](const char* name) {
        const auto* option = dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
        return option && option->isChecked();
    };
    return chosen("Option2") ? BriefingKind::Introductory : chosen("Option3") ? BriefingKind::Primary : BriefingKind::All;
}

namespace {

// Every employee's rows of the section, as the server has them now.
std::unique_ptr<data::WorkTable> everyRow(SectionForm& form)
{
    shell::Context& ctx = form.context();
    auto rows = data::readWholeTable(ctx.db, data::declaredTable(form.spec().table));
    if (!rows.ok()) {
        ctx.errors.report(rows.status);
        return nullptr;
    }
    return std::move(rows.value);
}

data::WorkTable* employees(shell::Context& ctx)
{
    data::WorkTable* vade = ctx.ws.find(QStringLiteral("vade"));
    if (!vade)
        ctx.prompter.error(QStringLiteral("Журнал не сформирован: список сотрудников не загружен"));
    return vade;
}

}  // namespace

void printMedicalBookJournal(SectionForm& form, bool preview)
{
    shell::Context& ctx = form.context();
    data::WorkTable* vade = employees(ctx);
    if (!vade)
        return;
    const std::unique_ptr<data::WorkTable> rows = everyRow(form);
    if (!rows)
        return;
    shell::printReport(ctx.prompter, &form,
                       medicalBookJournal(*rows, *vade, ctx.g.basaooo, ctx.g.upravl, ctx.g.basaooo1), preview);
}

void printBriefingJournal(SectionForm& form, bool preview)
{
    shell::Context& ctx = form.context();
    const std::optional<BriefingKind> kind = chooseBriefingKind(ctx, &form);
    if (!kind)
        return;
    data::WorkTable* vade = employees(ctx);
    if (!vade)
        return;
    const std::unique_ptr<data::WorkTable> rows = everyRow(form);
    if (!rows)
        return;
    shell::printReport(ctx.prompter, &form, briefingJournal(*rows, *vade, ctx.g.upravl, *kind, ctx.g.basaooo1),
                       preview);
}

}  // namespace sections
