/*
 * Gathers everything the personal card prints about one employee into EmployeeCardFacts. Most
 * values come straight from the row of `vade`; codes are looked up by name in code lists, and
 * languages, professions and the first transfer come from tables of their own, found by the
 * employee's number. `vade` must be in the workspace, while the other tables may be absent and
 * then leave their facts empty or at a default. The order inside gatherEmployeeCardFacts counts:
 * the number, salary and allowance must be set before the gather helpers that read them from the
 * facts.
 */
#include "hr_documents/employee_document_facts.h"

#include "data/work/employee_records.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "documents/amount_in_words.h"
#include "documents/document_row.h"
#include "documents/service_subject.h"
#include "documents/value_forms.h"
#include "staff/employee_record.h"

#include <QStringList>

namespace hr_documents {

namespace {

// A field the table lacks reads as empty text, so callers need not test for it. The price is that
// a misspelt field name shows up as a blank on the card and not as an error.
QString textOf(const data::WorkTable& t, int recno, QStringView field)
{
    return t.hasField(field) ? t.valueAt(recno, field).toString().trimmed() : QString();
}

QDate dateOf(const data::WorkTable& t, int recno, QStringView field)
{
    return t.hasField(field) ? t.valueAt(recno, field).toDate() : QDate();
}

// Zero stands alike for a missing field, an empty value and a text that is no number.
double numberOf(const data::WorkTable& t, int recno, QStringView field)
{
    return t.hasField(field) ? t.valueAt(recno, field).toDouble() : 0.0;
}

// The code of the first row of a code list whose name equals `name`, letter case and
// outer blanks aside.
QString codeFor(const data::Workspace& ws, QStringView list, const QString& name)
{
    // Without the list, or without its name or code column, there is simply no code.
    const data::WorkTable* codes = ws.find(list);
    if (!codes || !codes->hasField(u"nam") || !codes->hasField(u"nn"))
        return {};
    const QString key = name.trimmed().toUpper();
    // Record numbers start at 1 and run up to recordCount inclusive. Deleted rows are still among
    // them and have to be passed over, or a withdrawn code could be printed.
    for (int r = 1; r <= codes->recordCount(); ++r)
        if (!codes->isDeleted(r) && textOf(*codes, r, u"nam").toUpper() == key)
            return textOf(*codes, r, u"nn");
    return {};
}

void gatherLanguages(const data::Workspace& ws, qint64 nn, EmployeeCardFacts& f)
{
    const data::WorkTable* jazik = ws.find(u"jazik");
    if (!jazik)
        return;
    const std::vector<int> rows = data::employeeRecords(*jazik, nn);
    auto language = [&](int r) {
        return LanguageFacts{textOf(*jazik, r, u"jazz"), textOf(*jazik, r, u"uroven"), textOf(*jazik, r, u"njaz")};
    };
    if (rows.empty())
        return;
    f.languages[0] = language(rows.front());
    // A row naming the first language again, or a shortened form of it ("Англ" for
    // "Английский", or the other way round), in whatever letter case, is the same language;
    // a row without a name is none.
    const QString first = f.languages[0].name;
    auto sameLanguage = [&](const QString& name) {
        return first.startsWith(name, Qt::CaseInsensitive) || name.startsWith(first, Qt::CaseInsensitive);
    };
    // Starts again from the first row, which is passed over because its name matches itself or is
    // empty. With rows "Английский", "Англ", "Немецкий", "Французский" the second place goes to
    // "Немецкий", and the break leaves the fourth out.
    for (int r : rows) {
        const QString name = textOf(*jazik, r, u"jazz");
        if (!name.isEmpty() && !sameLanguage(name)) {
            f.languages[1] = language(r);
            break;
        }
    }
}

void gatherProfessions(const data::Workspace& ws, qint64 nn, EmployeeCardFacts& f)
{
    const data::WorkTable* profes = ws.find(u"profes");
    if (!profes)
        return;
    const std::vector<int> rows = data::employeeRecords(*profes, nn);
    auto profession = [&](int r) {
        return ProfessionFacts{textOf(*profes, r, u"prof"), textOf(*profes, r, u"nprof"),
                               textOf(*profes, r, u"klprof")};
    };
    // In a table without the `kl` field no row counts as main, and the choice falls to the last
    // branch of this method.
    auto isMain = [&](int r) { return profes->hasField(u"kl") && profes->valueAt(r, u"kl").toBool(); };
    // 0 means that no main row was found; it cannot be mistaken for a row, as record numbers start
    // at 1.
    int main = 0;
    for (int r : rows)
        if (isMain(r)) {
            main = r;
            break;
        }
    if (main) {
        f.professions[0] = profession(main);
        // Takes the first unmarked row wherever it stands: with rows 5 (unmarked), 8 (marked) and
        // 9 (unmarked) the card gets 8 as the main profession and 5 as the other. A second marked
        // row is never taken for the other one.
        for (int r : rows)
            if (!isMain(r)) {
                f.professions[1] = profession(r);
                break;
            }
        return;
    }
    // Without a main mark the first row prints as the main profession; which of the others
    // is "другая" nobody has said, so it stays empty.
    if (!rows.empty())
        f.professions[0] = profession(rows[0]);
}

void gatherFirstTransfer(const data::Workspace& ws, const data::WorkTable& vade, int recno, EmployeeCardFacts& f)
{
    // Today's pay stands in as the pay at hiring until a first transfer is found, so every early
    // return below leaves usable figures.
    f.hireSalary = f.salary;
    f.hireAllowance = f.allowance;
    const data::WorkTable* perev = ws.find(u"perev");
    if (!perev || !perev->hasField(u"fir"))
        return;
    for (int r : data::employeeRecords(*perev, f.employeeNumber)) {
        if (!perev->valueAt(r, u"fir").toBool())
            continue;
        // The first row marked `fir` decides. The department and position at hiring are the old
        // ones of that transfer, but the pay at hiring is kept in the employee's own row, in
        // `perokl` and `pernad`.
        f.hasFirstTransfer = true;
        f.hireDepartment = textOf(*perev, r, u"oldotd");
        f.hirePosition = textOf(*perev, r, u"olddol");
        f.hireSalary = numberOf(vade, recno, u"perokl");
        f.hireAllowance = numberOf(vade, recno, u"pernad");
        return;
    }
}

}  // namespace

AddressFacts addressOf(const data::WorkTable& vade, int recno, const char16_t* prefix)
{
    const QString p = QString::fromUtf16(prefix);
    // Field names are the prefix plus a suffix: `mreg` and `ind` give `mregind`. The explicit
    // QString lives until textOf returns, which keeps the view passed to it valid.
    auto part = [&](const char* suffix) { return textOf(vade, recno, QString(p + QLatin1String(suffix))); };
    // Filled by position: index, city, street, house, building, flat. All six are strings, so a
    // wrong order would compile and print a mixed-up address.
    return {part("ind"), part("gor"), part("ul"), part("dom"), part("kor"), part("kv")};
}

QString AddressFacts::streetLine() const
{
    // A label is added only to a part that begins with a digit, since other values may carry their
    // own: house "5" becomes "д. 5", while "д. 5" stays as it is. The test for empty must come
    // first, because front() needs a character.
    const auto labelled = [](const char16_t* label, const QString& part) {
        return !part.isEmpty() && part.front().isDigit() ? QString::fromUtf16(label) + part : part;
    };
    return documents::joinedNonEmpty({city, street, labelled(u"д. ", house), labelled(u"корп. ", building),
                           labelled(u"кв. ", flat)},
                          u", ");
}

QString AddressFacts::line() const
{
    // The street line goes in as one part, so an address with nothing but an index prints without
    // a trailing comma.
    return documents::joinedNonEmpty({index, streetLine()}, u", ");
}

documents::ServiceResult serviceAsOf(const data::Workspace& ws, int recno, const QDate& asOf)
{
    const data::WorkTable& vade = *ws.find(u"vade");
    const data::WorkTable* intsta = ws.find(u"intsta");
    // Without `intsta` the subject is built on an empty list of periods, so the service is still
    // computed from the employee's row.
    const documents::ServiceSubject subject = intsta ? documents::serviceSubject(vade, recno, *intsta)
                                          : documents::serviceSubject(vade, recno, std::vector<documents::ServicePeriod>());
    documents::ServiceOptions options;
    // The day `asOf` itself is not counted: for 01.03.2020 the last counted day is 29.02.2020.
    options.lastCountedDay = asOf.addDays(-1);
    options.alternativeStart = false;
    options.fallback = documents::Fallback::OrganisationService;
    return documents::computeService(subject, options);
}

EmployeeCardFacts gatherEmployeeCardFacts(const data::Workspace& ws, int recno, const QDate& asOf,
                                          const OrganisationDetails& organisation)
{
    const data::WorkTable& vade = *ws.find(u"vade");
    auto text = [&](const char16_t* field) { return textOf(vade, recno, QStringView(field)); };
    auto date = [&](const char16_t* field) { return dateOf(vade, recno, QStringView(field)); };
    auto number = [&](const char16_t* field) { return numberOf(vade, recno, QStringView(field)); };

    EmployeeCardFacts f;
    f.organisation = organisation;
    f.employeeNumber = vade.valueAt(recno, u"nfam").toLongLong();
    f.asOf = asOf;
    // All three kinds of service are taken from one result, so they share the same last day and
    // options.
    const documents::ServiceResult service = serviceAsOf(ws, recno, asOf);
    f.totalService = service[documents::ServiceKind::Total];
    f.continuousService = service[documents::ServiceKind::Continuous];
    f.organisationService = service[documents::ServiceKind::Organisation];

    f.surname = text(u"family");
    f.firstName = text(u"name");
    f.patronymic = text(u"name1");
    f.fullName = staff::fullName(vade, recno);
    // A row whose case forms were never asked for (loaded before they were filled, or the
    // form closed empty) has its name declined here: the card never prints the nominative
    // where the genitive belongs.
    f.fullNameGenitive = text(u"rpad");
    // Without a surname nothing is declined and the field stays empty. Entry 0 of the case forms
    // is the one used as the genitive; simplified() trims it and reduces inner runs of blanks to
    // one.
    if (f.fullNameGenitive.isEmpty() && !f.surname.isEmpty())
        f.fullNameGenitive = staff::nameCaseForms(vade, recno)[0].simplified();
    f.personnelNumber = text(u"tn");
    f.sex = text(u"pol");
    f.inn = text(u"inn");
    f.snils = text(u"npens");
    f.birthDate = date(u"drosh");
    f.birthPlace = text(u"mrosh");
    f.birthPlaceCode = codeFor(ws, u"mro", f.birthPlace);
    f.citizenship = text(u"grash");
    f.citizenshipCode = codeFor(ws, u"gra", f.citizenship);
    f.maritalStatus = text(u"sempol");
    f.maritalStatusCode = codeFor(ws, u"spa", f.maritalStatus);

    f.passportSeries = text(u"serpas");
    f.passportNumber = text(u"npas");
    f.passportIssued = date(u"dpas");
    f.passportIssuer = text(u"vorg");
    f.registration = addressOf(vade, recno, u"mreg");
    f.residence = addressOf(vade, recno, u"mpro");
    f.registered = date(u"datareg");
    f.phone = text(u"dtel");

    const char16_t* const suffixes[] = {u"1", u"2"};
    // The row keeps two educations side by side in numbered fields: pass 0 reads `tipob1`, `ndip1`
    // and so on into education[0], pass 1 the fields ending in 2. The code list `tipob` has no
    // number and serves both.
    for (int i = 0; i < 2; ++i) {
        const QString s = QString::fromUtf16(suffixes[i]);
        auto t = [&](const char* field) { return textOf(vade, recno, QString(QLatin1String(field) + s)); };
        EducationFacts& e = f.education[static_cast<size_t>(i)];
        e.kind = t("tipob");
        e.kindCode = codeFor(ws, u"tipob", e.kind);
        e.documentNumber = t("ndip");
        e.institution = t("namdip");
        e.speciality = t("spedip");
        e.specialityCode = t("nospe");
        // A code stored in the row wins; the list is asked only when there is none. The
        // postgraduate direction below follows the same rule with the same list.
        if (e.specialityCode.isEmpty())
            e.specialityCode = codeFor(ws, u"spez", e.speciality);
        e.qualification = t("kvdip");
        e.graduation = dateOf(vade, recno, QString(QStringLiteral("dokdip") + s));
        e.documentName = t("naobd");
        e.documentSeries = t("sdip");
    }
    f.postgraduate.kind = text(u"namstep");
    f.postgraduate.kindCode = codeFor(ws, u"nv", f.postgraduate.kind);
    f.postgraduate.documentNumber = text(u"nstep");
    f.postgraduate.documentDate = date(u"datstep");
    f.postgraduate.organisation = text(u"orgstep");
    f.postgraduate.direction = text(u"nauch");
    f.postgraduate.directionCode = text(u"nospe3");
    if (f.postgraduate.directionCode.isEmpty())
        f.postgraduate.directionCode = codeFor(ws, u"spez", f.postgraduate.direction);

    f.academicDegree = text(u"uchstep");
    f.academicDegreeCode = codeFor(ws, u"uchst", f.academicDegree);

    gatherLanguages(ws, f.employeeNumber, f);
    gatherProfessions(ws, f.employeeNumber, f);

    // Nine strings filled by position, so their order must follow the members of the military
    // facts; the compiler would not notice a swap.
    f.military = {text(u"voikat"), text(u"voizv"), text(u"voisost"), text(u"vus"), text(u"voigod"),
                  text(u"naimkomi"), text(u"obuch"), text(u"speuch"), text(u"snat")};

    f.department = text(u"spod");
    f.position = text(u"doltru");
    f.qualification = text(u"kvalikat");
    f.workplace = text(u"merab");
    f.workplaceType = text(u"tmrtru");
    f.workCharacter = text(u"hara");
    f.alphabet = text(u"buka");
    f.workKind = text(u"prodol");
    f.duration = text(u"dlitop");
    f.grade = text(u"razr");
    f.regime = text(u"reshim");
    f.hireBasis = text(u"osnov");
    f.hireOrderNumber = text(u"nprtru");
    f.hireOrderDate = date(u"dapri");
    f.contractNumber = text(u"ndtru");
    f.contractDate = date(u"dztk");
    f.contractEnd = date(u"sdtru");
    f.hireDate = date(u"dattru");
    // The cast cuts off a fraction and does not round: 14.9 would give 14.
    f.probationDays = static_cast<int>(number(u"ispit"));
    f.salary = number(u"okl");
    f.allowance = number(u"nadrub");
    f.totalPay = number(u"itogo");
    f.ktu = number(u"ktu");
    // Printed inside the card's sentence, so it begins in lower case.
    f.salaryInWords = documents::amountInWords(f.salary);
    // An empty text has no first character to change, hence the test.
    if (!f.salaryInWords.isEmpty())
        f.salaryInWords[0] = f.salaryInWords[0].toLower();
    gatherFirstTransfer(ws, vade, recno, f);

    // Holds a date, not a yes or no: it is invalid when the row has no day of dismissal. The order
    // and ground fields are read regardless of it.
    f.dismissed = date(u"duvol");
    f.dismissalOrderNumber = text(u"npruvol");
    f.dismissalOrderDate = date(u"dapruv");
    f.dismissalGround = text(u"osuvol");
    f.dismissalGroundNote = text(u"osuvol1");
    return f;
}

}  // namespace hr_documents
