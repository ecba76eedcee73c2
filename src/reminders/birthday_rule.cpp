/*
 * These are the tests that decide which `vade` rows a birthday list takes and which count as
 * jubilees. The two list tests only read a row, while markJubilees writes its result into `kl2`
 * for later readers.
 */
#include "reminders/birthday_rule.h"

#include "reminders/reminder_kinds.h"
#include "reminders/reminder_rule.h"
#include "staff/row_kind.h"

#include <algorithm>
#include <array>

namespace reminders {

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("январь"), QStringLiteral("февраль"), QStringLiteral("март"),    QStringLiteral("апрель"),
        QStringLiteral("май"),    QStringLiteral("июнь"),    QStringLiteral("июль"),    QStringLiteral("август"),
        QStringLiteral("сентябрь"), QStringLiteral("октябрь"), QStringLiteral("ноябрь"), QStringLiteral("декабрь"),
    };
    return names;
}

int monthNumber(const QString& name)
{
    // indexOf gives -1 for an unknown name, hence 0; "март" is at index 2 and gives 3. The match
    // is case-sensitive, so "Март" gives 0.
    return static_cast<int>(monthNames().indexOf(name.trimmed())) + 1;
}

bool isInBirthdayMonth(const data::WorkTable& vade, int recno, int month, const QString& upravl)
{
    const QDate birth = vade.valueAt(recno, u"drosh").toDate();
    // A `month` of 0 matches no row, since a valid date has months 1 to 12.
    return birth.isValid() && birth.month() == month && staff::RowClassifier(vade, upravl).working(vade, recno);
}

bool hasComingBirthday(const data::WorkTable& vade, int recno, const QString& upravl, int days, const QDate& today)
{
    ReminderScope scope;
    scope.upravl = upravl;
    scope.days = days;
    scope.today = today;
    // The day count is left to the shared reminder rule, so this list and the start-up check
    // cannot drift apart.
    return isDueRecord(reminderKind(ReminderKind::Birthdays), vade, recno, scope);
}

bool isJubileeAge(int years)
{
    static constexpr std::array<int, 10> ages = {20, 30, 40, 50, 55, 60, 65, 70, 75, 80};
    return std::find(ages.begin(), ages.end(), years) != ages.end();
}

// Born in December 1975 with `year` 2025 gives 50, so the row is marked for the whole of 2025.
void markJubilees(data::WorkTable& vade, int year)
{
    const int mark = vade.fieldIndex(u"kl2");
    const staff::RowClassifier rows(vade, {});
    for (int recno = 1; recno <= vade.recordCount(); ++recno) {
        const QDate birth = vade.valueAt(recno, u"drosh").toDate();
        const bool jubilee =
            birth.isValid() && rows.kind(vade, recno) == staff::RowKind::Working && isJubileeAge(year - birth.year());
        // Written for false too, so marks left from another year are cleared.
        vade.setValueAt(recno, mark, jubilee);
    }
}

}  // namespace reminders
