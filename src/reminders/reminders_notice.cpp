/*
 * Shows a short explanation of the reminders in a dialog and remembers the user's wish not to see
 * it again. showAnap runs the dialog, then reads its check box and, if it is ticked, saves the
 * setting; the dialog itself stores nothing.
 */
#include "reminders/reminders_notice.h"

#include "data/core/error_handler.h"
#include "data/rows/row_saving.h"
#include "data/rows/statements.h"
#include "data/tables/schema.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reminders {

namespace {

void switchNoticeOff(shell::Context& ctx)
{
    // pernap true means that the notice is off, the reverse of a "show" switch. The dialog has
    // already closed by now, so a failed save is reported and nothing else happens.
    if (data::Status s = data::saveSetting(ctx.db, ctx.ws, data::declaredTable(u"nast"), {{QStringLiteral("pernap"), true}});
        !s)
        ctx.errors.report(s);
}

}  // namespace

RemindersNotice::RemindersNotice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("anap"));
    setWindowTitle(QStringLiteral("Напоминания"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(10);

    auto* title = new QLabel(QStringLiteral("Напоминания о предстоящих сроках"), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 2);
    title->setFont(bold);
    layout->addWidget(title);

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("text"));
    text->setWordWrap(true);
    // The text below is HTML with paragraphs and a list. With word wrap its height depends on the
    // width, which the sizing at the end takes into account.
    text->setTextFormat(Qt::RichText);
    text->setText(QStringLiteral(
        "<p>При входе в программу Штатория проверяет сроки сотрудников текущей организации и "
        "показывает список по каждому виду, где срок наступает в ближайшие дни или уже прошёл:</p>"
        "<ul style=\"margin-left:-20px\">"
        "<li>дни рождения;</li>"
        "<li>медицинские обследования и медицинские книжки;</li>"
        "<li>аттестации, повышение квалификации и переподготовка;</li>"
        "<li>инструктажи по ТБ, отпуска и события;</li>"
        "<li>сроки регистрации, разрешения на работу или патента, паспорта, водительского "
        "удостоверения и трудового договора.</li></ul>"
        "<p>Какие напоминания включены и за сколько дней напоминать, задаётся в настройке интерфейса и "
        "в разделах карточки сотрудника. В любое время списки открываются из меню "
        "«Сервис» → «Напоминания».</p>"));
    layout->addWidget(text);
    layout->addStretch(1);

    auto* bottom = new QHBoxLayout;
    never_ = new QCheckBox(QStringLiteral("Больше не показывать"), this);
    never_->setObjectName(QStringLiteral("neverAgain"));
    bottom->addWidget(never_);
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Makes Enter close the notice.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    setFixedWidth(560);
    // heightForWidth gives -1 when the height does not depend on the width, and sizeHint then
    // supplies it. The width is fixed at the same 560, so the text wraps as it was measured.
    resize(560, heightForWidth(560) > 0 ? heightForWidth(560) : sizeHint().height());
}

bool RemindersNotice::neverAgain() const { return never_->isChecked(); }

void showAnap(shell::Context& ctx)
{
    RemindersNotice notice(ctx.mainWindow);
    ctx.prompter.exec(notice);
    // The result of exec is not looked at, so a ticked box counts however the dialog was closed.
    // The notice is a local here, so its check box still exists to be read.
    if (notice.neverAgain())
        switchNoticeOff(ctx);
}

}  // namespace reminders
