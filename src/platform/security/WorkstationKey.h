#pragma once

#include <QByteArray>
#include <QString>

// A workstation's key pair (X25519), so that another workstation can seal a
// value that only this one opens: the sealer agrees a one-time key with the
// public key, and the blob carries the one-time public key beside an
// AES-256-GCM seal under the agreed secret. The private half is made from
// 32 bytes the caller keeps secret (the installation's key file derives
// them) and never leaves memory. Failures throw SecretError.
class WorkstationKey
{
public:
    static constexpr int kPublicKeySize = 32;

    explicit WorkstationKey(const QByteArray &privateBytes);

    QByteArray publicKey() const { return m_publicKey; }
    // A short fixed name of the public key (hex), the same on every
    // workstation that sees it.
    QString id() const { return idOf(m_publicKey); }
    static QString idOf(const QByteArray &publicKey);

    static QByteArray sealFor(const QByteArray &publicKey, const QByteArray &plain);
    QByteArray open(const QByteArray &sealed) const;

private:
    static QByteArray agreedKey(const QByteArray &privateBytes, const QByteArray &peerPublic,
                                const QByteArray &oneTimePublic, const QByteArray &recipientPublic);
    static QByteArray publicOf(const QByteArray &privateBytes);

    QByteArray m_privateBytes;
    QByteArray m_publicKey;
};
