/*
 * Checks that hashPassword() gives salted argon2id text and that passwordMatches() accepts the
 * right password with or without outer blanks, and answers false for stored text that is no valid
 * hash.
 */
#include "shell/password_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, IsSaltedOneWayAndIgnoresSurroundingBlanksOnly)
{
    const auto first = shell::hashPassword(QStringLiteral(" Секрет-1 "));
    const auto second = shell::hashPassword(QStringLiteral("Секрет-1"));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->contains(QStringLiteral("Секрет"))) << "the clear text is never stored";
    EXPECT_TRUE(first->startsWith(QStringLiteral("$argon2id$")));
    EXPECT_NE(*first, *second) << "each hash has a salt of its own";

    // The pairs are crossed: the first hash was made with blanks and is checked without, the
    // second the other way round, so both functions have to trim.
    EXPECT_TRUE(shell::passwordMatches(*first, QStringLiteral("Секрет-1")));
    EXPECT_TRUE(shell::passwordMatches(*second, QStringLiteral("  Секрет-1\t")));
    EXPECT_FALSE(shell::passwordMatches(*first, QStringLiteral("секрет-1"))) << "letter case counts";
    EXPECT_FALSE(shell::passwordMatches(*first, QStringLiteral("Секрет-")));
    EXPECT_FALSE(shell::passwordMatches(*first, QString()));
}

TEST(PasswordHash, StoredTextsThatAreNoHashNeverMatch)
{
    const auto hash = shell::hashPassword(QStringLiteral("abc"));
    ASSERT_TRUE(hash);
    // Length and prefix stay intact, so the refusal has to come from the changed tail.
    const QString damaged = hash->left(hash->size() - 3) + QStringLiteral("AAA");
    for (const QString& stored : {QString(), QStringLiteral("abc"), damaged, QString(200, QLatin1Char('$')),
                                  QStringLiteral("$argon2id$ПАРОЛЬ")})
        EXPECT_FALSE(shell::passwordMatches(stored, QStringLiteral("abc"))) << stored.toStdString();
}

}  // namespace
