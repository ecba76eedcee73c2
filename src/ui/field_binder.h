#pragma once

#include "data/tables/schema.h"
#include "data/work/work_table.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace data {
class Database;
class ErrorHandler;
}  // namespace data

namespace ui {

class DateBox;

// Binds editors to the fields of one row of a working table that mirrors a server table.
// A change is written to the server as soon as the editor is left (a check box: as soon as
// it is switched), one statement per field; the row takes the value only when the server
// took it. Input the program refuses (a wrong date, a text longer than its column) is
// reported and the editor shows the stored value again. A write the database failed (a
// full disk, a file another workstation holds) is reported and the editor keeps what was
// typed, saved again each time the editor is left (even unchanged) and by saveKept(); only
// a row deleted meanwhile shows its stored value.
class FieldBinder final : public QObject {
public:
    // The editor's value in the field's working-table form; an invalid QVariant when the
    // editor holds input that cannot be stored (nothing is written then).
    using Read = std::function<QVariant()>;
    using Show = std::function<void(const QVariant&)>;

    FieldBinder(data::Database& db, data::ErrorHandler& errors, const data::TableDef& table, data::WorkTable& rows,
                QObject* parent = nullptr);

    // The row the editors show and write; 0 leaves them empty and writes nothing.
    void setRecord(int recno);
    // The row is asked for at every show and write: a card's editors follow the employee
    // the card stands on, however other forms moved the table in between.
    void setRecordSource(std::function<int()> source);
    int record() const { return source_ ? source_() : recno_; }
    data::WorkTable& rows() const { return rows_; }
    const data::TableDef& table() const { return table_; }

    // Every text is trimmed and loses its control characters (a long text keeps its tabs and
    // line breaks); a value outside its column's limits (a text longer than the column, a
    // number beyond its digits, infinity) is refused with the limits and the stored value
    // shown again.

    // Texts are limited to the column's width as they are typed.
    void bindText(QLineEdit* editor, const QString& field);
    // A long text, written when the editor loses the focus.
    void bindMemo(QPlainTextEdit* editor, const QString& field);
    void bindCheck(QCheckBox* editor, const QString& field);
    void bindNumber(QSpinBox* editor, const QString& field);
    // A decimal typed with either separator, shown with `decimals` places; an empty box
    // holds 0; a text that is no number is refused and the stored value shown again.
    void bindDecimal(QLineEdit* editor, const QString& field, int decimals = 2);
    // A date field (`drosh`, written into `drosh0`); a half-typed or impossible date is
    // refused and the stored date shown again.
    void bindDate(DateBox* editor, const QString& field);
    // An option group whose button with id i (1-based) stands for values[i - 1]; written
    // as soon as the choice changes. A stored value none of them stands for checks none.
    void bindOptions(QButtonGroup* group, const QString& field, const QStringList& values);
    // Any other editor: how to read its value and how to show one. The owner calls
    // save(field) when the editor's value was changed.
    void bind(const QString& field, Read read, Show show);

    // Writes the editor of `field` (nothing is sent when its value equals the stored one).
    bool save(const QString& field);
    // Puts `value` into the editor of `field` (or, without an editor, into the row) and
    // writes it: what a picker or a calendar chose reaches the server at once.
    bool put(const QString& field, const QVariant& value);
    // Writes again every editor that keeps a value the database did not take, as leaving it
    // would (a box's editing finished: what the form does after the box's save runs too).
    // False when one is still not taken: the user has been told, and the editor keeps it.
    // A form calls it before it closes or moves to another row. A form that closes all the
    // same names what becomes of a value still refused (`outcome`, told in place of the advice
    // to repeat the action).
    bool saveKept(const QString& outcome = {});
    // Writes every editor whose value differs from the row: a form calls it before it
    // closes or moves to another row, so a change still in an editor is not lost.
    void flush();
    // Shows the row's values in every editor.
    void refresh();

    // Called after a changed field was written to the server, with the value it had.
    void setOnSaved(std::function<void(const QString& field)> onSaved) { onSaved_ = std::move(onSaved); }
    // Every step added runs, in the order added (several pages watch one employee binder).
    void addOnChanged(std::function<void(const QString& field, const QVariant& before)> onChanged)
    {
        onChanged_.push_back(std::move(onChanged));
    }
    // Refused input (a wrong date or number) is reported through this; the error handler
    // otherwise.
    void setOnRefused(std::function<void(const QString& message)> onRefused) { onRefused_ = std::move(onRefused); }

private:
    struct Binding {
        QString field;
        Read read;
        Show show;
        QString refusal = QStringLiteral("Неверное значение!");  // shown when `read` refuses the input
        bool multiline = false;  // keeps tabs and line breaks
        // The record whose typed value the database did not take: the box keeps that text
        // when the form is shown afresh, until it is saved or another record is shown.
        int unsavedFor = 0;
        // How a kept value is written again; empty: the binder's save.
        std::function<void()> finish = nullptr;
    };
    // A box's value is written as its editing finishes, and a kept one also as it is left.
    void saveOnLeaving(QLineEdit* editor);
    bool isKept(const Binding& binding) const;
    Binding* find(const QString& field);
    bool save(Binding& binding);
    QString refusalOf(const QString& field, const QVariant& value) const;
    void refuse(Binding& binding, const QString& message);

    data::Database& db_;
    data::ErrorHandler& errors_;
    const data::TableDef& table_;
    data::WorkTable& rows_;
    int recno_ = 0;
    std::function<int()> source_;
    std::vector<Binding> bindings_;
    std::function<void(const QString&)> onSaved_;
    std::vector<std::function<void(const QString&, const QVariant&)>> onChanged_;
    std::function<void(const QString&)> onRefused_;
    QString outcome_;  // of a failed save, while saveKept() runs for a form that closes
};

}  // namespace ui
