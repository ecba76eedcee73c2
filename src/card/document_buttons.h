#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace card {

class CardSession;
enum class Control;

// The card's row of document buttons below the pages: the personal card T-2 or T-2GS
// (office suite or Word, by the settings), the summary with its choice of contents and
// destination, and the full report.
class DocumentButtons final : public QWidget {
    Q_OBJECT
public:
    DocumentButtons(CardSession& session, QWidget* parent = nullptr);

    // Visibility and captions by `oof` and `lalala`, run at every activation of the card.
    void applySettings();

    QPushButton* fullReport() const { return fullReport_; }

private:
    // The button of `control`, named and pictured as the layout gives it, whose click runs
    // `print`; without one the document is announced as to come.
    QPushButton* documentButton(const QString& caption, Control control, void (*print)(CardSession&) = nullptr);

    CardSession& session_;
    QPushButton* t2Office_;
    QPushButton* t2Word_;
    QPushButton* t2gsOffice_;
    QPushButton* t2gsWord_;
    QButtonGroup* contents_;
    QCheckBox* toWordProcessor_;
    QPushButton* summary_;
    QPushButton* fullReport_;
};

}  // namespace card
