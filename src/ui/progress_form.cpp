/*
 * Shows the progress of a job that runs on the interface thread. Each change of text or value ends
 * in `repaintNow()`, which shows the window if needed and handles pending events so that it is
 * drawn. Once `finish()` is called, later changes still reach the widgets but no longer bring the
 * window back. `progressSteps` wraps the form in a copyable function for routines that only report
 * steps.
 */
#include "ui/progress_form.h"
#include "ui/progress_steps.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace ui {

ProgressForm::ProgressForm(QWidget* parent, const QString& caption, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel(this)),
      bar_(new QProgressBar(this))
{
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);

    label_->setObjectName(QStringLiteral("ProgressText"));
    label_->setTextFormat(Qt::PlainText);
    label_->setText(text);
    label_->setWordWrap(true);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->setTextVisible(true);
    bar_->setFormat(QStringLiteral("%p %"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 18);
    layout->setSpacing(12);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    setMinimumWidth(420);
}

void ProgressForm::setText(const QString& text)
{
    label_->setText(text);
    repaintNow();
}

void ProgressForm::setValue(int done, int total)
{
    // A range of 0 to 0 would turn the bar into Qt's endless busy indicator, so a job without
    // steps gets 1 of 1, shown as 100 %.
    if (total <= 0) {
        bar_->setRange(0, 1);
        bar_->setValue(1);
    } else {
        bar_->setRange(0, total);
        bar_->setValue(std::clamp(done, 0, total));
    }
    repaintNow();
}

void ProgressForm::finish()
{
    // Set before hiding, so that `closeEvent` accepts and `repaintNow` cannot show the window
    // again.
    finished_ = true;
    hide();
}

void ProgressForm::offerCancel(std::function<void()> cancel)
{
    // A repeated call only replaces the callback; the button and its connection are made once.
    cancel_ = std::move(cancel);
    if (cancelButton_)
        return;
    cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    static_cast<QVBoxLayout*>(layout())->addWidget(cancelButton_, 0, Qt::AlignRight);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        // A disabled button also makes `reject()` do nothing, so Esc cannot ask a second time.
        cancelButton_->setEnabled(false);
        setText(QStringLiteral("Отмена…"));
        // The callback is moved out before it runs, so `cancel_` is already empty during the call
        // and the running function does not depend on the member.
        if (std::function<void()> once = std::exchange(cancel_, {}))
            once();
    });
}

QString ProgressForm::text() const { return label_->text(); }
int ProgressForm::value() const { return bar_->value(); }
int ProgressForm::maximum() const { return bar_->maximum(); }

// Esc would close the window in the middle of the job: the job ends it, not the user. Where
// the job can stop, Esc is "Отмена".
void ProgressForm::reject()
{
    if (cancelButton_ && cancelButton_->isEnabled())
        cancelButton_->click();
}

void ProgressForm::closeEvent(QCloseEvent* event)
{
    if (finished_)
        event->accept();
    else
        event->ignore();
}

void ProgressForm::repaintNow()
{
    if (finished_)
        return;
    if (!isVisible())
        show();
    // Paint and layout events only: a click into another window must not start a second
    // job while this one is half done.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressSteps progressSteps(QWidget* parent, const QString& caption, const QString& text)
{
    // `std::function` must be copyable and a `unique_ptr` is not, so the copies share one holder.
    // The form is made on the first call: a routine that reports nothing shows no window. `parent`
    // is kept as a plain pointer and has to be alive at that call.
    auto window = std::make_shared<std::unique_ptr<ProgressForm>>();
    return [window, parent, caption, text](int done, int total) {
        if (!*window)
            *window = std::make_unique<ProgressForm>(parent, caption, text);
        (*window)->setValue(done, total);
    };
}

}  // namespace ui
