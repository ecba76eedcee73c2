#include "gallery.h"

#include "data/rows/counter.h"
#include "data/rows/loaders.h"
#include "data/tables/schema.h"
#include "data/rows/statements.h"
#include "data/work/workspace.h"
#include "register/directory_form.h"
#include "sections/award_penalty_trip_sections.h"
#include "sections/career_sections.h"
#include "sections/holiday_calendar_form.h"
#include "sections/liability_contract_form.h"
#include "sections/personal_file_sections.h"
#include "staff/small_directories.h"
#include "sections/section_form.h"
#include "sections/section_journals.h"
#include "sections/vacation_section.h"
#include "shell/globals.h"

#include <QDate>

namespace {

// The sample rows of employee 1, added once.
void addSampleRows(shell::Context& ctx, const QString& table, const std::vector<data::FieldValues>& rows)
{
    data::Workspace own;
    if (!data::zapros(ctx.db, own, table).ok() || own.table(table).recordCount() > 0)
        return;
    const data::TableDef& def = *data::findTable(table);
    qint64 n = 0;
    for (data::FieldValues values : rows) {
        ++n;
        values[QStringLiteral("nn")] = 1;
        values[QStringLiteral("nn1")] = n;
        // The keys come from the table's counter, so that a row added on the form takes the next.
        const data::Result<qint64> key = data::drawNumber(ctx.db, QString::fromLatin1(def.counter));
        values[QString::fromLatin1(def.key)] = key.ok() ? key.value : n;
        (void)data::insertRow(ctx.db, def, values);
    }
}

// Employee 1 of the samples, with her hire date and work regime, added once: a section
// adds rows only for an employee who is there.
void addEmployee(shell::Context& ctx)
{
    data::Workspace own;
    if (data::zapros(ctx.db, own, u"vade").ok() && own.table(u"vade").recordCount() == 0)
        (void)data::insertRow(ctx.db, *data::findTable(u"vade"),
                              {{u"nono"_qs, 1}, {u"nfam"_qs, 1}, {u"nfil"_qs, u"1"_qs}, {u"family"_qs, u"Андреева"_qs},
                               {u"name"_qs, u"Мария"_qs}, {u"name1"_qs, u"Викторовна"_qs},
                               {u"dattru"_qs, QDate(2021, 9, 1)}, {u"reshim"_qs, u"Пятидневная рабочая неделя"_qs}});
}

std::unique_ptr<QWidget> sectionForm(shell::Context& ctx, const sections::SectionSpec& spec,
                                     const std::vector<data::FieldValues>& rows,
                                     sections::Access access = sections::Access::Edit,
                                     shell::FormVariant variant = shell::FormVariant::Plain)
{
    addEmployee(ctx);
    addSampleRows(ctx, spec.table, rows);
    ctx.g.bal1 = 1;
    ctx.g.norga1 = QStringLiteral("Андреева Мария Викторовна");
    ctx.g.ccc98 = 0xC0FFFF;
    gallery::useSamplesOffice(ctx);
    return std::make_unique<sections::SectionForm>(ctx, spec, access, variant);
}

using V = data::FieldValues;

std::vector<data::FieldValues> familyRows()
{
    return {V{{u"who"_qs, u"Муж"_qs}, {u"fam"_qs, u"Андреев"_qs}, {u"nam1"_qs, u"Сергей"_qs},
              {u"nam2"_qs, u"Петрович"_qs}, {u"drosh"_qs, QDate(1979, 3, 12)},
              {u"grosh"_qs, u"г. Тверь"_qs}, {u"mrab"_qs, u"ООО «Стройдеталь»"_qs},
              {u"dol"_qs, u"Инженер"_qs}},
            V{{u"who"_qs, u"Дочь"_qs}, {u"fam"_qs, u"Андреева"_qs}, {u"nam1"_qs, u"Анна"_qs},
              {u"nam2"_qs, u"Сергеевна"_qs}, {u"drosh"_qs, QDate(2008, 11, 2)},
              {u"grosh"_qs, u"г. Москва"_qs}, {u"mrab"_qs, u"Школа № 12"_qs}, {u"dol"_qs, u"Ученица"_qs}},
            V{{u"who"_qs, u"Мать"_qs}, {u"fam"_qs, u"Смирнова"_qs}, {u"nam1"_qs, u"Галина"_qs},
              {u"nam2"_qs, u"Ивановна"_qs}, {u"grosh"_qs, u"г. Рязань"_qs}, {u"mrab"_qs, u"Пенсионер"_qs}}};
}

std::vector<data::FieldValues> medicalBookRows()
{
    return {V{{u"nomer"_qs, u"ЛМК-0771"_qs}, {u"datt2"_qs, QDate(2022, 2, 1)}, {u"datt3"_qs, QDate(2022, 2, 3)},
              {u"datt1"_qs, QDate(2026, 2, 1)}, {u"nach"_qs, QDate(2026, 2, 1)}, {u"okonch"_qs, QDate(2026, 1, 15)},
              {u"nark"_qs, QDate(2027, 2, 1)}, {u"priv1"_qs, QDate(2030, 5, 5)}}};
}

}  // namespace

