/*
 * Seals a value to a workstation's X25519 public key and opens it with the matching private bytes.
 * sealFor makes a one-time key pair, agrees a secret with the recipient's public key and sends the
 * one-time public half in front of the sealed data. open cuts that half off and reaches the same
 * secret from the other side. Both go through agreedKey, and they must pass the public keys in the
 * same order.
 */
#include "WorkstationKey.h"

#include "SecretCipher.h"
#include "SecretError.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <memory>

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// Part of the key derivation: with another text here, blobs sealed earlier no longer open.
const QByteArray kPurpose = QByteArrayLiteral("VardaAcc workstation seal 1");
constexpr int kIdBytes = 16;

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

Key privateKey(const QByteArray &privateBytes)
{
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, bytes(privateBytes), size_t(privateBytes.size())),
            &EVP_PKEY_free);
    if (!key)
        throw SecretError("a workstation key cannot be made");
    return key;
}

Key publicKeyOf(const QByteArray &publicBytes)
{
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytes(publicBytes), size_t(publicBytes.size())),
            &EVP_PKEY_free);
    if (!key)
        throw SecretError("a workstation's public key is damaged");
    return key;
}

} // namespace

// publicOf checks the size and throws, so no object exists with private bytes that are not 32
// long.
WorkstationKey::WorkstationKey(const QByteArray &privateBytes)
    : m_privateBytes(privateBytes), m_publicKey(publicOf(privateBytes))
{
}

QByteArray WorkstationKey::publicOf(const QByteArray &privateBytes)
{
    if (privateBytes.size() != SecretCipher::kKeySize)
        throw SecretError("a workstation key has the wrong size");
    const Key key = privateKey(privateBytes);
    QByteArray out(kPublicKeySize, '\0');
    size_t size = size_t(out.size());
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char *>(out.data()), &size) != 1
        || size != size_t(kPublicKeySize))
        throw SecretError("a workstation's public key cannot be read");
    return out;
}

QString WorkstationKey::idOf(const QByteArray &publicKey)
{
    // The first 16 bytes of the hash give a name of 32 hex digits.
    return QString::fromLatin1(QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256).left(kIdBytes).toHex());
}

// The agreed secret is bound to both public keys, so a blob cannot be
// replayed as one sealed for another workstation.
QByteArray WorkstationKey::agreedKey(const QByteArray &privateBytes, const QByteArray &peerPublic,
                                     const QByteArray &oneTimePublic, const QByteArray &recipientPublic)
{
    // X25519 yields the same secret from one side's private and the other side's public key,
    // whichever way round, so sealer and opener meet here with different arguments.
    const Key own = privateKey(privateBytes);
    const Key peer = publicKeyOf(peerPublic);
    KeyContext ctx(EVP_PKEY_CTX_new(own.get(), nullptr), &EVP_PKEY_CTX_free);
    QByteArray shared(SecretCipher::kKeySize, '\0');
    size_t size = size_t(shared.size());
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1
        || EVP_PKEY_derive(ctx.get(), reinterpret_cast<unsigned char *>(shared.data()), &size) != 1
        || size != size_t(SecretCipher::kKeySize))
        throw SecretError("no key could be agreed with the workstation");
    // The raw secret is not used as a key itself; it passes through HKDF with the 64 bytes of both
    // public keys as salt.
    return SecretCipher::derive(shared, oneTimePublic + recipientPublic, kPurpose);
}

QByteArray WorkstationKey::sealFor(const QByteArray &publicKey, const QByteArray &plain)
{
    if (publicKey.size() != kPublicKeySize)
        throw SecretError("a workstation's public key is damaged");
    // A fresh private key for each call gives each blob its own sealing key. It is not part of the
    // blob, so the sealer cannot open the result with its own workstation key.
    const QByteArray oneTime = SecretCipher::randomBytes(SecretCipher::kKeySize);
    const QByteArray oneTimePublic = publicOf(oneTime);
    const QByteArray key = agreedKey(oneTime, publicKey, oneTimePublic, publicKey);
    // A 10-byte value becomes 32 + 38 = 70 bytes: the one-time public key, then the blob from
    // SecretCipher::seal. Both public keys are authenticated as associated data too.
    return oneTimePublic + SecretCipher::seal(key, oneTimePublic + publicKey, plain);
}

QByteArray WorkstationKey::open(const QByteArray &sealed) const
{
    // There must be something after the one-time public key; a remainder too short for nonce and
    // tag is refused by SecretCipher::open.
    if (sealed.size() <= kPublicKeySize)
        throw SecretError("a sealed value is damaged");
    const QByteArray oneTimePublic = sealed.left(kPublicKeySize);
    // The one-time public key is passed twice, as the peer to agree with and as the first half of
    // the salt.
    const QByteArray key = agreedKey(m_privateBytes, oneTimePublic, oneTimePublic, m_publicKey);
    return SecretCipher::open(key, oneTimePublic + m_publicKey, sealed.mid(kPublicKeySize));
}
