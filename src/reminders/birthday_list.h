#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace ui {
struct Report;
}

namespace shell {
struct Context;
}

namespace reminders {

// The birthday list "Напоминание по дням рождения" over the working table `vade`, family
// names in order, jubilees painted red.
//
// Month mode (`dniro`, from the reminders menu, modeless): the working employees of the
// organisation born in the chosen month; the month is kept for every user in `dnrol`;
// surname, first name, patronymic, birth date, department and position are corrected in
// place; the list is printed or exported to a spreadsheet; the switch and the days of the
// start-up birthday reminder are set here.
//
// Coming mode (`dniron`, `dnironq`, `dnironz`, at start-up, modal): the working employees
// whose birthday is at most `nap.kol` days away, read only; the days can be changed for
// the next start-up.
//
// `vade` and `nap` must be open; the month mode loads `dnrol` itself.
class BirthdayList final : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Month, Coming };
    // Opens a written spreadsheet for the user; false when no program could open it.
    using FileOpener = std::function<bool(const QString& file)>;

    BirthdayList(shell::Context& ctx, Mode mode, QWidget* parent = nullptr);
    ~BirthdayList() override;

    Mode mode() const { return mode_; }
    int month() const;  // 1 to 12, the month the list shows
    ui::Report report() const;
    void setFileOpener(FileOpener opener);


protected:
    bool event(QEvent* event) override;

private:
    struct Parts;
    void buildMonthControls();
    void buildComingControls();
    void buildBottom();
    void chooseMonth(int index);
    void applyFilter();
    void refresh();
    void print();
    void exportList();
    void openCard();
    void openViewCard(int row);

    shell::Context& ctx_;
    Mode mode_;
    std::unique_ptr<Parts> parts_;
};

// `nnps` / `nnpq`, the menu's birthday list: the clean-up before a top-level form, the
// loads of `vade` and `nap`, then the month list, shown modeless. Returns the form (it
// deletes itself when closed), or nullptr when the tables could not be read (reported).
BirthdayList* openBirthdayMonthList(shell::Context& ctx);

}  // namespace reminders
