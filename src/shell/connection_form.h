#pragma once

#include "shell/settings_file.h"

#include <QByteArray>
#include <QDialog>
#include <QStringList>

#include <memory>

namespace ui {
class Prompter;
}

namespace shell {

struct Globals;

// The connection form `loginsql`: which database, how to reach it, and whether to connect
// without asking next time. "Проверить" tries the connection; OK writes dervo.dbc of the
// program folder and sets `dazap` = 1 and the connection globals. The password is typed
// masked and is never shown back, neither in a message nor in the file.
class ConnectionForm final : public QDialog {
public:
    ConnectionForm(Globals& g, ui::Prompter& prompter, const SettingsValues& initial, const QStringList& odbcDrivers,
                   QByteArray key, QWidget* parent = nullptr);
    ~ConnectionForm() override;

    // The values as the form stands, value 8 made of the database kind and the driver.
    SettingsValues values() const;

private:
    struct Widgets;

    void showKind();
    QString missingValue(const SettingsValues& v) const;
    void check();
    void confirm();

    Globals& g_;
    ui::Prompter& prompter_;
    QByteArray key_;
    SettingsValues initial_;
    QStringList drivers_;
    std::unique_ptr<Widgets> w_;
};

// Opens the connection form on the values of dervo.dbc (the embedded database when there
// are none). True when the user confirmed; `databaseKind` then receives value 8 for
// connectionSettings().
bool runConnectionForm(Globals& g, ui::Prompter& prompter, QString* databaseKind = nullptr);

}  // namespace shell
