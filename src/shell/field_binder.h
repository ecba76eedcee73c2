#pragma once

#include "data/schema.h"
#include "data/work_table.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace data {
class Database;
class ErrorHandler;
}  // namespace data

namespace shell {

// Binds editors to the fields of one row of a working table that mirrors a server table.
// A change is written to the server as soon as the editor is left (a check box: as soon as
// it is switched), one statement per field; the row takes the value only when the server
// took it. A refused write is reported and the editor shows the stored value again, so
// the form never shows what the server does not hold.
class FieldBinder final : public QObject {
public:
    using Read = std::function<QVariant()>;
    using Show = std::function<void(const QVariant&)>;

    FieldBinder(data::Database& db, data::ErrorHandler& errors, const data::TableDef& table, data::WorkTable& rows,
                QObject* parent = nullptr);

    // The row the editors show and write; 0 leaves them empty and writes nothing.
    void setRecord(int recno);
    int record() const { return recno_; }

    // Texts are trimmed and limited to the column's width.
    void bindText(QLineEdit* editor, const QString& field);
    void bindCheck(QCheckBox* editor, const QString& field);
    void bindNumber(QSpinBox* editor, const QString& field);
    // Any other editor: how to read its value and how to show one. The owner calls
    // save(field) when the editor's value was changed.
    void bind(const QString& field, Read read, Show show);

    // Writes the editor of `field` (nothing is sent when its value equals the stored one).
    bool save(const QString& field);
    // Writes every editor whose value differs from the row: a form calls it before it
    // closes or moves to another row, so a change still in an editor is not lost.
    void flush();
    // Shows the row's values in every editor.
    void refresh();

    // Called after a field was written to the server.
    void setOnSaved(std::function<void(const QString& field)> onSaved) { onSaved_ = std::move(onSaved); }

private:
    struct Binding {
        QString field;
        Read read;
        Show show;
    };
    Binding* find(const QString& field);
    bool save(Binding& binding);

    data::Database& db_;
    data::ErrorHandler& errors_;
    const data::TableDef& table_;
    data::WorkTable& rows_;
    int recno_ = 0;
    std::vector<Binding> bindings_;
    std::function<void(const QString&)> onSaved_;
};

}  // namespace shell
