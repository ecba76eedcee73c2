#include "sections/section_files.h"

#include "shell/context.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>

namespace sections {

data::Result<QByteArray> readPickedFile(const QString& path)
{
    QFile file(path);
    const QString purpose = QStringLiteral("чтение файла");
    if (!file.open(QIODevice::ReadOnly))
        return data::Status::localFailure(purpose, QStringLiteral("Файл %1 не прочитан: %2")
                                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return data::Status::localFailure(purpose, QStringLiteral("Файл %1 не прочитан: %2")
                                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

void askForRow(shell::Context& ctx) { ctx.prompter.message(QStringLiteral("Выберите запись!"), 3); }

}  // namespace sections
