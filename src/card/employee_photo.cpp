#include "card/employee_photo.h"

#include "data/core/error_handler.h"
#include "data/core/stored_name.h"
#include "data/work/work_table.h"
#include "data/work/workspace.h"
#include "shell/context.h"
#include "shell/globals.h"

#include <QFileInfo>

namespace card {

namespace {

struct EmployeePhoto {
    qint64 employeeNumber = 0;
    QString value;
};

EmployeePhoto photoOf(shell::Context& ctx, int vadeRecno)
{
    if (vadeRecno <= 0 || !ctx.ws.isOpen(u"vade"))
        return {};
    const data::WorkTable& vade = ctx.ws.table(u"vade");
    if (vadeRecno > vade.recordCount())
        return {};
    return {vade.valueAt(vadeRecno, u"nfam").toLongLong(), vade.valueAt(vadeRecno, u"dopsv").toString().trimmed()};
}

}  // namespace

QString cacheRoot(const shell::Globals& g)
{
    return g.progdir.isEmpty() ? g.pth : g.progdir;
}

void fetchEmployeePhoto(shell::Context& ctx, int vadeRecno)
{
    const EmployeePhoto photo = photoOf(ctx, vadeRecno);
    if (data::safeStoredName(photo.value).isEmpty())
        return;
    data::FileStore store = fileStoreOf(ctx);
    const data::StoredFile file = data::photoFile(photo.employeeNumber, photo.value);
    store.removeCached(file);
    const auto fetched = store.fetch(file);
    if (!fetched.ok())
        ctx.errors.report(fetched.status);
}

QString photoDisplayPath(shell::Context& ctx, const QString& photoValue)
{
    const QString value = photoValue.trimmed();
    if (value.isEmpty())
        return {};
    if (!data::safeStoredName(value).isEmpty()) {
        const QString cached = fileStoreOf(ctx).cachePath(data::StoredItem::Photo, value);
        return QFileInfo(cached).isFile() ? cached : QString();
    }
    return QFileInfo(value).isFile() ? value : QString();
}

void removeCachedPhoto(shell::Context& ctx, int vadeRecno)
{
    const EmployeePhoto photo = photoOf(ctx, vadeRecno);
    if (!photo.value.isEmpty())
        fileStoreOf(ctx).removeCached(data::photoFile(photo.employeeNumber, photo.value));
}

}  // namespace card
