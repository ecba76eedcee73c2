#include "register/vacancies.h"

#include "data/counter.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/values.h"
#include "data/workspace.h"
#include "documents/count_words.h"
#include "documents/pay_formula.h"
#include "register/creation_template.h"
#include "register/register_view.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <cmath>
#include <stdexcept>

namespace reg {

namespace {

const data::TableDef& vadeTable() { return data::declaredTable(u"vade"); }

QString quoted(QStringView identifier)
{
    return QLatin1Char('"') + identifier.toString() + QLatin1Char('"');
}

// One UPDATE that sets the six amounts and the total from the row's stored salary and
// percents. Every expression reads the values as they stood before the statement, so the
// total is written out of the same products rather than the amounts just set.
QString recomputeStatement()
{
    QStringList sets;
    QStringList products;
    const QString okl = quoted(u"okl");
    for (const documents::AllowanceFields& pair : documents::allowanceFields()) {
        const QString product = okl + QStringLiteral(" * ") + quoted(pair.percent) + QStringLiteral(" / 100");
        sets << quoted(pair.amount) + QStringLiteral(" = ") + product;
        products << product;
    }
    sets << quoted(u"itogo") + QStringLiteral(" = ") + okl + QStringLiteral(" + ") + products.join(QStringLiteral(" + "));
    return QStringLiteral("UPDATE ") + quoted(u"vade") + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE ") + quoted(u"nono") + QStringLiteral(" = ?");
}

void recomputeLocally(data::WorkTable& vade, int recno)
{
    std::array<double, 6> percents{};
    const auto& fields = documents::allowanceFields();
    for (size_t i = 0; i < fields.size(); ++i)
        percents[i] = vade.valueAt(recno, fields[i].percent).toDouble();
    const double okl = vade.valueAt(recno, u"okl").toDouble();
    const documents::Pay pay = documents::computePay(okl, percents, 1.0);
    for (size_t i = 0; i < fields.size(); ++i)
        vade.setValueAt(recno, fields[i].amount, pay.amounts[i]);
    vade.setValueAt(recno, u"itogo", pay.itogo);
}

bool sameValue(const data::ColumnDef& column, const QVariant& stored, const QVariant& typed)
{
    return data::toServer(column, stored) == data::toServer(column, typed);
}

}  // namespace

const QStringList& vacancyPayFields()
{
    static const QStringList fields{QStringLiteral("okl"),  QStringLiteral("nadpro"), QStringLiteral("nadpro1"),
                                    QStringLiteral("nadpro2"), QStringLiteral("upr"), QStringLiteral("npnd"),
                                    QStringLiteral("chepriz")};
    return fields;
}

QString vacancyCountText(int count)
{
    return documents::countText(count, u"вакансия", u"вакансии", u"вакансий");
}

int addVacancy(shell::Context& ctx)
{
    ctx.journal(QStringLiteral("добавление вакансии в базу ") + ctx.g.basaooo1);
    data::WorkTable& vade = ctx.ws.table(u"vade");
    auto nono = data::drawNumber(ctx.db, QStringLiteral("lnsotr"));
    if (!nono.ok()) {
        ctx.prompter.error(nono.status.message());
        return 0;
    }
    ctx.g.uniknomer = nono.value;
    // What a new vacancy's personnel number holds: the number "Новый Сотрудник" issued last
    // while the program runs, when that came from the organisation's numbering.
    const QString tn = ctx.g.databelo ? QString::number(ctx.g.nomertab) : QString();
    data::FieldValues row = creationTemplate(ctx.g, RowKind::Vacancy, nono.value, 0, tn);
    row[QStringLiteral("zap")] = true;
    if (data::Status s = data::insertRow(ctx.db, vadeTable(), row); !s) {
        ctx.prompter.error(s.message());
        return 0;
    }
    vade.clearFilter();
    const int recno = vade.append(row);
    vade.setFilter(vacancyFilter(vade, ctx.g.upravl));
    vade.go(recno);
    ctx.g.nomrec = recno;
    return recno;
}

bool deleteVacancy(shell::Context& ctx, int recno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const bool yes = ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false);
    const std::vector<int> view = vade.view();
    const int place = recno > 0 ? vade.viewPosition(recno) : -1;
    bool deleted = false;
    if (yes && place >= 0) {
        const qint64 nono = vade.valueAt(recno, u"nono").toLongLong();
        if (data::Status s = data::deleteRow(ctx.db, vadeTable(), nono); !s) {
            ctx.prompter.error(s.message());
        } else {
            vade.removeAt(recno);
            deleted = true;
            ctx.journal(QStringLiteral("удаление вакансии в базе ") + ctx.g.basaooo1);
        }
    }
    // The next row of the view as it stood, else the last one.
    int next = 0;
    if (place >= 0 && place + 1 < static_cast<int>(view.size()))
        next = view[static_cast<size_t>(place + 1)];
    else if (!vade.view().empty())
        next = vade.view().back();
    if (next > 0) {
        vade.go(next);
        ctx.g.nomrec = next;
    }
    return deleted;
}

data::Status saveVacancyCell(shell::Context& ctx, int recno, const QString& field, const QVariant& value)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    const data::TableDef& table = vadeTable();
    if (!vacancyPayFields().contains(field))
        return data::saveField(ctx.db, table, vade, recno, field,
                               value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value);

    const data::ColumnDef* column = table.column(field);
    if (!column)
        throw std::logic_error("vade has no column " + field.toStdString());
    if (sameValue(*column, vade.valueAt(recno, field), value))
        return {};
    const qint64 nono = vade.valueAt(recno, u"nono").toLongLong();
    const QString purpose = QStringLiteral("сохранение оплаты вакансии");
    data::Connection connection = ctx.db.connect();
    data::Transaction tx(connection);
    if (data::Status s = tx.begin(purpose); !s)
        return s;
    if (data::Status s = data::updateRow(connection, table, nono, {{field, value.toDouble()}}); !s)
        return s;
    if (data::Status s = data::exec(connection, purpose, recomputeStatement(), {nono}); !s)
        return s;
    if (data::Status s = tx.commit(purpose); !s)
        return s;
    vade.setValueAt(recno, field, std::round(value.toDouble() * 100.0) / 100.0);
    recomputeLocally(vade, recno);
    return {};
}

}  // namespace reg
