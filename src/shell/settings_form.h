#pragma once

#include "data/work/workspace.h"

#include <QDialog>
#include <QString>

#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class FieldBinder;
}

namespace shell {

struct Context;

// `nast`, "Настройка интерфейса": the settings row and the reminder settings (`nap` for the
// dates of the employee row, `opomed` for the section records), one tab page per subject.
// Every change is written when its box is left or switched, and the settings globals follow
// at once. The address service's key is never shown: the page tells only whether one is
// stored, and a new one can be typed over it or the stored one removed.
class SettingsForm final : public QDialog {
public:
    explicit SettingsForm(Context& ctx, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    // The form opens in the first control of its page, not on the page tabs: what is typed
    // at once goes into a setting.
    void showEvent(QShowEvent* event) override;

private:
    void check(QBoxLayout* layout, const char* field, const QString& caption);
    QLineEdit* text(const char* field);
    QWidget* documentsPage();
    QWidget* journalPage();
    QWidget* servicePage();
    QWidget* numberingPage();
    QWidget* coloursPage();
    QWidget* mailPage();
    QWidget* mailPassword();
    QWidget* addressPage();
    QPushButton* colourButton(const char* field);
    void chooseColour(QPushButton* button, const char* field);
    void settingsSaved();

    Context& ctx_;
    // The form's own copies of the one-row tables, so an open form elsewhere keeps its tables.
    data::Workspace own_;
    ui::FieldBinder* nast_ = nullptr;
    ui::FieldBinder* nap_ = nullptr;
    ui::FieldBinder* opomed_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLineEdit* keyEdit_ = nullptr;
    QLabel* keyState_ = nullptr;
    std::optional<QString> newKey_;  // the key being written, while it is written
    bool opened_ = false;
};

void openSettingsForm(Context& ctx);

}  // namespace shell
