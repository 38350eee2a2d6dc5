#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Keys and certificates made once per test run with the openssl tool: the
// taxpayer's RSA key (PKCS#8), the tax server's RSA key, and a test CA with
// a server certificate for 127.0.0.1. Files lie in a temporary folder.
class TaxTestKeys
{
public:
    static const TaxTestKeys &get();

    QString folder;
    QString taxpayerPrivatePem;
    QByteArray taxpayerPublicPem;
    QByteArray serverPrivatePem;
    QString serverPublicBody; // Base64 body of the SubjectPublicKeyInfo
    QByteArray caCertificatePem;
    QByteArray tlsCertificatePem;
    QByteArray tlsKeyPem;

    QString path(const QString &name) const { return folder + u'/' + name; }
    // Runs openssl in the folder; answers its standard output, fails the
    // test with its error output.
    QByteArray openssl(const QStringList &arguments, const QByteArray &input = {}) const;
    static QByteArray read(const QString &file);
    void write(const QString &name, const QByteArray &bytes) const;

private:
    TaxTestKeys();
};
