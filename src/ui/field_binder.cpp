#include "ui/field_binder.h"

#include "data/core/error_handler.h"
#include "data/rows/statements.h"
#include "data/work/values.h"
#include "ui/date_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace ui {

namespace {

// The width of a text column as the database holds it.
int textWidth(const data::TableDef& table, const QString& field)
{
    const data::ColumnDef* c = table.column(field);
    return c ? data::textWidth(*c) : data::textWidth(data::ColumnDef{"", data::ColumnKind::Text});
}

// A typed or pasted text without control characters, which nobody sees in a box and a
// server may cut the text at. A long-text box keeps its tabs and line breaks (a Windows
// line break becomes one); elsewhere they become blanks.
QString withoutControlCharacters(const QString& text, bool multiline)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        if (u == u'\t' || u == u'\n' || u == u'\r')
            out += multiline ? (u == u'\t' ? c : QChar(u'\n')) : QChar(u' ');
        else if (u >= 0x20 && (u < 0x7F || u > 0x9F))
            out += c;
    }
    return out;
}

// Runs `onLeave` when the watched editor loses the focus (editors without a finished signal).
class FocusLeave final : public QObject {
public:
    FocusLeave(QWidget* editor, std::function<void()> onLeave) : QObject(editor), onLeave_(std::move(onLeave))
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            onLeave_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onLeave_;
};

// Finishes the editing of a box that keeps a value the database did not take whenever the
// box is left (Tab, a click elsewhere): Qt finishes a box's editing on leaving only after
// an edit, so a kept value left unchanged would never be written again. The box handles
// its leaving first; when that finished nothing, `finish` does. A window losing the
// activation (a message over it, another program) leaves nothing: the box keeps the focus
// for when it comes back.
class KeptValueLeave final : public QObject {
public:
    KeptValueLeave(QLineEdit* editor, std::function<bool()> kept, std::function<void()> finish)
        : QObject(editor), editor_(editor), kept_(std::move(kept)), finish_(std::move(finish))
    {
        editor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != editor_ || event->type() != QEvent::FocusOut || !kept_())
            return QObject::eventFilter(watched, event);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QObject::eventFilter(watched, event);
        bool finished = false;
        const QMetaObject::Connection watch =
            connect(editor_, &QLineEdit::editingFinished, this, [&finished] { finished = true; });
        editor_->event(event);
        disconnect(watch);
        if (!finished && kept_())
            finish_();
        return true;
    }

private:
    QLineEdit* editor_;
    std::function<bool()> kept_;
    std::function<void()> finish_;
};

}  // namespace

FieldBinder::FieldBinder(data::Database& db, data::ErrorHandler& errors, const data::TableDef& table,
                         data::WorkTable& rows, QObject* parent)
    : QObject(parent), db_(db), errors_(errors), table_(table), rows_(rows)
{
}

void FieldBinder::setRecord(int recno)
{
    recno_ = recno;
    source_ = nullptr;
    refresh();
}

void FieldBinder::setRecordSource(std::function<int()> source)
{
    source_ = std::move(source);
    refresh();
}

void FieldBinder::saveOnLeaving(QLineEdit* editor)
{
    const size_t at = bindings_.size() - 1;
    connect(editor, &QLineEdit::editingFinished, this, [this, at] { save(bindings_[at]); });
    // A kept value is written as the box's editing finishing, so that what a form does
    // after a box's save (a name declined, an age counted) follows it too.
    bindings_[at].finish = [editor] { Q_EMIT editor->editingFinished(); };
    // The box can outlive its binder (a card's binders go with its session, before the
    // dialog's boxes), and a box still gets its focus-out while the window is taken down.
    new KeptValueLeave(
        editor, [self = QPointer<FieldBinder>(this), at] { return self && self->isKept(self->bindings_[at]); },
        bindings_[at].finish);
}

