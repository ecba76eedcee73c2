#include "card/directory_pickers.h"

#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/dismissal_ground_pick.h"
#include "staff/code_lists.h"
#include "staff/directory_rows.h"
#include "staff/value_entries.h"
#include "ui/directory_picker_form.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <algorithm>

namespace card {

namespace {

// The entries of a card picker: its closed list, its code list, and the values the
// employees hold in its fields (in the row table of the picked field); a name once.
std::vector<staff::ValueEntry> entriesOf(CardSession& session, const staff::Catalogue& c, const QString& table,
                                         const QString& field)
{
    staff::ValueSources sources;
    sources.same = staff::SameEntry::SameName;
    sources.sameText = Qt::CaseInsensitive;
    for (const staff::CatalogueEntry& entry : c.closed)
        sources.closed.push_back({entry.name, entry.note});
    if (c.codeList) {
        // A code list that cannot be read is reported; the picker lists what else it has.
        auto coded = staff::codeListEntries(session.ctx.db, QString::fromUtf16(c.codeList));
        if (coded.ok())
            sources.codeList = std::move(coded.value);
        else
            session.ctx.errors.report(coded.status);
    }

    staff::StoredValues stored;
    stored.in = staff::StoredIn::WorkingTable;
    stored.table = table.isEmpty() ? QStringLiteral("vade") : table;
    stored.together = false;
    for (const char16_t* f : c.fields)
        stored.fields << QString::fromUtf16(f);
    if (stored.fields.isEmpty())
        stored.fields << field;
    auto listed = staff::listedValues(session.ctx.db, session.ctx.ws, std::move(sources), stored);
    if (!listed.ok())
        session.ctx.errors.report(listed.status);
    return std::move(listed.value);
}

// The notes' column is shown when some entry has a note.
QString noteCaption(const staff::Catalogue& c, const std::vector<staff::ValueEntry>& entries)
{
    const bool any = std::any_of(entries.begin(), entries.end(),
                                 [](const staff::ValueEntry& e) { return !e.mid(1).join(QString()).isEmpty(); });
    return any ? QString::fromUtf16(c.noteTitle) : QString();
}

QString presentValue(CardSession& session, const QString& table, const QString& field)
{
    ui::FieldBinder& fields = session.fieldsOf(table);
    const int recno = fields.record();
    if (recno <= 0 || !fields.rows().hasField(field))
        return {};
    return fields.rows().valueAt(recno, field).toString();
}

// The departments and positions directories apply the choice to the employee's row
// themselves (code, name and case forms, with the question of renaming for every row).
bool applyDirectory(CardSession& session, staff::DirectoryKind kind)
{
    const QString nameField = kind == staff::DirectoryKind::Departments ? QStringLiteral("spod")
                                                                       : QStringLiteral("doltru");
    const QString before = session.employee().text(nameField);
    if (session.ctx.hooks.openDirectory)
        session.ctx.hooks.openDirectory(session.ctx, kind);
    return session.employee().text(nameField) != before;
}

// A dismissal ground brings its article and clause into the additional record, where the
// dismissal form and the labour-book entry read them.
bool pickGround(CardSession& session, const QString& table, const QString& field)
{
    const std::optional<staff::DismissalGround> ground =
        shell::pickDismissalGround(session.ctx.prompter, session.window());
    if (!ground)
        return false;
    if (!session.fieldsOf(table).put(field, ground->text))
        return false;
    ui::FieldBinder& extra = session.extraFields();
    if (extra.record() > 0) {
        extra.put(QStringLiteral("statuvol"), ground->article);
        extra.put(QStringLiteral("punkt"), ground->clause);
    }
    return true;
}

}  // namespace

namespace {

bool runPicker(CardSession& session, QStringView picker, const QString& table, const QString& field)
{
    if (picker == u"spstpod")
        return applyDirectory(session, staff::DirectoryKind::Departments);
    if (picker == u"spdoll")
        return applyDirectory(session, staff::DirectoryKind::Positions);
    if (picker == u"spovl")
        return pickGround(session, table, field);

    const staff::Catalogue* c = staff::catalogue(picker);
    if (!c) {
        session.ctx.prompter.message(QStringLiteral("Справочник для этого поля не предусмотрен"), 2);
        return false;
    }
    const std::vector<staff::ValueEntry> entries = entriesOf(session, *c, table, field);
    const ui::ValuePicker form{picker.toString(), QString::fromUtf16(c->title), noteCaption(*c, entries),
                               presentValue(session, table, field)};
    const std::optional<size_t> chosen = ui::pickValue(session.ctx.prompter, form, entries, session.window());
    if (!chosen)
        return false;
    return session.fieldsOf(table).put(field, entries[*chosen].value(0));
}

}  // namespace

bool runDirectoryPicker(CardSession& session, QStringView picker, const QString& table, const QString& field)
{
    const bool chosen = runPicker(session, picker, table, field);
    session.formClosed();
    return chosen;
}

}  // namespace card
