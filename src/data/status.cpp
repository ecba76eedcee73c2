#include "data/status.h"

namespace data {

Status Status::rowGone(QString purpose)
{
    return make(Cause::RowGone, std::move(purpose), QStringLiteral("Запись удалена с другого рабочего места"));
}

Status& Status::inStep(const QString& step)
{
    if (!ok() && !step.isEmpty())
        step_ = step_.isEmpty() ? step : step + QStringLiteral(": ") + step_;
    return *this;
}

QString Status::message() const
{
    if (ok())
        return {};
    if (cause_ == Cause::Local)
        return serverText_;
    QString text = QStringLiteral("Не удалось выполнить операцию с базой данных");
    if (!purpose_.isEmpty())
        text += QStringLiteral(": ") + purpose_;
    text += QLatin1Char('.');
    const QString reason = serverText_.trimmed();
    if (reason.isEmpty())
        return text;
    if (cause_ == Cause::Server)
        return text + QStringLiteral("\nОтвет сервера: ") + reason;
    return text + QLatin1Char('\n') + reason + (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
}

}  // namespace data
