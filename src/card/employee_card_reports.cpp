#include "card/employee_card_reports.h"

#include "data/work/work_table.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "hr_documents/employee_summary.h"
#include "staff/employee_record.h"

namespace card {

namespace {

bool mainData(hr_documents::SummaryGroup group)
{
    return group == hr_documents::SummaryGroup::Personal || group == hr_documents::SummaryGroup::Employment;
}

// "Таб. №:   " → "Таб. №": the caption column needs no colon.
QString caption(const QString& label)
{
    QString c = label.trimmed();
    if (c.endsWith(u':'))
        c.chop(1);
    return c;
}

QString rowState(const data::WorkTable& vade, int recno)
{
    if (vade.valueAt(recno, u"his").toBool()) {
        const QString taken = documents::documentDate(vade.valueAt(recno, u"datt"));
        return taken.isEmpty() ? QStringLiteral("Запись истории")
                               : QStringLiteral("Запись истории от %1").arg(taken);
    }
    const QString dismissed = documents::documentDate(vade.valueAt(recno, u"duvol"));
    return dismissed.isEmpty() ? QString() : QStringLiteral("Уволен(а) %1").arg(dismissed);
}

}  // namespace

ui::Report employeeCardReport(const data::WorkTable& vade, int recno, CardReport which, const QString& employer)
{
    ui::Report r;
    const bool main = which == CardReport::MainData;
    r.objectName = main ? QStringLiteral("karsot") : QStringLiteral("karsot1");
    r.title = QStringLiteral("Карточка сотрудника ") + staff::shortName(vade, recno);
    if (!employer.trimmed().isEmpty())
        r.headerLines << employer.trimmed();
    r.headerLines << (main ? QStringLiteral("Основные сведения") : QStringLiteral("Дополнительные сведения"));
    if (const QString state = rowState(vade, recno); !state.isEmpty())
        r.headerLines << state;
    r.columns = {{QStringLiteral("Сведения"), 40, false}, {QStringLiteral("Значение"), 0, false}};
    const std::vector<hr_documents::SummaryLine> lines =
        hr_documents::summaryLines(vade, recno, hr_documents::SummaryKind::OnePage, documents::engine::Format::Odf);
    // A date the row lacks is left empty here: a table cell keeps no shape of a date.
    const QString noDate = documents::dateText(QDate());
    for (const hr_documents::SummaryLine& line : lines) {
        if (mainData(line.group) != main)
            continue;
        const QString value = line.value == noDate ? QString() : line.value.trimmed();
        r.rows.push_back({line.heading ? line.label.trimmed() : caption(line.label), value});
        r.marked.push_back(line.heading);
    }
    // The further data name their employee too.
    if (!main) {
        const QString fullName = staff::fullName(vade, recno);
        r.rows.insert(r.rows.begin(), {QStringLiteral("Фамилия Имя Отчество"), fullName});
        r.marked.insert(r.marked.begin(), false);
    }
    return r;
}

}  // namespace card
