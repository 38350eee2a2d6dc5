#pragma once

#include <QString>

// Salted one-way password hashes (PBKDF2-HMAC-SHA256, OpenSSL). The stored
// text is "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>", so the
// iteration count can rise later without breaking stored users.
class PasswordHash
{
public:
    static constexpr int kIterations = 210000;

    // A fresh random salt every call: the same password never hashes alike.
    static QString make(const QString &password, int iterations = kIterations);
    // Constant-time comparison; a malformed stored text never verifies.
    static bool verify(const QString &password, const QString &stored);
    static bool looksHashed(const QString &stored);
};
