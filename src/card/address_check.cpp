#include "card/address_check.h"

#include "card/card_session.h"
#include "data/core/error_handler.h"
#include "data/work/work_table.h"
#include "shell/context.h"
#include "shell/globals.h"
#include "ui/prompter.h"

#include <QApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace card {

namespace {

// The fields of one address block, in the order the address is read.
struct BlockFields {
    const char16_t* country;
    const char16_t* region;
    const char16_t* index;
    const char16_t* city;
    const char16_t* street;
    const char16_t* house;
    const char16_t* building;
    const char16_t* flat;
};

const BlockFields& blockFields(bool registration)
{
    static const BlockFields registrationBlock{u"spezva", u"predel", u"mregind", u"mreggor",
                                               u"mregul", u"mregdom", u"mregkor", u"mregkv"};
    static const BlockFields residenceBlock{u"nsu", u"ssu", u"mproind", u"mprogor",
                                            u"mproul", u"mprodom", u"mprokor", u"mprokv"};
    return registration ? registrationBlock : residenceBlock;
}

constexpr int answerWaitMs = 15000;

QString jsonText(const QJsonObject& data, const char* key)
{
    return data.value(QLatin1String(key)).toString().trimmed();
}

// Plain HTTP would carry the key in the clear; it is allowed to this computer only.
bool safeService(const QUrl& service)
{
    if (service.scheme() == u"https")
        return true;
    if (service.scheme() != u"http")
        return false;
    const QString host = service.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

}  // namespace

QUrl addressServiceUrl()
{
    return QUrl(QStringLiteral("https://suggestions.dadata.ru/suggestions/api/4_1/rs/suggest/address"));
}

QString addressQuery(const data::WorkTable& vade, int recno, bool registration)
{
    const BlockFields& f = blockFields(registration);
    const auto text = [&](const char16_t* field) { return vade.valueAt(recno, field).toString().trimmed(); };
    QStringList parts;
    const auto add = [&parts](const QString& prefix, const QString& value) {
        if (!value.isEmpty())
            parts << prefix + value;
    };
    add(QString(), text(f.country));
    add(QString(), text(f.region));
    add(QString(), text(f.index));
    add(QString(), text(f.city));
    add(QString(), text(f.street));
    add(QStringLiteral("д "), text(f.house));
    add(QStringLiteral("корп "), text(f.building));
    add(QStringLiteral("кв "), text(f.flat));
    return parts.join(QStringLiteral(", "));
}

std::optional<AddressFinding> readFinding(const QByteArray& answer, const data::WorkTable& vade, int recno,
                                          bool registration)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(QLatin1String("suggestions")).isArray())
        return std::nullopt;
    AddressFinding finding;
    const QJsonArray suggestions = document.object().value(QLatin1String("suggestions")).toArray();
    if (suggestions.isEmpty())
        return finding;
    const QJsonObject best = suggestions.first().toObject();
    finding.address = best.value(QLatin1String("unrestricted_value")).toString().trimmed();
    if (finding.address.isEmpty())
        finding.address = best.value(QLatin1String("value")).toString().trimmed();
    if (finding.address.isEmpty())
        return finding;

    const QJsonObject data = best.value(QLatin1String("data")).toObject();
    const BlockFields& f = blockFields(registration);
    const auto compare = [&](const QString& part, const char16_t* field, QString service) {
        const QString card = vade.valueAt(recno, field).toString().trimmed();
        if (service.isEmpty() || card.compare(service, Qt::CaseInsensitive) == 0)
            return;
        finding.differences.push_back({part, card, service});
    };
    QString city = jsonText(data, "city");
    if (city.isEmpty())
        city = jsonText(data, "settlement");
    compare(QStringLiteral("Почтовый индекс"), f.index, jsonText(data, "postal_code"));
    compare(QStringLiteral("Город"), f.city, city);
    compare(QStringLiteral("Улица"), f.street, jsonText(data, "street"));
    compare(QStringLiteral("Дом"), f.house, jsonText(data, "house"));
    compare(QStringLiteral("Корпус"), f.building, jsonText(data, "block"));
    compare(QStringLiteral("Квартира"), f.flat, jsonText(data, "flat"));
    return finding;
}

void checkAddress(CardSession& session, bool registration, const QUrl& service)
{
    shell::Context& ctx = session.ctx;
    if (!ctx.g.ddtyes)
        return;
    const QString key = ctx.g.dadatakey.trimmed();
    if (key.isEmpty()) {
        ctx.prompter.error(QStringLiteral("Не задан ключ доступа к сервису проверки адресов. "
                                          "Укажите его в настройках программы."));
        return;
    }
    ctx.errors.addSecret(key);
    if (!safeService(service)) {
        ctx.prompter.error(QStringLiteral("Адрес сервиса проверки адресов должен начинаться с https://"));
        return;
    }
    data::WorkTable& vade = session.employee();
    const int recno = session.record();
    const QString asked = addressQuery(vade, recno, registration);
    if (asked.isEmpty()) {
        ctx.prompter.message(QStringLiteral("Адрес не заполнен"), 2);
        return;
    }

    QNetworkAccessManager network;
    QNetworkRequest request(service);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Token " + key.toUtf8());
    request.setTransferTimeout(answerWaitMs);
    // The key travels in a header: it goes to the configured service and nowhere it redirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QJsonObject body;
    body.insert(QStringLiteral("query"), asked);
    body.insert(QStringLiteral("count"), 1);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkReply* reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError failure = reply->error();
    const QString reason = reply->errorString();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();

    if (status == 401 || status == 403) {
        ctx.prompter.error(QStringLiteral("Сервис проверки адресов не принял ключ доступа. "
                                          "Проверьте ключ в настройках программы."));
        return;
    }
    if (status == 429) {
        ctx.prompter.error(QStringLiteral("Сервис проверки адресов временно ограничил число запросов. "
                                          "Повторите проверку позже."));
        return;
    }
    if (failure != QNetworkReply::NoError) {
        QString shown = reason;
        shown.replace(key, QStringLiteral("***"));
        ctx.prompter.error(QStringLiteral("Сервис проверки адресов недоступен: ") + shown);
        return;
    }
    const std::optional<AddressFinding> finding = readFinding(answer, vade, recno, registration);
    if (!finding) {
        ctx.prompter.error(QStringLiteral("Сервис проверки адресов прислал ответ, который не удалось прочитать."));
        return;
    }
    AddressCheckResult shown(registration ? QStringLiteral("Адрес регистрации") : QStringLiteral("Адрес проживания"),
                             asked, *finding, session.window());
    ctx.prompter.exec(shown);
    session.formClosed();
}

}  // namespace card
