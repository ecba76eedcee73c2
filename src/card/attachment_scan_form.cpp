#include "card/attachment_scan_form.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "ui/scanner_choice_form.h"
#include "card/stored_file_opener.h"
#include "data/core/error_handler.h"
#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/row_file.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace card {

namespace {

QString slotField(int which)
{
    return QStringLiteral("pdf%1").arg(which);
}

// The slot's one file of the card's row: its name in the slot's column, its bytes in the
// employee's file row.
sections::RowFileKind slotFileKind(int which, qint64 employee)
{
    sections::RowFileKind k(QStringLiteral("vade"), QStringLiteral("nono"), slotField(which),
                            QStringLiteral("документ карточки «%1»").arg(attachmentCaption(which)),
                            [which, employee](qint64, const QString& name) {
                                return data::attachmentFile(which, employee, name);
                            });
    k.storedName = [which, employee](const data::WorkTable&, int, qint64, const QString& source) {
        return data::attachmentStoredName(which, employee, source);
    };
    k.pickCaption = attachmentCaption(which);
    k.taken = sections::FilesTaken::NoPrograms;
    return k;
}

}  // namespace

QString attachmentCaption(int which)
{
    switch (which) {
    case 1: return QStringLiteral("Свидетельство о рождении");
    case 2: return QStringLiteral("Подпись");
    default: return QStringLiteral("Фото Диплома%1").arg(which - 2);
    }
}

AttachmentScanForm::AttachmentScanForm(CardSession& session, int which, QWidget* parent)
    : QDialog(parent), session_(session), which_(which), recno_(session.record()),
      employeeNumber_(session.employee().integer(u"nfam")), name_(new QLabel(this))
{
    setObjectName(QStringLiteral("anewscan%1").arg(which));
    setWindowTitle(attachmentCaption(which));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Сотрудник:"), this), 0, 0);
    const QString person = session.ctx.g.norga1.trimmed().isEmpty() ? session.employee().text(u"family") : session.ctx.g.norga1;
    auto* who = new QLabel(person.trimmed(), this);
    who->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(who, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Файл:"), this), 1, 0);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(name_, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* file = new QPushButton(QStringLiteral("Из файла..."), this);
    file->setObjectName(QStringLiteral("Command1"));
    auto* scan = new QPushButton(QStringLiteral("Сканировать"), this);
    scan->setObjectName(QStringLiteral("Command2"));
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(file);
    buttons->addWidget(scan);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(file, &QPushButton::clicked, this, [this] { fromFile(); });
    connect(scan, &QPushButton::clicked, this, [this] { fromScanner(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    showName();
    setMinimumWidth(420);
}

bool AttachmentScanForm::attachFile(const QString& source)
{
    shell::Context& ctx = session_.ctx;
    const sections::RowFileKind kind = slotFileKind(which_, employeeNumber_);
    if (!sections::takesFile(ctx, kind, source))
        return false;
    const std::optional<sections::NewFile> file = sections::readRowFile(ctx, source);
    if (!file || !sections::storeRowFile(ctx, kind, ctx.ws.table(u"vade"), recno_, *file))
        return false;
    showName();
    return true;
}

void AttachmentScanForm::fromFile()
{
    const QString filter = QStringLiteral("Документы (*.pdf *.jpg *.jpeg *.png *.tif *.tiff "
                                          "*.PDF *.JPG *.JPEG *.PNG *.TIF *.TIFF);;Все файлы (*)");
    if (const std::optional<QString> picked =
            sections::chooseRowFile(session_.ctx, slotFileKind(which_, employeeNumber_), filter))
        attachFile(*picked);
}

void AttachmentScanForm::fromScanner()
{
    const QString scanned = QDir(cacheRoot(session_.ctx.g))
                                .filePath(data::cacheFolderName(data::StoredItem::Attachment) + QLatin1Char('/')
                                          + data::attachmentStoredName(which_, employeeNumber_, QStringLiteral(".JPG")));
    if (ui::scanPicture(session_.ctx.prompter, this, cacheRoot(session_.ctx.g), scanned))
        attachFile(scanned);
}

void AttachmentScanForm::showName()
{
    const QString name = session_.ctx.ws.table(u"vade").valueAt(recno_, slotField(which_)).toString().trimmed();
    name_->setText(name.isEmpty() ? QStringLiteral("нет") : name);
}

void scanAttachment(CardSession& session, int which)
{
    if (which < 1 || which > 5)
        return;
    if (session.employee().eof() || session.employee().integer(u"nfam") == 0) {
        session.ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    AttachmentScanForm form(session, which, session.window());
    session.ctx.prompter.exec(form);
    session.formClosed();
}

}  // namespace card
