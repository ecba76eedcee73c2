#include "card/section_buttons.h"

#include "card/full_name_cases_form.h"

#include "card/card_session.h"
#include "card/document_scan_pages.h"
#include "data/work/employee_records.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/award_penalty_trip_sections.h"
#include "sections/career_sections.h"
#include "sections/employee_rows.h"
#include "sections/personal_file_sections.h"
#include "sections/salary_history_section.h"
#include "sections/section_form.h"
#include "sections/transfer_section.h"
#include "sections/vacation_section.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

namespace card {

namespace {

// A section of the section form: the same description whichever card opens it.
template <sections::SectionSpec (*build)()>
sections::SectionSpec formOf(CardSession&)
{
    return build();
}

// Counting order is the loading order of the section working tables.
constexpr std::array<Section, 31> sectionTable{{
    {"sobit", "Command34", "Command34", "События", "События", "События",
     formOf<sections::eventsSection>},
    {"semja", "Command1", "Command1", "Состав семьи", "Состав семьи", "Состав семьи",
     formOf<sections::familySection>},
    {"fpas", "Command1", "Command1", "ФотоПаспорта", "Фото паспорта", "Фото паспорта",
     passportScanPage},
    {"fzpas", "Command2", "Command2", "Фото З.Паспорта", "Фото загр. паспорта", "Фото загр. паспорта",
     foreignPassportScanPage},
    {"step", "Command4", "Command4", "Достижения", "Достижения", "Достижения",
     formOf<sections::achievementsSection>},
    {"fvoen", "Command3", "Command3", "Военный билет", "Военный билет", "Военный билет",
     militaryCardScanPage},
    {"klass", "Command5", "Command5", "Классные чины, воинские звания", "Классные чины, воинские звания",
     "Классные чины, воинские звания", formOf<sections::classRanksSection>},
    {"trud", "Command22", "Command24", "Трудовая книжка", "Трудовая книжка", "Трудовая книжка",
     formOf<sections::labourBookSection>},
    {"ftru", "Command5", "Command5", "ФотоТруд.Книжки", "ФотоТруд.Книжки", "ФотоТруд.Книжки",
     labourBookScanPage},
    {"dolsh", "Command2", "Command2", "Должности", "Должности", "Должности",
     formOf<sections::positionsHeldSection>},
    {"oklad", "Command17", "Command18", "Оклады", "Оклады", "Оклады",
     formOf<sections::salaryHistorySection>},
    {"perev", "Command8", "Command8", "Переводы", "Переводы", "Переводы",
     formOf<sections::transferSection>},
    {"attest", "Command1", "Command1", "Аттестации", "Аттестации", "Аттестации",
     formOf<sections::attestationSection>},
    {"povkv", "Command6", "Command6", "Повыш. квалиф-ции", "Повыш. квалиф-ции", "Повыш. квалиф-ции",
     formOf<sections::qualificationUpgradeSection>},
    {"perepod", "Command7", "Command7", "Переподготовки", "Переподготовки", "Переподготовки",
     formOf<sections::retrainingSection>},
    {"matot", "Command11", "Command11", "Мат. ответственность", "Мат. ответственность", "Мат. ответственность",
     formOf<sections::materialLiabilitySection>},
    {"poosh", "Command10", "Command10", "Поощрения, награжд.", "Поощрения, награжд.", "Поощрения, награжд.",
     formOf<sections::awardSection>},
    {"vsiska", "Command9", "Command9", "Взыскания", "Взыскания", "Взыскания",
     formOf<sections::penaltySection>},
    {"otpusk1", "Command12", "Command12", "Отпуска", "Отпуска", "Отпуска",
     formOf<sections::vacationSection>},
    {"spsovme", "Command28", "Command28", "Совмещения", "Совмещения", "Совмещения",
     formOf<sections::combinedDutiesSection>},
    {"koma", "Command16", "Command16", "Командировки", "Командировки", "Командировки",
     formOf<sections::tripSection>},
    {"progul", "Command29", "Command29", "Прогулы", "Прогулы", "Прогулы",
     formOf<sections::absencesSection>},
    {"bol", "Command26", "Command26", "Больнич. листы", "Больнич. листы", "Больничные листы",
     formOf<sections::sickLeaveSection>},
    {"medob", "Command19", "Command19", "Мед. обслед.", "Мед. обслед.", "Мед. обследования",
     formOf<sections::medicalExaminationsSection>},
    {"profes", "Command4", "Command4", "Профессии", "Профессии", "Профессии",
     formOf<sections::professionsSection>},
    {"jazik", "Command3", "Command3", "Знание языков", "Знание языков", "Знание языков",
     formOf<sections::languagesSection>},
    {"medk", "Command14", "Command14", "Мед. книжка", "Мед. книжка", "Мед. книжка",
     formOf<sections::medicalBookSection>},
    {"intb", "Command13", "Command13", "Инструктаж по ТБ", "Инструктаж по ТБ", "Инструктаж по ТБ",
     formOf<sections::briefingsSection>},
    {"lgo", "Command15", "Command20", "Соц. льготы", "Соц. льготы", "Соц. льготы",
     formOf<sections::socialBenefitsSection>},
    {"dopsv", "Command18", "Command15", "Доп. сведения", "Доп. свед.", "Доп. сведения",
     formOf<sections::additionalInformationSection>},
    {"spsovmest", "Command36", "Command36", "Совместительства", "Совместительства", "Совместительства",
     formOf<sections::secondJobSection>},
}};

// The sections a page places beside its own boxes: the family on the general page, the
// passport scans on the passport page, the military card, achievements and ranks on the
// education page. Any other section, a new one too, has its button in the employment page's
// grid.
constexpr std::array<std::string_view, 6> placedBesideBoxes{"semja", "fpas", "fzpas", "step", "fvoen", "klass"};

// The count of the employee's rows of the section, or 0 when its working table is not open.
int sectionCount(shell::Context& ctx, const Section& section)
{
    data::WorkTable* rows = ctx.ws.find(QString::fromUtf8(section.table));
    return rows ? countSectionRows(*rows, ctx.g.numerp8) : 0;
}

}  // namespace

std::span<const Section> sections()
{
    return sectionTable;
}

const Section* sectionOf(QStringView table)
{
    for (const Section& s : sectionTable)
        if (table == QLatin1String(s.table))
            return &s;
    return nullptr;
}

std::vector<const Section*> personalFileGridSections()
{
    std::vector<const Section*> grid;
    for (const Section& s : sectionTable)
        if (std::find(placedBesideBoxes.begin(), placedBesideBoxes.end(), s.table) == placedBesideBoxes.end())
            grid.push_back(&s);
    return grid;
}

int countSectionRows(data::WorkTable& table, qint64 employee)
{
    table.clearFilter();
    if (!table.hasField(u"nn"))
        return 0;
    // Through the employee's rows kept for the table: every activation counts every section,
    // and a view of a whole table (sorted by the order a section form left) cost its rows.
    if (data::employeeRecords(table, employee).empty()) {
        table.go(0);
        return 0;
    }
    sections::filterToEmployee(table, employee);
    const int count = table.viewCount();
    table.go(0);
    return count;
}

QString countedCaption(const QString& base, int count)
{
    return count > 0 ? base + QStringLiteral(" (") + QString::number(count) + u')' : base;
}

void nameEmployeeForForm(CardSession& session)
{
    data::WorkTable& vade = session.employee();
    session.ctx.g.norga1 = staff::fullName(vade, vade.recno());
    session.ctx.g.bal1 = vade.integer(u"nfam");
}

void askCaseFormsFor(CardSession& session, QStringView table)
{
    // The sections whose orders name the employee in the genitive or the dative (a vacation
    // order in the dative only): an empty case is filled in `padeg` before the form opens.
    const char16_t* needed = nullptr;
    for (QStringView genitive : {u"perev", u"poosh", u"koma", u"spsovme", u"spsovmest"})
        if (table == genitive)
            needed = u"rpad";
    if (table == u"otpusk1")
        needed = u"dpad";
    if (!needed)
        return;
    data::WorkTable& vade = session.employee();
    if (session.record() > 0 && vade.valueAt(session.record(), needed).toString().trimmed().isEmpty())
        openFullNameCases(session);
    session.employee();
}

QPushButton* sectionButton(CardSession& session, QStringView table, QWidget* parent)
{
    const Section* section = session.layout.section(table, session.mode);
    Q_ASSERT(section);
    auto* button = new QPushButton(QString::fromUtf8(section->fixed), parent);
    button->setObjectName(QString::fromLatin1(session.editing() ? section->editButton : section->viewButton));
    // Several sections share an object name on different pages; the table tells them apart.
    button->setProperty("section", QString::fromLatin1(section->table));

    const auto recount = [&session, button, section](const char* base) {
        if (session.ctx.g.loklok != 1)
            return;
        button->setText(countedCaption(QString::fromUtf8(base), sectionCount(session.ctx, *section)));
    };
    session.onActivate([recount, section] { recount(section->counted); });
    session.onMove([recount, section] { recount(section->afterMove); });

    QObject::connect(button, &QPushButton::clicked, button, [&session, section] {
        nameEmployeeForForm(session);
        askCaseFormsFor(session, QString::fromLatin1(section->table));
        // A layout's own line renames the button; the form is the section's.
        const Section* own = sectionOf(QString::fromLatin1(section->table));
        if (own && own->build)
            sections::openSection(session.ctx, own->build(session),
                                  session.editing() ? sections::Access::Edit : sections::Access::View,
                                  session.variant);
        else
            session.ctx.prompter.message(QStringLiteral("Раздел в разработке"), 1.5);
        session.employee();
        session.formClosed();
    });
    return button;
}

}  // namespace card
