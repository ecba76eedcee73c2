#include "card/attachment_scan_form.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "ui/scanner_choice_form.h"
#include "card/stored_file_opener.h"
#include "data/error_handler.h"
#include "data/file_store.h"
#include "data/schema.h"
#include "data/statements.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFileInfo>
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
    if (hasRunnableExtension(source)) {
        ctx.prompter.error(QStringLiteral("Файл «%1» — программа или сценарий; такие файлы не сохраняются.")
                               .arg(QFileInfo(source).fileName()));
        return false;
    }
    const QString name = data::attachmentStoredName(which_, employeeNumber_, source);
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile file = data::attachmentFile(which_, employeeNumber_, name);
    const data::StoredFile before = data::attachmentFile(
        which_, employeeNumber_, ctx.ws.table(u"vade").valueAt(recno_, slotField(which_)).toString());
    if (const data::Status s = store.write(file, source); !s.ok()) {
        ctx.errors.report(s);
        return false;
    }
    const data::Status s =
        data::saveField(ctx.db, data::declaredTable(u"vade"), ctx.ws.table(u"vade"), recno_, slotField(which_), name);
    if (!s.ok()) {
        ctx.errors.report(s);
        return false;
    }
    if (const data::Status removed = store.removeReplaced(before, name); !removed.ok())
        ctx.errors.report(removed);
    showName();
    return true;
}

void AttachmentScanForm::fromFile()
{
    const QString picked = session_.ctx.prompter
                               .chooseOpenFile(attachmentCaption(which_), QString(),
                                               QStringLiteral("Документы (*.pdf *.jpg *.jpeg *.png *.tif *.tiff "
                                                              "*.PDF *.JPG *.JPEG *.PNG *.TIF *.TIFF);;Все файлы (*)"))
                               .trimmed();
    if (!picked.isEmpty())
        attachFile(picked);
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
