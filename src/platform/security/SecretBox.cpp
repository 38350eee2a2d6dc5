#include "SecretBox.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw SecretBox::Error("cannot create a cipher context");
    return ctx;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(bytes.data()), size) != 1)
        throw SecretBox::Error("no random bytes");
    return bytes;
}

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString SecretBox::marker()
{
    return QStringLiteral("VPROT1:");
}

bool SecretBox::isProtected(const QString &text)
{
    return text.startsWith(marker());
}

QByteArray SecretBox::createKey()
{
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    QFile file(m_keyFile);
    // Made with owner-only rights from the start, so no other account can
    // read it in the moment between creating and restricting it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        throw Error("cannot create the key file: " + file.errorString().toStdString());
    const QByteArray fresh = randomBytes(kKeySize);
    if (file.write(fresh) != kKeySize || !file.flush())
        throw Error("cannot write the key file: " + file.errorString().toStdString());
    return fresh;
}

QByteArray SecretBox::key()
{
    if (!m_key.isEmpty())
        return m_key;
    QFile file(m_keyFile);
    if (!file.exists()) {
        m_key = createKey();
        return m_key;
    }
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        file.setPermissions(kOwnerOnly);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("cannot read the key file: " + file.errorString().toStdString());
    const QByteArray stored = file.readAll();
    if (stored.size() != kKeySize)
        throw Error("the key file is damaged");
    m_key = stored;
    return m_key;
}

QString SecretBox::protect(const QString &plain)
{
    const QByteArray k = key();
    const QByteArray nonce = randomBytes(kNonceSize);
    const QByteArray data = plain.toUtf8();
    const QByteArray aad = marker().toLatin1();
    QByteArray cipher(data.size() + 16, '\0');
    QByteArray tag(kTagSize, '\0');
    CipherContext ctx = newContext();
    int len = 0;
    int total = 0;
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                                 reinterpret_cast<const unsigned char *>(k.constData()),
                                 reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
              && EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                                   int(aad.size())) == 1
              && EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()), &len,
                                   reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(cipher.data()) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok)
        throw Error("encryption failed");
    cipher.truncate(total);
    return marker() + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString SecretBox::reveal(const QString &stored)
{
    if (!isProtected(stored))
        return stored;
    const QByteArray blob = QByteArray::fromBase64(stored.mid(marker().size()).toLatin1());
    if (blob.size() < kNonceSize + kTagSize)
        throw Error("a protected value is damaged");
    const QByteArray k = key();
    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray tag = blob.right(kTagSize);
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    const QByteArray aad = marker().toLatin1();
    QByteArray plain(cipher.size() + 16, '\0');
    CipherContext ctx = newContext();
    int len = 0;
    int total = 0;
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                                 reinterpret_cast<const unsigned char *>(k.constData()),
                                 reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
              && EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(aad.constData()),
                                   int(aad.size())) == 1
              && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &len,
                                   reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size())) == 1;
    total = len;
    QByteArray tagCopy = tag;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tagCopy.data()) == 1
         && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + total, &len) == 1;
    if (!ok)
        throw Error("a protected value does not open with this installation's key");
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}
