#pragma once

#include <QDialog>

#include <memory>

namespace shell {
struct Context;
}

namespace sections {

// "Праздничные дни": the public holidays by which vacations are lengthened, a list of dates
// in date order. A date is added, changed or removed on the server at once and in the
// working table `rasp` only when the server took it, so a vacation laid out afterwards on
// the open vacations form counts it. A date already listed is refused: it would count once.
class HolidayCalendarForm final : public QDialog {
public:
    HolidayCalendarForm(shell::Context& ctx, QWidget* parent = nullptr);
    ~HolidayCalendarForm() override;

    // "Добавить дату": a new row with the date typed into the box beside the button.
    void addDate();
    // "Удалить дату": asks, then removes the current date.
    void deleteDate();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Opens the calendar modally over the workspace's `rasp`, read first when it is not open.
void openHolidayCalendar(shell::Context& ctx);

}  // namespace sections
