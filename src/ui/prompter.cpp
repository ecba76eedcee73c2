#include "ui/prompter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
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

int QtPrompter::exec(QDialog& dialog) { return dialog.exec(); }

QString QtPrompter::chooseFolder(const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent_, title, start);
}

QString QtPrompter::chooseOpenFile(const QString& title, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent_, title, start, filter);
}

QString QtPrompter::chooseSaveFile(const QString& title, const QString& start, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent_, title, start, filter);
}

std::optional<QString> QtPrompter::inputText(const QString& title, const QString& label, const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, label, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void ScriptedPrompter::message(const QString& text, int seconds)
{
    shown << text;
    messageSeconds.push_back(seconds);
}

int ScriptedPrompter::exec(QDialog& dialog)
{
    forms << dialog.objectName();
    dialog.show();
    if (forms_.empty()) {
        dialog.reject();
    } else {
        FormHandler handler = std::move(forms_.front());
        forms_.pop_front();
        handler(dialog);
        if (dialog.isVisible())
            dialog.reject();
    }
    return dialog.result();
}

QString ScriptedPrompter::nextText()
{
    if (texts_.empty())
        return {};
    QString t = texts_.front();
    texts_.pop_front();
    return t;
}

QString ScriptedPrompter::chooseFolder(const QString&, const QString&) { return nextText(); }
QString ScriptedPrompter::chooseOpenFile(const QString&, const QString&, const QString&) { return nextText(); }
QString ScriptedPrompter::chooseSaveFile(const QString&, const QString&, const QString&) { return nextText(); }

std::optional<QString> ScriptedPrompter::inputText(const QString&, const QString&, const QString&)
{
    if (texts_.empty())
        return std::nullopt;
    return nextText();
}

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
