#include "card/photo_capture.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "ui/scanner_choice_form.h"
#include "card/stored_file_opener.h"
#include "data/error_handler.h"
#include "data/file_store.h"
#include "data/stored_name.h"
#include "data/work_table.h"
#include "data/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace card {

namespace {

enum class Source { Camera, File, Scanner };

const char* const kPollName = "Timer1";
const char* const kNumberProperty = "captureEmployeeNumber";
const char* const kKeyProperty = "captureRowKey";

// The shared photo source row: camera, scanner, or the file when neither is set.
Source photoSource(shell::Context& ctx)
{
    if (!ctx.ws.isOpen(u"kff"))
        return Source::File;
    data::WorkTable& kff = ctx.ws.table(u"kff");
    kff.first();
    if (kff.eof())
        return Source::File;
    if (kff.logical(u"kf"))
        return Source::Camera;
    return kff.logical(u"kf1") ? Source::Scanner : Source::File;
}

// The employee a capture stores for, fixed when "Фото" is pressed.
struct CaptureFor {
    qint64 number = 0;  // nfam
    qint64 key = 0;     // nono
};

CaptureFor cardEmployee(CardSession& session)
{
    data::WorkTable& vade = session.employee();
    if (vade.eof())
        return {};
    return {vade.integer(u"nfam"), vade.integer(u"nono")};
}

QString workingFolder(shell::Context& ctx)
{
    return cacheRoot(ctx.g);
}

// Stores the cached copy under its stored name and records it for the employee; the
// value is recorded only once the photo is in the store.
void storeAndRecord(CardSession& session, const CaptureFor& who, const data::StoredFile& file)
{
    shell::Context& ctx = session.ctx;
    data::FileStore store = fileStoreOf(ctx);
    if (const data::Status s = store.write(file, store.cachePath(file)); !s.ok()) {
        ctx.errors.report(s);
        return;
    }
    QString before;
    if (const data::WorkTable* vade = ctx.ws.find(u"vade"))
        for (int recno = 1; recno <= vade->recordCount(); ++recno)
            if (!vade->isDeleted(recno) && vade->valueAt(recno, u"nono").toLongLong() == who.key)
                before = vade->valueAt(recno, u"dopsv").toString();
    if (const data::Status s = recordPhotoValue(ctx, who.key, file.name); !s.ok()) {
        ctx.errors.report(s);
        return;
    }
    // A photo of another extension leaves nothing of the one it replaced.
    if (const data::Status s = store.removeReplaced(data::photoFile(who.number, before), file.name); !s.ok())
        ctx.errors.report(s);
}

QTimer* cameraPoll(CardSession& session, bool create)
{
    QObject* owner = session.window();
    if (!owner)
        owner = QApplication::instance();
    auto* timer = owner->findChild<QTimer*>(QString::fromLatin1(kPollName), Qt::FindDirectChildrenOnly);
    if (!timer && create) {
        timer = new QTimer(owner);
        timer->setObjectName(QString::fromLatin1(kPollName));
        timer->setInterval(1000);
        // The poll ends with the card window, which the session outlives.
        if (session.window())
            QObject::connect(timer, &QTimer::timeout, timer, [&session] { pollCamera(session); });
    }
    return timer;
}

void fromCamera(CardSession& session, const CaptureFor& who)
{
    shell::Context& ctx = session.ctx;
    const QString folder = workingFolder(ctx);
    QFile::remove(cameraMarkerPath(folder));
    QFile::remove(cameraImagePath(folder));
    const QString program = cameraProgramPath(folder);
    if (!QFileInfo(program).isFile()) {
        ctx.prompter.error(QStringLiteral("Программа камеры не найдена: %1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    // The camera program leaves its exchange files in the folder it runs in.
    if (!fileHandoff().startProgram(program, {}, folder)) {
        ctx.prompter.error(QStringLiteral("Не удалось запустить программу камеры %1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    QTimer* poll = cameraPoll(session, true);
    poll->setProperty(kNumberProperty, who.number);
    poll->setProperty(kKeyProperty, who.key);
    poll->start();
}

void fromFile(CardSession& session, const CaptureFor& who)
{
    shell::Context& ctx = session.ctx;
    const QString picked = ctx.prompter
                               .chooseOpenFile(QStringLiteral("Фотография сотрудника"), QString(),
                                               QStringLiteral("Фотографии JPG (*.jpg *.jpeg *.JPG *.JPEG)"))
                               .trimmed();
    if (picked.isEmpty())
        return;
    if (ctx.g.chear == 1) {
        if (const data::Status s = recordPhotoValue(ctx, who.key, picked); !s.ok())
            ctx.errors.report(s);
        return;
    }
    if (!QFileInfo(picked).isFile()) {
        ctx.prompter.error(QStringLiteral("Файл %1 не найден").arg(QDir::toNativeSeparators(picked)));
        return;
    }
    const data::StoredFile file = data::photoFile(who.number, data::photoStoredName(who.number, picked));
    data::FileStore store = fileStoreOf(ctx);
    store.removeCached(file);
    if (!store.putInCache(file, picked)) {
        ctx.prompter.error(QStringLiteral("Не удалось скопировать файл %1").arg(QDir::toNativeSeparators(picked)));
        return;
    }
    storeAndRecord(session, who, file);
}

void fromScanner(CardSession& session, const CaptureFor& who)
{
    shell::Context& ctx = session.ctx;
    const data::StoredFile file = data::photoFile(who.number, QStringLiteral("photo%1.JPG").arg(who.number));
    data::FileStore store = fileStoreOf(ctx);
    if (ui::scanPicture(ctx.prompter, session.window(), cacheRoot(ctx.g), store.cachePath(file)))
        storeAndRecord(session, who, file);
}

}  // namespace

QString cameraProgramPath(const QString& folder)
{
    const QString native = QDir(folder).filePath(QStringLiteral("use"));
    return QFileInfo(native).isFile() ? native : QDir(folder).filePath(QStringLiteral("use.exe"));
}

QString cameraImagePath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("foto1.jpg"));
}

QString cameraMarkerPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("oledb.sys"));
}

void capturePhoto(CardSession& session)
{
    const CaptureFor who = cardEmployee(session);
    if (who.number == 0) {
        session.ctx.prompter.message(QStringLiteral("Выберите запись!"), 3);
        return;
    }
    switch (photoSource(session.ctx)) {
    case Source::Camera: fromCamera(session, who); break;
    case Source::File: fromFile(session, who); break;
    case Source::Scanner: fromScanner(session, who); break;
    }
    session.refresh();
}

bool pollCamera(CardSession& session)
{
    shell::Context& ctx = session.ctx;
    const QString folder = workingFolder(ctx);
    if (!QFileInfo::exists(cameraMarkerPath(folder)))
        return false;
    QTimer* poll = cameraPoll(session, false);
    CaptureFor who;
    if (poll) {
        who.number = poll->property(kNumberProperty).toLongLong();
        who.key = poll->property(kKeyProperty).toLongLong();
        poll->stop();
    }
    if (who.number != 0) {
        const data::StoredFile file = data::photoFile(who.number, QStringLiteral("photo%1.jpg").arg(who.number));
        data::FileStore store = fileStoreOf(ctx);
        store.removeCached(file);
        if (QFileInfo(cameraImagePath(folder)).isFile() && store.putInCache(file, cameraImagePath(folder)))
            storeAndRecord(session, who, file);
    }
    QFile::remove(cameraImagePath(folder));
    QFile::remove(cameraMarkerPath(folder));
    session.refresh();
    return true;
}

}  // namespace card
