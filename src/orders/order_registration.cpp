/*
 * Registers one order, from the check of its number and date to the open working tables that show
 * the result. registerOrder refuses a request without a number or date, then draws the row keys
 * before it opens the main transaction. Inside that transaction it locks and compares the source
 * row, takes a series number if one is due, and writes the source row, the journal row, the
 * labour-book row and the caller's own writes, in that order. One RegisteredOrder gathers the
 * number, date, keys and ordinal along the way, so later steps read what earlier ones put there.
 * The working tables and the prefix and suffix globals change after the transaction has succeeded.
 */
#include "orders/order_registration.h"

#include "data/connection/dialect.h"
#include "data/rows/counter.h"
#include "data/rows/one_transaction.h"
#include "data/rows/section_rows.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

namespace orders {

namespace {

const QString purpose() { return QStringLiteral("регистрация приказа"); }

// Names the counter that issues the key `nn` of a journal row. The choice must stay in step with
// journalTable: a Journal value without a case of its own falls out of both switches and lands in
// the orders' counter and table.
QString journalCounter(Journal journal)
{
    switch (journal) {
    case Journal::TripOrders:
        return QStringLiteral("priklnnko");
    case Journal::Contracts:
        return QStringLiteral("trulnn");
    case Journal::Orders:
        break;
    }
    return QStringLiteral("priklnn");
}

// The two forms in which a labour-book row states its event: the code goes to `vidkod`, the word
// to `vidkadr`.
struct EventNames {
    QString code;
    QString kind;
};

// A dismissal, for example, gives "5" and "Увольнение". Hire leaves the switch and shares the
// final return, so a value without a case would be written as a hire.
EventNames eventNames(LabourEvent event)
{
    switch (event) {
    case LabourEvent::Transfer:
        return {QStringLiteral("2"), QStringLiteral("Перевод")};
    case LabourEvent::Dismissal:
        return {QStringLiteral("5"), QStringLiteral("Увольнение")};
    case LabourEvent::Hire:
        break;
    }
    return {QStringLiteral("1"), QStringLiteral("Прием")};
}

// How many characters the journal's order title holds.
int titleWidth(const data::TableDef& journal)
{
    // The width comes from the table description, so the cut made by insertJournalRow follows the
    // schema of whichever journal is written.
    for (const data::ColumnDef& column : journal.columns)
        if (column.name == std::string_view("namprik"))
            return data::textWidth(column);
    // Reached when the description has no `namprik` column.
    return 254;
}

// The labour-book entry as the `trud` row the order writes.
data::SectionRow labourBookRow(const LabourBookEntry& e, const QString& orderNumber, const QDate& orderDate)
{
    // Both the server insert and the open `trud` table build their row here, so the two hold the
    // same values. The key and the ordinal are not among them; each caller passes or receives
    // those separately.
    const EventNames names = eventNames(e.event);
    data::SectionRow row;
    row.table = data::findTable(u"trud");
    row.employee = e.employee;
    // Columns the entry knows nothing about are given explicit empty strings, zeros or null dates.
    // The order itself is named as the ground of the entry through `osnov`, `datadok` and
    // `nomerdok`.
    row.values = {{QStringLiteral("dattr"), e.eventDate},
                  {QStringLiteral("sveper"), e.text.trimmed()},
                  {QStringLiteral("osnov"), QStringLiteral("Приказ")},
                  {QStringLiteral("kl"), 0},
                  {QStringLiteral("podat"), QDate()},
                  {QStringLiteral("vidkod"), names.code},
                  {QStringLiteral("vidkadr"), names.kind},
                  {QStringLiteral("datadok"), orderDate},
                  {QStringLiteral("nomerdok"), orderNumber.trimmed()},
                  {QStringLiteral("statuvol"), e.article.trimmed()},
                  {QStringLiteral("family"), QString()},
                  {QStringLiteral("name"), QString()},
                  {QStringLiteral("name1"), QString()},
                  {QStringLiteral("snils"), QString()},
                  {QStringLiteral("dol"), e.position.trimmed()},
                  {QStringLiteral("otdel"), e.department.trimmed()},
                  {QStringLiteral("kodfunc"), QString()},
                  {QStringLiteral("otmena"), 0},
                  {QStringLiteral("renames"), 0},
                  {QStringLiteral("datotmena"), QDate()},
                  {QStringLiteral("sovmest"), e.secondJob},
                  {QStringLiteral("sdat"), QDate()},
                  {QStringLiteral("seria"), QString()},
                  {QStringLiteral("drosh"), QDate()}};
    // For a hire or a transfer `punkt` is left out of the row altogether, whereas `statuvol` is
    // sent for every event, empty when the entry has no article.
    if (e.event == LabourEvent::Dismissal)
        row.values[QStringLiteral("punkt")] = e.clause.trimmed();
    return row;
}

// The source row carries the number and date the order is registered under, whether the
// series issued them or the user typed them, so the row and the journal never disagree. A
// field already holding its value is not sent.
data::FieldValues numberedFields(const OrderRequest& request, const RegisteredOrder& order)
{
    data::FieldValues out;
    const OrderSource& src = request.source;
    // An empty result means there is no row to change. writeSourceRow and showInWorkTables rely on
    // this: they dereference the table and rows when there are fields to write.
    if (!src.table || !src.rows || src.recno <= 0)
        return out;
    // The row's value is trimmed before the comparison, so "15 " in the row against "15" in the
    // order counts as unchanged.
    if (src.rows->valueAt(src.recno, src.numberField).toString().trimmed() != order.number)
        out[src.numberField] = order.number;
    // A source may have no date field, and then the number alone is written. An empty date in the
    // row differs from the order's valid one and is therefore sent.
    if (!src.dateField.isEmpty() && src.rows->valueAt(src.recno, src.dateField).toDate() != order.date)
        out[src.dateField] = order.date;
    return out;
}

// Inside the registration's transaction: holds the source row until the commit and makes
// sure it still carries the order number the form showed. Two workstations registering the
// order of one row (a vacation's T-6) both checked that no order was registered yet: the
// one that comes second finds the other's number and registers nothing.
data::Status holdSourceRow(data::Connection& c, const OrderRequest& request)
{
    const OrderSource& src = request.source;
    // Without a table, rows, a key column or a number field there is nothing to compare, and the
    // registration goes on without a lock.
    if (!src.table || !src.rows || !src.table->key || src.numberField.isEmpty())
        return {};
    const QString keyColumn = QString::fromLatin1(src.table->key);
    const QVariant key = src.rows->valueAt(src.recno, keyColumn);
    const QString condition = data::Dialect::quote(keyColumn) + QStringLiteral(" = ?");
    const QString table = QString::fromLatin1(src.table->name);
    // The lock must come before the select. A number read first could be replaced by another
    // workstation before the lock was held, and the comparison below would then pass on an old
    // value.
    if (data::Status s = c.dialect().lockRows(c, purpose(), table, condition, {key}); !s)
        return s;
    auto row = data::select(c, purpose(),
                            QStringLiteral("SELECT * FROM ") + data::Dialect::quote(table) + QStringLiteral(" WHERE ")
                                + condition,
                            {key}, src.table);
    if (!row.ok())
        return row.status;
    // The row was there when the form loaded it but the server no longer finds its key.
    if (row.value->viewCount() == 0)
        return data::Status::rowGone(purpose());
    // The first value is the server's now, the second the one in the working table. If the form
    // showed no number and the server holds 17, the registration stops and the message names 17.
    const QString stored = row.value->valueAt(row.value->view().front(), src.numberField).toString().trimmed();
    const QString shown = src.rows->valueAt(src.recno, src.numberField).toString().trimmed();
    if (stored != shown)
        return data::Status::localFailure(
            purpose(), QStringLiteral("Приказ не зарегистрирован: на другом рабочем месте тем временем оформлен приказ "
                                      "№ %1. Откройте раздел заново, чтобы увидеть его.")
                           .arg(stored));
    return {};
}

data::Status writeSourceRow(data::Connection& c, const OrderRequest& request, const data::FieldValues& fields)
{
    if (fields.empty())
        return {};
    // Non-empty fields come from numberedFields, which has already checked the table, the rows and
    // the record number.
    const OrderSource& src = request.source;
    return data::updateRow(c, *src.table, src.rows->valueAt(src.recno, QString::fromLatin1(src.table->key)), fields);
}

void showInWorkTables(shell::Context& ctx, const OrderRequest& request, const RegisteredOrder& order,
                      const data::FieldValues& sourceFields)
{
    // The same fields that went to the server are repeated locally, so a field that was not sent
    // is not touched here either.
    for (const auto& [field, value] : sourceFields)
        request.source.rows->setValueAt(request.source.recno, field, value);
    if (data::WorkTable* journal = ctx.ws.find(journalTable(request.journal))) {
        // The current record is remembered and restored around the append, so the user's place in
        // the journal does not move to the new row.
        const int keep = journal->recno();
        std::map<QString, QVariant> row{{QStringLiteral("nn"), order.journalKey},
                                        {QStringLiteral("nfill"), QString::number(ctx.g.basaooo)},
                                        {QStringLiteral("fill"), ctx.g.basaooo1.trimmed()},
                                        {QStringLiteral("nom"), order.number},
                                        {QStringLiteral("datt"), order.date},
                                        {QStringLiteral("namprik"), request.title},
                                        {QStringLiteral("nakogo"), request.person}};
        // The contract journal has columns the others are not given here: the position, the term
        // and a note made from the term. The person is replaced by the text cut to the column, as
        // insertContractRow stores it.
        if (request.journal == Journal::Contracts) {
            row[QStringLiteral("nakogo")] = journalText(request.person, personWidth);
            row[QStringLiteral("prim")] = contractTermNote(request.contractTerm);
            row[QStringLiteral("dol")] = request.contractPosition.trimmed();
            row[QStringLiteral("datdog")] = request.contractTerm;
        }
        journal->append(row);
        journal->go(keep);
    }
    // The key stays 0 unless an entry was asked for and its key was drawn.
    if (request.labourBook && order.labourBookKey > 0) {
        if (data::WorkTable* trud = ctx.ws.find(u"trud")) {
            const int keep = trud->recno();
            data::appendSectionRow(*trud, labourBookRow(*request.labourBook, order.number, order.date),
                                   {order.labourBookKey, order.labourBookOrdinal});
            trud->go(keep);
        }
    }
    // Set when the series issued the number. After a typed number the prefix, the suffix and the
    // `chbas` row stay as they were.
    if (order.taken) {
        ctx.g.prepre1 = order.taken->prefix;
        ctx.g.prepre2 = order.taken->suffix;
        if (data::WorkTable* chbas = ctx.ws.find(u"chbas"))
            showTakenNumber(*chbas, ctx.g.basaooo, request.series, *order.taken);
    }
}

}  // namespace

// Serves both as the server table for insertJournalRow and as the name under which
// showInWorkTables looks for an open journal.
QString journalTable(Journal journal)
{
    switch (journal) {
    case Journal::TripOrders:
        return QStringLiteral("prikjko");
    case Journal::Contracts:
        return QStringLiteral("trudog");
    case Journal::Orders:
        break;
    }
    return QStringLiteral("prikj");
}

QString journalText(const QString& text, int width)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= width)
        return trimmed;
    // The search starts at index `width` itself, one past the last character that fits, because a
    // blank there means the words before it fit exactly. With width 11, "Приказ один два" has a
    // blank at 11 and yields "Приказ один"; with width 10 the blank found is at 6 and yields
    // "Приказ".
    const qsizetype blank = trimmed.lastIndexOf(u' ', width);
    const QString cut = blank > 0 ? trimmed.left(blank) : trimmed.left(width);
    // Several blanks in a row at the cut would leave some at the end of the text.
    return cut.trimmed();
}

