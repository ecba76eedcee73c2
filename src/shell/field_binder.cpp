#include "shell/field_binder.h"

#include "data/error_handler.h"
#include "data/statements.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace shell {

namespace {

// The width of a text column as the database holds it (the schema's default width when none is given).
int textWidth(const data::TableDef& table, const QString& field)
{
    const data::ColumnDef* c = table.column(field);
    return c && c->width > 0 ? c->width : 254;
}

}  // namespace

FieldBinder::FieldBinder(data::Database& db, data::ErrorHandler& errors, const data::TableDef& table,
                         data::WorkTable& rows, QObject* parent)
    : QObject(parent), db_(db), errors_(errors), table_(table), rows_(rows)
{
}

void FieldBinder::setRecord(int recno)
{
    recno_ = recno;
    refresh();
}

void FieldBinder::bindText(QLineEdit* editor, const QString& field)
{
    editor->setMaxLength(textWidth(table_, field));
    bind(
        field, [editor] { return QVariant(editor->text().trimmed()); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setText(v.toString().trimmed());
            editor->setCursorPosition(0);  // a long text shows its beginning
            editor->setModified(false);
        });
    connect(editor, &QLineEdit::editingFinished, this, [this, field] { save(field); });
}

void FieldBinder::bindCheck(QCheckBox* editor, const QString& field)
{
    bind(
        field, [editor] { return QVariant(editor->isChecked()); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setChecked(v.toBool());
        });
    connect(editor, &QCheckBox::toggled, this, [this, field] { save(field); });
}

void FieldBinder::bindNumber(QSpinBox* editor, const QString& field)
{
    bind(
        field, [editor] { return QVariant(static_cast<qint64>(editor->value())); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setValue(static_cast<int>(v.toLongLong()));
        });
    connect(editor, &QSpinBox::editingFinished, this, [this, field] { save(field); });
}

void FieldBinder::bind(const QString& field, Read read, Show show)
{
    bindings_.push_back({field, std::move(read), std::move(show)});
    if (recno_ > 0)
        bindings_.back().show(rows_.valueAt(recno_, field));
}

FieldBinder::Binding* FieldBinder::find(const QString& field)
{
    for (Binding& b : bindings_)
        if (b.field == field)
            return &b;
    return nullptr;
}

bool FieldBinder::save(const QString& field)
{
    Binding* b = find(field);
    return b && save(*b);
}

bool FieldBinder::save(Binding& binding)
{
    if (recno_ <= 0)
        return false;
    const QVariant before = rows_.valueAt(recno_, binding.field);
    const data::Status s = data::saveField(db_, table_, rows_, recno_, binding.field, binding.read());
    if (!s.ok()) {
        binding.show(before);
        errors_.report(s);
        return false;
    }
    const QVariant after = rows_.valueAt(recno_, binding.field);
    binding.show(after);
    if (after != before && onSaved_)
        onSaved_(binding.field);
    return true;
}

void FieldBinder::flush()
{
    for (Binding& b : bindings_)
        save(b);
}

void FieldBinder::refresh()
{
    for (Binding& b : bindings_)
        b.show(recno_ > 0 ? rows_.valueAt(recno_, b.field) : QVariant());
}

}  // namespace shell
