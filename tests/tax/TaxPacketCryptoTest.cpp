#include "TaxTestKeys.h"

#include "platform/security/SecretError.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxPacketCrypto.h"
#include "tax/TaxRs256.h"

#include <QProcess>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed random source: 0, 1, 2, … from a start, round the byte range.
TaxPacketCrypto::ByteSource counting(int start)
{
    auto next = std::make_shared<int>(start);
    return [next](int size) {
        QByteArray out(size, '\0');
        for (char &byte : out)
            byte = char((*next)++ & 0xFF);
        return out;
    };
}

const QString kInvoice = uR"({
  "header": {"taxid": "A1B2C30000000000000013", "inno": "0000000001", "tprdis": 1000000000, "desc": "a/b"},
  "body": [{"sstid": "2330000000001", "sstt": "کالا \"ویژه\"", "am": 2.5, "fee": 400000000}],
  "payments": [],
  "extension": null
})"_s;

} // namespace

TEST(TaxPacketCrypto, RandomTextDrawsUniformlyFromTheAlphabet)
{
    EXPECT_EQ(TaxPacketCrypto::alphabet().size(), 62);
    EXPECT_EQ(TaxPacketCrypto::RandomKeyText(4, TaxPacketCrypto::alphabet(), counting(0)), u"abcd"_s);
    // 248..255 would favour the first letters: they are drawn again.
    EXPECT_EQ(TaxPacketCrypto::RandomKeyText(10, TaxPacketCrypto::alphabet(), counting(245)), u"890abcdefg"_s);
    const QString key = TaxPacketCrypto::RandomKeyText(32, TaxPacketCrypto::alphabet(), TaxPacketCrypto::systemRandom());
    EXPECT_EQ(key.size(), 32);
    for (const QChar c : key)
        EXPECT_TRUE(TaxPacketCrypto::alphabet().contains(c));
}

TEST(TaxPacketCrypto, XorRepeatsTheShorterAndCutsTrailingZeros)
{
    EXPECT_EQ(TaxPacketCrypto::XorWithKey("abcabc", "ab"), QByteArray("\0\0\x02\x03\x03\x01", 6));
    EXPECT_EQ(TaxPacketCrypto::XorWithKey("ab", "abcd"), QByteArray("\0\0\x02\x06", 4));
    EXPECT_EQ(TaxPacketCrypto::XorWithKey("xyxy", "xy"), QByteArray());
    EXPECT_EQ(TaxPacketCrypto::BytesToHexText("aZ0"), u"615a30"_s);
}

TEST(TaxPacketCrypto, SignaturesVerifyWithOpenssl)
{
    const TaxTestKeys &keys = TaxTestKeys::get();
    const QByteArray data = u"A1B2C3#########GET_TOKEN#1700000000000#false###1700000000000##"_s.toUtf8();
    const QString signature = TaxRs256::SignRs256(data, keys.taxpayerPrivatePem);
    EXPECT_FALSE(signature.contains(u'\n'));
    keys.write(u"signed.bin"_s, data);
    keys.write(u"signature.bin"_s, QByteArray::fromBase64(signature.toLatin1()));
    const QByteArray answer = keys.openssl({u"dgst"_s, u"-sha256"_s, u"-verify"_s, u"taxpayer.pub"_s, u"-signature"_s,
                                            u"signature.bin"_s, u"signed.bin"_s});
    EXPECT_TRUE(answer.contains("Verified OK"));
    EXPECT_THROW(TaxRs256::SignRs256(data, u"-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----"_s),
                 SecretError);
}

TEST(TaxPacketCrypto, WrappedKeyDecryptsWithOpensslOaepSha256)
{
    const TaxTestKeys &keys = TaxTestKeys::get();
    const QString key = TaxPacketCrypto::RandomKeyText(32, TaxPacketCrypto::alphabet(), counting(7));
    const QString hex = TaxPacketCrypto::BytesToHexText(key.toLatin1());
    ASSERT_EQ(hex.size(), 64);
    const QString wrapped = TaxPacketCrypto::RsaOaepWrapKey(hex, TaxPacketCrypto::publicKeyPem(keys.serverPublicBody));
    keys.write(u"wrapped.bin"_s, QByteArray::fromBase64(wrapped.toLatin1()));
    const QByteArray plain = keys.openssl({u"pkeyutl"_s, u"-decrypt"_s, u"-inkey"_s, u"server.pem"_s, u"-pkeyopt"_s,
                                           u"rsa_padding_mode:oaep"_s, u"-pkeyopt"_s, u"rsa_oaep_md:sha256"_s,
                                           u"-pkeyopt"_s, u"rsa_mgf1_md:sha256"_s, u"-in"_s, u"wrapped.bin"_s});
    EXPECT_EQ(QString::fromLatin1(plain), hex);
    EXPECT_THROW(TaxPacketCrypto::RsaOaepWrapKey(hex, TaxPacketCrypto::publicKeyPem(u"bm90IGEga2V5"_s)), SecretError);
}

TEST(TaxPacketCrypto, NodeDecryptsTheDataToTheXoredCompactInvoice)
{
    const TaxPacketCrypto::Sealed sealed = TaxPacketCrypto::EncryptInvoiceData(kInvoice, counting(3));
    EXPECT_EQ(sealed.symmetricKey, u"defghijklmnopqrstuvwxyzABCDEFGHI"_s);
    EXPECT_EQ(sealed.ivText, u"JKLMNOPQRSTUVWXY"_s);
    const QString compact = TaxJsonValue::parse(kInvoice).compact();
    EXPECT_TRUE(compact.startsWith(uR"({"header":{"taxid":"A1B2C30000000000000013","inno":"0000000001","tprdis":1000000000,"desc":"a\/b"})"_s));
    const QString script = uR"(
const c = require('crypto');
const [key, iv, data] = process.argv.slice(1);
const all = Buffer.from(data, 'base64');
const d = c.createDecipheriv('aes-256-gcm', Buffer.from(key, 'latin1'), Buffer.from(iv, 'latin1'));
d.setAuthTag(all.subarray(all.length - 16));
process.stdout.write(Buffer.concat([d.update(all.subarray(0, all.length - 16)), d.final()]).toString('hex'));
)"_s;
    QProcess node;
    node.start(u"node"_s, {u"-e"_s, script, sealed.symmetricKey, sealed.ivText, sealed.encryptedData});
    ASSERT_TRUE(node.waitForFinished(30000));
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QByteArray decrypted = QByteArray::fromHex(node.readAllStandardOutput());
    EXPECT_EQ(decrypted, TaxPacketCrypto::XorWithKey(compact.toUtf8(), sealed.symmetricKey.toLatin1()));
    EXPECT_EQ(TaxPacketCrypto::XorWithKey(decrypted, sealed.symmetricKey.toLatin1()), compact.toUtf8());
}