// With `bezkom` set, trip orders go to the common journal and so draw their keys from its counter
// too.
Journal tripOrderJournal(bool bezkom) { return bezkom ? Journal::Orders : Journal::TripOrders; }

namespace {

// "<event> в отдел … на должность …", naming only what the card holds; `unnamed` when it
// holds neither.
QString entryText(const QString& event, const QString& department, const QString& position, const QString& unnamed)
{
    const QString d = department.trimmed(), p = position.trimmed();
    // Either part alone is enough for the composed text: "Зачисление" with department "Цех 2" and
    // no position gives "Зачисление в отдел Цех 2".
    if (d.isEmpty() && p.isEmpty())
        return unnamed;
    QString text = event;
    if (!d.isEmpty())
        text += QStringLiteral(" в отдел ") + d;
    if (!p.isEmpty())
        text += QStringLiteral(" на должность ") + p;
    return text;
}

}  // namespace

QString hireEntryText(const QString& department, const QString& position)
{
    return entryText(QStringLiteral("Зачисление"), department, position, QStringLiteral("Зачисление на работу"));
}

QString transferEntryText(const QString& department, const QString& position)
{
    return entryText(QStringLiteral("Перевод"), department, position, QStringLiteral("Перевод на другую работу"));
}

bool isSecondJob(const QString& typeOfWorkplace)
{
    // Case and outer blanks do not matter, but the whole text must match; a longer phrase that
    // merely contains these words is not a second job.
    return typeOfWorkplace.trimmed().toUpper() == QStringLiteral("ПО СОВМЕСТИТЕЛЬСТВУ");
}

