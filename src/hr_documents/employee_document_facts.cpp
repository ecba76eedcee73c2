/*
 * Turns one row of the organisation table and one row of the employee table into the short texts
 * that contracts and forms print about the two parties. The employer's side works in two steps:
 * the row is gathered into a plain struct, and the signatory's wording is then chosen from that
 * struct without going back to the table. The employee's side reads the row at `recno` afresh on
 * every call and keeps nothing in between.
 */
#include "hr_documents/employee_document_facts.h"

#include "data/work/values.h"
#include "data/work/work_table.h"
#include "documents/document_row.h"
#include "documents/name_declension.h"
#include "documents/value_forms.h"

#include <cmath>

namespace hr_documents {

EmployerFacts employerFacts(const data::WorkTable* chbas, qint64 organisation, const QString& shortName)
{
    EmployerFacts f;
    // Set before the table is looked at, so that a null table or an organisation without a row
    // still yields a name; every other text then stays empty.
    f.name = shortName.trimmed();
    if (!chbas)
        return f;
    for (int r = 1; r <= chbas->recordCount(); ++r) {
        if (chbas->isDeleted(r) || chbas->valueAt(r, u"nn").toLongLong() != organisation)
            continue;
        auto text = [&](const char16_t* field) { return chbas->valueAt(r, QStringView(field)).toString().trimmed(); };
        if (!text(u"fulnam").isEmpty())
            f.name = text(u"fulnam");
        f.okpo = text(u"okpo");
        f.city = text(u"gorod");
        f.address = QStringList{text(u"gorod"), text(u"adres")}.join(u", ");
        // The join writes its separator even beside an empty part. With city "Тверь" and no street
        // it gives "Тверь, ", so the two are put together bare instead: "Тверь".
        if (text(u"gorod").isEmpty() || text(u"adres").isEmpty())
            f.address = text(u"gorod") + text(u"adres");
        f.inn = text(u"inn");
        f.kpp = text(u"kpp");
        f.headPosition = text(u"dol");
        f.headPositionGenitive = text(u"dolrod");
        f.headName = documents::initialsWithSurname(text(u"ruk"), text(u"ruk1"), text(u"ruk2"));
        f.headSurnameInitials = documents::surnameWithInitials(text(u"ruk"), text(u"ruk1"), text(u"ruk2"));
        // With all three parts empty the join leaves two blanks; simplified() reduces them to an
        // empty text, which employerSignatory() relies on to see that there is no genitive name.
        f.headNameGenitive = QStringList{text(u"rukrod"), text(u"rukrod1"), text(u"rukrod2")}.join(u' ').simplified();
        f.personnelOfficer = text(u"kadr");
        f.personnelOfficerPosition = text(u"dkadr");
        break;
    }
    return f;
}

QString employerSignatory(const EmployerFacts& e)
{
    // The genitive name alone decides: a genitive position without it is ignored in favour of the
    // plain forms.
    if (!e.headNameGenitive.isEmpty())
        return documents::joinedNonEmpty({e.headPositionGenitive, e.headNameGenitive}, u" ");
    const QString plain = documents::joinedNonEmpty({e.headPosition, e.headName}, u" ");
    return plain.isEmpty() ? QStringLiteral("руководителя") : plain;
}

QString calledWord(const data::WorkTable& vade, int recno)
{
    const documents::DocumentRow row(vade, recno);
    switch (documents::genderFromSex(row.text(u"pol"), row.text(u"family"), row.text(u"name"), row.text(u"name1"))) {
    case documents::Gender::Male: return QStringLiteral("именуемый");
    case documents::Gender::Female: return QStringLiteral("именуемая");
    default: return QStringLiteral("именуемый(ая)");
    }
}

QString roublesOrPenBlank(double amount)
{
    // Compares whole kopecks, not the raw double: 0.004 rounds to 0 and gets the pen line, while
    // 0.01 is printed.
    if (std::llround(amount * 100) == 0)
        return documents::penBlank();
    const documents::RoublesKopecks rk = documents::roublesKopecks(amount);
    return QStringLiteral("%1 руб. %2 коп.").arg(rk.roubles, rk.kopecks);
}

QString passportText(const data::WorkTable& vade, int recno)
{
    const documents::DocumentRow row(vade, recno);
    // The word "выдан" depends on the issuer, so a passport without one does not print it alone.
    const QString passport = documents::joinedNonEmpty(
        {row.text(u"serpas"), row.text(u"npas"),
         row.text(u"vorg").isEmpty() ? QString() : QStringLiteral("выдан ") + row.text(u"vorg"), row.date(u"dpas")},
        u" ");
    return passport.isEmpty() ? passport : QStringLiteral("паспорт ") + passport;
}

}  // namespace hr_documents
