#include "card/form10_document.h"

#include "data/work_table.h"
#include "documents/engine/document.h"

namespace card {

namespace {

QString joined(const QStringList& parts, QStringView separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

QString orderText(const QString& date, const QString& number)
{
    if (date.isEmpty() && number.isEmpty())
        return {};
    return joined({date.isEmpty() ? QString() : QStringLiteral("от ") + date,
                   number.isEmpty() ? QString() : QStringLiteral("№ ") + number},
                  u" ");
}

}  // namespace

Form10Facts form10Facts(const data::WorkTable& vade, int recno, const data::WorkTable* sotrdop, int extra,
                        const EmployerFacts& employer, const QString& personnelOfficer)
{
    auto text = [&](const char16_t* field) { return vade.valueAt(recno, QStringView(field)).toString().trimmed(); };
    auto date = [&](const char16_t* field) { return documentDate(vade.valueAt(recno, QStringView(field))); };
    auto extraText = [&](const char16_t* field) {
        return sotrdop && extra > 0 ? sotrdop->valueAt(extra, QStringView(field)).toString().trimmed() : QString();
    };
    auto address = [&](const char16_t* index, const char16_t* city, const char16_t* street, const char16_t* house,
                       const char16_t* building, const char16_t* flat) {
        return joined({text(index), text(city), text(street),
                       text(house).isEmpty() ? QString() : QStringLiteral("д. ") + text(house),
                       text(building).isEmpty() ? QString() : QStringLiteral("корп. ") + text(building),
                       text(flat).isEmpty() ? QString() : QStringLiteral("кв. ") + text(flat)},
                      u", ");
    };
    Form10Facts f;
    f.employer = employer;
    f.commissariat = text(u"naimkomi");
    f.fullName = joined({text(u"family"), text(u"name"), text(u"name1")}, u" ");
    f.birthDate = date(u"drosh");
    f.birthPlace = text(u"mrosh");
    f.rank = text(u"voizv");
    f.speciality = joined({text(u"vus"), text(u"voivus")}, u" — ");
    f.category = text(u"voikat");
    f.composition = text(u"voisost");
    f.fitness = text(u"voigod");
    f.militaryCard = joined({extraText(u"vser"), extraText(u"vnom")}, u" ");
    f.registrationAddress = address(u"mregind", u"mreggor", u"mregul", u"mregdom", u"mregkor", u"mregkv");
    f.residenceAddress = address(u"mproind", u"mprogor", u"mproul", u"mprodom", u"mprokor", u"mprokv");
    f.position = joined({text(u"doltru"), text(u"spod")}, u", ");
    f.hireOrder = orderText(date(u"dapri"), text(u"nprtru"));
    f.dismissalOrder = orderText(date(u"dapruv"), text(u"npruvol"));
    f.outgoingNumber = extraText(u"vnsved");
    if (sotrdop && extra > 0)
        f.outgoingDate = documentDate(sotrdop->valueAt(extra, u"vdsved"));
    f.personnelOfficer = personnelOfficer.trimmed();
    return f;
}

void fillForm10(documents::engine::Document& d, const Form10Facts& f)
{
    const QString values[] = {f.commissariat, f.employer.name, f.fullName, f.birthDate, f.birthPlace, f.rank,
                              f.speciality, f.category, f.composition, f.fitness, f.militaryCard,
                              f.registrationAddress, f.residenceAddress, f.position, f.hireOrder,
                              f.dismissalOrder, f.employer.headPosition, f.employer.headName, f.personnelOfficer,
                              f.outgoingNumber, f.outgoingDate};
    int number = 1;
    for (const QString& value : values)
        d.setField(number++, value);
}

}  // namespace card
