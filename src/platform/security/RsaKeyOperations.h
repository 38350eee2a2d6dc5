#pragma once

#include <QByteArray>

// The two RSA operations a web service's packets need (OpenSSL EVP): an
// RS256 signature (RSASSA-PKCS1-v1_5 over SHA-256) with a PEM private key,
// and RSA-OAEP encryption (SHA-256, MGF1 SHA-256, empty label) under a PEM
// public key. A key that does not read or an operation that fails throws
// SecretError with OpenSSL's reason; a key's text is never part of it.
namespace RsaKeyOperations {

QByteArray signRs256(const QByteArray &data, const QByteArray &privateKeyPem);
QByteArray encryptOaepSha256(const QByteArray &data, const QByteArray &publicKeyPem);

} // namespace RsaKeyOperations
