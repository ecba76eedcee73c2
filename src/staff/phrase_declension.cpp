#include "staff/phrase_declension.h"

#include <QStringList>

#include <array>

namespace staff {

namespace {

enum Case { Genitive, Dative, Accusative, Instrumental, Prepositional };
constexpr int kCases = 5;
using Forms = std::array<QString, kCases>;

bool isOneOf(QChar c, QStringView letters) { return letters.contains(c); }

// Nouns borrowed without declension, and the prefixes of compound titles.
bool isIndeclinable(const QString& w)
{
    static const QStringList words{u"бюро"_qs, u"депо"_qs,  u"кафе"_qs,  u"ателье"_qs, u"жюри"_qs,
                                   u"фойе"_qs, u"вице"_qs,  u"экс"_qs,   u"обер"_qs,   u"унтер"_qs,
                                   u"штаб"_qs, u"шеф"_qs,   u"кино"_qs};
    return words.contains(w);
}

// Adjectives and participles that name a person on their own ("Заведующий складом").
bool isSubstantiveAdjective(const QString& w)
{
    static const QStringList words{u"заведующий"_qs, u"заведующая"_qs, u"управляющий"_qs, u"управляющая"_qs,
                                   u"дежурный"_qs,   u"дежурная"_qs,   u"рабочий"_qs,     u"рабочая"_qs,
                                   u"уполномоченный"_qs, u"уполномоченная"_qs, u"горничная"_qs,
                                   u"портной"_qs,    u"вожатый"_qs,    u"вожатая"_qs};
    return words.contains(w);
}

bool isPreposition(const QString& w)
{
    static const QStringList words{u"по"_qs, u"в"_qs,   u"во"_qs, u"на"_qs,  u"с"_qs,   u"со"_qs, u"для"_qs, u"при"_qs,
                                   u"из"_qs, u"у"_qs,   u"к"_qs,  u"о"_qs,   u"об"_qs,  u"за"_qs, u"под"_qs, u"над"_qs,
                                   u"и"_qs,  u"или"_qs};
    return words.contains(w);
}

bool isCyrillicWord(const QString& w)
{
    if (w.isEmpty())
        return false;
    for (QChar c : w)
        if (!(c >= QChar(0x0430) && c <= QChar(0x044F)) && c != QChar(0x0451))
            return false;
    return true;
}

bool looksLikeAdjective(const QString& w)
{
    if (w.size() < 4)
        return false;
    for (QStringView e : {u"ый", u"ий", u"ой", u"ая", u"яя", u"ое", u"ее"})
        if (w.endsWith(e))
            return true;
    return false;
}

Forms withStem(const QString& stem, const Forms& endings)
{
    Forms out;
    for (int i = 0; i < kCases; ++i)
        out[static_cast<size_t>(i)] = stem + endings[static_cast<size_t>(i)];
    return out;
}

// A lower-case adjective in the nominative singular.
Forms declineAdjective(const QString& w, Animacy animacy)
{
    const bool animate = animacy == Animacy::Animate;
    const QString stem = w.left(w.size() - 2);
    const QChar last = stem.isEmpty() ? QChar() : stem.back();
    const bool velar = isOneOf(last, u"гкх");
    const bool hushing = isOneOf(last, u"жшчщ");
    if (w.endsWith(u"ый"))
        return withStem(stem, {u"ого"_qs, u"ому"_qs, animate ? u"ого"_qs : u"ый"_qs, u"ым"_qs, u"ом"_qs});
    if (w.endsWith(u"ой"))
        return withStem(stem, {u"ого"_qs, u"ому"_qs, animate ? u"ого"_qs : u"ой"_qs,
                               (velar || hushing) ? u"им"_qs : u"ым"_qs, u"ом"_qs});
    if (w.endsWith(u"ий")) {
        if (velar)
            return withStem(stem, {u"ого"_qs, u"ому"_qs, animate ? u"ого"_qs : u"ий"_qs, u"им"_qs, u"ом"_qs});
        return withStem(stem, {u"его"_qs, u"ему"_qs, animate ? u"его"_qs : u"ий"_qs, u"им"_qs, u"ем"_qs});
    }
    if (w.endsWith(u"ая")) {
        if (hushing)
            return withStem(stem, {u"ей"_qs, u"ей"_qs, u"ую"_qs, u"ей"_qs, u"ей"_qs});
        return withStem(stem, {u"ой"_qs, u"ой"_qs, u"ую"_qs, u"ой"_qs, u"ой"_qs});
    }
    if (w.endsWith(u"яя"))
        return withStem(stem, {u"ей"_qs, u"ей"_qs, u"юю"_qs, u"ей"_qs, u"ей"_qs});
    if (w.endsWith(u"ое"))
        return withStem(stem, {u"ого"_qs, u"ому"_qs, u"ое"_qs, velar ? u"им"_qs : u"ым"_qs, u"ом"_qs});
    return withStem(stem, {u"его"_qs, u"ему"_qs, u"ее"_qs, u"им"_qs, u"ем"_qs});  // -ее
}

// A lower-case noun in the nominative singular.
Forms declineNoun(const QString& w, Animacy animacy)
{
    const bool animate = animacy == Animacy::Animate;
    if (isIndeclinable(w) || w.size() < 2)
        return {w, w, w, w, w};
    const auto cut = [&w](int n) { return w.left(w.size() - n); };
    if (w.endsWith(u"ия"))
        return withStem(cut(2), {u"ии"_qs, u"ии"_qs, u"ию"_qs, u"ией"_qs, u"ии"_qs});
    if (w.endsWith(u"ие"))
        return withStem(cut(2), {u"ия"_qs, u"ию"_qs, u"ие"_qs, u"ием"_qs, u"ии"_qs});
    if (w.endsWith(u"ий"))
        return withStem(cut(2), {u"ия"_qs, u"ию"_qs, animate ? u"ия"_qs : u"ий"_qs, u"ием"_qs, u"ии"_qs});
    const QChar end = w.back();
    const QString stem = cut(1);
    const QChar beforeEnd = stem.back();
    if (end == u'а') {
        const bool softGen = isOneOf(beforeEnd, u"гкхжшчщ");
        const bool softIns = isOneOf(beforeEnd, u"жшчщц");
        return withStem(stem, {softGen ? u"и"_qs : u"ы"_qs, u"е"_qs, u"у"_qs, softIns ? u"ей"_qs : u"ой"_qs, u"е"_qs});
    }
    if (end == u'я')
        return withStem(stem, {u"и"_qs, u"е"_qs, u"ю"_qs, u"ей"_qs, u"е"_qs});
    if (end == u'о')
        return withStem(stem, {u"а"_qs, u"у"_qs, u"о"_qs, u"ом"_qs, u"е"_qs});
    if (end == u'е')
        return withStem(stem, {u"я"_qs, u"ю"_qs, u"е"_qs, u"ем"_qs, u"е"_qs});
    if (end == u'ь') {
        if (w.endsWith(u"сть"))
            return withStem(stem, {u"и"_qs, u"и"_qs, u"ь"_qs, u"ью"_qs, u"и"_qs});
        return withStem(stem, {u"я"_qs, u"ю"_qs, animate ? u"я"_qs : u"ь"_qs, u"ем"_qs, u"е"_qs});
    }
    if (end == u'й')
        return withStem(stem, {u"я"_qs, u"ю"_qs, animate ? u"я"_qs : u"й"_qs, u"ем"_qs, u"е"_qs});
    if (isOneOf(end, u"аеёиоуыэюя"))
        return {w, w, w, w, w};  // other vowel endings are borrowed words
    // A consonant: masculine. The fleeting vowel of "-вец" goes ("продавец" → "продавца").
    QString base = w;
    if (w.endsWith(u"вец") && w.size() > 4)
        base = w.left(w.size() - 2) + u'ц';
    const bool softIns = isOneOf(end, u"жшщ");
    Forms out = withStem(base, {u"а"_qs, u"у"_qs, u"а"_qs, softIns ? u"ем"_qs : u"ом"_qs, u"е"_qs});
    if (!animate)
        out[Accusative] = w;
    return out;
}

// Gives the declined lower-case form the letter case of the word as typed.
QString inCaseOf(const QString& typed, const QString& lower)
{
    if (typed.size() > 1 && typed == typed.toUpper())
        return lower.toUpper();
    if (!typed.isEmpty() && typed.front().isUpper() && !lower.isEmpty())
        return lower.front().toUpper() + lower.mid(1);
    return lower;
}

enum class Role { Keep, Adjective, Noun };

// "АХО", "ИТ": capitals in a phrase typed in ordinary case, or a short word of a phrase
// typed all in capitals.
bool isAbbreviation(const QString& word, bool phraseInCapitals)
{
    if (word.size() < 2 || word != word.toUpper())
        return false;
    return !phraseInCapitals || word.size() <= 3;
}

// How one word of the phrase's head is declined; a hyphenated adjective declines only
// its last part, a hyphenated noun every part that is a Cyrillic word.
Forms declineWord(const QString& typed, Role role, Animacy animacy, bool phraseInCapitals)
{
    if (role == Role::Keep)
        return {typed, typed, typed, typed, typed};
    const QStringList parts = typed.split(u'-');
    std::array<QStringList, kCases> out;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const QString lower = part.toLower();
        const bool last = i == parts.size() - 1;
        const bool declinable = isCyrillicWord(lower) && !isAbbreviation(part, phraseInCapitals)
                                && (role == Role::Noun || last);
        Forms f{part, part, part, part, part};
        if (declinable) {
            const Forms lowered = role == Role::Adjective ? declineAdjective(lower, animacy)
                                                          : declineNoun(lower, animacy);
            for (int c = 0; c < kCases; ++c)
                f[static_cast<size_t>(c)] = inCaseOf(part, lowered[static_cast<size_t>(c)]);
        }
        for (int c = 0; c < kCases; ++c)
            out[static_cast<size_t>(c)] << f[static_cast<size_t>(c)];
    }
    Forms joined;
    for (int c = 0; c < kCases; ++c)
        joined[static_cast<size_t>(c)] = out[static_cast<size_t>(c)].join(u'-');
    return joined;
}

QString lastPart(const QString& word) { return word.section(u'-', -1).toLower(); }

}  // namespace