GALLERY_SECTION_FORM("spsemja", [](shell::Context& ctx) { return sectionForm(ctx, sections::familySection(), familyRows()); });
// The large layout the large edit card opens.
GALLERY_SECTION_FORM("spsemjaq", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::familySection(), familyRows(), sections::Access::Edit, shell::FormVariant::Q);
});

GALLERY_SECTION_FORM("spdolsh", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::positionsHeldSection(),
                       {V{{u"ndol"_qs, u"105"_qs}, {u"dol"_qs, u"Специалист по кадрам"_qs},
                          {u"dnaz"_qs, QDate(2015, 4, 1)}, {u"npri"_qs, u"27-к"_qs}},
                        V{{u"ndol"_qs, u"102"_qs}, {u"dol"_qs, u"Главный бухгалтер"_qs},
                          {u"dnaz"_qs, QDate(2019, 9, 16)}, {u"npri"_qs, u"112-к"_qs}}});
});
namespace {

std::vector<data::FieldValues> attestationRows()
{
    return {V{{u"svatt"_qs, u"Очередная аттестация"_qs}, {u"datat"_qs, QDate(2023, 3, 14)},
              {u"reshkom"_qs, u"Соответствует занимаемой должности"_qs}, {u"ndoc"_qs, u"14"_qs},
              {u"datdoc"_qs, QDate(2023, 3, 15)}, {u"osnov"_qs, u"Приказ № 31 от 01.02.2023"_qs},
              {u"srok"_qs, QDate(2026, 3, 14)}, {u"ned"_qs, true}},
            V{{u"svatt"_qs, u"Внеочередная аттестация"_qs}, {u"datat"_qs, QDate(2025, 10, 2)},
              {u"srok"_qs, QDate(2028, 10, 2)}}};
}

}  // namespace

GALLERY_SECTION_FORM("spattest", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::attestationSection(), attestationRows());
});
// The large layout the large edit card opens.
GALLERY_SECTION_FORM("spattestq", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::attestationSection(), attestationRows(), sections::Access::Edit,
                       shell::FormVariant::Q);
});
GALLERY_SECTION_FORM("sppovkv", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::qualificationUpgradeSection(),
                       {V{{u"svedpov"_qs, u"Кадровое делопроизводство"_qs}, {u"sdat"_qs, QDate(2024, 2, 5)},
                          {u"datpov"_qs, QDate(2024, 2, 16)}, {u"vidpov"_qs, u"Краткосрочное обучение"_qs},
                          {u"namuch"_qs, u"АНО ДПО «Учебный центр»"_qs}, {u"viddoc"_qs, u"Удостоверение"_qs},
                          {u"nom"_qs, u"772400123456"_qs}, {u"datt"_qs, QDate(2024, 2, 16)},
                          {u"osnov"_qs, u"План обучения"_qs}, {u"datoksv"_qs, QDate(2029, 2, 16)}}});
});
GALLERY_SECTION_FORM("spperep", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::retrainingSection(),
                       {V{{u"datt"_qs, QDate(2022, 9, 1)}, {u"datpere"_qs, QDate(2023, 5, 31)},
                          {u"svpere"_qs, u"Управление персоналом"_qs}, {u"vidpere"_qs, u"Профессиональная"_qs},
                          {u"namuch"_qs, u"РАНХиГС"_qs}, {u"viddoc"_qs, u"Диплом"_qs}, {u"nomer"_qs, u"180000456"_qs},
                          {u"datta"_qs, QDate(2023, 6, 9)}}});
});
GALLERY_SECTION_FORM("spmatot", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::materialLiabilitySection(),
                       {V{{u"svmat"_qs, u"Полная индивидуальная"_qs}, {u"ndog"_qs, u"7"_qs},
                          {u"datzak"_qs, QDate(2019, 9, 16)}, {u"rab"_qs, u"Приём и выдача денежных средств"_qs},
                          {u"svaz"_qs, u"кассовыми операциями"_qs}, {u"cen"_qs, u"Денежные средства кассы"_qs}}});
});

