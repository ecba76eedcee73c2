/*
 * Builds the starting values of a new `vade` row and works out an employee's name forms and age.
 * The functions work only on what they are given and write nothing to a table, so storing the
 * results is up to the caller.
 */
#include "register/employee_record.h"

#include "data/schema.h"
#include "data/values.h"
#include "documents/name_declension.h"
#include "shell/employee_names.h"
#include "shell/globals.h"

#include <stdexcept>

namespace reg {

namespace {

const data::TableDef& vadeTable() { return data::declaredTable(u"vade"); }

}  // namespace

// Every column first gets the blank value of its kind, so no field is missing from the result, and
// the known ones are then overwritten. A row of any kind but Employee gets `nfam` 0, an empty
// `prof` and `his` set.
data::FieldValues creationTemplate(const shell::Globals& g, RowKind kind, qint64 nono, qint64 nfam,
                                   const QString& tn, const QDate& today)
{
    data::FieldValues row;
    for (const data::ColumnDef& column : vadeTable().columns)
        row[data::fieldName(column)] = data::blankValue(data::fieldKind(column.kind));

    const bool employee = kind == RowKind::Employee;
    row[QStringLiteral("nono")] = nono;
    row[QStringLiteral("nfam")] = employee ? nfam : qint64{0};
    row[QStringLiteral("nfil")] = g.upravl.trimmed();
    row[QStringLiteral("tn")] = tn;
    row[QStringLiteral("pol")] = QStringLiteral("муж");
    row[QStringLiteral("prof")] = employee ? QStringLiteral("да") : QString();
    row[QStringLiteral("dokl")] = 1.0;
    row[QStringLiteral("his")] = !employee;
    row[QStringLiteral("datt")] = today;
    row[QStringLiteral("user1")] = g.usid;
    row[QStringLiteral("levv")] = g.lev;
    return row;
}

QString fullName(const data::WorkTable& vade, int recno)
{
    return shell::fullName(vade, recno);
}

QString shortName(const data::WorkTable& vade, int recno)
{
    return shell::shortName(vade, recno);
}

std::array<QString, 5> nameCaseForms(const QString& fullName, const QString& pol)
{
    // "Фамилия Имя Отчество": the patronymic is whatever follows the first name.
    const QStringList words = fullName.simplified().split(u' ', Qt::SkipEmptyParts);
    // value() gives an empty string for a missing word, so a name of one word or none is accepted.
    // Four words "А Б В Г" give family "А", name "Б" and patronymic "В Г".
    const QString family = words.value(0);
    const QString name = words.value(1);
    const QString patronymic = words.mid(2).join(u' ');
    return documents::declineFullName(family, name, patronymic, documents::genderFromSex(pol, patronymic)).list();
}

const std::array<const char16_t*, 5>& nameCaseFields()
{
    static const std::array<const char16_t*, 5> fields{u"rpad", u"dpad", u"vpadeg", u"tpadeg", u"predfio"};
    return fields;
}

// Counts full years. Born 20 May 2000, a person is 23 on 19 May 2024 (24 less one, the birthday
// being still ahead) and 24 the next day. An invalid date, or one before the birth, gives 0, the
// same as an age under one year.
int ageInYears(const QDate& birth, const QDate& asOf)
{
    if (!birth.isValid() || !asOf.isValid() || asOf < birth)
        return 0;
    int years = asOf.year() - birth.year();
    QDate birthday(asOf.year(), birth.month(), birth.day());
    // Someone born on 29 February 2004 thus turns 19 on 28 February 2023; without the substitute
    // the comparison below would use an invalid date.
    if (!birthday.isValid())  // 29 February in a common year
        birthday = QDate(asOf.year(), 2, 28);
    if (asOf < birthday)
        --years;
    return years;
}

}  // namespace reg
