#include "card/section_buttons.h"

#include "card/card_session.h"
#include "card/document_scan_pages.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "sections/section_families.h"
#include "sections/career_sections.h"
#include "sections/section_form.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QPushButton>
#include <QStringList>

#include <array>

namespace card {

namespace {

// Counting order is the loading order of the section working tables.
constexpr std::array<Section, 31> sectionTable{{
    {"sobit", "Command34", "Command34", "События", "События", "События"},
    {"semja", "Command1", "Command1", "Состав семьи", "Состав семьи", "Состав семьи"},
    {"fpas", "Command1", "Command1", "ФотоПаспорта", "Фото паспорта", "Фото паспорта"},
    {"fzpas", "Command2", "Command2", "Фото З.Паспорта", "Фото загр. паспорта", "Фото загр. паспорта"},
    {"step", "Command4", "Command4", "Достижения", "Достижения", "Достижения"},
    {"fvoen", "Command3", "Command3", "Военный билет", "Военный билет", "Военный билет"},
    {"klass", "Command5", "Command5", "Классные чины, воинские звания", "Классные чины, воинские звания",
     "Классные чины, воинские звания"},
    {"trud", "Command22", "Command24", "Трудовая книжка", "Трудовая книжка", "Трудовая книжка"},
    {"ftru", "Command5", "Command5", "ФотоТруд.Книжки", "ФотоТруд.Книжки", "ФотоТруд.Книжки"},
    {"dolsh", "Command2", "Command2", "Должности", "Должности", "Должности"},
    {"oklad", "Command17", "Command18", "Оклады", "Оклады", "Оклады"},
    {"perev", "Command8", "Command8", "Переводы", "Переводы", "Переводы"},
    {"attest", "Command1", "Command1", "Аттестации", "Аттестации", "Аттестации"},
    {"povkv", "Command6", "Command6", "Повыш. квалиф-ции", "Повыш. квалиф-ции", "Повыш. квалиф-ции"},
    {"perepod", "Command7", "Command7", "Переподготовки", "Переподготовки", "Переподготовки"},
    {"matot", "Command11", "Command11", "Мат. ответственность", "Мат. ответственность", "Мат. ответственность"},
    {"poosh", "Command10", "Command10", "Поощрения, награжд.", "Поощрения, награжд.", "Поощрения, награжд."},
    {"vsiska", "Command9", "Command9", "Взыскания", "Взыскания", "Взыскания"},
    {"otpusk1", "Command12", "Command12", "Отпуска", "Отпуска", "Отпуска"},
    {"spsovme", "Command28", "Command28", "Совмещения", "Совмещения", "Совмещения"},
    {"koma", "Command16", "Command16", "Командировки", "Командировки", "Командировки"},
    {"progul", "Command29", "Command29", "Прогулы", "Прогулы", "Прогулы"},
    {"bol", "Command26", "Command26", "Больнич. листы", "Больнич. листы", "Больничные листы"},
    {"medob", "Command19", "Command19", "Мед. обслед.", "Мед. обслед.", "Мед. обследования"},
    {"profes", "Command4", "Command4", "Профессии", "Профессии", "Профессии"},
    {"jazik", "Command3", "Command3", "Знание языков", "Знание языков", "Знание языков"},
    {"medk", "Command14", "Command14", "Мед. книжка", "Мед. книжка", "Мед. книжка"},
    {"intb", "Command13", "Command13", "Инструктаж по ТБ", "Инструктаж по ТБ", "Инструктаж по ТБ"},
    {"lgo", "Command15", "Command20", "Соц. льготы", "Соц. льготы", "Соц. льготы"},
    {"dopsv", "Command18", "Command15", "Доп. сведения", "Доп. свед.", "Доп. сведения"},
    {"spsovmest", "Command36", "Command36", "Совместительства", "Совместительства", "Совместительства"},
}};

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

int countSectionRows(data::WorkTable& table, qint64 employee)
{
    table.clearFilter();
    const int nn = table.fieldIndex(u"nn");
    if (nn < 0)
        return 0;
    const auto belongs = [nn, employee](const data::WorkTable& t, int recno) {
        return t.valueAt(recno, nn).toLongLong() == employee;
    };
    if (!table.locate(belongs))
        return 0;
    table.setFilter(belongs);
    const int count = table.viewCount();
    table.last();
    table.next();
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

QPushButton* sectionButton(CardSession& session, QStringView table, QWidget* parent)
{
    const Section* section = session.layout.section(table, session.mode);
    Q_ASSERT(section);
    auto* button = new QPushButton(QString::fromUtf8(section->fixed), parent);
    button->setObjectName(QString::fromLatin1(session.editing() ? section->editButton : section->viewButton));

    const auto recount = [&session, button, section](const char* base) {
        if (session.ctx.g.loklok != 1)
            return;
        button->setText(countedCaption(QString::fromUtf8(base), sectionCount(session.ctx, *section)));
    };
    session.onActivate([recount, section] { recount(section->counted); });
    session.onMove([recount, section] { recount(section->afterMove); });

    QObject::connect(button, &QPushButton::clicked, button, [&session, section] {
        nameEmployeeForForm(session);
        const QString sectionTable = QString::fromLatin1(section->table);
        std::optional<sections::SectionSpec> spec = documentScanPage(session, sectionTable);
        if (!spec)
            spec = sections::sectionForTable(sectionTable);
        if (spec)
            sections::openSection(session.ctx, *spec,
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
