/*
 * Describes the two printed cards as constant data, so that one generator can draw both and a form
 * is changed by editing its lists. The order of a card's section list is the order in which
 * personalCardSections builds the sections, and the page break index counts positions in that same
 * list. Titles that both cards use are kept once, above the two functions.
 */
#include "hr_documents/personal_card_kind.h"

namespace hr_documents {

namespace {

using K = CardSectionKind;

// The cards copy these shared titles when they are first built, so the first call to t2Card or
// t2gsCard has to come after static initialisation.
const QString kFamily = QStringLiteral("10. Состав семьи");
const QString kHiring = QStringLiteral("III. ПРИЕМ НА РАБОТУ И ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ");
// The same words as kHiring with a line break added; a change of wording belongs in both.
const QString kHiringWord = QStringLiteral("III. ПРИЕМ НА РАБОТУ\nИ ПЕРЕВОДЫ НА ДРУГУЮ РАБОТУ");
// Carries no section number, because the two cards number it differently: "IX. " and "X. " are put
// in front where it is used.
const QString kBenefits = QStringLiteral("СОЦИАЛЬНЫЕ ЛЬГОТЫ,\nна которые работник имеет право в соответствии с законодательством");

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PersonalCardKind& t2Card()
{
    // Values are matched to the members of PersonalCardKind by position. In a section entry the
    // first number is the office minimum and the second Word's, so the family offers 6 and 12
    // rows. The 5 after the list is a zero-based index: Family is 0, Awards is 5, so the last page
    // begins with section VII. A section inserted before Awards must raise it.
    static const PersonalCardKind kind{
        QStringLiteral("t2"),
        QStringLiteral("t2"),
        QStringLiteral("личная карточка Т-2"),
        QStringLiteral("Т-2"),
        {},
        {
            {K::Family, kFamily, {}, 6, 12},
            {K::Hiring, kHiring, kHiringWord, 8, 12},
            {K::Attestation, QStringLiteral("IV. АТТЕСТАЦИЯ"), {}, 4, 6},
            {K::Qualification, QStringLiteral("V. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ"), {}, 5, 6},
            {K::Retraining, QStringLiteral("VI. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА"), {}, 5, 6},
            {K::Awards, QStringLiteral("VII. НАГРАДЫ (ПООЩРЕНИЯ), ПОЧЕТНЫЕ ЗВАНИЯ"), {}, 5, 6},
            {K::Vacations, QStringLiteral("VIII. ОТПУСК"), {}, 6, 13},
            {K::Benefits, QStringLiteral("IX. ") + kBenefits, {}, 4, 6},
            {K::Additional, QStringLiteral("X. ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"), {}, 3, 4},
        },
        5,
        QStringLiteral("XI. Основание прекращения трудового договора (увольнения)"),
        QStringLiteral("XI. Основание прекращения\nтрудового договора (увольнения)"),
    };
    return kind;
}

const PersonalCardKind& t2gsCard()
{
    // Grades stands at index 2 here, which moves Awards to 6 and the page break index with it. The
    // eight Word widths of Qualification replace the usual ones by position: the third column goes
    // from 75 to 80 and the sixth from 45 to 40, so the total stays 480.
    static const PersonalCardKind kind{
        QStringLiteral("t2gs"),
        // Both cards are the one personal card of the employee's file: the same file.
        QStringLiteral("t2"),
        QStringLiteral("личная карточка Т-2ГС(МС)"),
        QStringLiteral("Т-2ГС(МС)"),
        {{249, &EmployeeCardFacts::academicDegree}, {262, &EmployeeCardFacts::academicDegreeCode}},
        {
            {K::Family, kFamily, {}, 4, 12},
            // The hiring row counts toward the minimum.
            {K::Hiring, kHiring, kHiringWord, 6, 6},
            {K::Grades,
             QStringLiteral("IV. ПРИСВОЕНИЕ КВАЛИФИКАЦИОННОГО РАЗРЯДА, КЛАССНОГО ЧИНА, ДИПЛОМАТИЧЕСКОГО РАНГА, "
                            "ВОИНСКОГО ЗВАНИЯ"),
             QStringLiteral("IV. ПРИСВОЕНИЕ КВАЛИФИКАЦИОННОГО РАЗРЯДА, КЛАССНОГО ЧИНА,\n"
                            "ДИПЛОМАТИЧЕСКОГО РАНГА, ВОИНСКОГО ЗВАНИЯ"),
             4, 6, {}, {}, true},
            {K::Attestation, QStringLiteral("V. АТТЕСТАЦИЯ"), {}, 4, 6},
            // Word's columns of the kind of upgrade and of the institution are wider on this form.
            {K::Qualification, QStringLiteral("VI. ПОВЫШЕНИЕ КВАЛИФИКАЦИИ"), {}, 3, 4, {},
             {50, 50, 80, 100, 60, 40, 50, 50}},
            {K::Retraining, QStringLiteral("VII. ПРОФЕССИОНАЛЬНАЯ ПЕРЕПОДГОТОВКА"), {}, 3, 3},
            {K::Awards, QStringLiteral("VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ НАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ"),
             QStringLiteral("VIII. ГОСУДАРСТВЕННЫЕ И ВЕДОМСТВЕННЫЕ\nНАГРАДЫ, ПОЧЕТНЫЕ ЗВАНИЯ"), 5, 6},
            {K::Vacations, QStringLiteral("IX. ОТПУСК"), {}, 6, 13},
            {K::Benefits, QStringLiteral("X. ") + kBenefits, {}, 4, 6},
            {K::Additional, QStringLiteral("XI. ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ"), {}, 3, 4},
        },
        6,
        QStringLiteral("XII. Основание прекращения трудового договора (увольнения)"),
        QStringLiteral("XII. Основание прекращения\nтрудового договора (увольнения)"),
    };
    return kind;
}

}  // namespace hr_documents
