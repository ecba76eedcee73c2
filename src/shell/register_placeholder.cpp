/*
 * Builds the whole window in the constructor: a heading, a notice naming the organisation and a
 * close button. The context is read only here and not kept, so a later change of `basaooo1` does
 * not show in an open window.
 */
#include "shell/register_placeholder.h"

#include "shell/context.h"
#include "shell/globals.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

RegisterPlaceholder::RegisterPlaceholder(Context& ctx, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("predssoo"));
    // Closing deletes the object, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Журнал сотрудников - ") + ctx.g.basaooo1);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Журнал сотрудников"), this);
    QFont f = title->font();
    // `f` is a copy of the label's font; the changes show only once setFont hands it back.
    f.setPointSize(14);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("Организация: %1\n\nЖурнал сотрудников находится в разработке и появится "
                                           "в одной из следующих версий программы.")
                                .arg(ctx.g.basaooo1),
                            this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Command1"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // This stretch and the one below the text share the spare height, keeping the texts centred
    // and the button at the bottom.
    layout->addStretch();
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(text);
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignCenter);
    resize(640, 360);
}

}  // namespace shell
