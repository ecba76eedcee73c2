#pragma once

#include "data/work/workspace.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QTableView;

namespace data {
class WorkTableModel;
}

namespace shell {
struct Context;
}

namespace mail {

// `arras`, "Архив сообщений на E-mail": the messages sent from the organisation, newest
// first, with the text of the chosen one below. `meot1sots`: the same for the messages
// to one employee, from the card. Read-only.
class MailArchiveForm final : public QDialog {
public:
    MailArchiveForm(shell::Context& ctx, std::optional<qint64> employee, const QString& employeeName,
                    QWidget* parent = nullptr);

private:
    void showCurrentText();

    shell::Context& ctx_;
    data::Workspace own_;
    data::WorkTable* rows_ = nullptr;
    data::WorkTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

void openMailArchive(shell::Context& ctx);
// For the employee at `recno` of `vade`.
void openEmployeeMailArchive(shell::Context& ctx, int recno);

}  // namespace mail
