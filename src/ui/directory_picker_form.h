#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace ui {

// One line of a picker: the text written into the employee's field, and a note shown
// beside it (a code of the code list, or what a short value means).
struct PickerEntry {
    QString name;
    QString note;
};

// A list to choose one entry from, with a search line above it: typing narrows the list to
// the entries that contain the text (in any letter case); Enter or a double click chooses
// the highlighted entry, Esc closes without a choice.
class DirectoryPickerForm final : public QDialog {
public:
    // `noteCaption` heads the note column; empty: the list has no such column.
    DirectoryPickerForm(const QString& objectName, const QString& title, std::vector<PickerEntry> entries,
                        const QString& noteCaption, const QString& current, QWidget* parent = nullptr);

    // The entry chosen, nothing when the form was closed otherwise.
    const std::optional<QString>& chosen() const { return chosen_; }
    // Its place among the entries the form was given: of two entries of one text, the one
    // whose line was chosen.
    const std::optional<size_t>& chosenIndex() const { return chosenIndex_; }

    // Narrows the list to the entries containing `text`.
    void search(const QString& text);
    // Chooses the highlighted entry and closes; nothing happens with an empty list.
    void choose();
    // The entries now listed, in their order.
    QStringList listed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();

    std::vector<PickerEntry> entries_;
    QString filter_;
    std::optional<QString> chosen_;
    std::optional<size_t> chosenIndex_;
    QLineEdit* search_;
    QTableWidget* list_;
};

class Prompter;

// What the one picker of values shows.
struct ValuePicker {
    QString objectName;   // `spgr`, `spja1` …
    QString title;
    QString noteCaption;  // heads the notes; empty: the list has no note column
    QString current;      // the present value, highlighted when listed
    // An empty list is not opened: the user is told to type the value into the field.
    bool emptyRefused = true;
};

// The one picker of values, which the card's catalogues and the sections' directories open:
// lists `entries` (the first text of each is listed and chosen, the others joined are its
// note) in the picker form and returns the index of the entry whose line was chosen.
// Nothing when closed without a choice or when an empty list is refused.
std::optional<size_t> pickValue(Prompter& prompter, const ValuePicker& picker,
                                const std::vector<QStringList>& entries, QWidget* parent);

}  // namespace ui
