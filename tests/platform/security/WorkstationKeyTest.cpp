/*
 * Covers the chain from an installation's key file to its workstation key pair: SecretBox derives
 * a key from the file, WorkstationKey builds the pair from it, and bytes sealed for a public key
 * open only with the matching pair. The last test checks SecretCipher by itself.
 */
#include "platform/security/SecretBox.h"
#include "platform/security/SecretCipher.h"
#include "platform/security/WorkstationKey.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two installations, each with the key pair its own key file gives.
struct Pair
{
    // Members are initialised in the order they are declared: the folders first, then the boxes
    // that use their paths, then the pairs built from the boxes' derived keys. Keep this order.
    QTemporaryDir a;
    QTemporaryDir b;
    SecretBox boxA{a.filePath(QStringLiteral("Installation.key"))};
    SecretBox boxB{b.filePath(QStringLiteral("Installation.key"))};
    WorkstationKey keyA{boxA.derivedKey("workstation")};
    WorkstationKey keyB{boxB.derivedKey("workstation")};
};

TEST(WorkstationKey, WhatIsSealedForAWorkstationOpensThereOnly)
{
    Pair p;
    const QByteArray sealed = WorkstationKey::sealFor(p.keyB.publicKey(), "company key bytes");
    EXPECT_FALSE(sealed.contains("company key bytes"));
    // Sealing the same bytes again gives another result, so equal contents can't be told by
    // comparing sealed texts.
    EXPECT_NE(sealed, WorkstationKey::sealFor(p.keyB.publicKey(), "company key bytes"));
    EXPECT_EQ(p.keyB.open(sealed), QByteArray("company key bytes"));
    EXPECT_THROW(p.keyA.open(sealed), SecretError);

    QByteArray tampered = sealed;
    // Flipping the lowest bit of a single byte must be enough for open() to refuse the whole.
    tampered[40] = char(tampered.at(40) ^ 1);
    EXPECT_THROW(p.keyB.open(tampered), SecretError);
    EXPECT_THROW(p.keyB.open(sealed.left(20)), SecretError);
    EXPECT_THROW(WorkstationKey::sealFor(QByteArray(5, 'x'), "x"), SecretError);
}

TEST(WorkstationKey, AnInstallationKeepsItsKeyPairAndName)
{
    Pair p;
    SecretBox again(p.a.filePath(QStringLiteral("Installation.key")));
    const WorkstationKey same(again.derivedKey("workstation"));
    EXPECT_EQ(same.publicKey(), p.keyA.publicKey());
    EXPECT_EQ(same.id(), p.keyA.id());
    EXPECT_NE(p.keyA.id(), p.keyB.id());
    // The name follows from the public key alone, so whoever holds that key can work it out.
    EXPECT_EQ(p.keyA.id(), WorkstationKey::idOf(p.keyA.publicKey()));
    // Each purpose draws a key of its own, and none is the file itself.
    EXPECT_NE(again.derivedKey("workstation"), again.derivedKey("other"));
    EXPECT_EQ(again.derivedKey("workstation").size(), SecretCipher::kKeySize);
}

TEST(SecretCipher, OpensOnlyWithTheKeyAndDataItWasSealedWith)
{
    const QByteArray key = SecretCipher::randomBytes(SecretCipher::kKeySize);
    const QByteArray blob = SecretCipher::seal(key, "aad", "plain");
    EXPECT_EQ(SecretCipher::open(key, "aad", blob), QByteArray("plain"));
    // The second argument isn't part of what open() returns, but it must be the same as at
    // sealing, or even the right key fails.
    EXPECT_THROW(SecretCipher::open(key, "other", blob), SecretError);
    EXPECT_THROW(SecretCipher::open(SecretCipher::randomBytes(SecretCipher::kKeySize), "aad", blob), SecretError);
    EXPECT_THROW(SecretCipher::seal(QByteArray(3, 'k'), "aad", "plain"), SecretError);
}

} // namespace
