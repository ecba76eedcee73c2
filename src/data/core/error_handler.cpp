/*
 * Writes failures to a log file and passes them to the notify callback. Each report goes to the
 * log through append before the user is told, and both texts pass through redact. guarded turns a
 * thrown exception into such a report and a false result.
 */
#include "data/core/error_handler.h"

#include "data/core/connection_settings.h"
#include "data/core/private_files.h"
#include "data/core/status.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace data {

ErrorHandler::ErrorHandler(QString logFile, Notify notify)
    : logFile_(std::move(logFile)), notify_(std::move(notify))
{
}

void ErrorHandler::addSecret(const QString& secret)
{
    // An empty secret would match at every position, and redact would then put *** between all
    // characters of a text.
    if (!secret.isEmpty() && !secrets_.contains(secret))
        secrets_ << secret;
}

QString ErrorHandler::redact(QString text) const
{
    for (const QString& s : secrets_)
        text.replace(s, QStringLiteral("***"));
    return maskPasswords(text);
}

// A record is the time, step and detail separated by tabs. The detail is redacted before its line
// feeds become spaces, because maskPasswords ends an unbraced value at the line's end; joined
// first, the following line could be blotted out too.
void ErrorHandler::append(const QString& step, const QString& detail)
{
    // Without a log file nothing is written, but report still notifies.
    if (logFile_.isEmpty())
        return;
    // The log tells what failed with whose data: the owner's only, like every private file
    // of the program folder, and never written through a link planted in its place.
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + u'\t'
                         + redact(step) + u'\t' + redact(detail).replace(QLatin1Char('\n'), QLatin1Char(' ')) + u'\n';
    const QString folder = QFileInfo(logFile_).absolutePath();
    makePrivateFolder(folder);
    appendPrivateFile(folder, logFile_, line.toUtf8());
}

void ErrorHandler::logOnly(const QString& step, const QString& detail) { append(step, detail); }

void ErrorHandler::report(const QString& step, const QString& detail)
{
    append(step, detail);
    if (notify_) {
        QString message = QStringLiteral("Ошибка: ") + step;
        if (!detail.trimmed().isEmpty())
            message += QLatin1Char('\n') + detail.trimmed();
        notify_(redact(message));
    }
}

void ErrorHandler::report(const Status& status) { report(status, status.message()); }

void ErrorHandler::report(const Status& status, const QString& shown)
{
    if (status.ok())
        return;
    // A step "save" with the purpose "card" is logged as "save: card"; without a step the purpose
    // stands alone.
    append(status.step().isEmpty() ? status.purpose() : status.step() + QStringLiteral(": ") + status.purpose(),
           status.loggedText());
    if (notify_)
        notify_(redact(shown));
}

bool guarded(ErrorHandler& handler, const QString& stepName, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        handler.report(stepName, QString::fromUtf8(e.what()));
    } catch (...) {
        handler.report(stepName, QStringLiteral("неизвестная ошибка"));
    }
    return false;
}

}  // namespace data
