/*
 * Builds two kinds of gallery form: section forms over sample rows in the database, and pay change
 * dialogs that get their content in a question struct. For the first kind, sectionForm stores the
 * rows if the section's table is still empty, sets the globals and then constructs the form. For
 * the second, payDialog starts from the post that accountant() returns and, for a transfer, makes
 * the old and the offered post differ.
 */
#include "gallery.h"

#include "data/rows/loaders.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "orders/pay_change_dialog.h"
#include "sections/salary_history_section.h"
#include "sections/section_form.h"
#include "sections/transfer_section.h"
#include "shell/globals.h"

#include <QDate>

namespace {

using V = data::FieldValues;

std::unique_ptr<QWidget> sectionForm(shell::Context& ctx, const sections::SectionSpec& spec, const std::vector<V>& rows)
{
    data::Workspace own;
    // Rows are written only when the table loads and holds none, so a second form on the same
    // database does not duplicate them. The table is loaded into a local workspace, which serves
    // just this check.
    if (data::zapros(ctx.db, own, spec.table).ok() && own.table(spec.table).recordCount() == 0) {
        qint64 n = 0;
        // Each row is taken by value because its keys are added here: nn is 1 in every row, while
        // nn1 and nono count 1, 2 and so on in the order given.
        for (V values : rows) {
            ++n;
            values[QStringLiteral("nn")] = 1;
            values[QStringLiteral("nn1")] = n;
            values[QStringLiteral("nono")] = n;
            (void)data::insertRow(ctx.db, *data::findTable(spec.table), values);
        }
    }
    ctx.g.bal1 = 1;
    ctx.g.norga1 = QStringLiteral("Андреева Мария Викторовна");
    ctx.g.ccc98 = 0xC0FFFF;
    gallery::useSamplesOffice(ctx);
    return std::make_unique<sections::SectionForm>(ctx, spec, sections::Access::Edit);
}

orders::PostPay accountant()
{
    orders::PostPay p;
    p.department = QStringLiteral("Бухгалтерия");
    p.position = QStringLiteral("Главный бухгалтер");
    p.salary = 42000;
    p.rate = 1;
    p.ktu = 1.2;
    // Percentages and amounts are separate literals that have to agree: 10% and 5% of 42000 are
    // 4200 and 2100, and 42000 + 4200 + 2100 gives the total of 48300. The ktu of 1.2 does not
    // enter that sum.
    p.percents = {10, 5, 0, 0, 0, 0};
    p.amounts = {4200, 2100, 0, 0, 0, 0};
    p.total = 48300;
    return p;
}

std::unique_ptr<QWidget> payDialog(shell::Context& ctx, bool transfer)
{
    orders::PayChangeQuestion q;
    q.objectName = transfer ? QStringLiteral("vvdop3") : QStringLiteral("vvodokl");
    q.title = transfer ? QStringLiteral("Перевод сотрудника") : QStringLiteral("Изменение оклада");
    q.withPost = transfer;
    q.fromCaption = transfer ? QStringLiteral("Дата перевода:") : QStringLiteral("С даты:");
    q.toCaption = transfer ? QStringLiteral("Срок перевода:") : QStringLiteral("По дату:");
    q.choices = transfer ? std::vector<QString>{QStringLiteral("Изменить отдел, должность и оклад в карточке сотрудника"),
                                                QStringLiteral("Открыть вакансию на прежней должности"),
                                                QStringLiteral("Добавить период в историю окладов")}
                         : std::vector<QString>{QStringLiteral("Изменить оклад в карточке сотрудника")};
    q.before = accountant();
    // Copied before the transfer branch edits either side, so without a transfer the dialog gets
    // the same post and pay as old and as offered.
    q.offered = q.before;
    if (transfer) {
        // A long old name wraps in the «Было» column, a short one stands on one line.
        q.before.department = QStringLiteral("Бухгалтерия управления капитального строительства");
        q.offered.department = QStringLiteral("Планово-экономический отдел");
        q.offered.position = QStringLiteral("Экономист");
        q.offered.salary = 48000;
        q.offered.amounts = {4800, 2400, 0, 0, 0, 0};
    }
    q.from = QDate(2025, 3, 1);
    return std::make_unique<orders::PayChangeDialog>(ctx, q);
}

}  // namespace

GALLERY_SECTION_FORM("spperev", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::transferSection(),
                       {V{{u"vidper"_qs, u"Постоянный"_qs}, {u"dperev"_qs, QDate(2019, 9, 16)},
                          {u"svperev"_qs, u"Производственная необходимость"_qs}, {u"npri"_qs, u"112-к"_qs},
                          {u"dapri"_qs, QDate(2019, 9, 13)}, {u"osnov"_qs, u"Заявление"_qs},
                          {u"oldotd"_qs, u"Отдел кадров"_qs}, {u"newotd"_qs, u"Бухгалтерия"_qs},
                          {u"olddol"_qs, u"Специалист по кадрам"_qs}, {u"newdol"_qs, u"Главный бухгалтер"_qs},
                          {u"oldokl"_qs, 35000.0}, {u"oldstv"_qs, 1.0}, {u"newokl"_qs, 52000.0}, {u"newstv"_qs, 1.0},
                          {u"fir"_qs, true}}});
});
GALLERY_SECTION_FORM("spokl", [](shell::Context& ctx) {
    // The two periods meet without a gap: the first ends on 15 September 2019, the second starts
    // the next day and has no dat2. In both, ktu is the proktu percentage of okl: 10% of 35000 is
    // 3500, 15% of 52000 is 7800. The change of salary and its date match the transfer row above.
    return sectionForm(ctx, sections::salaryHistorySection(),
                       {V{{u"dat1"_qs, QDate(2015, 4, 1)}, {u"dat2"_qs, QDate(2019, 9, 15)}, {u"okl"_qs, 35000.0},
                          {u"stv"_qs, 1.0}, {u"proktu"_qs, 10.0}, {u"ktu"_qs, 3500.0}, {u"dop1"_qs, 1.0}},
                        V{{u"dat1"_qs, QDate(2019, 9, 16)}, {u"okl"_qs, 52000.0}, {u"stv"_qs, 1.0},
                          {u"proktu"_qs, 15.0}, {u"ktu"_qs, 7800.0}, {u"dop1"_qs, 1.25}, {u"npri"_qs, u"112-к"_qs},
                          {u"dapri"_qs, QDate(2019, 9, 13)}, {u"tema"_qs, u"Об изменении оклада"_qs},
                          {u"soder"_qs, u"В связи с переводом"_qs}}});
});
GALLERY_FORM("vvdop3", [](shell::Context& ctx) { return payDialog(ctx, true); });
GALLERY_FORM("vvodokl", [](shell::Context& ctx) { return payDialog(ctx, false); });
