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

Gender genderFromSex(const QString& sex, const QString& family, const QString& name, const QString& patronymic)
{
    const QString s = sex.trimmed();
    if (s == u"муж")
        return Gender::Male;
    if (s == u"жен")
        return Gender::Female;
    return genderOfName(family, name, patronymic);
}

namespace {

// `text` in the five cases at once: every case of a word takes the same rule, looked up
// once here where each case went through the exception lists again.
std::array<QString, 5> declinedForms(const QString& text, NamePart part, Gender gender, const PetrovichRules& rules)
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
    std::array<QString, 5> out;
    int word = 0;
    for (const QString& piece : pieces) {
        if (isSeparator(piece[0])) {
            for (QString& form : out)
                form += piece;
            continue;
        }
        const DeclensionRule* rule = findRule(partRules, piece, gender, word == 0 && words > 1);
        for (size_t k = 0; k < out.size(); ++k)
            out[k] += rule ? applyForm(piece, rule->forms[k]) : piece;
        ++word;
    }
    return out;
}

}  // namespace

QString declineNamePart(const QString& text, NamePart part, Gender gender, NameCase nameCase,
                        const PetrovichRules& rules)
{
    return declinedForms(text, part, gender, rules)[static_cast<size_t>(nameCase)];
}

NameCases declineFullName(const QString& family, const QString& name, const QString& patronymic, Gender gender,
                          const PetrovichRules& rules)
{
    const std::array<QString, 5> parts[] = {declinedForms(family, NamePart::Family, gender, rules),
                                            declinedForms(name, NamePart::First, gender, rules),
                                            declinedForms(patronymic, NamePart::Patronymic, gender, rules)};
    std::array<QString, 5> forms;
    for (size_t k = 0; k < forms.size(); ++k) {
        QStringList words;
        for (const std::array<QString, 5>& part : parts)
            if (!part[k].isEmpty())
                words << part[k];
        forms[k] = words.join(u' ');
    }
    return {forms[0], forms[1], forms[2], forms[3], forms[4]};
}

}  // namespace documents