GALLERY_SECTION_FORM("sptrud", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::labourBookSection(),
                       {V{{u"dattr"_qs, QDate(2015, 4, 1)}, {u"vidkadr"_qs, u"Прием"_qs},
                          {u"sveper"_qs, u"Принята в отдел кадров на должность специалиста по кадрам"_qs},
                          {u"otdel"_qs, u"Отдел кадров"_qs}, {u"dol"_qs, u"Специалист по кадрам"_qs},
                          {u"osnov"_qs, u"Приказ"_qs}, {u"nomerdok"_qs, u"27-к"_qs}, {u"datadok"_qs, QDate(2015, 3, 30)}},
                        V{{u"dattr"_qs, QDate(2019, 9, 16)}, {u"vidkadr"_qs, u"Перевод"_qs},
                          {u"sveper"_qs, u"Переведена в бухгалтерию на должность главного бухгалтера"_qs},
                          {u"otdel"_qs, u"Бухгалтерия"_qs}, {u"dol"_qs, u"Главный бухгалтер"_qs},
                          {u"osnov"_qs, u"Приказ"_qs}, {u"nomerdok"_qs, u"112-к"_qs}, {u"datadok"_qs, QDate(2019, 9, 13)}}});
});
GALLERY_SECTION_FORM("spkla", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::classRanksSection(),
                       {V{{u"datt"_qs, QDate(2021, 6, 1)}, {u"nam"_qs, u"Советник 2 класса"_qs}, {u"nadb"_qs, 3500.0},
                          {u"osnov"_qs, u"Приказ № 54 от 28.05.2021"_qs}}});
});
GALLERY_SECTION_FORM("spbol", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::sickLeaveSection(),
                       {V{{u"dat1"_qs, QDate(2025, 1, 13)}, {u"dat2"_qs, QDate(2025, 1, 22)}, {u"koldn"_qs, 10.0},
                          {u"vid"_qs, u"Заболевание"_qs}, {u"prim"_qs, u"ЭЛН 910123456789"_qs}}});
});
GALLERY_SECTION_FORM("spprogul", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::absencesSection(),
                       {V{{u"sdat"_qs, QDate(2025, 3, 17)}, {u"podat"_qs, QDate(2025, 3, 18)}, {u"koldn"_qs, 2.0},
                          {u"prim"_qs, u"Акт об отсутствии на рабочем месте № 2"_qs}}});
});
GALLERY_SECTION_FORM("spstep", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::achievementsSection(),
                       {V{{u"nam"_qs, u"Почетный работник отрасли"_qs}, {u"dat"_qs, QDate(2023, 10, 5)}}});
});
GALLERY_SECTION_FORM("spsovme", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::combinedDutiesSection(),
                       {V{{u"nom"_qs, u"К-21/у"_qs}, {u"datt"_qs, QDate(2025, 5, 12)}, {u"sovdol"_qs, u"Кассир"_qs},
                          {u"per1"_qs, QDate(2025, 5, 12)}, {u"per2"_qs, QDate(2025, 8, 29)}, {u"sumdop"_qs, 7500.0}}});
});
GALLERY_SECTION_FORM("splgo", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::socialBenefitsSection(),
                       {V{{u"lgo"_qs, u"Ежегодный дополнительный отпуск"_qs}, {u"nom"_qs, u"МСЭ-2023 № 0412"_qs},
                          {u"dv"_qs, QDate(2023, 6, 1)}, {u"osn"_qs, u"Справка об инвалидности"_qs}}});
});
GALLERY_SECTION_FORM("sobit", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::eventsSection(),
                       {V{{u"dat"_qs, QDate(2026, 2, 1)}, {u"sobyt"_qs, u"Вручение почетной грамоты к юбилею"_qs}}});
});