void FieldBinder::bindText(QLineEdit* editor, const QString& field)
{
    editor->setMaxLength(textWidth(table_, field));
    bind(
        field,
        [editor] {
            // A masked box left without a letter or digit reads back its separators ("--"):
            // that is an empty value, not a text to store.
            const QString text = editor->text().trimmed();
            if (!editor->inputMask().isEmpty()
                && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                return QVariant(QString());
            return QVariant(text);
        },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            // Shown again unchanged (the form refreshed as it became active), the box keeps
            // its caret and selection: the user's place in it is not lost.
            if (const QString text = v.toString().trimmed(); editor->text() != text) {
                editor->setText(text);
                editor->setCursorPosition(0);  // a long text shows its beginning
            }
            editor->setModified(false);
        });
    saveOnLeaving(editor);
}

void FieldBinder::bindMemo(QPlainTextEdit* editor, const QString& field)
{
    bind(
        field, [editor] { return QVariant(editor->toPlainText().trimmed()); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setPlainText(v.toString().trimmed());
        });
    bindings_.back().multiline = true;
    new FocusLeave(editor, [self = QPointer<FieldBinder>(this), at = bindings_.size() - 1] {
        if (self)
            self->save(self->bindings_[at]);
    });
}

void FieldBinder::bindDecimal(QLineEdit* editor, const QString& field, int decimals)
{
    bind(
        field,
        [editor]() -> QVariant {
            const QString typed = editor->text().trimmed();
            if (typed.isEmpty())
                return 0.0;
            const std::optional<double> n = data::parseUserNumber(typed);
            return n ? QVariant(*n) : QVariant();
        },
        [editor, decimals](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            if (const QString text = data::shownNumber(v.toDouble(), decimals); editor->text() != text) {
                editor->setText(text);
                editor->setCursorPosition(0);
            }
        });
    bindings_.back().refusal = QStringLiteral("Неверное число!");
    saveOnLeaving(editor);
}

void FieldBinder::bindDate(DateBox* editor, const QString& field)
{
    bind(
        field,
        [editor]() -> QVariant {
            if (!editor->isValidInput())
                return {};
            return QVariant(editor->date());
        },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setDate(v.toDate());
        });
    bindings_.back().refusal = QStringLiteral("Неверная дата!");
    saveOnLeaving(editor);
}

void FieldBinder::bindOptions(QButtonGroup* group, const QString& field, const QStringList& values)
{
    bind(
        field,
        [group, values]() -> QVariant {
            const int id = group->checkedId();
            return id >= 1 && id <= values.size() ? QVariant(values.at(id - 1)) : QVariant(QString());
        },
        [group, values](const QVariant& v) {
            const QSignalBlocker quiet(group);
            const auto index = values.indexOf(v.toString().trimmed());
            if (index >= 0) {
                if (QAbstractButton* b = group->button(static_cast<int>(index) + 1))
                    b->setChecked(true);
            } else if (QAbstractButton* checked = group->checkedButton()) {
                // An exclusive group cannot be cleared by unchecking its button.
                group->setExclusive(false);
                checked->setChecked(false);
                group->setExclusive(true);
            }
        });
    connect(group, &QButtonGroup::idToggled, this, [this, at = bindings_.size() - 1](int, bool on) {
        if (on)
            save(bindings_[at]);
    });
}

void FieldBinder::bindCheck(QCheckBox* editor, const QString& field)
{
    bind(
        field, [editor] { return QVariant(editor->isChecked()); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setChecked(v.toBool());
        });
    connect(editor, &QCheckBox::toggled, this, [this, at = bindings_.size() - 1] { save(bindings_[at]); });
}

void FieldBinder::bindNumber(QSpinBox* editor, const QString& field)
{
    bind(
        field, [editor] { return QVariant(static_cast<qint64>(editor->value())); },
        [editor](const QVariant& v) {
            const QSignalBlocker quiet(editor);
            editor->setValue(static_cast<int>(v.toLongLong()));
        });
    connect(editor, &QSpinBox::editingFinished, this, [this, at = bindings_.size() - 1] { save(bindings_[at]); });
}

