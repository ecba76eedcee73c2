#include "documents/name_gender.h"

#include "documents/name_rules_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace documents {

namespace {

constexpr std::array<const char16_t*, 3> genderKeys = {u"male", u"female", u"androgynous"};

bool readLists(const QJsonObject& part, QStringView name, std::array<QStringList, 3>& lists, QString& error)
{
    const QJsonValue value = part.value(name);
    if (value.isUndefined())
        return true;  // a part may have no whole names, or no endings
    if (!value.isObject()) {
        error = name.toString() + QStringLiteral(" не является объектом");
        return false;
    }
    const QJsonObject o = value.toObject();
    for (size_t g = 0; g < genderKeys.size(); ++g) {
        const QJsonValue list = o.value(QStringView(genderKeys[g]));
        if (list.isUndefined())
            continue;
        if (!list.isArray()) {
            error = name.toString() + QStringLiteral(": ") + QString::fromUtf16(genderKeys[g])
                    + QStringLiteral(" не является списком");
            return false;
        }
        for (const QJsonValue& entry : list.toArray()) {
            if (!entry.isString() || entry.toString().isEmpty()) {
                error = name.toString() + QStringLiteral(": пустая или нестроковая запись");
                return false;
            }
            lists[g] << entry.toString().toLower();
        }
    }
    return true;
}

bool readPart(const QJsonObject& root, QStringView name, PartGenderRules& rules, QString& error)
{
    const QJsonValue part = root.value(name);
    if (!part.isObject()) {
        error = QStringLiteral("нет правил ") + name.toString();
        return false;
    }
    const QJsonObject o = part.toObject();
    if (!readLists(o, u"exceptions", rules.names, error) || !readLists(o, u"suffixes", rules.endings, error)) {
        error = name.toString() + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

enum class Told { Male, Female, Either, Nothing };

// The one sex whose list has an entry fitting the word; Nothing when no list has one,
// Either when the lists of more than one do (or the one is that of names either bears).
template <typename Fits>
Told toldBy(const std::array<QStringList, 3>& lists, Fits fits)
{
    int found = -1;
    for (size_t g = 0; g < lists.size(); ++g) {
        for (const QString& entry : lists[g]) {
            if (fits(entry)) {
                if (found >= 0)
                    return Told::Either;
                found = static_cast<int>(g);
                break;
            }
        }
    }
    return found < 0 ? Told::Nothing : static_cast<Told>(found);
}

Told byWholeName(const PartGenderRules& rules, const QString& word)
{
    return toldBy(rules.names, [&word](const QString& entry) {
        return entry.startsWith(u'-') ? word.endsWith(QStringView(entry).mid(1)) : entry == word;
    });
}

Told byEnding(const PartGenderRules& rules, const QString& word)
{
    return toldBy(rules.endings, [&word](const QString& ending) { return word.endsWith(ending); });
}

// A part's whole name first, its ending where the whole names know nothing of it.
Told toldByPart(const PartGenderRules& rules, const QString& word)
{
    const Told whole = byWholeName(rules, word);
    return whole != Told::Nothing ? whole : byEnding(rules, word);
}

std::optional<Gender> sexOf(Told told)
{
    if (told == Told::Male)
        return Gender::Male;
    if (told == Told::Female)
        return Gender::Female;
    return std::nullopt;
}

}  // namespace

std::optional<GenderRules> parseGenderRules(const QByteArray& json, QString* error)
{
    return name_rules_file::parse<GenderRules>(
        json, error, [](const QJsonObject& root, QStringView name, PartGenderRules& part, QString& reason) {
            return readPart(root, name, part, reason);
        });
}

const GenderRules& embeddedGenderRules()
{
    static const GenderRules rules = name_rules_file::embedded<GenderRules>(
        QStringLiteral(":/petrovich/gender.json"), "Правила определения пола по имени", parseGenderRules);
    return rules;
}

Gender genderOfName(const QString& family, const QString& name, const QString& patronymic, const GenderRules& rules)
{
    const QString f = family.trimmed().toLower(), n = name.trimmed().toLower(), p = patronymic.trimmed().toLower();
    if (!p.isEmpty())
        if (const std::optional<Gender> g = sexOf(toldByPart(rules.patronymic, p)))
            return *g;
    const Told wholeFirst = n.isEmpty() ? Told::Nothing : byWholeName(rules.first, n);
    if (const std::optional<Gender> g = sexOf(wholeFirst))
        return *g;
    if (!f.isEmpty())
        if (const std::optional<Gender> g = sexOf(toldByPart(rules.family, f)))
            return *g;
    // A first name listed as either's ("Саша") is not judged again by its ending.
    if (!n.isEmpty() && wholeFirst == Told::Nothing)
        if (const std::optional<Gender> g = sexOf(byEnding(rules.first, n)))
            return *g;
    return Gender::Unknown;
}

}  // namespace documents
