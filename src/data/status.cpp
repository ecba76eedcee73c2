#include "data/status.h"

namespace data {

QString Status::message() const
{
    if (ok_)
        return {};
    if (local_)
        return serverText_;
    QString text = QStringLiteral("Не удалось выполнить операцию с базой данных");
    if (!purpose_.isEmpty())
        text += QStringLiteral(": ") + purpose_;
    text += QLatin1Char('.');
    if (!serverText_.trimmed().isEmpty())
        text += QStringLiteral("\nОтвет сервера: ") + serverText_.trimmed();
    return text;
}

}  // namespace data
