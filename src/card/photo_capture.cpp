#include "card/photo_capture.h"

#include "card/card_session.h"
#include "card/employee_photo.h"
#include "ui/scanner_choice_form.h"
#include "card/stored_file_opener.h"
#include "data/rows/file_store.h"
#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "sections/row_file.h"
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

// The employee's photo as a file of the employee's row: its stored name in `dopsv`, its
// bytes in the employee's file row (`who` is fixed when "Фото" is pressed).
sections::RowFileKind photoKind(const CaptureFor& who)
{
    sections::RowFileKind k(QStringLiteral("vade"), QStringLiteral("nono"), QStringLiteral("dopsv"),
                            QStringLiteral("фото сотрудника"), [number = who.number](qint64, const QString& name) {
                                return data::photoFile(number, name);
                            });
    k.storedName = [number = who.number](const data::WorkTable&, int, qint64, const QString& source) {
        return data::photoStoredName(number, source);
    };
    k.pickCaption = QStringLiteral("Фотография сотрудника");
    k.linkAllowed = true;  // in link mode the picked picture is shown where it lies
    return k;
}

// The employee's row of `vade`, 0 when it is gone (the card may have moved on since the
// capture started, and the row been deleted since): the user is told the photo was not
// kept, so a picture taken for nobody is not mistaken for a stored one.
int employeeRecno(shell::Context& ctx, const CaptureFor& who)
{
    if (data::WorkTable* vade = ctx.ws.find(u"vade"))
        for (int recno = 1; recno <= vade->recordCount(); ++recno)
            if (!vade->isDeleted(recno) && vade->valueAt(recno, u"nono").toLongLong() == who.key)
                return recno;
    ctx.prompter.error(QStringLiteral("Сотрудник не найден: фото не сохранено."));
    return 0;
}

// The picture `file` becomes the employee's photo: its name, its bytes and the removal of
// the photo it replaces in one transaction, so a failed step leaves nothing behind. The
// card shows a fresh copy from the store.
void storePhoto(CardSession& session, const CaptureFor& who, const sections::NewFile& file)
{
    shell::Context& ctx = session.ctx;
    const int recno = employeeRecno(ctx, who);
    if (recno > 0 && sections::storeRowFile(ctx, photoKind(who), ctx.ws.table(u"vade"), recno, file))
        fetchEmployeePhoto(ctx, recno);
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
    const int recno = employeeRecno(ctx, who);
    if (recno > 0
        && sections::attachRowFile(ctx, photoKind(who), ctx.ws.table(u"vade"), recno,
                                   QStringLiteral("Фотографии JPG (*.jpg *.jpeg *.JPG *.JPEG)")))
        fetchEmployeePhoto(ctx, recno);
}

void fromScanner(CardSession& session, const CaptureFor& who)
{
    shell::Context& ctx = session.ctx;
    // The scanner writes its picture where the photo's cached copy lives; the store then
    // takes it from there.
    const QString scanned = fileStoreOf(ctx).cachePath(data::StoredItem::Photo,
                                                       data::photoStoredName(who.number, QStringLiteral(".JPG")));
    if (!ui::scanPicture(ctx.prompter, session.window(), cacheRoot(ctx.g), scanned))
        return;
    if (const std::optional<sections::NewFile> file = sections::readRowFile(ctx, scanned))
        storePhoto(session, who, *file);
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
    if (who.number != 0 && QFileInfo(cameraImagePath(folder)).isFile())
        if (const std::optional<sections::NewFile> file = sections::readRowFile(ctx, cameraImagePath(folder)))
            storePhoto(session, who, *file);
    QFile::remove(cameraImagePath(folder));
    QFile::remove(cameraMarkerPath(folder));
    session.refresh();
    return true;
}

}  // namespace card
