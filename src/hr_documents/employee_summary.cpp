/*
 * Produces the labelled lines of an employee summary by walking one static table in order. For
 * each entry the walk chooses a label for the document and format, formats the field's value, and
 * takes the number of blank lines from the column of the current profile. Headings carry no value
 * but switch the part that the following lines belong to, so the position of an entry in the table
 * decides both where it prints and which part it is filed under. The single-value formatter can
 * also be called by itself, with the same results as in the full walk.
 */
#include "hr_documents/employee_summary.h"

#include "data/work/work_table.h"
#include "documents/document_row.h"
#include "documents/value_forms.h"
#include "hr_documents/employee_document_facts.h"
#include "staff/employee_record.h"

#include <array>

namespace hr_documents {

namespace {

using V = SummaryValue;
using G = SummaryGroup;

// The blank lines after a line in each profile, in the order of `profile()`. Every part
// ends on a blank line and every heading is followed by one, so that a line never seems
// to belong to the part below it (a passport's term to the registration, the military
// rank apart from its registration).
using Blanks = std::array<int, 4>;

// The index into a line's `blanks`: the document kind contributes 0 or 2, the format 0 or 1.
// Word's full report is 2 + 1 = 3, so the last entry of the table leaves three blank lines there
// and one in the other profiles. A format other than Ooxml counts as the office suite's.
int profile(SummaryKind kind, documents::engine::Format format)
{
    return (kind == SummaryKind::FullReport ? 2 : 0) + (format == documents::engine::Format::Ooxml ? 1 : 0);
}

// One line of the table. A label of the full report (or of Word's full report) stands
// only where it differs from the one-page summary's.
struct LineSpec {
    // The table fills these members by position, so a member inserted or moved here shifts the
    // meaning of its entries. Those that need only a late member either pass the defaults in
    // between or name their members.
    const char16_t* label;
    // Null for a heading, which is why summaryLines() must not ask for a heading's value.
    const char16_t* field = nullptr;
    V value = V::Text;
    //       one page: office, Word; full report: office, Word
    Blanks blanks = {0, 0, 0, 0};
    // Read for headings only. In value lines that set a report label, G::Personal merely fills the
    // position and does not move the line to that part.
    G opens = G::Personal;  // the part a heading opens
    // Null means that the full report uses `label`. When set, it serves Word's full report too,
    // unless `reportWordLabel` overrides it: "E-mail, WWW" appears in both.
    const char16_t* reportLabel = nullptr;
    const char16_t* reportWordLabel = nullptr;
    bool reportOnly = false;
};

const std::vector<LineSpec>& lineTable()
{
    // Built on the first call and shared by later ones. The same label may occur in several parts
    // ("Дата выдачи", "Город"), so a line is told apart by its field or its group, not by its
    // label.
    static const std::vector<LineSpec> lines = {
        {u"Таб. №:   ", u"tn", V::Text, {1, 0, 1, 0}},
        {u"Фамилия Имя Отчество: ", u"family", V::FullName, {1, 0, 1, 0}},
        {u"Пол:   ", u"pol"},
        {u"Должность:   ", u"doltru"},
        {u"Структурное подразделение (отдел):   ", u"spod"},
        {u"Кабинет:   ", u"kab"},
        {u"Телефон внутренний:   ", u"tel1"},
        {u"Телефон рабочий:   ", u"tel"},
        {u"Телефон мобильный:   ", u"mob"},
        {u"Телефон домашний:   ", u"dtel"},
        {u"E-mail:   ", u"email", V::Text, {1, 1, 1, 1}, G::Personal, u"E-mail, WWW:   "},
        {u"ИНН:   ", u"inn"},
        {u"№пенс.страх.св-ва:   ", u"npens", V::Text, {1, 0, 1, 0}},
        {u"№ мед.полиса:   ", u"medpolis", V::Text, {1, 0, 1, 0}},
        {u"Дата рождения:   ", u"drosh", V::Date},
        {u"Место рождения:   ", u"mrosh", V::Text, {1, 1, 1, 1}},
        {u"Семейное положение:   ", u"sempol"},
        {.label = u"Национальность:   ", .field = u"naz", .blanks = {0, 0, 1, 1}, .reportOnly = true},
        {u"Гражданство:   ", u"grash", V::Text, {1, 1, 1, 1}},
        {u"Общегражданский паспорт", nullptr, V::None, {1, 1, 1, 1}, G::Passport},
        {u"Серия паспорта:   ", u"serpas"},
        {u"Номер паспорта:   ", u"npas"},
        {u"Дата выдачи:   ", u"dpas", V::Date},
        {u"Выдавший орган:   ", u"vorg"},
        {u"Код подразделения:   ", u"kodp"},
        {u"Срок действия:   ", u"dprz", V::Date, {1, 1, 1, 1}},
        {u"Место регистрации", nullptr, V::None, {1, 1, 1, 1}, G::Registration},
        {u"Дата регистрации:   ", u"datareg", V::Date},
        {u"Почтовый индекс:   ", u"mregind"},
        {u"Город (населенный пункт):   ", u"mreggor"},
        {u"Улица:   ", u"mregul"},
        {u"Дом:   ", u"mregdom"},
        {u"Корпус:   ", u"mregkor"},
        {u"Квартира:   ", u"mregkv", V::Text, {1, 1, 1, 1}},
        {u"Место фактического проживания", nullptr, V::None, {1, 1, 1, 1}, G::Residence},
        {u"Почтовый индекс:   ", u"mproind"},
        {u"Город:   ", u"mprogor"},
        {u"Улица:   ", u"mproul"},
        {u"Дом:   ", u"mprodom"},
        {u"Корпус:   ", u"mprokor"},
        {u"Квартира:   ", u"mprokv", V::Text, {1, 1, 1, 1}},
        {u"Заграничный паспорт", nullptr, V::None, {1, 1, 1, 1}, G::ForeignPassport},
        {u"Серия паспорта:   ", u"serz"},
        {u"Номер паспорта:   ", u"nzpas"},
        {u"Дата выдачи:   ", u"dzpas", V::Date},
        {u"Выдавший орган:   ", u"vorgz"},
        {u"Срок действия:   ", u"srokzp", V::Date, {1, 1, 1, 1}},
        {u"Образование 1", nullptr, V::None, {1, 1, 1, 1}, G::Education},
        {u"Тип образования:   ", u"tipob1"},
        {u"Наименование учебного заведения:   ", u"namdip1"},
        {u"Наименование документа об образовании:   ", u"naobd1"},
        {u"Серия и № Диплома:   ", u"ndip1", V::SeriesAndNumber},
        {u"Дата окончания:   ", u"dokdip1", V::Date},
        {u"Специальность:   ", u"spedip1"},
        {u"Квалификация:   ", u"kvdip1", V::Text, {1, 1, 1, 1}},
        {u"Сведения о воинском учете", nullptr, V::None, {1, 1, 1, 1}, G::Military},
        {u"Воинское звание:   ", u"voizv"},
        {u"Категория запаса:   ", u"voikat"},
        {u"Состав:   ", u"voisost"},
        {u"Полное обозначение ВУС:   ", u"voivus"},
        {u"Категория годности:   ", u"voigod"},
        {u"Комиссариат:   ", u"naimkomi", V::Text, {1, 1, 1, 1}},
        {u"Трудовая деятельность", nullptr, V::None, {1, 1, 1, 1}, G::Employment},
        {u"Дата приема на работу:   ", u"dattru", V::Date},
        {u"№ Договора:   ", u"ndtru"},
        {u"№ Приказа:   ", u"nprtru"},
        {u"Срок договора:   ", u"sdtru", V::Date},
        {u"Состоит в профсоюзе:   ", u"prof"},
        {u"Тип места работы:   ", u"tmrtru", V::Text, {1, 0, 1, 0}},
        {u"Стаж работы общий:   ", u"staob"},
        {u"Стаж работы непрерывный:   ", u"stanep"},
        {u"Стаж работы на предприятии:   ", u"stamsm"},
        {u"Оклад:   ", u"okl", V::Money, {1, 0, 1, 0}},
        {u"Надбавка %:   ", u"nadpro", V::Amount, {}, G::Personal, u"Надбавка %.:   ", u"Надбавка %:   "},
        {u"Надбавка руб.:   ", u"nadrub", V::Amount, {}, G::Personal, nullptr, u"Надбавка руб.:  "},
        {u"Доп. надбавка 1 %:   ", u"nadpro1", V::Amount},
        {u"Доп. надбавка 1 руб.:   ", u"nadrub1", V::Amount, {}, G::Personal, nullptr, u"Доп. надбавка 1 руб.:  "},
        {u"Доп. надбавка 2 %:   ", u"nadpro2", V::Amount},
        {u"Доп. надбавка 2 руб.:   ", u"nadrub2", V::Amount, {}, G::Personal, nullptr, u"Доп. надбавка 2 руб.:  "},
        {u"Доп. надбавка 3 %:   ", u"upr", V::Amount},
        {u"Доп. надбавка 3 руб.:   ", u"kat", V::Amount, {}, G::Personal, nullptr, u"Доп. надбавка 3 руб.:  "},
        {u"Доп. надбавка 4 %:   ", u"npnd", V::Amount},
        {u"Доп. надбавка 4 руб.:   ", u"dpnd", V::Amount, {}, G::Personal, nullptr, u"Доп. надбавка 4 руб.:  "},
        {u"Доп. надбавка 5 %:   ", u"chepriz", V::Amount},
        {u"Доп. надбавка 5 руб.:   ", u"chepridol", V::Amount, {}, G::Personal, nullptr, u"Доп. надбавка 5 руб.:  "},
        {u"Оклад с надбавкой:   ", u"itogo", V::Money},
        {u"КТУ:   ", u"ktu", V::Coefficient},
        // The office suite's cell and Word's text end on an empty paragraph; Word's full
        // report leaves three before the section tables.
        {u"Ставка:   ", u"stv", V::Text, {1, 1, 1, 3}},
    };
    return lines;
}

QString labelOf(const LineSpec& line, SummaryKind kind, documents::engine::Format format)
{
    // Goes from the most specific label to the general one. For `nadpro` the one-page summary
    // takes "Надбавка %:", the office suite's full report "Надбавка %.:", and Word's full report
    // its own "Надбавка %:"; without that third label it would fall back to the one with the dot.
    // For `nadrub` only Word's differs, by having two blanks at the end instead of three.
    if (kind == SummaryKind::FullReport) {
        if (format == documents::engine::Format::Ooxml && line.reportWordLabel)
            return QString::fromUtf16(line.reportWordLabel);
        if (line.reportLabel)
            return QString::fromUtf16(line.reportLabel);
    }
    return QString::fromUtf16(line.label);
}

}  // namespace

QString summaryValue(const data::WorkTable& vade, int recno, QStringView field, SummaryValue value)
{
    const documents::DocumentRow row(vade, recno);
    switch (value) {
    case V::None:
        return {};
    case V::Text:
        return row.text(field);
    case V::FullName:
        return staff::fullName(vade, recno);
    case V::Date:
        return documents::dateText(vade.valueAt(recno, field).toDate());
    case V::Money:
        // Padding only widens: "45000,50" has 8 characters and gets two blanks in front, while a
        // text longer than 10 is kept whole and sticks out of the column. A value that does not
        // convert to a number counts as 0, here and in the two cases below.
        return documents::amountText(vade.valueAt(recno, field).toDouble()).rightJustified(10);
    case V::Amount:
        return documents::amountText(vade.valueAt(recno, field).toDouble()).rightJustified(20);
    case V::Coefficient:
        return documents::amountText(vade.valueAt(recno, field).toDouble());
    case V::SeriesAndNumber:
    {
        // Swaps the first character of the number's field for "s": `ndip1` becomes "s" + "dip1" =
        // `sdip1`. This form therefore suits only fields whose series is stored under a name built
        // that way.
        const QString seriesField = QStringLiteral("s") + field.mid(1).toString();
        return documents::joinedNonEmpty({row.text(seriesField), row.text(field)}, u" ");
    }
    }
    // Reached only by a value outside the enumeration, since every listed form returns above.
    return {};
}

std::vector<SummaryLine> summaryLines(const data::WorkTable& vade, int recno, SummaryKind kind, documents::engine::Format format)
{
    const int p = profile(kind, format);
    std::vector<SummaryLine> out;
    // Carried from one entry to the next; it starts as Personal because the entries before the
    // first heading have none to set it.
    G group = G::Personal;
    for (const LineSpec& spec : lineTable()) {
        // Skipped before anything is built, so the one-page summary also loses the blank lines of
        // such an entry, not just its text.
        if (spec.reportOnly && kind != SummaryKind::FullReport)
            continue;
        SummaryLine line;
        line.heading = spec.value == V::None;
        // Switched before the group is stored, so a heading belongs to the part it opens:
        // "Общегражданский паспорт" is already in Passport, and the lines after it stay there
        // until "Место регистрации".
        if (line.heading)
            group = spec.opens;
        line.group = group;
        line.label = labelOf(spec, kind, format);
        // A heading keeps its empty value, so its text() is the label alone.
        if (!line.heading)
            line.value = summaryValue(vade, recno, QStringView(spec.field), spec.value);
        // `p` runs from 0 to 3, matching the four entries of Blanks; another document kind or
        // format would need both profile() and the array widened.
        line.blankLinesAfter = spec.blanks[static_cast<size_t>(p)];
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace hr_documents
