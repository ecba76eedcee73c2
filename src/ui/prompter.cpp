#include "ui/prompter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

// The transient message window: a framed label that any key or click dismisses.
class TransientMessage final : public QDialog {
public:
    TransientMessage(QWidget* parent, const QString& text) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("TransientMessage"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("MessageText"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QFont f = label->font();
        f.setPointSize(12);
        label->setFont(f);
        layout->addWidget(label);
        layout->setContentsMargins(24, 18, 24, 18);
        setStyleSheet(QStringLiteral("QDialog#TransientMessage { background: #fffbe6; border: 1px solid #b0a070; }"));
        setMinimumWidth(320);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

}  // namespace

void QtPrompter::message(const QString& text, int seconds)
{
    TransientMessage box(parent_, text);
    QTimer::singleShot(seconds * 1000, &box, &QDialog::accept);
    box.exec();
}

void QtPrompter::error(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Штатория"), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPrompter::yesNo(const QString& title, const QString& text, bool defaultYes)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void ScriptedPrompter::message(const QString& text, int) { shown << text; }

void ScriptedPrompter::error(const QString& text)
{
    shown << text;
    errors << text;
}

bool ScriptedPrompter::yesNo(const QString& title, const QString& text, bool)
{
    shown << title + QStringLiteral(": ") + text;
    if (answers_.empty())
        return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

}  // namespace ui
