#include "documents/value_forms.h"
#include "hr_documents/list_member_families.h"


namespace hr_documents {

namespace {

// An empty date prints nothing: an open period or a transfer without a term leaves its
// cell blank rather than a picture of blanks and points.
CellValue dateOrNothing(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) {
        const QString text = r.date(field);
        return text.trimmed() == QStringLiteral(".  .") ? QString() : text;
    };
}

// An amount with its kopecks (a coefficient with its hundredths) in the user's number form:
// 1500 → "1500,00".
// Money with its kopecks, "1501,00", whatever the workstation's regional settings.
CellValue amount(QString field)
{
    return [field = std::move(field)](const ListRecord& r, int) { return documents::amountText(r.stored(field).toDouble()); };
}

// "№ приказа, дата": the number and the date joined by a comma, each only when there is
// one, so an order not yet made prints nothing.
CellValue orderOf(QString number, QString date)
{
    return [number = std::move(number), date = dateOrNothing(std::move(date))](const ListRecord& r, int line) {
        QStringList parts;
        if (const QString n = r.trimmed(number); !n.isEmpty())
            parts << n;
        if (const QString d = date(r, line); !d.isEmpty())
            parts << d;
        return parts.join(QStringLiteral(", "));
    };
}

ListMember transferMember()
{
    ListMember m;
    m.id = m.sectionTable = QStringLiteral("perev");
    m.heading = QStringLiteral("Сведения о переводах сотрудника: ");
    m.columns = {ordinalColumn(),
                 textColumn(QStringLiteral("Информация о переводе"), QStringLiteral("svperev"), 150),
                 {QStringLiteral("Дата перевода"), {}, dateOrNothing(QStringLiteral("dperev")), {}, 50},
                 {QStringLiteral("№ приказа, дата"), {}, orderOf(QStringLiteral("npri"), QStringLiteral("dapri")), {}, 50},
                 textColumn(QStringLiteral("Основание"), QStringLiteral("osnov"), 150),
                 {QStringLiteral("Срок перевода"), {}, dateOrNothing(QStringLiteral("srokper")), {}, 50}};
    m.separatorShifts = {-800, 0, -200, -400, 400};
    m.outputName = QStringLiteral("perev");
    return m;
}

ListMember salaryMember()
{
    ListMember m;
    m.id = m.sectionTable = QStringLiteral("oklad");
    m.heading = QStringLiteral("Сведения об окладах сотрудника: ");
    m.columns = {ordinalColumn(),
                 {QStringLiteral("С даты"), {}, dateOrNothing(QStringLiteral("dat1")), {}, 50},
                 {QStringLiteral("по дату"), QStringLiteral("По дату"), dateOrNothing(QStringLiteral("dat2")), {}, 50},
                 {QStringLiteral("Оклад"), {}, amount(QStringLiteral("okl")), {}, 45},
                 // `ktu` of a salary period is the allowance in roubles, `dop1` its KTU.
                 {QStringLiteral("Надбавка"), {}, amount(QStringLiteral("ktu")), {}, 45}};
    for (int i = 1; i <= 5; ++i)
        m.columns.push_back({QStringLiteral("Доп. надбавка %1").arg(i), {}, amount(QStringLiteral("nadrub%1").arg(i)),
                             {}, 45});
    m.columns.push_back({QStringLiteral("КТУ"), {}, amount(QStringLiteral("dop1")), {}, 45});
    m.separatorShifts = {-600, -500, -400, -350, -300, -150, -200, -150, -100, 0};
    m.outputName = QStringLiteral("okl");
    return m;
}

}  // namespace

std::vector<ListMember> transferListMembers()
{
    return {transferMember(), salaryMember()};
}

}  // namespace hr_documents
