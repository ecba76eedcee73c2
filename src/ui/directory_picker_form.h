#pragma once

#include <QDialog>
#include <QString>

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
    QLineEdit* search_;
    QTableWidget* list_;
};

}  // namespace ui
