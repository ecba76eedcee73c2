#pragma once

#include <QDialog>

#include <memory>

namespace shell {
struct Context;
}

namespace card {

class CardSession;

// `padeg`: the employee's full name in the five cases, for the user to correct. Each box
// is written when it is left and the form writes what is still unsaved as it closes, only
// a changed value being sent. A case still empty when the form opens is declined and
// written at once, so whoever opened the form finds `rpad` and `dpad` filled however it
// was closed. "Просклонять" declines all five again into the boxes.
class FullNameCasesForm final : public QDialog {
public:
    FullNameCasesForm(shell::Context& ctx, int vadeRecno, QWidget* parent = nullptr);
    ~FullNameCasesForm() override;

    void done(int result) override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Opens `padeg` modally on the card's employee. True when the employee's genitive and
// dative forms hold a text afterwards.
bool openFullNameCases(CardSession& session);

}  // namespace card
