#include "sections/section_picks.h"

#include "data/core/error_handler.h"
#include "shell/context.h"
#include "staff/value_entries.h"
#include "ui/directory_picker_form.h"

namespace sections {

data::Result<std::vector<QStringList>> directoryEntries(shell::Context& ctx, const DirectoryOfValues& directory)
{
    return staff::listedValues(ctx.db, ctx.ws,
                               {directory.closed, {}, {}, staff::SameEntry::SameTexts, directory.sameText},
                               {directory.stored, directory.table, directory.fields, true});
}

Pick pickFrom(DirectoryOfValues directory)
{
    return [directory = std::move(directory)](shell::Context& ctx, const QString& current)
               -> std::optional<data::FieldValues> {
        data::Result<std::vector<QStringList>> entries = directoryEntries(ctx, directory);
        if (!entries.ok()) {
            ctx.errors.report(entries.status);
            return std::nullopt;
        }
        const ui::ValuePicker picker{directory.objectName, directory.title,
                                     directory.fields.size() > 1 ? directory.noteCaption : QString(), current,
                                     directory.emptyRefused};
        const std::optional<size_t> chosen = ui::pickValue(ctx.prompter, picker, entries.value, ctx.mainWindow);
        if (!chosen)
            return std::nullopt;
        const QStringList& found = entries.value[*chosen];
        data::FieldValues values;
        for (int i = 0; i < directory.fields.size(); ++i)
            values[directory.fields[i]] = found.value(i);
        return values;
    };
}

}  // namespace sections
