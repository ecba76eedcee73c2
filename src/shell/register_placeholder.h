#pragma once

#include <QWidget>

namespace shell {

struct Context;

// Stands in for the employee register until it is built: a top-level window captioned as
// the register is, saying that it is in development.
class RegisterPlaceholder final : public QWidget {
    Q_OBJECT
public:
    explicit RegisterPlaceholder(Context& ctx, QWidget* parent = nullptr);
};

}  // namespace shell
