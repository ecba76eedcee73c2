#include "documents/petrovich_rules.h"

#include "documents/name_rules_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace documents {

namespace {

std::optional<Gender> genderOf(const QString& text)
{
    if (text == u"male")
        return Gender::Male;
    if (text == u"female")
        return Gender::Female;
    if (text == u"androgynous")
        return Gender::Unknown;
    return std::nullopt;
}

bool readRule(const QJsonValue& value, DeclensionRule& rule, QString& error)
{
    const QJsonObject o = value.toObject();
    const std::optional<Gender> gender = genderOf(o.value(u"gender").toString());
    const QJsonArray tests = o.value(u"test").toArray();
    const QJsonArray mods = o.value(u"mods").toArray();
    if (!gender || tests.isEmpty() || mods.size() != 5) {
        error = QStringLiteral("правило без пола, образцов или пяти падежных форм");
        return false;
    }
    rule.gender = *gender;
    for (const QJsonValue& t : tests)
        rule.tests << t.toString().toLower();
    for (qsizetype i = 0; i < 5; ++i)
        rule.forms[static_cast<size_t>(i)] = mods.at(i).toString();
    for (const QJsonValue& tag : o.value(u"tags").toArray()) {
        if (tag.toString() != u"first_word") {
            // A rule bound to a condition this reader does not know must not apply anywhere.
            error = QStringLiteral("неизвестная метка правила: ") + tag.toString();
            return false;
        }
        rule.firstWordOnly = true;
    }
    return true;
}

bool readList(const QJsonObject& part, QStringView name, std::vector<DeclensionRule>& rules, QString& error)
{
    for (const QJsonValue& v : part.value(name).toArray()) {
        DeclensionRule rule;
        if (!readRule(v, rule, error))
            return false;
        rules.push_back(std::move(rule));
    }
    return true;
}

bool readPart(const QJsonObject& root, QStringView name, NamePartRules& rules, QString& error)
{
    const QJsonValue part = root.value(name);
    if (!part.isObject()) {
        error = QStringLiteral("нет правил ") + name.toString();
        return false;
    }
    const QJsonObject o = part.toObject();
    if (!readList(o, u"exceptions", rules.exceptions, error) || !readList(o, u"suffixes", rules.suffixes, error)) {
        error = name.toString() + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

// Patronymics stressed on the ending take "-ом" in the instrumental ("Ильичом"), which
// the package's one rule for "-ич" ("Ивановичем") does not know.
void addStressedPatronymics(PetrovichRules& rules)
{
    DeclensionRule stressed;
    stressed.gender = Gender::Male;
    stressed.tests = {QStringLiteral("ильич"), QStringLiteral("кузьмич"), QStringLiteral("фомич"),
                      QStringLiteral("лукич")};
    stressed.forms = {QStringLiteral("а"), QStringLiteral("у"), QStringLiteral("а"), QStringLiteral("ом"),
                      QStringLiteral("е")};
    rules.patronymic.exceptions.insert(rules.patronymic.exceptions.begin(), std::move(stressed));
}

}  // namespace

std::optional<PetrovichRules> parsePetrovichRules(const QByteArray& json, QString* error)
{
    return name_rules_file::parse<PetrovichRules>(
        json, error, [](const QJsonObject& root, QStringView name, NamePartRules& part, QString& reason) {
            return readPart(root, name, part, reason);
        });
}

const PetrovichRules& embeddedPetrovichRules()
{
    static const PetrovichRules rules = [] {
        PetrovichRules read = name_rules_file::embedded<PetrovichRules>(
            QStringLiteral(":/petrovich/rules.json"), "Правила склонения имен", parsePetrovichRules);
        addStressedPatronymics(read);
        return read;
    }();
    return rules;
}

}  // namespace documents
