#pragma once

#include <QByteArray>

// The few primitives every sealed secret of the program is made of
// (OpenSSL): random bytes, HKDF-SHA256 and AES-256-GCM with associated data.
// A sealed blob is nonce + cipher text + tag. Failures throw SecretError.
namespace SecretCipher {

constexpr int kKeySize = 32;

QByteArray randomBytes(int size);
// A key of kKeySize bytes for one purpose, drawn from input key material.
QByteArray derive(const QByteArray &material, const QByteArray &salt, const QByteArray &purpose);
QByteArray seal(const QByteArray &key, const QByteArray &aad, const QByteArray &plain);
// AES-256-GCM under the caller's IV (any length, 12 bytes or more usual):
// cipher text + 16-byte tag, without the IV.
QByteArray sealWithIv(const QByteArray &key, const QByteArray &iv, const QByteArray &aad, const QByteArray &plain);
// Throws SecretError when the blob is damaged or was sealed under another
// key or other associated data.
QByteArray open(const QByteArray &key, const QByteArray &aad, const QByteArray &blob);

} // namespace SecretCipher
