/*
 * Checks that make() gives a different text each time for the same password while verify() accepts
 * each of them, and that verify() answers false for a wrong password or a damaged stored text.
 */
#include "platform/security/PasswordHash.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHashTest, SaltsEveryHashAndVerifiesOnlyTheRightPassword)
{
    const QString a = PasswordHash::make(QStringLiteral("رمز۱۲۳"), 1000);
    const QString b = PasswordHash::make(QStringLiteral("رمز۱۲۳"), 1000);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("رمز")));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("رمز۱۲۳"), a));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("رمز۱۲۳"), b));
    // Only the last digit differs, so a near miss is refused like any other.
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("رمز۱۲۴"), a));
    EXPECT_FALSE(PasswordHash::verify(QString(), a));
}

TEST(PasswordHashTest, MalformedStoredTextsNeverVerify)
{
    // The second text is the very password tried below, so a plain comparison with the stored text
    // would be caught. The others have unreadable, zero or empty fields.
    const QString cases[] = {QString(), QStringLiteral("123"), QStringLiteral("pbkdf2-sha256$x$y$z"),
                             QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"), QStringLiteral("pbkdf2-sha256$10$$")};
    for (const QString &stored : cases)
        EXPECT_FALSE(PasswordHash::verify(QStringLiteral("123"), stored)) << stored.toStdString();
}

} // namespace
