#include "register/workbook_columns.h"

#include <array>

namespace reg {

namespace {

using K = CellKind;

// The layout of the employee workbook: column A is the personnel number, B the surname
// (empty for a vacancy) and so on to DJ, the duties.
constexpr std::array<WorkbookColumn, kWorkbookColumnCount> kColumns{{
    {"A", "tn", K::Text},
    {"B", "family", K::Text},
    {"C", "name", K::Text},
    {"D", "name1", K::Text},
    {"E", "spod", K::Text},
    {"F", "doltru", K::Text},
    {"G", "dattru0", K::Date},
    {"H", "sdtru0", K::Date},
    {"I", "drosh0", K::Date},
    {"J", "mrosh", K::Text},
    {"K", "grash", K::Text},
    {"L", "naz", K::Text},
    {"M", "tel", K::Text},
    {"N", "mob", K::Text},
    {"O", "sempol", K::Text},
    {"P", "inn", K::Text},
    {"Q", "npens", K::Text},
    {"R", "medpolis", K::Text},
    {"S", "pol", K::Sex},
    {"T", "serpas", K::Text},
    {"U", "npas", K::Text},
    {"V", "dpas0", K::Date},
    {"W", "dprz0", K::Date},
    {"X", "vorg", K::Text},
    {"Y", "kodp", K::Text},
    {"Z", "datareg0", K::Date},
    {"AA", "mregind", K::Text},
    {"AB", "mreggor", K::Text},
    {"AC", "mregul", K::Text},
    {"AD", "mregdom", K::Text},
    {"AE", "mregkor", K::Text},
    {"AF", "mregkv", K::Text},
    {"AG", "regsrok0", K::Date},
    {"AH", "mproind", K::Text},
    {"AI", "mprogor", K::Text},
    {"AJ", "mproul", K::Text},
    {"AK", "mprodom", K::Text},
    {"AL", "mprokor", K::Text},
    {"AM", "mprokv", K::Text},
    {"AN", "serz", K::Text},
    {"AO", "nzpas", K::Text},
    {"AP", "dzpas0", K::Date},
    {"AQ", "vorgz", K::Text},
    {"AR", "srokzp0", K::Date},
    {"AS", "voditser", K::Text},
    {"AT", "voditnom", K::Text},
    {"AU", "voditpo0", K::Date},
    {"AV", "serpat", K::Text},
    {"AW", "nompat", K::Text},
    {"AX", "patsrok0", K::Date},
    {"AY", "dfam", K::Text},
    {"AZ", "kab", K::Text},
    {"BA", "tel1", K::Text},
    {"BB", "dtel", K::Text},
    {"BC", "email", K::Text},
    {"BD", "www", K::Text},
    {"BE", "naobd1", K::Text},
    {"BF", "sdip1", K::Text},
    {"BG", "ndip1", K::Text},
    {"BH", "tipob1", K::Text},
    {"BI", "namdip1", K::Text},
    {"BJ", "spedip1", K::Text},
    {"BK", "kvdip1", K::Text},
    {"BL", "dokdip10", K::Date},
    {"BM", "naobd2", K::Text},
    {"BN", "sdip2", K::Text},
    {"BO", "ndip2", K::Text},
    {"BP", "tipob2", K::Text},
    {"BQ", "namdip2", K::Text},
    {"BR", "spedip2", K::Text},
    {"BS", "kvdip2", K::Text},
    {"BT", "dokdip20", K::Date},
    {"BU", "namstep", K::Text},
    {"BV", "nstep", K::Text},
    {"BW", "datstep0", K::Date},
    {"BX", "orgstep", K::Text},
    {"BY", "uchstep", K::Text},
    {"BZ", "nauch", K::Text},
    {"CA", "vus", K::Text},
    {"CB", "voivus", K::Text},
    {"CC", "voizv", K::Text},
    {"CD", "voikat", K::Text},
    {"CE", "voisost", K::Text},
    {"CF", "voigod", K::Text},
    {"CG", "naimkomi", K::Text},
    {"CH", "obuch", K::Text},
    {"CI", "speuch", K::Text},
    {"CJ", "snat", K::Text},
    {"CK", "ndtru", K::Text},
    {"CL", "dztk0", K::Date},
    {"CM", "nprtru", K::Text},
    {"CN", "dapri0", K::Date},
    {"CO", "tmrtru", K::Text},
    {"CP", "prof", K::Union},
    {"CQ", "okl", K::Number},
    {"CR", "nadrub", K::Number},
    {"CS", "nadrub1", K::Number},
    {"CT", "nadrub2", K::Number},
    {"CU", "kat", K::Number},
    {"CV", "dpnd", K::Number},
    {"CW", "chepridol", K::Number},
    {"CX", "ktu", K::Number},
    {"CY", "stv", K::Text},
    {"CZ", "hara", K::Text},
    {"DA", "prodol", K::Text},
    {"DB", "ispit", K::Number},
    {"DC", "osnov", K::Text},
    {"DD", "usltrud", K::Text},
    {"DE", "razr", K::Text},
    {"DF", "kvalikat", K::Text},
    {"DG", "dopus", K::Text},
    {"DH", "dopus1", K::Text},
    {"DI", "merab", K::Text},
    {"DJ", "objaz", K::Text},
}};

}  // namespace

std::span<const WorkbookColumn> workbookColumns() { return kColumns; }

QString columnLetter(int index)
{
    QString letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(static_cast<char16_t>(u'A' + (n - 1) % 26)));
    return letters;
}

}  // namespace reg