CaseForms guessCaseForms(const QString& phrase, Animacy animacy)
{
    const QString simplified = phrase.simplified();
    const QStringList words = simplified.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const bool inCapitals = simplified == simplified.toUpper();

    // The head runs from the start to the first noun; everything after it stays as typed.
    std::vector<Role> roles(static_cast<size_t>(words.size()), Role::Keep);
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        const QString lower = word.toLower();
        if (isPreposition(lower))
            break;
        if (word.front().isDigit())
            continue;  // "1-й" and the like stay as typed
        if (!word.contains(u'-') && isAbbreviation(word, inCapitals))
            break;  // an abbreviation ("АХО") stands for the noun and does not decline
        const QString tail = lastPart(word);
        const bool nothingDeclinableFollows = i + 1 == words.size() || isPreposition(words.at(i + 1).toLower());
        if (isSubstantiveAdjective(tail)) {
            roles[static_cast<size_t>(i)] = Role::Adjective;
            break;
        }
        if (looksLikeAdjective(tail)) {
            // A final "-ий" without a noun after it is a noun ("санаторий"), unless it is a
            // participle ("ведущий").
            const bool nounInIj = nothingDeclinableFollows && tail.endsWith(u"ий") && !isOneOf(tail.at(tail.size() - 3), u"жшчщ");
            roles[static_cast<size_t>(i)] = nounInIj ? Role::Noun : Role::Adjective;
            if (nounInIj)
                break;
            continue;
        }
        roles[static_cast<size_t>(i)] = Role::Noun;
        break;
    }

    std::array<QStringList, kCases> out;
    for (int i = 0; i < words.size(); ++i) {
        const Forms f = declineWord(words.at(i), roles[static_cast<size_t>(i)], animacy, inCapitals);
        for (int c = 0; c < kCases; ++c)
            out[static_cast<size_t>(c)] << f[static_cast<size_t>(c)];
    }
    return {out[Genitive].join(u' '), out[Dative].join(u' '), out[Accusative].join(u' '),
            out[Instrumental].join(u' '), out[Prepositional].join(u' ')};
}

}  // namespace staff
