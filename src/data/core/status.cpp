#include "data/core/status.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace data {

namespace {

// The failures whose cause an HR officer can act on, told in Russian before the server's own
// words (which stay, for the administrator). The servers word them in English or, with a
// Russian server locale, in Russian; the driver adds its own words around them in the
// language of the program's installed translation, so neither script says anything.
struct KnownCause {
    Status::Known known;
    const char* pattern;  // in the server's words, case aside
    const char* sentence;
};
constexpr KnownCause knownCauses[] = {
    {Status::Known::DiskFull,
     R"(database or disk is full|no space left on device|could not extend file|disk is full|)"
     R"(could not allocate space|transaction log for database .* is full|нет места на устройстве|)"
     R"(не удалось расширить файл)",
     "На диске, где хранится база данных, не хватает места."},
    {Status::Known::Busy, R"(database is locked|database table is locked|database schema is locked)",
     "База данных занята: в неё сейчас записывает другое рабочее место. Повторите действие через несколько "
     "секунд."},
    {Status::Known::BadEncoding,
     R"(invalid byte sequence for encoding|has no equivalent in encoding|character with byte sequence|)"
     R"(неверная последовательность байт для кодировки|не имеет эквивалента в кодировке)",
     "В тексте есть символы, которые база данных не может сохранить в своей кодировке."},
    {Status::Known::Damaged,
     R"(database disk image is malformed|file is not a database|invalid page in block|could not read block|)"
     R"(logical consistency-based I/O error|database is corrupt|неверная страница в блоке|)"
     R"(не удалось прочитать блок)",
     "Файл базы данных повреждён."},
    {Status::Known::NoDatabase,
     R"(database ".*" does not exist|Cannot open database ".*" requested by the login|)"
     R"(база данных ".*" не существует)",
     "Указанной базы данных нет на сервере: проверьте её имя в параметрах подключения."},
    {Status::Known::BadLogin,
     R"(password authentication failed|Login failed for user|no password supplied|role ".*" does not exist|)"
     R"(пользователь ".*" не прошёл проверку подлинности|роль ".*" не существует)",
     "Сервер не принял имя пользователя или пароль: проверьте их."},
};

const KnownCause* causeNamed(Status::Known known)
{
    for (const KnownCause& c : knownCauses)
        if (c.known == known)
            return &c;
    return nullptr;
}

QString sentenceOf(Status::Known known)
{
    const KnownCause* c = causeNamed(known);
    return c ? QString::fromUtf8(c->sentence) : QString();
}

Status::Known causeInWords(const QString& serverText)
{
    static const std::vector<std::pair<QRegularExpression, Status::Known>> causes = [] {
        std::vector<std::pair<QRegularExpression, Status::Known>> out;
        for (const KnownCause& c : knownCauses)
            out.emplace_back(QRegularExpression(QString::fromUtf8(c.pattern), QRegularExpression::CaseInsensitiveOption),
                             c.known);
        return out;
    }();
    for (const auto& [pattern, known] : causes)
        if (pattern.match(serverText).hasMatch())
            return known;
    return Status::Known::None;
}

// The embedded database's result code (Qt gives the code of the call that failed; an
// extended code keeps its primary one in the low byte).
Status::Known causeOfSqliteCode(const QString& nativeCode)
{
    bool number = false;
    const int code = nativeCode.toInt(&number) & 0xff;
    if (!number)
        return Status::Known::None;
    switch (code) {
    case 13:  // SQLITE_FULL
        return Status::Known::DiskFull;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Status::Known::Busy;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return Status::Known::Damaged;
    default:
        return Status::Known::None;
    }
}

Status::Known causeOfCode(const QSqlError& error, const QSqlDriver* driver)
{
    if (driver && driver->dbmsType() == QSqlDriver::SQLite)
        return causeOfSqliteCode(error.nativeErrorCode());
    return Status::Known::None;
}

// A reason the program worded itself, quoting the server's words inside it, already says
// what is wrong and is told as it is. It begins with a Russian word; the servers' words
// begin with their own (in English, or a Russian server's severity word), and the driver's
// translated words only ever follow them.
bool programsOwnReason(const QString& text)
{
    static const QRegularExpression ownStart(QStringLiteral("^\\s*[А-Яа-яЁё]"));
    static const QRegularExpression serverSeverity(
        QStringLiteral("^\\s*(ОШИБКА|ВАЖНО|ПАНИКА|ПРЕДУПРЕЖДЕНИЕ|ЗАМЕЧАНИЕ)(:|\\s)"));
    return ownStart.match(text).hasMatch() && !serverSeverity.match(text).hasMatch();
}

}  // namespace

Status Status::server(QString purpose, QString serverText, Known known)
{
    for (const KnownCause& c : knownCauses)
        if (known == Known::None && serverText.startsWith(QString::fromUtf8(c.sentence)))
            known = c.known;
    if (known == Known::None && !programsOwnReason(serverText))
        known = causeInWords(serverText);
    Status s = make(Cause::Server, std::move(purpose), QString());
    s.known_ = known;
    const QString sentence = sentenceOf(known);
    // A reason handed on from an earlier failure already begins with its sentence.
    if (!sentence.isEmpty() && serverText.startsWith(sentence))
        serverText = serverText.mid(sentence.size()).trimmed();
    s.ownWords_ = serverText.trimmed();
    s.serverText_ = sentence.isEmpty() ? std::move(serverText) : sentence + QLatin1Char(' ') + s.ownWords_;
    return s;
}

Status Status::failure(QString purpose, QString serverText)
{
    return server(std::move(purpose), std::move(serverText), Known::None);
}

Status Status::failure(QString purpose, const QSqlQuery& failed)
{
    const QSqlError error = failed.lastError();
    return server(std::move(purpose), error.text(), causeOfCode(error, failed.driver()));
}

Status Status::failure(QString purpose, const QSqlDatabase& failed)
{
    const QSqlError error = failed.lastError();
    return server(std::move(purpose), error.text(), causeOfCode(error, failed.driver()));
}

Status& Status::fullDiskAt(const QString& folder)
{
    if (known_ == Known::DiskFull && !folder.isEmpty())
        serverText_ = QStringLiteral("На диске, где находится папка %1, не хватает места.")
                          .arg(QDir::toNativeSeparators(folder))
                      + QLatin1Char(' ') + ownWords_;
    return *this;
}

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
