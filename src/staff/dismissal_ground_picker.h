#pragma once

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QTableWidget;

namespace staff {

// A ground of dismissal as the order and the labour book state it, with the article and
// clause of the Labour Code it rests on.
struct DismissalGround {
    QString text;
    QString article;
    QString clause;
};

// The grounds an HR office uses most, in the wording of the labour-book entry.
const std::vector<DismissalGround>& dismissalGrounds();

// The picker of dismissal grounds (`spovl`): a double click, Enter or "Выбрать" chooses the
// ground; Esc or "Отмена" closes it without a choice.
class DismissalGroundPicker final : public QDialog {
    Q_OBJECT
public:
    explicit DismissalGroundPicker(QWidget* parent = nullptr);
    std::optional<DismissalGround> chosen() const;

private:
    QTableWidget* list_;
};

}  // namespace staff
