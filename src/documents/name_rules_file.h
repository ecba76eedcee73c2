#pragma once

// The one shape of the name rules files the program carries (the declension rules and the
// rules telling a name's sex): a JSON object with a part for each of the three parts of a
// Russian name, "lastname", "firstname" and "middlename", each read by its file's own reader.

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace documents::name_rules_file {

// `Rules` has the members family, first and patronymic; `readPart(root, name, part, error)`
// reads one of them and says why it could not.
template <typename Rules, typename ReadPart>
std::optional<Rules> parse(const QByteArray& json, QString* error, ReadPart readPart)
{
    QString reason;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    Rules rules;
    if (doc.isNull())
        reason = parseError.errorString();
    else if (!doc.isObject())
        reason = QStringLiteral("правила не являются объектом JSON");
    else if (readPart(doc.object(), u"lastname", rules.family, reason)
             && readPart(doc.object(), u"firstname", rules.first, reason)
             && readPart(doc.object(), u"middlename", rules.patronymic, reason))
        return rules;
    if (error)
        *error = reason;
    return std::nullopt;
}

// The rules built into the program under `resource`, parsed by `parseRules`; empty rules
// (the names then left as they are) when they are missing or unreadable, told in the log
// with `what` ("Правила склонения имен").
template <typename Rules, typename Parse>
Rules embedded(const QString& resource, const char* what, Parse parseRules)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << what << "не найдены в программе";
        return Rules{};
    }
    QString error;
    std::optional<Rules> read = parseRules(file.readAll(), &error);
    if (!read) {
        qCritical() << what << "не прочитаны:" << error;
        return Rules{};
    }
    return std::move(*read);
}

}  // namespace documents::name_rules_file
