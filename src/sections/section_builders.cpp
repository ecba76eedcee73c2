#include "sections/section_builders.h"

#include "shell/context.h"

namespace sections {

SectionColumn column(const char* field, const char* caption, int width, ValueKind kind)
{
    return {QString::fromLatin1(field), QString::fromUtf8(caption), width, kind, false, {}};
}

SectionColumn positionColumn()
{
    SectionColumn c = column("nn1", "№пп", 40, ValueKind::Whole);
    c.readOnly = true;
    return c;
}

SectionColumn closedColumn(const char* field) { return column(field, "Закрыто", 60, ValueKind::Check); }

SectionColumn pickedColumn(const char* field, const char* caption, int width, Pick pick)
{
    SectionColumn c = column(field, caption, width, ValueKind::Pick);
    c.pick = std::move(pick);
    return c;
}

SectionColumn fromDirectory(const char* field, const char* caption, int width, const char* directory)
{
    SectionColumn c = column(field, caption, width, ValueKind::Pick);
    c.pick = [field = c.field, directory = QString::fromLatin1(directory)](
                 shell::Context& ctx, const QString&) -> std::optional<data::FieldValues> {
        if (!ctx.hooks.pickFromSmallDirectory)
            return std::nullopt;
        const std::optional<QString> chosen = ctx.hooks.pickFromSmallDirectory(ctx, directory);
        if (!chosen)
            return std::nullopt;
        return data::FieldValues{{field, *chosen}};
    };
    return c;
}

SectionSpec sectionOf(const char* table, const char* formName, const char* caption, const char* journalText,
                      const char* printMember)
{
    SectionSpec s;
    s.table = QString::fromLatin1(table);
    s.formName = QString::fromLatin1(formName);
    s.caption = QString::fromUtf8(caption);
    s.journalText = QString::fromUtf8(journalText);
    s.printMember = printMember ? QString::fromLatin1(printMember) : s.table;
    return s;
}

}  // namespace sections