data::Status insertJournalRow(data::Connection& c, Journal journal, qint64 key, const QString& number,
                              const QDate& date, const QString& title, const QString& person, qint64 organisation,
                              const QString& organisationName)
{
    // A contract is passed on without a position or term, and the given title is not used, since
    // insertContractRow writes its own.
    if (journal == Journal::Contracts)
        return insertContractRow(c, key, number, date, person, organisation, organisationName, QString(), QDate());
    const data::TableDef& table = *data::findTable(journalTable(journal));
    // The drawn key is stored twice, in `nn` and in `nono`.
    return data::insertRow(c, table,
                           {{QStringLiteral("nn"), key},
                            {QStringLiteral("nom"), number.trimmed()},
                            {QStringLiteral("datt"), date},
                            {QStringLiteral("namprik"), journalText(title, titleWidth(table))},
                            {QStringLiteral("nakogo"), journalText(person, personWidth)},
                            {QStringLiteral("kl"), 0},
                            {QStringLiteral("fill"), organisationName.trimmed()},
                            {QStringLiteral("nfill"), QString::number(organisation)},
                            {QStringLiteral("prim"), QString()},
                            {QStringLiteral("nono"), key}});
}

QString contractTermNote(const QDate& term)
{
    // An invalid date stands for an open-ended contract and gives an empty note.
    return term.isValid() ? QStringLiteral("Срок договора ") + data::dateText(term) : QString();
}

