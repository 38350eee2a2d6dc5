#pragma once

#include <QByteArray>

// Checks a detached signature of a file's bytes with a public key in PEM
// form: RSA (PKCS #1 v1.5 over SHA-256, as "openssl dgst -sha256 -sign"
// writes it) or Ed25519. Any fault of key or signature answers false.
namespace DetachedSignature {

bool verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyPem);

} // namespace DetachedSignature