namespace {

// The employee of the samples and the public holidays of 2025 and 2026, added once.
void addVacationSamples(shell::Context& ctx)
{
    data::Workspace own;
    if (data::zapros(ctx.db, own, u"rasp").ok() && own.table(u"rasp").recordCount() == 0) {
        for (int year : {2025, 2026}) {
            for (int day = 1; day <= 8; ++day)
                (void)data::insertRow(ctx.db, *data::findTable(u"rasp"), {{u"prdat"_qs, QDate(year, 1, day)}});
            for (auto [month, day] : {std::pair{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}})
                (void)data::insertRow(ctx.db, *data::findTable(u"rasp"), {{u"prdat"_qs, QDate(year, month, day)}});
        }
    }
    addEmployee(ctx);
    (void)data::zapros(ctx.db, ctx.ws, u"vade");
    ctx.g.nomrec = 1;
}

std::unique_ptr<QWidget> vacationForm(shell::Context& ctx, sections::Access access, shell::FormVariant variant)
{
    addVacationSamples(ctx);
    const QString annual = u"Ежегодный оплачиваемый"_qs;
    return sectionForm(
        ctx, sections::vacationSection(),
        {V{{u"vidot"_qs, annual}, {u"nach"_qs, QDate(2025, 7, 1)}, {u"koldn"_qs, 14}, {u"vsego"_qs, 14},
           {u"okonch"_qs, QDate(2025, 7, 14)}, {u"period1"_qs, QDate(2024, 9, 1)}, {u"period2"_qs, QDate(2025, 8, 31)},
           {u"plus"_qs, u"15-о"_qs}, {u"dapri"_qs, QDate(2025, 6, 20)}, {u"osnov"_qs, u"График отпусков"_qs},
           {u"ned"_qs, true}, {u"n0"_qs, 1}},
         V{{u"vidot"_qs, annual}, {u"nach"_qs, QDate(2025, 12, 29)}, {u"koldn"_qs, 14}, {u"dopot"_qs, 3},
           {u"vsego"_qs, 17}, {u"okonch"_qs, QDate(2026, 1, 22)}, {u"period1"_qs, QDate(2025, 9, 1)},
           {u"period2"_qs, QDate(2026, 8, 31)}, {u"plus"_qs, u"41-о"_qs}, {u"dapri"_qs, QDate(2025, 12, 15)},
           {u"osnov"_qs, u"Заявление"_qs}, {u"dop3"_qs, u"За ненормированный рабочий день"_qs},
           {u"dop2"_qs, u"Коллективный договор"_qs}, {u"godop"_qs, 3.0}, {u"n0"_qs, 2}},
         V{{u"vidot"_qs, u"Без сохранения заработной платы"_qs}, {u"neop"_qs, true}, {u"nach"_qs, QDate(2026, 3, 10)},
           {u"koldn"_qs, 5}, {u"vsego"_qs, 5}, {u"okonch"_qs, QDate(2026, 3, 14)}, {u"osnov"_qs, u"Заявление"_qs},
           {u"n0"_qs, 3}}},
        access, variant);
}

}  // namespace

GALLERY_SECTION_FORM("spotpusk", [](shell::Context& ctx) {
    return vacationForm(ctx, sections::Access::Edit, shell::FormVariant::Plain);
});
// The widest sections in the large layout, on both cards.
GALLERY_SECTION_FORM("spotpuskq", [](shell::Context& ctx) {
    return vacationForm(ctx, sections::Access::Edit, shell::FormVariant::Q);
});
GALLERY_FORM("spotpuskpq", [](shell::Context& ctx) {
    return vacationForm(ctx, sections::Access::View, shell::FormVariant::Q);
});

GALLERY_FORM("rasp", [](shell::Context& ctx) {
    addVacationSamples(ctx);
    return std::make_unique<sections::HolidayCalendarForm>(ctx);
});

GALLERY_FORM("spattest2", [](shell::Context& ctx) {
    data::Workspace own;
    if (data::zapros(ctx.db, own, u"spattest2").ok() && own.table(u"spattest2").recordCount() == 0) {
        qint64 key = 0;
        for (const char16_t* text : {u"Соответствует занимаемой должности",
                                     u"Соответствует занимаемой должности при условии профессиональной переподготовки",
                                     u"Не соответствует занимаемой должности"})
            (void)data::insertRow(ctx.db, *data::findTable(u"spattest2"),
                                  {{u"nono"_qs, ++key}, {u"nam"_qs, QString::fromUtf16(text)}, {u"kl"_qs, 0}});
    }
    return std::make_unique<reg::DirectoryForm>(ctx, *staff::findSmallDirectory(u"spattest2"));
});

