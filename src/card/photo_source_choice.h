#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace shell {
struct Context;
}

namespace card {

// The photo source of the edit card ("Камера" / "Файл" / "Сканер", `Optiongroup1`): one
// choice for every workstation, kept in the one-row table `kff` (`kf` camera, `kf1`
// scanner, neither: file) and written as soon as it changes.
class PhotoSourceChoice final : public QGroupBox {
public:
    enum Source { Camera = 1, File = 2, Scanner = 3 };

    explicit PhotoSourceChoice(shell::Context& ctx, QWidget* parent = nullptr);

    Source source() const;

private:
    void show(Source source);
    void write(Source source);

    shell::Context& ctx_;
    QButtonGroup* group_;
};

}  // namespace card
