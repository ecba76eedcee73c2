#include "sections/medical_file_panel.h"

#include "data/counter.h"
#include "data/file_store.h"
#include "data/one_transaction.h"
#include "data/statements.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "sections/section_files.h"
#include "sections/section_form.h"
#include "data/error_handler.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace sections {

namespace {

const QString kPurpose = QStringLiteral("файл медицинского обследования");

QString fileNameOf(SectionForm& form, int recno)
{
    return recno > 0 ? form.rows().valueAt(recno, u"pdf").toString().trimmed() : QString();
}

data::StoredFile fileOf(SectionForm& form, int recno)
{
    return data::medicalFile(form.rows().valueAt(recno, u"nono").toLongLong(), fileNameOf(form, recno));
}

// Sets the row's file name (empty: none) and its bytes (null: none), and drops the file table
// row of the name it had, all in one transaction.
data::Status storeMedicalFile(shell::Context& ctx, const data::StoredFile& old, const data::StoredFile& next,
                              const QByteArray* bytes)
{
    data::FileStore store = fileStoreOf(ctx);
    return data::inOneTransaction(ctx.db, kPurpose, [&](data::Connection& c) -> data::Status {
        data::FieldValues values{{QStringLiteral("pdf"), next.name}};
        if (!bytes)
            values[QStringLiteral("pdf10")] = QVariant(QMetaType(QMetaType::QByteArray));
        if (data::Status s = data::updateRow(c, data::declaredTable(u"medob"), next.key, values); !s.ok())
            return s;
        if (!old.name.isEmpty() && old.name != next.name)
            if (data::Status s = store.removeStored(c, old); !s.ok())
                return s;
        if (bytes)
            return store.writeBytes(c, next, *bytes);
        return {};
    });
}

QLineEdit* fileBox(SectionForm& form) { return form.findChild<QLineEdit*>(QStringLiteral("Text31")); }

}  // namespace

QWidget* medicalFilePanel(SectionForm& form)
{
    auto* panel = new QWidget(&form);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Файл"), panel));
    auto* box = new QLineEdit(panel);
    box->setObjectName(QStringLiteral("Text31"));
    box->setReadOnly(true);
    layout->addWidget(box, 1);
    auto* attach = new QPushButton(QStringLiteral("Вставить"), panel);
    attach->setObjectName(QStringLiteral("Command8"));
    auto* open = new QPushButton(QStringLiteral("Открыть"), panel);
    open->setObjectName(QStringLiteral("Command9"));
    auto* remove = new QPushButton(panel);
    remove->setObjectName(QStringLiteral("Command10"));
    remove->setIcon(panel->style()->standardIcon(QStyle::SP_TrashIcon));
    remove->setToolTip(QStringLiteral("Удалить файл"));
    for (QPushButton* b : {attach, open, remove}) {
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    attach->setVisible(form.editing());
    remove->setVisible(form.editing());
    QObject::connect(attach, &QPushButton::clicked, &form, [&form] { attachMedicalFile(form); });
    QObject::connect(open, &QPushButton::clicked, &form, [&form] { openMedicalFile(form); });
    QObject::connect(remove, &QPushButton::clicked, &form, [&form] { removeMedicalFile(form); });
    box->setText(fileNameOf(form, form.currentRecno()));
    return panel;
}

void showMedicalFileOf(SectionForm& form, int recno)
{
    if (QLineEdit* box = fileBox(form))
        box->setText(fileNameOf(form, recno));
}

void attachMedicalFile(SectionForm& form)
{
    shell::Context& ctx = form.context();
    form.finishEdit();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    const QString picked = ctx.prompter.chooseOpenFile(QStringLiteral("Файл медицинского обследования"), QString(),
                                                       QStringLiteral("Все файлы (*)"));
    if (picked.trimmed().isEmpty())
        return;
    const data::Result<QByteArray> bytes = readPickedFile(picked.trimmed());
    if (!bytes.ok()) {
        ctx.errors.report(bytes.status);
        return;
    }
    // The number is drawn once a file was chosen, so a cancelled choice wastes none.
    const data::Result<qint64> number = data::drawNumber(ctx.db, QStringLiteral("lnmed"));
    if (!number.ok()) {
        ctx.errors.report(number.status);
        return;
    }
    const data::StoredFile old = fileOf(form, recno);
    data::StoredFile next = old;
    next.name = data::medicalStoredName(number.value, picked.trimmed());
    if (data::Status s = storeMedicalFile(ctx, old, next, &bytes.value); !s.ok()) {
        ctx.errors.report(s);
        return;
    }
    data::FileStore store = fileStoreOf(ctx);
    store.removeCached(old);
    store.removeCached(next);
    form.rows().setValueAt(recno, u"pdf", next.name);
    form.showRow(recno);
    showMedicalFileOf(form, recno);
    form.grid()->setFocus();
}

void openMedicalFile(SectionForm& form)
{
    shell::Context& ctx = form.context();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    openFromStore(ctx, fileOf(form, recno));
}

void removeMedicalFile(SectionForm& form)
{
    shell::Context& ctx = form.context();
    const int recno = form.currentRecno();
    if (recno <= 0) {
        askForRow(ctx);
        return;
    }
    const data::StoredFile old = fileOf(form, recno);
    if (old.name.isEmpty()) {
        ctx.prompter.message(noFileText(), 3);
        return;
    }
    if (!ctx.prompter.yesNo(QStringLiteral("Удаление"), QStringLiteral("Удалить эту запись?"), false))
        return;
    data::StoredFile none = old;
    none.name.clear();
    if (data::Status s = storeMedicalFile(ctx, old, none, nullptr); !s.ok()) {
        ctx.errors.report(s);
        return;
    }
    fileStoreOf(ctx).removeCached(old);
    form.rows().setValueAt(recno, u"pdf", QString());
    form.showRow(recno);
    showMedicalFileOf(form, recno);
}

data::Status deleteMedicalFile(SectionForm& form, data::Connection& connection, int recno)
{
    const data::StoredFile file = fileOf(form, recno);
    if (file.name.isEmpty())
        return {};
    data::FileStore store = fileStoreOf(form.context());
    store.removeCached(file);
    return store.removeStored(connection, file);
}

}  // namespace sections
