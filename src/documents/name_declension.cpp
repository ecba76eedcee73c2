#include "documents/name_declension.h"

#include <QStringList>

namespace documents {

namespace {

const NamePartRules& rulesOf(const PetrovichRules& rules, NamePart part)
{
    switch (part) {
    case NamePart::Family: return rules.family;
    case NamePart::First: return rules.first;
    case NamePart::Patronymic: return rules.patronymic;
    }
    return rules.family;
}

bool fits(const DeclensionRule& rule, Gender gender, bool firstOfSeveral)
{
    if (rule.firstWordOnly && !firstOfSeveral)
        return false;
    return rule.gender == Gender::Unknown || rule.gender == gender;
}

const DeclensionRule* findRule(const NamePartRules& rules, const QString& word, Gender gender, bool firstOfSeveral)
{
    const QString lower = word.toLower();
    for (const DeclensionRule& rule : rules.exceptions)
        if (fits(rule, gender, firstOfSeveral) && rule.tests.contains(lower))
            return &rule;
    for (const DeclensionRule& rule : rules.suffixes) {
        if (!fits(rule, gender, firstOfSeveral))
            continue;
        for (const QString& ending : rule.tests)
            if (lower.endsWith(ending))
                return &rule;
    }
    return nullptr;
}

bool typedInCapitals(const QString& word)
{
    int letters = 0;
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        if (!c.isUpper())
            return false;
        ++letters;
    }
    return letters > 1;
}

QString applyForm(const QString& word, const QString& form)
{
    QString stem = word;
    QString ending;
    for (const QChar step : form) {
        if (step == u'.')
            continue;
        if (step == u'-') {
            if (!ending.isEmpty())
                ending.chop(1);
            else
                stem.chop(1);
        } else {
            ending += step;
        }
    }
    return stem + (typedInCapitals(word) ? ending.toUpper() : ending);
}

bool isSeparator(QChar c) { return c == u'-' || c.isSpace(); }

}  // namespace

Gender genderFromSex(const QString& sex, const QString& patronymic)
{
    const QString s = sex.trimmed();
    if (s == u"муж")
        return Gender::Male;
    if (s == u"жен")
        return Gender::Female;
    // "Рашид оглы" and "Рашид кызы": the Turkic patronymic names the sex in its last word.
    const QString p = patronymic.trimmed().toLower();
    if (p.endsWith(u"ич") || p.endsWith(u"оглы"))
        return Gender::Male;
    if (p.endsWith(u"на") || p.endsWith(u"кызы"))
        return Gender::Female;
    return Gender::Unknown;
}

QString declineNamePart(const QString& text, NamePart part, Gender gender, NameCase nameCase,
                        const PetrovichRules& rules)
{
    const QString trimmed = text.trimmed();
    // Words and the separators between them, in turn, so that the separators stay as typed.
    QStringList pieces;
    int words = 0;
    for (qsizetype i = 0; i < trimmed.size();) {
        const bool separator = isSeparator(trimmed[i]);
        qsizetype end = i;
        while (end < trimmed.size() && isSeparator(trimmed[end]) == separator)
            ++end;
        pieces << trimmed.mid(i, end - i);
        if (!separator)
            ++words;
        i = end;
    }
    const NamePartRules& partRules = rulesOf(rules, part);
    const size_t k = static_cast<size_t>(nameCase);
    QString out;
    int word = 0;
    for (const QString& piece : pieces) {
        if (isSeparator(piece[0])) {
            out += piece;
            continue;
        }
        const DeclensionRule* rule = findRule(partRules, piece, gender, word == 0 && words > 1);
        out += rule ? applyForm(piece, rule->forms[k]) : piece;
        ++word;
    }
    return out;
}

NameCases declineFullName(const QString& family, const QString& name, const QString& patronymic, Gender gender,
                          const PetrovichRules& rules)
{
    std::array<QString, 5> forms;
    for (size_t k = 0; k < forms.size(); ++k) {
        const NameCase c = static_cast<NameCase>(k);
        QStringList parts;
        for (const auto& [text, part] : {std::pair{&family, NamePart::Family}, std::pair{&name, NamePart::First},
                                         std::pair{&patronymic, NamePart::Patronymic}}) {
            const QString declined = declineNamePart(*text, part, gender, c, rules);
            if (!declined.isEmpty())
                parts << declined;
        }
        forms[k] = parts.join(u' ');
    }
    return {forms[0], forms[1], forms[2], forms[3], forms[4]};
}

}  // namespace documents
