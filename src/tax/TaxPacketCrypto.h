#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The encryption of an invoice packet: a fresh 32-character key and
// 16-character IV over a 62-character alphabet, the compact invoice XORed
// with the key and sealed with AES-256-GCM, and the key wrapped under the
// server's RSA key (OAEP, SHA-256). Random bytes come from a source the
// caller may replace (tests fix it); the default is the system's CSPRNG.
class TaxPacketCrypto
{
public:
    using ByteSource = std::function<QByteArray(int)>;

    struct Sealed
    {
        QString symmetricKey;  // 32 characters of the alphabet
        QString ivText;        // 16 characters of the alphabet
        QString encryptedData; // Base64 of cipher text + tag
    };

    // a-z, A-Z, 1-9, 0.
    static const QString &alphabet();
    static ByteSource systemRandom();

    // Each character drawn uniformly (bytes past the last whole round of
    // the alphabet are drawn again).
    static QString RandomKeyText(int length, const QString &alphabet, const ByteSource &random);
    // Byte i of the longer array XOR byte i mod n of the shorter; zero
    // bytes at the end are cut.
    static QByteArray XorWithKey(const QByteArray &a, const QByteArray &b);
    static QString BytesToHexText(const QByteArray &bytes);
    static QString AesGcmEncryptText(const QByteArray &plain, const QString &keyText, const QString &ivText);
    // Throws SecretError when the key does not read or the wrapping fails.
    static QString RsaOaepWrapKey(const QString &text, const QString &publicKeyPem);
    // The PEM text of a SubjectPublicKeyInfo given as its Base64 body.
    static QString publicKeyPem(const QString &base64Body);

    // Key, IV and the sealed compact invoice; throws TaxDataError when the
    // invoice text is not JSON.
    static Sealed EncryptInvoiceData(const QString &invoiceText, const ByteSource &random);
};
