#include "sections/career_sections.h"

namespace sections {

namespace {

SectionColumn column(const char* field, const char* caption, int width, ValueKind kind = ValueKind::Text)
{
    return {QString::fromLatin1(field), QString::fromUtf8(caption), width, kind, false, {}};
}

// "№пп", the place of the row in the employee's list, given by the add.
SectionColumn position()
{
    SectionColumn c = column("nn1", "№пп", 40, ValueKind::Whole);
    c.readOnly = true;
    return c;
}

}  // namespace

SectionSpec familySection()
{
    SectionSpec s;
    s.table = QStringLiteral("semja");
    s.formName = QStringLiteral("spsemja");
    s.caption = QStringLiteral("Состав семьи");
    s.journalText = QStringLiteral("состав семьи сотрудника ");
    s.printMember = QStringLiteral("semja");
    s.columns = {
        position(),
        column("who", "Степень родства", 110, ValueKind::Pick),
        column("fam", "Фамилия", 110),
        column("nam1", "Имя", 90),
        column("nam2", "Отчество", 110),
        column("drosh", "Дата рождения", 90, ValueKind::Date),
        column("grosh", "Место рождения", 130),
        column("mrab", "Место работы", 140),
        column("dol", "Должность", 120),
    };
    return s;
}

std::optional<SectionSpec> sectionForTable(QStringView table)
{
    if (table == u"semja")
        return familySection();
    return std::nullopt;
}

}  // namespace sections
