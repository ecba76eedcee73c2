#include "shell/settings_file.h"

#include "data/core/connection_settings.h"
#include "data/core/private_files.h"
#include "shell/first_start.h"
#include "shell/globals.h"
#include "shell/password_seal.h"
#include "ui/prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace shell {

namespace {

constexpr int valueCount = 9;
// Anything longer is not a settings file; reading stops there.
constexpr qint64 longestLine = 64 * 1024;

const QString damagedFile =
    QStringLiteral("Файл настроек dervo.dbc повреждён и не может быть прочитан. Укажите параметры подключения заново.");
const QString unreadableFile = QStringLiteral("Не удалось прочитать файл настроек dervo.dbc: %1");
const QString lostPassword = QStringLiteral(
    "Пароль подключения к базе данных сохранён на другом рабочем месте и здесь не читается. Введите его заново.");

QString marker(int n) { return QStringLiteral("vedd") + QString::number(n); }

// The first and the last character frame the values; the reader drops them unseen.
const QChar frameStart = QLatin1Char('[');
const QChar frameEnd = QLatin1Char(']');

char mask(qsizetype i) { return static_cast<char>((0xA7 + 31 * i) & 0xFF); }

QByteArray xorMask(QByteArray data)
{
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(data[i] ^ mask(i));
    return data;
}

std::array<QString*, valueCount> fields(SettingsValues& v)
{
    return {&v.server, &v.login, &v.password, &v.database, &v.noPrompt,
            &v.secondFlag, &v.fileStorage, &v.databaseKind, &v.trusted};
}

// Cuts the decoded text (frame dropped) at the first occurrence of each marker; the markers
// must stand in their order.
std::optional<std::array<QString, valueCount>> cutValues(const QString& text)
{
    std::array<QString, valueCount> values;
    qsizetype start = 0;
    for (int n = 1; n < valueCount; ++n) {
        const qsizetype at = text.indexOf(marker(n));
        if (at < start)
            return std::nullopt;
        values[static_cast<size_t>(n - 1)] = text.mid(start, at - start);
        start = at + marker(n).size();
    }
    values[valueCount - 1] = text.mid(start);
    return values;
}

QString joinValues(const std::array<QString, valueCount>& values)
{
    QString text = frameStart;
    for (int n = 0; n < valueCount; ++n) {
        if (n > 0)
            text += marker(n);
        text += values[static_cast<size_t>(n)];
    }
    return text + frameEnd;
}

std::optional<std::array<QString, valueCount>> valuesOfLine(const QByteArray& line)
{
    const auto text = unscrambleLine(line);
    if (!text || text->size() < 2)
        return std::nullopt;
    return cutValues(text->mid(1, text->size() - 2));
}

QByteArray fileBytes(const QString& path) { return data::readRegularFileHead(path, longestLine).value_or(QByteArray()); }

std::optional<QByteArray> readLine(const QString& path, QString* problem)
{
    QString why;
    std::optional<QByteArray> head = data::readRegularFileHead(path, longestLine, &why);
    if (!head) {
        if (problem)
            *problem = unreadableFile.arg(why);
        return std::nullopt;
    }
    QByteArray line = *std::move(head);
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    return line.trimmed();
}

// A settings file that is README.txt as it stands in the folder or as the program ships it:
// the file of a workstation whose settings were never given.
bool isReadmeCopy(const QString& path, const QString& readme)
{
    const QByteArray bytes = fileBytes(path);
    return !bytes.isEmpty() && (bytes == fileBytes(readme) || bytes == shippedReadme());
}

// What a missing settings file is made of: the settings line an administrator put at the
// top of README.txt for every new workstation, else the program's own note, which holds no
// settings, so that the connection form opens. Never the folder's README.txt whole: by now
// it may be anything (very large, empty, a link to a file elsewhere).
QByteArray missingSettingsText(const QString& readme)
{
    const QFileInfo info(readme);
    if (info.isFile() && !info.isSymLink())
        if (const auto line = readLine(readme, nullptr); line && valuesOfLine(*line))
            return *line + '\n';
    return shippedReadme();
}

}  // namespace

bool SettingsValues::neppi() const { return noPrompt.startsWith(QStringLiteral(".T.")) && !passwordLost; }

int SettingsValues::filestream() const { return fileStorage.startsWith(QLatin1Char('1')) ? 1 : 0; }

