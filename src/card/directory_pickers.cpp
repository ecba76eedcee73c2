#include "card/directory_pickers.h"

#include "card/card_session.h"
#include "data/error_handler.h"
#include "data/loaders.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "staff/code_lists.h"
#include "staff/directory_rows.h"
#include "staff/dismissal_ground_picker.h"
#include "ui/directory_picker_form.h"
#include "ui/field_binder.h"
#include "ui/prompter.h"

#include <QSet>

#include <algorithm>

namespace card {

namespace {

std::vector<ui::PickerEntry> sorted(std::vector<ui::PickerEntry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const ui::PickerEntry& a, const ui::PickerEntry& b) { return a.name.localeAwareCompare(b.name) < 0; });
    return entries;
}

std::vector<ui::PickerEntry> entriesOf(CardSession& session, const staff::Catalogue& c, const QString& table,
                                       const QString& field)
{
    std::vector<ui::PickerEntry> out;
    QSet<QString> seen;
    const auto add = [&](const ui::PickerEntry& entry) {
        const QString name = entry.name.trimmed();
        if (name.isEmpty() || seen.contains(name.toLower()))
            return;
        seen.insert(name.toLower());
        out.push_back({name, entry.note.trimmed()});
    };
    for (const staff::CatalogueEntry& entry : c.closed)
        add({entry.name, entry.note});

    if (c.codeList) {
        data::Workspace own;
        const QString codes = QString::fromUtf16(c.codeList);
        const data::Status loaded = data::zapros(session.ctx.db, own, codes);
        if (loaded.ok()) {
            const data::WorkTable& list = own.table(codes);
            std::vector<ui::PickerEntry> coded;
            for (int recno : list.view())
                coded.push_back({list.valueAt(recno, u"nam").toString(), list.valueAt(recno, u"nn").toString()});
            for (const ui::PickerEntry& entry : sorted(std::move(coded)))
                add(entry);
        } else {
            session.ctx.errors.report(loaded);
        }
    }

    QStringList fields;
    for (const char16_t* f : c.fields)
        fields << QString::fromUtf16(f);
    if (fields.isEmpty())
        fields << field;
    // The values held by the employees: in the row table of the picked field.
    const QString heldIn = table.isEmpty() ? QStringLiteral("vade") : table;
    if (session.ctx.ws.isOpen(heldIn)) {
        const data::WorkTable& vade = session.ctx.ws.table(heldIn);
        std::vector<ui::PickerEntry> held;
        for (int recno = 1; recno <= vade.recordCount(); ++recno) {
            if (vade.isDeleted(recno))
                continue;
            for (const QString& f : fields)
                if (vade.hasField(f))
                    held.push_back({vade.valueAt(recno, f).toString(), {}});
        }
        for (const ui::PickerEntry& entry : sorted(std::move(held)))
            add(entry);
    }
    return out;
}

QString noteCaption(const staff::Catalogue& c, const std::vector<ui::PickerEntry>& entries)
{
    const bool any =
        std::any_of(entries.begin(), entries.end(), [](const ui::PickerEntry& p) { return !p.note.isEmpty(); });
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
    staff::DismissalGroundPicker picker(session.window());
    if (session.ctx.prompter.exec(picker) != QDialog::Accepted)
        return false;
    const std::optional<staff::DismissalGround> ground = picker.chosen();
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
    std::vector<ui::PickerEntry> entries = entriesOf(session, *c, table, field);
    if (entries.empty()) {
        session.ctx.prompter.message(QStringLiteral("Список пока пуст: введите значение в поле"), 2);
        return false;
    }
    const QString notes = noteCaption(*c, entries);
    ui::DirectoryPickerForm form(picker.toString(), QString::fromUtf16(c->title), std::move(entries), notes,
                             presentValue(session, table, field), session.window());
    const int result = session.ctx.prompter.exec(form);
    if (result != QDialog::Accepted || !form.chosen())
        return false;
    return session.fieldsOf(table).put(field, *form.chosen());
}

}  // namespace

bool runDirectoryPicker(CardSession& session, QStringView picker, const QString& table, const QString& field)
{
    const bool chosen = runPicker(session, picker, table, field);
    session.formClosed();
    return chosen;
}

}  // namespace card
