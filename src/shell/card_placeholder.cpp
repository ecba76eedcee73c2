#include "shell/card_placeholder.h"

#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"
#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

QLabel* line(const QString& caption, const QString& value, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption + QStringLiteral(": ") + (value.isEmpty() ? QStringLiteral("—") : value));
    return label;
}

}  // namespace

CardPlaceholder::CardPlaceholder(Context& ctx, int recno, QWidget* parent) : QDialog(parent)
{
    const data::WorkTable& vade = ctx.ws.table(u"vade");
    auto value = [&vade, recno](QStringView field) { return vade.valueAt(recno, field).toString().trimmed(); };
    setObjectName(QStringLiteral("cardPlaceholder"));
    setWindowTitle(QStringLiteral("Карточка сотрудника -  ") + staff::shortName(vade, recno));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);

    auto* title = new QLabel(QStringLiteral("Карточка сотрудника"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    auto* name = new QLabel(this);
    name->setTextFormat(Qt::PlainText);
    name->setText(staff::fullName(vade, recno));
    QFont bold = name->font();
    bold.setPointSize(bold.pointSize() + 2);
    name->setFont(bold);
    layout->addWidget(name);
    layout->addWidget(line(QStringLiteral("Таб. №"), value(u"tn"), this));
    layout->addWidget(line(QStringLiteral("Отдел"), value(u"spod"), this));
    layout->addWidget(line(QStringLiteral("Должность"), value(u"doltru"), this));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addSpacing(6);
    layout->addWidget(rule);

    auto* notice = new QLabel(QStringLiteral("Карточка сотрудника находится в разработке и появится в одной из "
                                             "следующих версий программы."),
                              this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(520);
    resize(520, sizeHint().height());
}

void openCardPlaceholder(Context& ctx, int recno)
{
    data::WorkTable& vade = ctx.ws.table(u"vade");
    vade.go(recno);
    ctx.g.bal1 = vade.integer(u"nfam");
    ctx.g.numerp8 = ctx.g.bal1;
    CardPlaceholder card(ctx, recno, ctx.mainWindow);
    ctx.prompter.exec(card);
    vade.go(recno);
}

void showCard(Context& ctx, int recno, bool editCard)
{
    ctx.g.nomrec = recno;
    if (ctx.hooks.openCard) {
        ctx.ws.table(u"vade").go(recno);
        ctx.hooks.openCard(ctx, editCard);
    } else {
        openCardPlaceholder(ctx, recno);
    }
}

}  // namespace shell
