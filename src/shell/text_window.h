#pragma once

#include <QDialog>

namespace shell {

struct Context;

// A modal window with a text to read: the help and the licence agreement of the service menu.
class TextWindow final : public QDialog {
    Q_OBJECT
public:
    TextWindow(const QString& objectName, const QString& caption, const QString& html, QWidget* parent = nullptr);
};

void showHelp(Context& ctx);     // `pom`
void showLicence(Context& ctx);  // `li`

}  // namespace shell