SettingsValues embeddedDefaults()
{
    SettingsValues v;
    v.database = QStringLiteral("shtatoria.db");
    v.noPrompt = QStringLiteral(".T.");
    v.secondFlag = QStringLiteral(".F.");
    v.fileStorage = QStringLiteral("0");
    v.databaseKind = QStringLiteral("sqlite");
    v.trusted = QStringLiteral("Yes");
    return v;
}

QByteArray scrambleText(const QString& text) { return xorMask(text.toUtf8()).toBase64(); }

std::optional<QString> unscrambleLine(const QByteArray& line)
{
    const auto decoded = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(xorMask(decoded.decoded));
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QByteArray> encodeSettingsLine(const SettingsValues& values, const QByteArray& key)
{
    std::array<QString, valueCount> texts{values.server,     values.login,       values.password,
                                          values.database,   values.noPrompt,    values.secondFlag,
                                          values.fileStorage, values.databaseKind, values.trusted};
    // A fresh nonce gives another sealed text; one of them that happens to hold a marker's
    // text is simply sealed again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto sealed = sealPassword(values.password, key);
        if (!sealed)
            return std::nullopt;
        texts[2] = *sealed;
        const QString text = joinValues(texts);
        const auto back = cutValues(text.mid(1, text.size() - 2));
        if (back && *back == texts)
            return scrambleText(text);
        if (values.password.isEmpty())
            break;
    }
    return std::nullopt;
}

std::optional<SettingsValues> decodeSettingsLine(const QByteArray& line, const QByteArray& key)
{
    const auto texts = valuesOfLine(line);
    if (!texts)
        return std::nullopt;
    SettingsValues values;
    auto f = fields(values);
    for (size_t i = 0; i < texts->size(); ++i)
        *f[i] = (*texts)[i];
    const OpenedPassword opened = openPassword(values.password, key);
    values.password = opened.password;
    values.passwordLost = opened.lost;
    return values;
}

QString settingsFilePath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("dervo.dbc")); }

QString writeSettingsFile(const QString& folder, const SettingsValues& values, const QByteArray& key)
{
    if (!sealPassword(values.password, key))
        return QStringLiteral("пароль не удалось зашифровать");
    const auto line = encodeSettingsLine(values, key);
    if (!line)
        return QStringLiteral("значение не может содержать служебный текст vedd1…vedd8");
    // As every file of the program folder: never through a link planted in its place.
    return data::writePrivateFile(folder, settingsFilePath(folder), *line + '\n');
}

std::optional<SettingsValues> readSettingsFile(const QString& folder, const QByteArray& key, QString* problem)
{
    const auto line = readLine(settingsFilePath(folder), problem);
    if (!line)
        return std::nullopt;
    auto values = decodeSettingsLine(*line, key);
    if (!values && problem)
        *problem = damagedFile;
    return values;
}

std::optional<SettingsValues> readStartUpSettings(Globals& g, ui::Prompter& prompter, const QByteArray& key)
{
    const QString path = settingsFilePath(g.progdir);
    const QString readme = QDir(g.progdir).filePath(QStringLiteral("README.txt"));
    if (!QFile::exists(path)) {
        // The folder was filled before (README.txt is there).
        const QFileInfo note(readme);
        if (!note.exists() && !note.isSymLink())
            return std::nullopt;
        // A link left in its place (pointing nowhere) is not written through either.
        if (!data::writePrivateFile(g.progdir, path, missingSettingsText(readme)).isEmpty())
            return std::nullopt;
    }
    QString problem;
    auto values = readSettingsFile(g.progdir, key, &problem);
    if (!values) {
        if (!isReadmeCopy(path, readme))
            prompter.error(problem);
        return std::nullopt;
    }
    if (values->passwordLost)
        prompter.message(lostPassword, 4);
    takeOverSettings(g, *values);
    return values;
}

void takeOverSettings(Globals& g, const SettingsValues& values)
{
    g.tkyes = values.trusted;
    if (!values.neppi())
        return;
    g.dazap = 1;
    g.namesql = values.server;
    g.logsql = values.login;
    g.passsql = values.password;
    g.bazsql = values.database;
    g.filestream = values.filestream();
    g.kompsql = data::workstationFromServer(values.server);
}

}  // namespace shell