// The small directories that start with the usual wordings.
GALLERY_FORM("spprv", [](shell::Context& ctx) {
    return std::make_unique<reg::DirectoryForm>(ctx, *staff::findSmallDirectory(u"spprv"));
});
GALLERY_FORM("spspokl1", [](shell::Context& ctx) {
    return std::make_unique<reg::DirectoryForm>(ctx, *staff::findSmallDirectory(u"spspokl1"));
});
GALLERY_FORM("spspokl2", [](shell::Context& ctx) {
    return std::make_unique<reg::DirectoryForm>(ctx, *staff::findSmallDirectory(u"spspokl2"));
});

GALLERY_FORM("dogmat", [](shell::Context& ctx) {
    hr_documents::LiabilityContractFacts c;
    c.employer.name = u"ООО «Ромашка»"_qs;
    c.number = u"7"_qs;
    c.date = u"16.09.2019"_qs;
    c.liability = u"Полная индивидуальная"_qs;
    c.fullName = u"Андреева Мария Викторовна"_qs;
    c.position = u"Кассир"_qs;
    c.work = u"Приём и выдача денежных средств"_qs;
    c.involves = u"кассовыми операциями"_qs;
    c.valuables = u"Денежные средства кассы"_qs;
    gallery::useSamplesOffice(ctx);
    return std::make_unique<sections::LiabilityContractForm>(ctx, c);
});

GALLERY_SECTION_FORM("sppoosh", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::awardSection(),
                       {V{{u"svpoosh"_qs, u"За высокие показатели в работе по итогам года"_qs},
                          {u"vidpoosh"_qs, u"Выдача премии"_qs}, {u"datpoo"_qs, QDate(2025, 12, 26)},
                          {u"ndoc"_qs, u"К-15/у"_qs}, {u"osnov"_qs, u"Представление руководителя"_qs},
                          {u"summ"_qs, 15000.0}, {u"n0"_qs, 1}},
                        V{{u"svpoosh"_qs, u"За многолетний добросовестный труд"_qs},
                          {u"vidpoosh"_qs, u"Награждение почетной грамотой"_qs}, {u"n0"_qs, 2}}});
});
GALLERY_SECTION_FORM("spvsiska", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::penaltySection(),
                       {V{{u"svvsi"_qs, u"О применении дисциплинарного взыскания"_qs}, {u"ndoc"_qs, u"12-в"_qs},
                          {u"datvsi"_qs, QDate(2025, 4, 10)}, {u"prich"_qs, u"Опоздание на работу"_qs},
                          {u"dat"_qs, QDate(2025, 4, 7)}, {u"vidvsi"_qs, u"Замечание"_qs},
                          {u"osnov"_qs, u"Докладная записка"_qs}, {u"nomakt"_qs, u"3"_qs},
                          {u"datakt"_qs, QDate(2025, 4, 7)}}});
});
GALLERY_SECTION_FORM("spkoma", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::tripSection(),
                       {V{{u"kuda"_qs, u"Россия, г. Тверь"_qs}, {u"orgas"_qs, u"АО «Тверской вагонзавод»"_qs},
                          {u"prikaz"_qs, u"Т3-к"_qs}, {u"dapri"_qs, QDate(2024, 2, 20)},
                          {u"sdat"_qs, QDate(2024, 2, 28)}, {u"podat"_qs, QDate(2024, 3, 1)}, {u"koldn"_qs, 3.0},
                          {u"sel"_qs, u"Участие в переговорах"_qs}, {u"za"_qs, u"Собственных средств организации"_qs},
                          {u"osn"_qs, u"Служебное задание № 4"_qs}, {u"n0"_qs, 1}}});
});

