/*
 * Prepares the encrypted parts of an invoice packet. EncryptInvoiceData draws a key and an IV,
 * rewrites the invoice as compact JSON, mixes it with the key and seals the result under the same
 * key. Wrapping that key for the server is a separate step for the caller, through publicKeyPem
 * and RsaOaepWrapKey.
 */
#include "tax/TaxPacketCrypto.h"

#include "platform/security/RsaKeyOperations.h"
#include "platform/security/SecretCipher.h"
#include "tax/TaxJsonValue.h"

using namespace Qt::Literals::StringLiterals;

const QString &TaxPacketCrypto::alphabet()
{
    static const QString text = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890"_s;
    return text;
}

TaxPacketCrypto::ByteSource TaxPacketCrypto::systemRandom()
{
    return [](int size) { return SecretCipher::randomBytes(size); };
}

QString TaxPacketCrypto::RandomKeyText(int length, const QString &alphabet, const ByteSource &random)
{
    const int size = int(alphabet.size());
    // With 62 characters the limit is 256 - 8 = 248, so bytes 248 to 255 are dropped; kept, they
    // would favour the first eight characters. The alphabet must hold 1 to 256 characters, as a
    // longer one makes the limit 0 and the loop endless.
    const int limit = 256 - 256 % size;
    QString out;
    out.reserve(length);
    while (out.size() < length) {
        for (const char byte : random(length - int(out.size()))) {
            // A signed char would turn bytes from 128 up into negative indexes that pass the limit
            // test.
            const int value = static_cast<unsigned char>(byte);
            if (value < limit)
                out.append(alphabet.at(value % size));
        }
    }
    return out;
}

QByteArray TaxPacketCrypto::XorWithKey(const QByteArray &a, const QByteArray &b)
{
    const QByteArray &longer = a.size() >= b.size() ? a : b;
    const QByteArray &shorter = a.size() >= b.size() ? b : a;
    // Without this return the modulo below would divide by zero.
    if (shorter.isEmpty())
        return longer;
    QByteArray out(longer.size(), '\0');
    // With a 32-byte key, byte 40 of the text meets key byte 8.
    for (qsizetype i = 0; i < longer.size(); ++i)
        out[i] = char(longer.at(i) ^ shorter.at(i % shorter.size()));
    while (!out.isEmpty() && out.back() == '\0')
        out.chop(1);
    return out;
}

QString TaxPacketCrypto::BytesToHexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString TaxPacketCrypto::AesGcmEncryptText(const QByteArray &plain, const QString &keyText, const QString &ivText)
{
    // Each key character becomes one Latin-1 byte, so 32 characters make the 32 bytes of an
    // AES-256 key.
    return QString::fromLatin1(
        SecretCipher::sealWithIv(keyText.toLatin1(), ivText.toLatin1(), QByteArray(), plain).toBase64());
}

QString TaxPacketCrypto::publicKeyPem(const QString &base64Body)
{
    return u"-----BEGIN PUBLIC KEY-----\r\n"_s + base64Body.trimmed() + u"\r\n-----END PUBLIC KEY-----"_s;
}

QString TaxPacketCrypto::RsaOaepWrapKey(const QString &text, const QString &publicKeyPem)
{
    return QString::fromLatin1(RsaKeyOperations::encryptOaepSha256(text.toUtf8(), publicKeyPem.toUtf8()).toBase64());
}

TaxPacketCrypto::Sealed TaxPacketCrypto::EncryptInvoiceData(const QString &invoiceText, const ByteSource &random)
{
    Sealed sealed;
    // The key is drawn before the IV, so a source with fixed bytes gives the same pair only while
    // this order stands.
    sealed.symmetricKey = RandomKeyText(32, alphabet(), random);
    sealed.ivText = RandomKeyText(16, alphabet(), random);
    const QByteArray plain = TaxJsonValue::parse(invoiceText).compact().toUtf8();
    const QByteArray mixed = XorWithKey(plain, sealed.symmetricKey.toLatin1());
    sealed.encryptedData = AesGcmEncryptText(mixed, sealed.symmetricKey, sealed.ivText);
    return sealed;
}
