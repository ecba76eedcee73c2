#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace ui {
class DateBox;
}

namespace shell {

struct Context;

// The history clearing `ochh`: deletes the employees' history snapshots of a period and
// keeps the two settings of the automatic clearing. A modeless top-level window that
// Esc closes; it works on the working tables `vade`, `pepsi1` and `nast`, which its
// opener has loaded.
class HistoryClearingForm final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryClearingForm(Context& ctx, QWidget* parent = nullptr);

    // "Очистить": the snapshots of the period in the two date boxes are deleted, the
    // clearing is written to the journal and the form closes. Bad dates or a refused
    // deletion are reported and the form stays, with nothing deleted.
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pickInto(ui::DateBox* box);
    void saveAutoClearing();
    void saveKeepDays();
    bool saveSetting(const QString& field, const QVariant& value);

    Context& ctx_;
    ui::DateBox* firstDay_;
    ui::DateBox* lastDay_;
    QCheckBox* autoClearing_ = nullptr;
    QSpinBox* keepDays_ = nullptr;
};

// `och`: the clean-up before a top-level form, the working tables the form needs, and the
// form itself; a failed load is reported and opens nothing.
void openHistoryClearing(Context& ctx);

}  // namespace shell
