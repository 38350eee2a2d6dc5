/*
 * Wraps OpenSSL's random generator, HKDF and AES-256-GCM in calls that return byte arrays or
 * throw. seal draws a nonce and puts it before the output of sealWithIv; open splits such a blob
 * at the same fixed sizes and checks the tag before handing out any plain text. Each chain of
 * OpenSSL calls stops at its first failure and is judged once at the end.
 */
#include "SecretCipher.h"

#include "SecretError.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

CipherContext newContext()
{
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw SecretError("cannot create a cipher context");
    return ctx;
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytes(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

} // namespace

namespace SecretCipher {

QByteArray randomBytes(int size)
{
    QByteArray out(size, '\0');
    if (RAND_bytes(bytes(out), size) != 1)
        throw SecretError("no random bytes");
    return out;
}

QByteArray derive(const QByteArray &material, const QByteArray &salt, const QByteArray &purpose)
{
    KeyContext ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), &EVP_PKEY_CTX_free);
    QByteArray out(kKeySize, '\0');
    size_t size = size_t(out.size());
    // The purpose goes in as the HKDF info, so the same material and salt give a different key for
    // each purpose. A derived length other than kKeySize counts as failure.
    const bool ok = ctx && EVP_PKEY_derive_init(ctx.get()) == 1
                    && EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1
                    && EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), bytes(salt), int(salt.size())) == 1
                    && EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), bytes(material), int(material.size())) == 1
                    && EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), bytes(purpose), int(purpose.size())) == 1
                    && EVP_PKEY_derive(ctx.get(), bytes(out), &size) == 1 && size == size_t(kKeySize);
    if (!ok)
        throw SecretError("key derivation failed");
    return out;
}

QByteArray sealWithIv(const QByteArray &key, const QByteArray &iv, const QByteArray &aad, const QByteArray &plain)
{
    // OpenSSL gets only a pointer to the key and would read 32 bytes whatever the array's length.
    if (key.size() != kKeySize)
        throw SecretError("a sealing key has the wrong size");
    // Callers that pick their own IV must not use it twice under one key, as GCM loses its
    // protection when an IV repeats.
    if (iv.isEmpty())
        throw SecretError("a sealing IV is empty");
    QByteArray cipher(plain.size() + kTagSize, '\0');
    QByteArray tag(kTagSize, '\0');
    CipherContext ctx = newContext();
    int len = 0;
    // The cipher is chosen without key or IV first, because the IV length must be set before the
    // IV is read; otherwise GCM would assume 12 bytes.
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr) == 1
              && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(iv)) == 1
              && EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1
              && EVP_EncryptUpdate(ctx.get(), bytes(cipher), &len, bytes(plain), int(plain.size())) == 1;
    // The associated data call also wrote to len, but the last update overwrote it with the cipher
    // text length. A null output buffer is what marks data as associated: authenticated, not
    // encrypted.
    int total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + total, &len) == 1;
    total += len;
    // The tag exists only once the final step has run.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok)
        throw SecretError("encryption failed");
    cipher.truncate(total);
    return cipher + tag;
}

QByteArray seal(const QByteArray &key, const QByteArray &aad, const QByteArray &plain)
{
    const QByteArray nonce = randomBytes(kNonceSize);
    // A 10-byte text becomes 12 + 10 + 16 = 38 bytes.
    return nonce + sealWithIv(key, nonce, aad, plain);
}

QByteArray open(const QByteArray &key, const QByteArray &aad, const QByteArray &blob)
{
    // Sealing an empty text gives exactly 28 bytes, so anything shorter cannot hold both nonce and
    // tag, and the cuts below would overlap.
    if (blob.size() < kNonceSize + kTagSize)
        throw SecretError("a protected value is damaged");
    if (key.size() != kKeySize)
        throw SecretError("an opening key has the wrong size");
    const QByteArray nonce = blob.left(kNonceSize);
    QByteArray tag = blob.right(kTagSize);
    // For a 38-byte blob this takes 38 - 12 - 16 = 10 bytes starting at offset 12.
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    QByteArray plain(cipher.size() + kTagSize, '\0');
    CipherContext ctx = newContext();
    int len = 0;
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) == 1
              && EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1
              && EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(cipher), int(cipher.size())) == 1;
    int total = len;
    // The expected tag must be set before the final step, which compares it with the one computed
    // from the data.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1
         && EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &len) == 1;
    // Until the final step succeeds the decrypted bytes are unverified; throwing here discards
    // them.
    if (!ok)
        throw SecretError("a protected value does not open with this key");
    total += len;
    plain.truncate(total);
    return plain;
}

} // namespace SecretCipher