GALLERY_SECTION_FORM("spsovmest", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::secondJobSection(),
                       {V{{u"vid"_qs, u"Внутреннее"_qs}, {u"spod"_qs, u"Бухгалтерия"_qs},
                          {u"dol"_qs, u"Кассир"_qs}, {u"stav"_qs, 0.5}, {u"per1"_qs, QDate(2024, 3, 1)},
                          {u"per2"_qs, QDate(2024, 8, 31)}, {u"npri"_qs, u"К-14/у"_qs},
                          {u"dapri"_qs, QDate(2024, 2, 26)}},
                        V{{u"vid"_qs, u"Внешнее"_qs}, {u"spod"_qs, u"Отдел продаж"_qs},
                          {u"dol"_qs, u"Менеджер по работе с клиентами"_qs}, {u"stav"_qs, 0.25},
                          {u"per1"_qs, QDate(2025, 1, 13)}}});
});

GALLERY_SECTION_FORM("spjazik", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::languagesSection(),
                       {V{{u"njaz"_qs, u"021"_qs}, {u"jazz"_qs, u"Английский"_qs}, {u"uroven"_qs, u"владеет свободно"_qs}},
                        V{{u"njaz"_qs, u"481"_qs}, {u"jazz"_qs, u"Немецкий"_qs},
                          {u"uroven"_qs, u"читает и переводит со словарем"_qs}}});
});
GALLERY_SECTION_FORM("spprofes", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::professionsSection(),
                       {V{{u"nprof"_qs, u"27766"_qs}, {u"prof"_qs, u"Специалист по кадрам"_qs},
                          {u"klprof"_qs, u"служащие"_qs}, {u"kl"_qs, true}},
                        V{{u"nprof"_qs, u"20336"_qs}, {u"prof"_qs, u"Бухгалтер"_qs}, {u"klprof"_qs, u"служащие"_qs}}});
});
GALLERY_SECTION_FORM("spmedob", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::medicalExaminationsSection(),
                       {V{{u"medob"_qs, u"Периодический медицинский осмотр"_qs}, {u"datob"_qs, QDate(2025, 3, 12)},
                          {u"mestoob"_qs, u"ГБУЗ «Городская поликлиника № 3»"_qs}, {u"zakvra"_qs, u"Годна"_qs},
                          {u"srokdsp"_qs, QDate(2026, 3, 12)}, {u"sernom"_qs, u"АБ 0412"_qs}, {u"pdf"_qs, u"medob1.pdf"_qs}},
                        V{{u"medob"_qs, u"Психиатрическое освидетельствование"_qs}, {u"datob"_qs, QDate(2024, 9, 2)},
                          {u"zakvra"_qs, u"Противопоказаний нет"_qs}, {u"ned"_qs, true}}});
});
GALLERY_SECTION_FORM("spmedk", [](shell::Context& ctx) { return sectionForm(ctx, sections::medicalBookSection(), medicalBookRows()); });
// The large view card's read-only form, with the large layout's own caption.
GALLERY_FORM("spmedkpq", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::medicalBookSection(), medicalBookRows(), sections::Access::View, shell::FormVariant::Q);
});
namespace {

std::vector<data::FieldValues> briefingRows()
{
    return {V{{u"svintb"_qs, u"Вводный инструктаж"_qs}, {u"datpro"_qs, QDate(2015, 4, 1)}},
            V{{u"svintb"_qs, u"Повторный инструктаж"_qs}, {u"datpro"_qs, QDate(2025, 10, 1)},
              {u"datsle"_qs, QDate(2026, 4, 1)}}};
}

}  // namespace

GALLERY_SECTION_FORM("spintb", [](shell::Context& ctx) { return sectionForm(ctx, sections::briefingsSection(), briefingRows()); });
GALLERY_SECTION_FORM("spintbq", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::briefingsSection(), briefingRows(), sections::Access::Edit, shell::FormVariant::Q);
});
GALLERY_SECTION_FORM("spmedkq", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::medicalBookSection(), medicalBookRows(), sections::Access::Edit, shell::FormVariant::Q);
});
GALLERY_SECTION_FORM("spdopsv", [](shell::Context& ctx) {
    return sectionForm(ctx, sections::additionalInformationSection(),
                       {V{{u"sved"_qs, u"Донор крови, удостоверение № 1234"_qs}},
                        V{{u"sved"_qs, u"Благодарственное письмо администрации района"_qs}, {u"file"_qs, u"file1a2.pdf"_qs}}});
});
GALLERY_FORM("vibins", [](shell::Context&) { return sections::briefingKindDialog(nullptr); });
