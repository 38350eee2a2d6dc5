/*
 * Signs data with an RSA private key and encrypts small data under an RSA public key. Both
 * operations parse the PEM text through readKey, ask OpenSSL for the output size, allocate it, run
 * the real call and cut the result to the length written. Errors go through fail, which throws, so
 * the code after a check can rely on it having passed.
 */
#include "platform/security/RsaKeyOperations.h"

#include "platform/security/SecretError.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};
struct DigestFree
{
    void operator()(EVP_MD_CTX *ctx) const { EVP_MD_CTX_free(ctx); }
};
struct KeyContextFree
{
    void operator()(EVP_PKEY_CTX *ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

[[noreturn]] void fail(const char *what)
{
    std::string reason = what;
    // Takes the earliest queued error, usually the one nearest the cause. The code is 0 when
    // OpenSSL queued nothing, and then the reason is only the given text.
    const unsigned long code = ERR_get_error();
    if (code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        reason += ": ";
        reason += text;
    }
    // The queue belongs to the thread and outlives this call; leftovers would show up as the
    // reason of a later, unrelated failure.
    ERR_clear_error();
    throw SecretError(reason);
}

// Never returns null, since both failures throw.
Key readKey(const QByteArray &pem, bool isPrivate)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        fail("cannot read a key");
    EVP_PKEY *key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (!key)
        fail(isPrivate ? "the private key is not readable" : "the public key is not readable");
    return Key(key);
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

namespace RsaKeyOperations {

QByteArray signRs256(const QByteArray &data, const QByteArray &privateKeyPem)
{
    const Key key = readKey(privateKeyPem, true);
    // The EVP signing calls accept other key types too, so without this test an EC key would yield
    // a signature that is not RS256.
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        fail("the private key is not an RSA key");
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    size_t size = 0;
    // With a null output buffer the call only reports the largest signature size, 256 bytes for a
    // 2048-bit key.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &size, bytes(data), size_t(data.size())) != 1)
        fail("signing failed");
    QByteArray signature(qsizetype(size), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size, bytes(data),
                       size_t(data.size()))
        != 1)
        fail("signing failed");
    signature.truncate(qsizetype(size));
    return signature;
}

QByteArray encryptOaepSha256(const QByteArray &data, const QByteArray &publicKeyPem)
{
    const Key key = readKey(publicKeyPem, false);
    std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    size_t size = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1
        || EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) != 1
        || EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) != 1
        || EVP_PKEY_encrypt(ctx.get(), nullptr, &size, bytes(data), size_t(data.size())) != 1)
        fail("the key cannot be wrapped");
    QByteArray out(qsizetype(size), '\0');
    // OAEP with SHA-256 takes 66 bytes of the modulus size, so a 2048-bit key holds at most 256 -
    // 66 = 190 bytes of data; longer data fails here.
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &size, bytes(data),
                         size_t(data.size()))
        != 1)
        fail("the key cannot be wrapped");
    out.truncate(qsizetype(size));
    return out;
}

} // namespace RsaKeyOperations
