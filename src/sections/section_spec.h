#pragma once

#include "data/rows/statements.h"
#include "shell/button_picture.h"

#include <QString>
#include <QStyle>

#include <functional>
#include <optional>
#include <vector>

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace sections {

class SectionForm;

// How a cell shows its field and takes what is typed into it.
enum class ValueKind {
    Text,    // trimmed text, as long as its column
    Memo,    // a long text that keeps its line breaks, edited over several lines
    Date,    // dd.mm.yyyy, empty allowed
    Number,  // a decimal typed with either separator
    Whole,   // a whole number
    Pick,    // text typed, or chosen from a directory (the header takes the directory colour)
    Check,   // a logical shown as a check box, switched by a click or the space bar
};

// What a directory pick gives for the current row: the fields to write (a position sets
// its code and its name), nothing when the user closed the directory without a choice.
using Pick = std::function<std::optional<data::FieldValues>(shell::Context&, const QString& current)>;

struct SectionColumn {
    QString field;    // working-table field (a date field without the server's final 0)
    QString caption;  // header
    int width = 100;  // pixels on the plain layout
    ValueKind kind = ValueKind::Text;
    bool readOnly = false;
    Pick pick;  // ValueKind::Pick: opened by a double click on the cell
    bool pickOnClick = false;  // the directory opens already on a single click
    // A right click on a text cell opens the input boxes' menu; a date cell has its own
    // and a check box none.
    bool shortcutMenu = true;
    // A read-only column worked out from the row (a picture of its file): what it gives for
    // each role. None: the column shows its field.
    std::function<QVariant(const data::WorkTable&, int recno, int role)> shows = {};
    // A column shown only while this holds, asked whenever the form becomes active.
    std::function<bool(const shell::Context&)> shownWhen = {};
};

// The box "Напоминать за … дней" and the switch "Включить напоминание": one pair of the
// one-row reminder settings `opomed`, shared by every employee.
struct ReminderFields {
    QString days;  // `za5` …
    QString on;    // `kl5` …
};

// A button of the section's own beside the common ones ("Отпуск (Т-6)", "Печать приказа").
// An open cell editor is finished before it acts, so it sees what was typed.
struct SectionAction {
    QString caption;
    QString objectName;
    std::function<void(SectionForm&)> run;
    bool editOnly = true;  // shown on the edit card's form only
    shell::Picture picture = nullptr;  // beside the caption
    bool pictureOnly = false;  // the picture in place of the caption, which becomes its tooltip
};

// Everything that makes one section of the personal file out of the one section form.
struct SectionSpec {
    QString table;        // server table and working table (`semja`)
    QString formName;     // object name of the edit form (`spsemja`); the view form adds "p"
    QString caption;      // window title
    QString journalText;  // begins the journal entry, the employee's name follows
    std::vector<SectionColumn> columns;  // in screen order
    QString legend = QStringLiteral("- поля с заполнением из справочника");
    std::optional<ReminderFields> reminder;
    QString printMember;  // the list document member printed by the print button; none: no print
    std::vector<SectionAction> actions;
    // Boxes of the section's own above the grid (a hire date, a remaining count); built
    // once the rows are loaded.
    std::function<QWidget*(SectionForm&)> extraPanel;
    // After a cell of row `recno` was written: a section whose rows derive some fields from
    // others recalculates them here.
    std::function<void(SectionForm&, int recno, const QString& field)> afterCellSaved;
    // Whenever the user leaves a cell of row `recno` (for another cell, or for a button of
    // the form), written or not: a row laid out again from its cells at every leave takes up
    // what changed elsewhere since (a holiday added to the calendar).
    std::function<void(SectionForm&, int recno, const QString& field)> cellLeft;
    // The fields of row `recno` that follow from `field` taking `value` (a vacation's end from
    // its days): written in the same statement as the value, so that a refused write
    // leaves neither. Nothing when no field follows.
    std::function<data::FieldValues(SectionForm&, int recno, const QString& field, const QVariant& value)>
        derivedFields;
    // After a row was added or deleted: a section that sums its rows counts them again.
    std::function<void(SectionForm&)> rowsChanged;
    // Before a cell of row `recno` is written: the reason a value is refused (an end before
    // its start), nothing when it may be written.
    std::function<std::optional<QString>(SectionForm&, int recno, const QString& field, const QVariant& value)>
        checkCell;
    // The counter of the row's document number `n0` (`ln1` …), drawn for every new row: the
    // orders of the section find their row by it.
    QString documentCounter;
    // Replaces the plain "Добавить пункт" (a section whose rows are added through a dialog).
    std::function<void(SectionForm&)> addRow;
    // Replaces the plain "Удалить пункт" (a section whose rows changed more than themselves).
    std::function<void(SectionForm&)> deleteRow;
    // Runs on the edit form before the rows are first read (a section that begins itself
    // from the card's values).
    std::function<void(shell::Context&)> opening;
    // What goes with a deleted row besides it (its stored file), in the delete's transaction;
    // `recno` is still in the working table.
    std::function<data::Status(SectionForm&, data::Connection&, int recno)> deleteWith;
    // Whenever another row becomes current (0: none), a box that follows it is filled.
    std::function<void(SectionForm&, int recno)> currentRowChanged;
    // The object names of the form's own buttons: most sections name them in this order,
    // some in another (the family form's delete is `Command4`).
    struct Buttons {
        QString add = QStringLiteral("Command1");
        QString remove = QStringLiteral("Command2");
        QString print = QStringLiteral("Command3");
        QString close = QStringLiteral("Command4");
    } buttons;
    // Whether Esc closes the form, in the normal and in the large layout.
    bool escCloses = true;
    bool escClosesLarge = true;
    // The window title of the large layout's form where it is not `caption`.
    QString largeCaption;
    // The window's icon, when the form has one of its own.
    std::optional<QStyle::StandardPixmap> windowIcon;
    // "Добавить" and "Удалить" as pictures with these tooltips in place of their captions.
    bool pictureRowButtons = false;
    // The printer beside the print button's caption, in both layouts.
    bool printPicture = false;
    // Pictures beside the captions of the print and the "Выход" buttons in the large layout.
    bool largePrintPicture = false;
    bool largeClosePicture = false;
    QString addCaption = QStringLiteral("Добавить пункт");
    QString deleteCaption = QStringLiteral("Удалить пункт");
    // The print button's caption while the documents go to the office suite, and to Word.
    QString officePrintCaption = QStringLiteral("Печать в OO Writer");
    QString wordPrintCaption = QStringLiteral("Печать в MS Word");
    QString deleteQuestion = QStringLiteral("Удалить эту запись?");
};

// Prints the list of a section: the member, and all working employees or only `bal1`.
using PrintList = std::function<void(shell::Context&, const QString& member, bool allEmployees)>;

}  // namespace sections
