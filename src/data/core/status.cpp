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

// A table's or a column's internal name in parentheses at the end of a purpose:
// "сохранение изменений (vade)", "добавление столбца в таблицу базы данных (vade.okl)".
const QRegularExpression& internalNameAtEnd()
{
    static const QRegularExpression name(QStringLiteral("\\s*\\([a-z][a-z0-9_]*(\\.[a-z][a-z0-9_]*)?\\)$"));
    return name;
}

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
    // The embedded file could not be read or written where it lies: most often its disk has
    // no room left for a file to grow (a limit on the file's size is told so too), or a
    // network share went away.
    {Status::Known::DiskError, R"(disk I/O error|ошибка ввода-вывода диска)",
     "Файл базы данных не удалось прочитать или записать на диске: возможно, на диске не осталось свободного "
     "места или диск недоступен."},
    // The embedded file is busy while another program writes it, and while one reads it
    // when this one would write: no more is known.
    {Status::Known::Busy, R"(database is locked|database table is locked|database schema is locked)",
     "База данных занята другим рабочим местом или программой. Ничего не сохранено; повторите действие через "
     "несколько секунд."},
    {Status::Known::RowBusy,
     R"(lock timeout|Lock request time out period exceeded|тайм-аута блокировки)",
     "Запись занята: её сейчас изменяет другое рабочее место. Ничего не сохранено; повторите действие через "
     "несколько секунд."},
    {Status::Known::UnknownHost,
     R"(could not translate host name|Name or service not known|Unknown host|No such host is known|)"
     R"(преобразовать имя ".*" в адрес не удалось)",
     "Имя сервера базы данных не найдено в сети: проверьте его в параметрах подключения."},
    // An administrator closed the database for sessions (for maintenance or a restore), or
    // took it off line.
    {Status::Known::DatabaseClosed,
     R"(is not currently accepting connections|не принимает подключения|cannot be opened because it is offline)",
     "База данных закрыта для подключений её администратором. Ничего не сохранено; повторите действие, когда "
     "администратор снова откроет её."},
    // Every session the server allows is taken (by other workstations and programs).
    {Status::Known::NoFreeConnection,
     R"(too many connections|too many clients|remaining connection slots are reserved|)"
     R"(maximum number of '\d+' user connections|слишком много подключений|слишком много клиентов|)"
     R"(оставшиеся слоты подключений зарезервированы)",
     "У сервера базы данных нет свободных подключений: их заняли другие рабочие места. Ничего не сохранено; "
     "повторите действие позже."},
    {Status::Known::ServerDown,
     R"(could not connect to server|Connection refused|timeout expired|statement timeout|server closed the connection|)"
     R"(terminating connection due to administrator command|no connection to the server|)"
     R"(the database system is (shutting down|starting up)|could not receive data from server|)"
     R"(Communication link failure|TCP Provider|Login timeout expired|Query timeout expired|)"
     R"(нет соединения с сервером|сервер неожиданно закрыл соединение|тайм-аут|В соединении отказано|)"
     R"(закрытие подключения по команде администратора|система баз данных (останавливается|запускается))",
     "Сервер базы данных не отвечает: проверьте его имя и порт в параметрах подключения и то, что он запущен. "
     "Ничего не сохранено; повторите действие, когда сервер ответит."},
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
    case 10:  // SQLITE_IOERR
        return Status::Known::DiskError;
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
    // The client library's own Russian words (a connection that failed or was cut) begin
    // with a small letter as the program's may: they are told by their first words.
    static const QRegularExpression serverSeverity(
        QStringLiteral("^\\s*((ОШИБКА|ВАЖНО|ПАНИКА|ПРЕДУПРЕЖДЕНИЕ|ЗАМЕЧАНИЕ)(:|\\s)|подключиться к серверу|"
                       "преобразовать имя|нет соединения с сервером|сервер неожиданно закрыл соединение)"));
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
    QString sentence;
    if (known_ == Known::DiskFull)
        sentence = QStringLiteral("На диске, где находится папка %1, не хватает места.");
    else if (known_ == Known::DiskError)
        sentence = QStringLiteral("Файл не удалось записать на диск, где находится папка %1: возможно, на нём не "
                                  "осталось свободного места или он недоступен.");
    if (!sentence.isEmpty() && !folder.isEmpty())
        serverText_ = sentence.arg(QDir::toNativeSeparators(folder)) + QLatin1Char(' ') + ownWords_;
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

Status& Status::at(const QString& place)
{
    if (ok() || place.isEmpty())
        return *this;
    // Before a table's internal name, which shownPurpose() leaves out from the end.
    const QRegularExpressionMatch m = internalNameAtEnd().match(purpose_);
    purpose_.insert(m.hasMatch() ? m.capturedStart() : purpose_.size(), place);
    return *this;
}

QString Status::loggedText() const
{
    return field_.isEmpty() ? serverText_ : serverText_ + QStringLiteral(" (поле ") + field_ + QLatin1Char(')');
}

QString Status::shownPurpose() const
{
    return QString(purpose_).remove(internalNameAtEnd());
}

QString Status::message() const
{
    if (ok())
        return {};
    if (cause_ == Cause::Local)
        return serverText_;
    QString text = QStringLiteral("Не удалось выполнить операцию с базой данных");
    if (const QString purpose = shownPurpose(); !purpose.isEmpty())
        text += QStringLiteral(": ") + purpose;
    text += QLatin1Char('.');
    const QString reason = serverText_.trimmed();
    const QString outcome = outcome_.isEmpty() ? QString() : QLatin1Char('\n') + outcome_;
    if (reason.isEmpty())
        return text + outcome;
    if (cause_ == Cause::Server)
        return text + QLatin1Char('\n') + causeAndServerWords();
    return text + QLatin1Char('\n') + reason + (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) +
           outcome;
}

QString Status::causeAndServerWords() const
{
    const QString reason = serverText_.trimmed();
    if (cause_ != Cause::Server)
        return outcome_.isEmpty() ? reason : reason + QLatin1Char('\n') + outcome_;
    // The cause in Russian where it is known, then the server's own words for the
    // administrator.
    if (QString sentence = cause(); !sentence.isEmpty()) {
        if (!outcome_.isEmpty()) {
            // The advice to repeat the action is the sentence's end, where it has one.
            const qsizetype advice = sentence.indexOf(QStringLiteral("Ничего не сохранено"));
            sentence = (advice > 0 ? sentence.left(advice).trimmed() : sentence) + QLatin1Char(' ') + outcome_;
        }
        return ownWords_.isEmpty() ? sentence : sentence + QStringLiteral("\nОтвет сервера: ") + ownWords_;
    }
    const QString told = outcome_.isEmpty() ? QString() : outcome_ + QLatin1Char('\n');
    return reason.isEmpty() ? outcome_ : told + QStringLiteral("Ответ сервера: ") + reason;
}

Status& Status::withOutcome(QString outcome)
{
    if (!ok())
        outcome_ = std::move(outcome);
    return *this;
}

QString Status::cause() const
{
    if (cause_ != Cause::Server || known_ == Known::None)
        return {};
    const QString reason = serverText_.trimmed();
    return reason.endsWith(ownWords_) ? reason.chopped(ownWords_.size()).trimmed() : QString();
}

}  // namespace data