data::Status insertContractRow(data::Connection& c, qint64 key, const QString& number, const QDate& date,
                               const QString& person, qint64 organisation, const QString& organisationName,
                               const QString& position, const QDate& term)
{
    return data::insertRow(c, *data::findTable(u"trudog"),
                           {{QStringLiteral("nn"), key},
                            {QStringLiteral("nom"), number.trimmed()},
                            {QStringLiteral("datt"), date},
                            {QStringLiteral("namprik"), QStringLiteral("Трудовой договор")},
                            {QStringLiteral("nakogo"), journalText(person, personWidth)},
                            {QStringLiteral("kl"), 0},
                            {QStringLiteral("fill"), organisationName.trimmed()},
                            {QStringLiteral("nfill"), QString::number(organisation)},
                            {QStringLiteral("prim"), contractTermNote(term)},
                            {QStringLiteral("dol"), position.trimmed()},
                            {QStringLiteral("datdog"), term}});
}

data::Result<int> insertLabourBookRow(data::Connection& c, qint64 key, const LabourBookEntry& e,
                                      const QString& orderNumber, const QDate& orderDate)
{
    // The ordinal is worked out by insertSectionRow and handed back, so that the caller can show
    // the same one in the working table.
    return data::insertSectionRow(c, labourBookRow(e, orderNumber, orderDate), key);
}

