#include "sections/holiday_dates.h"

#include "data/connection/connection.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/values.h"
#include "data/work/work_table.h"

namespace sections {

namespace {

const QString kChanged = QStringLiteral("изменение праздничного дня");

data::Status refusedDate(const QString& purpose, const data::WorkTable& rasp, const QDate& date)
{
    if (!date.isValid())
        return data::Status::refusal(purpose, QStringLiteral("Введите дату праздничного дня"));
    if (holidayListed(rasp, date))
        return data::Status::refusal(purpose, QStringLiteral("Дата ") + data::dateText(date)
                                                  + QStringLiteral(" уже есть в списке"));
    return {};
}

}  // namespace

bool holidayListed(const data::WorkTable& rasp, const QDate& date)
{
    for (int recno : rasp.view())
        if (rasp.valueAt(recno, u"prdat").toDate() == date)
            return true;
    return false;
}

data::Status addHoliday(data::Database& db, data::WorkTable& rasp, const QDate& date)
{
    if (data::Status s = refusedDate(QStringLiteral("добавление праздничного дня"), rasp, date); !s)
        return s;
    const data::FieldValues values{{QStringLiteral("prdat"), date}};
    if (data::Status s = data::insertRow(db, data::declaredTable(u"rasp"), values); !s)
        return s;
    rasp.append(values);
    return {};
}

data::Status changeHoliday(data::Database& db, data::WorkTable& rasp, const QDate& from, const QDate& to)
{
    if (to == from)
        return {};
    if (data::Status s = refusedDate(kChanged, rasp, to); !s)
        return s;
    data::Connection connection = db.connect();
    if (data::Status s = data::exec(connection, kChanged,
                                    QStringLiteral("UPDATE \"rasp\" SET \"prdat0\" = ? WHERE \"prdat0\" = ?"),
                                    {data::dateText(to), data::dateText(from)});
        !s)
        return s;
    for (int r = 1; r <= rasp.recordCount(); ++r)
        if (!rasp.isDeleted(r) && rasp.valueAt(r, u"prdat").toDate() == from)
            rasp.setValueAt(r, u"prdat", to);
    return {};
}

data::Status removeHoliday(data::Database& db, data::WorkTable& rasp, const QDate& date)
{
    data::Connection connection = db.connect();
    if (data::Status s = data::exec(connection, QStringLiteral("удаление праздничного дня"),
                                    QStringLiteral("DELETE FROM \"rasp\" WHERE \"prdat0\" = ?"), {data::dateText(date)});
        !s)
        return s;
    for (int r = 1; r <= rasp.recordCount(); ++r)
        if (!rasp.isDeleted(r) && rasp.valueAt(r, u"prdat").toDate() == date)
            rasp.removeAt(r);
    return {};
}

}  // namespace sections