void FieldBinder::bind(const QString& field, Read read, Show show)
{
    bindings_.push_back({field, std::move(read), std::move(show)});
    if (const int recno = record(); recno > 0)
        bindings_.back().show(rows_.valueAt(recno, field));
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

bool FieldBinder::put(const QString& field, const QVariant& value)
{
    if (Binding* b = find(field)) {
        // Refused before the box shows it: a box of the column's width would cut the text.
        if (const QString why = refusalOf(field, value); !why.isEmpty()) {
            refuse(*b, why);
            return false;
        }
        b->show(value);
        return save(*b);
    }
    const int recno = record();
    if (recno <= 0)
        return false;
    const QVariant before = rows_.valueAt(recno, field);
    const data::Status s = data::saveField(db_, table_, rows_, recno, field, value);
    if (!s.ok()) {
        errors_.report(s);
        return false;
    }
    if (rows_.valueAt(recno, field) != before) {
        for (const auto& changed : onChanged_)
            changed(field, before);
        if (onSaved_)
            onSaved_(field);
    }
    return true;
}

// Refused here with the column's limits, the same on every database.
QString FieldBinder::refusalOf(const QString& field, const QVariant& value) const
{
    const data::ColumnDef* column = table_.column(field);
    return column ? data::valueRefusal(*column, value) : QString();
}

void FieldBinder::refuse(Binding& binding, const QString& message)
{
    const int recno = record();
    binding.show(recno > 0 ? rows_.valueAt(recno, binding.field) : QVariant());
    if (onRefused_)
        onRefused_(message);
    else
        errors_.report(data::Status::failure(message, QString()));
}

bool FieldBinder::save(Binding& binding)
{
    const int recno = record();
    if (recno <= 0)
        return false;
    QVariant typed = binding.read();
    if (!typed.isValid()) {
        refuse(binding, binding.refusal);
        return false;
    }
    if (typed.typeId() == QMetaType::QString)
        typed = withoutControlCharacters(typed.toString(), binding.multiline).trimmed();
    if (const QString why = refusalOf(binding.field, typed); !why.isEmpty()) {
        refuse(binding, why);
        return false;
    }
    const QVariant before = rows_.valueAt(recno, binding.field);
    const data::Status s = data::saveField(db_, table_, rows_, recno, binding.field, typed);
    if (!s.ok()) {
        // The box keeps what was typed, for the user to save again once the database takes
        // it (a full disk freed, another workstation's write over): the message asks for
        // that. A row another workstation deleted takes no value any more: the box shows
        // what the row held.
        binding.unsavedFor = s.rowGone() ? 0 : recno;
        if (s.rowGone())
            binding.show(before);
        errors_.report(outcome_.isEmpty() ? s : data::Status(s).withOutcome(outcome_));
        return false;
    }
    binding.unsavedFor = 0;
    const QVariant after = rows_.valueAt(recno, binding.field);
    // Every editor of the field (a position shown on two pages) shows what is stored now.
    for (Binding& b : bindings_)
        if (b.field == binding.field)
            b.show(after);
    if (after != before) {
        for (const auto& changed : onChanged_)
            changed(binding.field, before);
        if (onSaved_)
            onSaved_(binding.field);
    }
    return true;
}

bool FieldBinder::isKept(const Binding& binding) const
{
    const int recno = record();
    return recno > 0 && binding.unsavedFor == recno;
}

bool FieldBinder::saveKept(const QString& outcome)
{
    const QScopedValueRollback told(outcome_, outcome);
    bool stored = true;
    // By position: what runs after a box's save is the form's, and may bind as well.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (!isKept(bindings_[i]))
            continue;
        if (bindings_[i].finish)
            bindings_[i].finish();
        else
            save(bindings_[i]);
        stored = stored && !isKept(bindings_[i]);
    }
    return stored;
}

void FieldBinder::flush()
{
    for (Binding& b : bindings_)
        save(b);
}

void FieldBinder::refresh()
{
    const int recno = record();
    for (Binding& b : bindings_) {
        if (recno > 0 && b.unsavedFor == recno)
            continue;
        b.unsavedFor = 0;
        b.show(recno > 0 ? rows_.valueAt(recno, b.field) : QVariant());
    }
}

}  // namespace ui
