#include "staff/employee_record.h"

#include "documents/name_declension.h"
#include "documents/value_forms.h"

#include <QStringList>

namespace staff {

namespace {

QString part(const data::WorkTable& vade, int recno, QStringView field)
{
    return vade.valueAt(recno, field).toString().trimmed();
}

}  // namespace

QString fullName(const data::WorkTable& vade, int recno)
{
    QStringList parts;
    for (QStringView field : {QStringView(u"family"), QStringView(u"name"), QStringView(u"name1")})
        if (const QString p = part(vade, recno, field); !p.isEmpty())
            parts << p;
    return parts.join(QLatin1Char(' '));
}

QString shortName(const data::WorkTable& vade, int recno)
{
    return documents::surnameWithInitials(part(vade, recno, u"family"), part(vade, recno, u"name"),
                                          part(vade, recno, u"name1"));
}

QString shortNameJoined(const data::WorkTable& vade, int recno)
{
    return documents::surnameWithJoinedInitials(part(vade, recno, u"family"), part(vade, recno, u"name"),
                                                part(vade, recno, u"name1"));
}

std::array<QString, 5> nameCaseForms(const QString& fullName, const QString& pol)
{
    // "Фамилия Имя Отчество": the patronymic is whatever follows the first name.
    const QStringList words = fullName.simplified().split(u' ', Qt::SkipEmptyParts);
    const QString family = words.value(0);
    const QString name = words.value(1);
    const QString patronymic = words.mid(2).join(u' ');
    return documents::declineFullName(family, name, patronymic, documents::genderFromSex(pol, family, name, patronymic)).list();
}

std::array<QString, 5> nameCaseForms(const QString& family, const QString& name, const QString& patronymic,
                                     const QString& pol)
{
    return documents::declineFullName(family, name, patronymic, documents::genderFromSex(pol, family, name, patronymic)).list();
}

std::array<QString, 5> nameCaseForms(const data::WorkTable& vade, int recno)
{
    return nameCaseForms(vade.valueAt(recno, u"family").toString(), vade.valueAt(recno, u"name").toString(),
                         vade.valueAt(recno, u"name1").toString(), vade.valueAt(recno, u"pol").toString());
}

const std::array<const char16_t*, 5>& nameCaseFields()
{
    static const std::array<const char16_t*, 5> fields{u"rpad", u"dpad", u"vpadeg", u"tpadeg", u"predfio"};
    return fields;
}

int ageInYears(const QDate& birth, const QDate& asOf)
{
    if (!birth.isValid() || !asOf.isValid() || asOf < birth)
        return 0;
    int years = asOf.year() - birth.year();
    QDate birthday(asOf.year(), birth.month(), birth.day());
    if (!birthday.isValid())  // 29 February in a common year
        birthday = QDate(asOf.year(), 2, 28);
    if (asOf < birthday)
        --years;
    return years;
}

}  // namespace staff
