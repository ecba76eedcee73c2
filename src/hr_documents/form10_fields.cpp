/*
 * Prepares Form 10 in two steps: the first collects the texts from the employee's row, the
 * optional additional record and the employer's facts; the second assigns them to the numbered
 * fields of the template. Texts are composed in the first step, while the replacement of missing
 * outgoing details by pen lines waits until the second, so the facts themselves keep them empty.
 */
#include "hr_documents/form10_fields.h"

#include "data/work/work_table.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "staff/employee_record.h"

namespace hr_documents {

Form10Facts form10Facts(const data::WorkTable& vade, int recno, const data::WorkTable* sotrdop, int extra,
                        const EmployerFacts& employer)
{
    const documents::DocumentRow row(vade, recno);
    // Gives an empty text when there is no table or no record, so the military card and outgoing
    // number need no check of their own.
    auto extraText = [&](const char16_t* field) {
        return sotrdop && extra > 0 ? sotrdop->valueAt(extra, QStringView(field)).toString().trimmed() : QString();
    };
    Form10Facts f;
    f.employer = employer;
    // The template says "В военный комиссариат": a name that begins so goes on after it.
    f.commissariat = row.text(u"naimkomi");
    static const QString lead = QStringLiteral("военный комиссариат");
    // "Военный комиссариат г. Твери" becomes "г. Твери", whatever the case of its letters. A name
    // with other wording or in another grammatical case stays as it is, and one made of these two
    // words alone ends up empty.
    if (f.commissariat.startsWith(lead, Qt::CaseInsensitive))
        f.commissariat = f.commissariat.mid(lead.size()).trimmed();
    f.fullName = staff::fullName(vade, recno);
    f.birthDate = row.date(u"drosh");
    f.birthPlace = row.text(u"mrosh");
    f.rank = row.text(u"voizv");
    f.speciality = documents::joinedNonEmpty({row.text(u"vus"), row.text(u"voivus")}, u" — ");
    f.category = row.text(u"voikat");
    f.composition = row.text(u"voisost");
    f.fitness = row.text(u"voigod");
    f.militaryCard = documents::joinedNonEmpty({extraText(u"vser"), extraText(u"vnom")}, u" ");
    f.registrationAddress = addressOf(vade, recno, u"mreg").line();
    f.residenceAddress = addressOf(vade, recno, u"mpro").line();
    f.position = documents::joinedNonEmpty({row.text(u"doltru"), row.text(u"spod")}, u", ");
    f.hireOrder = documents::datedNumber(row.date(u"dapri"), row.text(u"nprtru"));
    f.dismissalOrder = documents::datedNumber(row.date(u"dapruv"), row.text(u"npruvol"));
    f.outgoingNumber = extraText(u"vnsved");
    // The date goes through documentDate() rather than extraText(), so the same condition has to
    // be repeated before the record is read.
    if (sotrdop && extra > 0)
        f.outgoingDate = documents::documentDate(sotrdop->valueAt(extra, u"vdsved"));
    // Copied out of `employer`: fields 19 and 22 print these copies, while the head's fields 17
    // and 18 read `f.employer` directly. Changing one later does not change the other.
    f.personnelOfficer = employer.personnelOfficer;
    f.personnelOfficerPosition = employer.personnelOfficerPosition;
    return f;
}

documents::engine::FieldTable form10Fields(const Form10Facts& f)
{
    // The number ties a text to its place in the template, so renumbering here means changing
    // `forma10` as well. Only 20 and 21 turn into pen lines here when empty; the others are passed
    // on as gathered.
    return {{1, f.commissariat},
            {2, f.employer.name},
            {3, f.fullName},
            {4, f.birthDate},
            {5, f.birthPlace},
            {6, f.rank},
            {7, f.speciality},
            {8, f.category},
            {9, f.composition},
            {10, f.fitness},
            {11, f.militaryCard},
            {12, f.registrationAddress},
            {13, f.residenceAddress},
            {14, f.position},
            {15, f.hireOrder},
            {16, f.dismissalOrder},
            {17, f.employer.headPosition},
            {18, f.employer.headName},
            {19, f.personnelOfficer},
            {20, documents::valueOrPenBlank(f.outgoingNumber, 8)},
            {21, documents::valueOrPenBlank(f.outgoingDate, 12)},
            {22, f.personnelOfficerPosition}};
}

}  // namespace hr_documents
