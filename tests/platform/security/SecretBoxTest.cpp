/*
 * Protects texts with a key kept in a file and reveals them again, through the same SecretBox or
 * another one over the same file. A text changed afterwards, cut short or made with another key
 * must throw and never come back as a wrong text.
 */
#include "platform/security/SecretBox.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SecretBox, ProtectsWithAKeyOnlyItsOwnerReads)
{
    QTemporaryDir dir;
    const QString keyFile = dir.filePath(QStringLiteral("Installation.key"));
    SecretBox box(keyFile);
    const QString once = box.protect(QStringLiteral("رمز 580264731"));
    const QString twice = box.protect(QStringLiteral("رمز 580264731"));
    EXPECT_TRUE(SecretBox::isProtected(once));
    EXPECT_NE(once, twice);
    EXPECT_FALSE(once.contains(QStringLiteral("580264731")));
    // Qt reports the current user's rights beside the owner's, so the user bits are masked out.
    // Any group or other right left over makes the comparison fail.
    EXPECT_EQ(QFile(keyFile).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A second object over the same key file opens it; a plain text passes.
    SecretBox again(keyFile);
    EXPECT_EQ(again.reveal(once), QStringLiteral("رمز 580264731"));
    EXPECT_EQ(again.reveal(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(SecretBox, RefusesWhatItCannotOpen)
{
    QTemporaryDir dir;
    SecretBox box(dir.filePath(QStringLiteral("a.key")));
    SecretBox other(dir.filePath(QStringLiteral("b.key")));
    QString tampered = box.protect(QStringLiteral("secret"));
    const int inside = int(SecretBox::marker().size()) + 20;   // within the nonce
    // Picks whichever of the two letters isn't there already, so the text surely changes.
    tampered[inside] = tampered.at(inside) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(other.reveal(box.protect(QStringLiteral("secret"))), SecretBox::Error);
    EXPECT_THROW(box.reveal(tampered), SecretBox::Error);
    EXPECT_THROW(box.reveal(SecretBox::marker() + QStringLiteral("AAAA")), SecretBox::Error);
}

} // namespace
