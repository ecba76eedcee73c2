#include "data/status.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace data {

namespace {

// The failures whose cause an HR officer can act on, told in Russian before the server's own
// words (which stay, for the administrator): the servers and drivers word them in English.
struct KnownCause {
    const char* pattern;  // in the server's text, case aside
    const char* sentence;
};
constexpr KnownCause knownCauses[] = {
    {R"(database or disk is full|no space left on device|could not extend file|disk is full|)"
     R"(could not allocate space|transaction log for database .* is full)",
     "На диске, где хранится база данных, не хватает места."},
    {R"(invalid byte sequence for encoding|has no equivalent in encoding|character with byte sequence)",
     "В тексте есть символы, которые база данных не может сохранить в своей кодировке."},
    {R"(database disk image is malformed|file is not a database|invalid page in block|could not read block|)"
     R"(logical consistency-based I/O error|database is corrupt)",
     "Файл базы данных повреждён."},
};

QString explained(QString serverText)
{
    static const std::vector<std::pair<QRegularExpression, QString>> causes = [] {
        std::vector<std::pair<QRegularExpression, QString>> out;
        for (const KnownCause& c : knownCauses)
            out.emplace_back(QRegularExpression(QString::fromUtf8(c.pattern), QRegularExpression::CaseInsensitiveOption),
                             QString::fromUtf8(c.sentence));
        return out;
    }();
    // A reason the program worded itself, with the server's words inside, is told as it is.
    static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    if (russian.match(serverText).hasMatch())
        return serverText;
    for (const auto& [pattern, sentence] : causes)
        if (pattern.match(serverText).hasMatch())
            return sentence + QLatin1Char(' ') + serverText.trimmed();
    return serverText;
}

}  // namespace

Status Status::failure(QString purpose, QString serverText)
{
    return make(Cause::Server, std::move(purpose), explained(std::move(serverText)));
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
