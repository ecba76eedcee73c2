#include "card/passport_page.h"

#include "card/address_check.h"
#include "card/attachment_scan_form.h"
#include "card/card_attachments.h"
#include "card/card_session.h"
#include "card/page_look.h"
#include "card/tab_order.h"
#include "card/passport_page_boxes.h"
#include "card/residence_address.h"
#include "card/section_buttons.h"
#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "shell/button_picture.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "staff/employee_record.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace card {

namespace {

void checkAddressOf(CardSession& session, bool registration)
{
    checkAddress(session, registration);
    session.refresh();
}

// The scan forms of the birth certificate (slot 1) and the signature (slot 2) receive the
// employee's full name and number.
void openScan(CardSession& session, int which)
{
    data::WorkTable& vade = session.employee();
    session.ctx.g.norga1 = staff::fullName(vade, session.record());
    session.ctx.g.bal1 = vade.value(u"nfam").toLongLong();
    scanAttachment(session, which);
}

QGridLayout* blockGrid(QGroupBox* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

PassportPage::PassportPage(CardSession& session, QWidget* parent)
    : QWidget(parent), session_(session), boxes_(bindingOf(session), this, pageNaming(session, 2))
{
    using namespace passport_boxes;
    auto* first = new QVBoxLayout;
    first->addWidget(block(QStringLiteral("Общегражданский паспорт"), passport()));
    first->addWidget(block(QStringLiteral("РАЗРЕШЕНИЕ НА РАБОТУ ИЛИ ПАТЕНТ"), permit()));

    auto* second = new QVBoxLayout;
    second->addWidget(addressBlock(true));
    if (session_.editing()) {
        auto* copy = new QPushButton(QStringLiteral("--> По месту регистрации"), this);
        copy->setObjectName(session_.nameOf(Control::CopyAddress));
        copy->setToolTip(QStringLiteral("Скопировать адрес регистрации в адрес проживания"));
        connect(copy, &QPushButton::clicked, this, [this] { copyRegistrationAddress(); });
        second->addWidget(copy, 0, Qt::AlignLeft);
    }
    second->addWidget(addressBlock(false));

    // On a narrow card the third column's groups stand under the first two.
    const bool under = pageArrangementOf(session_).groupsUnder;
    auto* third = new QVBoxLayout;
    (under ? first : third)->addWidget(block(QStringLiteral("Заграничный паспорт"), foreignPassport()));
    (under ? second : third)->addWidget(block(QStringLiteral("Водительское удостоверение"), drivingLicence()));
    if (!session_.editing())
        (under ? first : third)->addWidget(attachmentsBlock());

    auto* columns = new QHBoxLayout;
    for (QVBoxLayout* column : {first, second, third})
        column->addStretch(1);
    columns->addLayout(first, 1);
    columns->addLayout(second, 1);
    if (under)
        delete third;
    else
        columns->addLayout(third, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(columns, 1);
    page->addWidget(footer());
    settlePageLook(this, captionWrapOf(session_));
    orderTabsAsLaidOut(this);
}

QWidget* PassportPage::block(const QString& title, std::span<const BoxSpec> specs)
{
    auto* frame = new QGroupBox(title, this);
    QGridLayout* grid = blockGrid(frame);
    int row = 0;
    for (const BoxSpec& spec : specs) {
        // A caption that would take the width the block's boxes need stands above its box.
        if (boxes_.captionText(spec).size() > 26 && boxes_.has(spec)) {
            grid->addWidget(boxes_.captionOf(spec), row++, 0, 1, 2);
            boxes_.place(grid, row++, 0, spec, 1, false);
            continue;
        }
        if (boxes_.place(grid, row, 0, spec))
            ++row;
    }
    return frame;
}

void PassportPage::placeHouse(QGridLayout* grid, int row, std::span<const BoxSpec> specs)
{
    auto* line = new QHBoxLayout;
    for (const BoxSpec& spec : specs) {
        QWidget* box = boxes_.make(spec);
        if (!box)
            continue;
        if (!line->isEmpty())
            line->addSpacing(6);
        line->addWidget(boxes_.captionOf(spec));
        line->addSpacing(3);
        line->addWidget(box, 1);
    }
    grid->addLayout(line, row, 0, 1, 2);
}

QWidget* PassportPage::addressBlock(bool registration)
{
    using namespace passport_boxes;
    auto* frame = new QGroupBox(registration ? QStringLiteral("Место регистрации")
                                             : QStringLiteral("Место фактического проживания"),
                                this);
    QGridLayout* grid = blockGrid(frame);
    int row = 0;
    for (const BoxSpec& spec : registration ? passport_boxes::registration() : residence())
        if (boxes_.place(grid, row, 0, spec))
            ++row;
    placeHouse(grid, row++, registration ? registrationHouse() : residenceHouse());
    if (!registration)
        boxes_.place(grid, row++, 0, movedIn());
    if (session_.editing() && session_.ctx.g.ddtyes) {
        const Control control = registration ? Control::CheckRegistration : Control::CheckResidence;
        auto* check = new QToolButton(frame);
        check->setObjectName(session_.nameOf(control));
        shell::showPictureOnly(*check, session_.pictureOf(control),
                               registration ? QStringLiteral("Проверить адрес регистрации")
                                            : QStringLiteral("Проверить адрес проживания"));
        connect(check, &QToolButton::clicked, this, [this, registration] { checkAddressOf(session_, registration); });
        grid->addWidget(check, row++, 1, Qt::AlignRight);
    }
    return frame;
}

QWidget* PassportPage::attachmentsBlock()
{
    auto* frame = new QGroupBox(QStringLiteral("Документы"), this);
    QGridLayout* grid = blockGrid(frame);
    int row = 0;
    const Control buttons[] = {Control::OpenBirthCertificate, Control::OpenSignature};
    int slot = 0;
    // A stored file name runs long: its caption stands above it.
    for (const BoxSpec& spec : passport_boxes::attachments()) {
        QWidget* box = boxes_.make(spec);
        if (!box)
            continue;
        grid->addWidget(boxes_.captionOf(spec), row++, 0, 1, 2);
        grid->addWidget(box, row, 0, 1, 2);
        auto* open = new QPushButton(QStringLiteral("Открыть"), frame);
        const int which = ++slot;  // 1 the birth certificate, 2 the signature
        open->setObjectName(session_.nameOf(buttons[which - 1]));
        connect(open, &QPushButton::clicked, this, [this, which] { openAttachment(session_, which); });
        grid->addWidget(open, row++, 2);
    }
    return frame;
}

QWidget* PassportPage::footer()
{
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(sectionButton(session_, u"fpas", holder));
    row->addWidget(sectionButton(session_, u"fzpas", holder));
    if (session_.editing()) {
        auto* birth = new QPushButton(QStringLiteral("Фото Свид. о рождении"), holder);
        birth->setObjectName(session_.nameOf(Control::ScanBirthCertificate));
        auto* signature = new QPushButton(QStringLiteral("Фото Подписи"), holder);
        signature->setObjectName(session_.nameOf(Control::ScanSignature));
        connect(birth, &QPushButton::clicked, this, [this] { openScan(session_, 1); });
        connect(signature, &QPushButton::clicked, this, [this] { openScan(session_, 2); });
        row->addWidget(birth);
        row->addWidget(signature);
    }
    row->addStretch(1);
    return holder;
}

// The server copies its own registration columns, so the copy holds what the server
// holds; the card's row follows only when the server took it.
void PassportPage::copyRegistrationAddress()
{
    if (data::Status s = copyRegistrationToResidence(session_.ctx.db, session_.employee(), session_.record()); !s) {
        session_.ctx.errors.report(s);
        return;
    }
    session_.refresh();
}

}  // namespace card