data::Result<RegisteredOrder> registerOrder(shell::Context& ctx, const OrderRequest& request)
{
    RegisteredOrder order;
    order.number = request.number.trimmed();
    order.date = request.date;
    // A number typed over the offered one stands as typed and leaves the series alone.
    const bool typedOver = request.offeredNumber && order.number != request.offeredNumber->trimmed();
    // With "12" offered, an answer of "12 " is untouched after trimming and the series issues the
    // number, while "12а" is kept as typed. With no offered number the series issues it whatever
    // was typed.
    const bool fromSeries = request.automaticNumber && !typedOver;
    const bool contract = request.journal == Journal::Contracts;
    // A series number is not known until the transaction, so an empty one is let through in that
    // case. A user who clears an offered "12" has typed over it and is refused here.
    if (!fromSeries && order.number.isEmpty())
        return data::Status::failure(purpose(), contract
                                                    ? QStringLiteral("не указан номер договора: без номера договор не регистрируется")
                                                    : QStringLiteral("не указан номер приказа: без номера приказ не регистрируется"));
    // This depends on the automatic setting and not on `fromSeries`, so an order with a typed-over
    // number and no date also gets today's date.
    if (request.automaticNumber && !order.date.isValid())
        order.date = QDate::currentDate();
    if (!order.date.isValid())
        return data::Status::failure(purpose(), contract
                                                    ? QStringLiteral("не указана дата договора: без даты договор не регистрируется")
                                                    : QStringLiteral("не указана дата приказа: без даты приказ не регистрируется"));

    // The checks above come before the connection, so a refused request uses up no keys.
    data::Connection c = ctx.db.connect();
    if (!c.isOpen())
        return data::Status::failure(purpose(), c.error());
    // Keys are drawn first, each in its own short transaction: a number drawn for an order
    // that then fails is simply never used.
    auto journalKey = data::drawNumber(c, journalCounter(request.journal));
    if (!journalKey.ok())
        return journalKey.status;
    order.journalKey = journalKey.value;
    if (request.labourBook) {
        auto bookKey = data::drawSectionKey(c, *data::findTable(u"trud"));
        if (!bookKey.ok())
            return bookKey.status;
        order.labourBookKey = bookKey.value;
    }

    // Kept outside the transaction's function because showInWorkTables needs the same fields after
    // the commit.
    data::FieldValues sourceFields;
    // Each step returns its failure at once, which ends the function before the later writes.
    const data::Status written = data::inOneTransaction(c, purpose(), [&](data::Connection& open) -> data::Status {
        if (data::Status held = holdSourceRow(open, request); !held)
            return held;
        // The number is taken after the source row has been held and compared, so a workstation
        // that comes second stops before it reaches the series.
        if (fromSeries) {
            auto taken = takeNumber(open, ctx.g.basaooo, request.series, ctx.g.prepre1, ctx.g.prepre2);
            if (!taken.ok())
                return taken.status;
            order.taken = taken.value;
            order.number = taken.value.text();
        }
        // Must follow the taking of the number: the fields are compared with the final
        // `order.number`, not with the one the user saw.
        sourceFields = numberedFields(request, order);
        if (data::Status s = writeSourceRow(open, request, sourceFields); !s)
            return s;
        // Contracts go straight to insertContractRow, because insertJournalRow has no way to pass
        // the position and the term.
        const data::Status journalled =
            request.journal == Journal::Contracts
                ? insertContractRow(open, order.journalKey, order.number, order.date, request.person, ctx.g.basaooo,
                                    ctx.g.basaooo1, request.contractPosition, request.contractTerm)
                : insertJournalRow(open, request.journal, order.journalKey, order.number, order.date, request.title,
                                   request.person, ctx.g.basaooo, ctx.g.basaooo1);
        if (!journalled)
            return journalled;
        if (request.labourBook) {
            auto ordinal = insertLabourBookRow(open, order.labourBookKey, *request.labourBook, order.number, order.date);
            if (!ordinal.ok())
                return ordinal.status;
            order.labourBookOrdinal = ordinal.value;
        }
        // Runs last so that the caller's function receives the order with its final number, keys
        // and labour-book ordinal.
        if (request.alsoWrite)
            return request.alsoWrite(open, order);
        return {};
    });
    // The half-filled `order` is dropped here, and the working tables have not been touched yet.
    if (!written)
        return written;
    showInWorkTables(ctx, request, order, sourceFields);
    return order;
}

}  // namespace orders
