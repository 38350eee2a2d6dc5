#pragma once

#include "SecretError.h"

#include <QByteArray>
#include <QString>

// Secrets the installation must keep but never in clear (SQL passwords of
// the company list, the central server's password): AES-256-GCM under a key
// of this installation, kept in a file that only its owner may read. A
// protected text carries a marker prefix, so a plain text written by an
// earlier version is told apart, read as it is and protected at its next
// write.
class SecretBox
{
public:
    using Error = SecretError;

    explicit SecretBox(QString keyFile) : m_keyFile(std::move(keyFile)) {}

    static QString marker();
    static bool isProtected(const QString &text);

    // Throws Error when the key cannot be made or read.
    QString protect(const QString &plain);
    // A plain text is answered as it is. Throws Error when a protected text
    // does not open under this installation's key.
    QString reveal(const QString &stored);

    // A key of this installation for one purpose, drawn from its key file
    // (made when missing), so the file's own bytes never serve two
    // purposes. Throws Error when the key cannot be made or read.
    QByteArray derivedKey(const QByteArray &purpose);

    QString keyFile() const { return m_keyFile; }

private:
    QByteArray key();
    QByteArray createKey();

    QString m_keyFile;
    QByteArray m_key;
};
