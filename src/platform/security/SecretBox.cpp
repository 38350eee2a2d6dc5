/*
 * Protects texts with a key kept in a file and opens them again. protect, reveal and derivedKey
 * all obtain the key through key(), which reads the file once, or creates it at first need, and
 * then keeps the bytes in memory. The cipher work itself is left to SecretCipher.
 */
#include "SecretBox.h"

#include "SecretCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kKeySize = SecretCipher::kKeySize;

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

QString SecretBox::marker()
{
    // This text is also the associated data of each seal and the salt of derivedKey, so changing
    // it makes existing protected values unreadable and alters the derived keys.
    return QStringLiteral("VPROT1:");
}

bool SecretBox::isProtected(const QString &text)
{
    return text.startsWith(marker());
}

// NewOnly makes the open fail if the file has appeared since key() looked, so an existing key is
// not overwritten.
QByteArray SecretBox::createKey()
{
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    QFile file(m_keyFile);
    // Made with owner-only rights from the start, so no other account can
    // read it in the moment between creating and restricting it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        throw Error("cannot create the key file: " + file.errorString().toStdString());
    const QByteArray fresh = SecretCipher::randomBytes(kKeySize);
    // Flushing brings out a buffered write error, such as a full disk, before anything is sealed
    // under a key that was not stored.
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
    // A key of the wrong length is reported, not replaced: a new key could not open the values
    // already sealed.
    if (stored.size() != kKeySize)
        throw Error("the key file is damaged");
    m_key = stored;
    return m_key;
}

QByteArray SecretBox::derivedKey(const QByteArray &purpose)
{
    return SecretCipher::derive(key(), marker().toLatin1(), purpose);
}

QString SecretBox::protect(const QString &plain)
{
    const QByteArray blob = SecretCipher::seal(key(), marker().toLatin1(), plain.toUtf8());
    return marker() + QString::fromLatin1(blob.toBase64());
}

QString SecretBox::reveal(const QString &stored)
{
    if (!isProtected(stored))
        return stored;
    const QByteArray blob = QByteArray::fromBase64(stored.mid(marker().size()).toLatin1());
    return QString::fromUtf8(SecretCipher::open(key(), marker().toLatin1(), blob));
}
