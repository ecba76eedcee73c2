#pragma once

#include "card/card_layout.h"
#include "card/card_mode.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace data {
class WorkTable;
}

namespace shell {
struct Context;
}

namespace ui {
class FieldBinder;
}

namespace card {

// What the pages, buttons and dialogs of one open card share: the context, the mode, the
// layout its controls are named and sized by (the opener's screen variant), and
// the two binders through which every box of the card shows and writes its field. The
// employee binder always stands on `nomrec` of `vade` and the additional-record binder on
// the current row of `sotrdop`, however other forms moved those tables meanwhile.
class CardSession {
public:
    CardSession(shell::Context& ctx, CardMode mode, shell::FormVariant variant = shell::FormVariant::Plain);
    ~CardSession();
    CardSession(const CardSession&) = delete;
    CardSession& operator=(const CardSession&) = delete;

    shell::Context& ctx;
    const CardMode mode;
    const CardLayout& layout;
    // The screen variant the card was opened for: the forms it opens take it on.
    const shell::FormVariant variant;
    // The name of `control` on this card, empty when it lacks it.
    QString nameOf(Control control) const { return layout.name(control, mode); }
    shell::Picture pictureOf(Control control) const { return layout.picture(control, mode); }
    bool editing() const { return mode == CardMode::Edit; }

    // `vade` on the card's employee (`nomrec`).
    data::WorkTable& employee();
    int record() const;
    // `sotrdop` as the card left it: on the employee's additional record.
    data::WorkTable& extra();

    ui::FieldBinder& employeeFields() { return *employeeFields_; }
    ui::FieldBinder& extraFields() { return *extraFields_; }
    // The binder of `table` ("vade" or "sotrdop").
    ui::FieldBinder& fieldsOf(QStringView table);

    // Writes again what a box of either binder keeps after the database did not take it.
    // False when a value is still not taken: the user has been told, the box keeps it, and
    // the card must not go on as if it were stored.
    bool saveKeptValues(const QString& outcome = {});

    // Every box shows its row again, then every refresh step runs (visibility that depends
    // on the data, option groups, the photo).
    void refresh();
    void onRefresh(std::function<void()> step) { refreshSteps_.push_back(std::move(step)); }
    // Steps of the card's opening and of every move to another employee (the photo, the
    // option groups set from the row), and of every activation (the section counts).
    void onMove(std::function<void()> step) { moveSteps_.push_back(std::move(step)); }
    void onActivate(std::function<void()> step) { activateSteps_.push_back(std::move(step)); }
    // Run by the card frame.
    void moved();
    void activated();
    // Called after every form opened from the card has closed. Its closing re-activates
    // the card window, which runs the activation; a platform without window activation
    // (offscreen) gets the activation here instead.
    void formClosed();
    // The card frame's whole activation (which runs the activation steps among others);
    // without one, formClosed() runs the steps alone.
    void setActivation(std::function<void()> activation) { activation_ = std::move(activation); }

    // The card's window, the parent of the forms it opens.
    QWidget* window() const { return window_; }
    void setWindow(QWidget* window) { window_ = window; }

private:
    std::unique_ptr<ui::FieldBinder> employeeFields_;
    std::unique_ptr<ui::FieldBinder> extraFields_;
    std::vector<std::function<void()>> refreshSteps_;
    std::vector<std::function<void()>> moveSteps_;
    std::vector<std::function<void()>> activateSteps_;
    std::function<void()> activation_;
    QWidget* window_ = nullptr;
};

}  // namespace card
