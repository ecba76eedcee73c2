/*
 * Shows the start-up splash: a picture from the program folder if it can be loaded, otherwise a
 * plain panel made from the main window's caption. The constructor picks one of the two and
 * prepares the timer, which starts only when the form is shown. The timer, a key and a click all
 * end in accept, and showSplash blocks until then.
 */
#include "shell/splash_form.h"

#include "shell/context.h"
#include "shell/globals.h"
#include "shell/main_window.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr int kShownMs = 2000;
// The limit in pixels; larger pictures are scaled down to fit, smaller ones keep their size.
const QSize kLargestPicture{900, 650};

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, int pointSize, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

}  // namespace

SplashForm::SplashForm(const QString& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("zast"));
    setModal(true);
    timer_->setSingleShot(true);
    timer_->setInterval(kShownMs);
    connect(timer_, &QTimer::timeout, this, &QDialog::accept);

    // A missing file and one that cannot be decoded both give a null pixmap, and so the plain
    // panel.
    const QPixmap pixmap(QDir(programFolder).filePath(QStringLiteral("zastav.jpg")));
    if (pixmap.isNull())
        buildPlain();
    else
        buildPicture(pixmap);
}

void SplashForm::buildPicture(const QPixmap& pixmap)
{
    picture_ = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("picture"));
    // Exceeding one side is enough. A picture of 1800 by 1000 needs the factor 0.5 for its width
    // and 0.65 for its height; the smaller wins, giving 900 by 500.
    const bool tooLarge = pixmap.width() > kLargestPicture.width() || pixmap.height() > kLargestPicture.height();
    l->setPixmap(tooLarge ? pixmap.scaled(kLargestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation) : pixmap);
    layout->addWidget(l);
}

// The words of the main window's caption after the product name: the version and
// "версия MS SQL", then the maker's address in parentheses.
void SplashForm::buildPlain()
{
    const QString product = QStringLiteral("Штатория");
    // A caption "Штатория X (Y)" ends up as `rest` "X" and `address` "Y". Without " (" all of it
    // stays in `rest` and the address label is blank.
    QString rest = mainWindowCaption();
    if (rest.startsWith(product))
        rest = rest.mid(product.size()).trimmed();
    QString address;
    if (const qsizetype open = rest.indexOf(QStringLiteral(" (")); open >= 0) {
        address = rest.mid(open + 2);
        // Drops the closing parenthesis only if it is there; chopping 0 characters changes
        // nothing.
        address.chop(address.endsWith(QLatin1Char(')')) ? 1 : 0);
        rest = rest.left(open);
    }

    // The selectors match the object names given in the constructor and below, so renaming a
    // widget loses its style.
    setStyleSheet(QStringLiteral(
        "QDialog#zast { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e4ecf7);"
        " border: 1px solid #5b7db1; }"
        "QLabel#productName { color: #1f3f73; }"
        "QLabel#version { color: #34495e; }"
        "QLabel#address { color: #5b6f8a; }"
        "QFrame#rule { color: #5b7db1; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 32);
    layout->setSpacing(10);
    layout->addWidget(label(this, QStringLiteral("productName"), product, 34, true));
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setFrameShape(QFrame::HLine);
    layout->addWidget(rule);
    layout->addWidget(label(this, QStringLiteral("version"), rest, 14, false));
    layout->addStretch();
    layout->addWidget(label(this, QStringLiteral("address"), address, 11, false));
    setFixedSize(520, 250);
}

// Starting the timer here leaves loading time out of the two seconds; another show event starts
// the count again.
void SplashForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    timer_->start();
}

// Whatever the key, Esc included, the form is accepted, and the base handler is not called.
void SplashForm::keyPressEvent(QKeyEvent*) { accept(); }

void SplashForm::mousePressEvent(QMouseEvent*) { accept(); }

// The result is ignored, so the start-up goes on the same way whether the time ran out or the user
// cut it short.
void showSplash(Context& ctx)
{
    SplashForm form(ctx.g.progdir, ctx.mainWindow);
    ctx.prompter.exec(form);
}

}  // namespace shell
