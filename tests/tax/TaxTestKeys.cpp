/*
 * Makes RSA keys and certificates with the openssl command line tool and hands their texts to
 * tests through one shared object. The constructor works in dependency order: private keys before
 * the public keys taken from them, the CA before the certificate it signs. The commands leave
 * their files in one folder, where later commands find them by bare name and the last steps read
 * them into the fields.
 */
#include "TaxTestKeys.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

const TaxTestKeys &TaxTestKeys::get()
{
    static const TaxTestKeys keys;
    return keys;
}

QByteArray TaxTestKeys::read(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

void TaxTestKeys::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TaxTestKeys::openssl(const QStringList &arguments, const QByteArray &input) const
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(u"openssl"_s, arguments);
    process.write(input);
    // End of input lets a command that reads standard input finish instead of waiting for more.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(u' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

TaxTestKeys::TaxTestKeys()
{
    // Static, so the folder outlives the constructor and later calls of openssl, read and write
    // still find it.
    static QTemporaryDir dir;
    folder = dir.path();
    const auto rsa = [this](const QString &name) {
        openssl({u"genpkey"_s, u"-algorithm"_s, u"RSA"_s, u"-pkeyopt"_s, u"rsa_keygen_bits:2048"_s, u"-out"_s, name});
    };
    rsa(u"taxpayer.pem"_s);
    rsa(u"server.pem"_s);
    openssl({u"pkey"_s, u"-in"_s, u"taxpayer.pem"_s, u"-pubout"_s, u"-out"_s, u"taxpayer.pub"_s});
    openssl({u"pkey"_s, u"-in"_s, u"server.pem"_s, u"-pubout"_s, u"-out"_s, u"server.pub"_s});
    openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, u"ca.key"_s, u"-out"_s,
             u"ca.crt"_s, u"-days"_s, u"30"_s, u"-subj"_s, u"/CN=Varda Test CA"_s});
    openssl({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, u"tls.key"_s, u"-out"_s, u"tls.csr"_s,
             u"-subj"_s, u"/CN=127.0.0.1"_s});
    // Clients that connect by address match it against the subjectAltName, so the certificate
    // needs this extension beside its CN.
    write(u"san.ext"_s, "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
    openssl({u"x509"_s, u"-req"_s, u"-in"_s, u"tls.csr"_s, u"-CA"_s, u"ca.crt"_s, u"-CAkey"_s, u"ca.key"_s,
             u"-CAcreateserial"_s, u"-out"_s, u"tls.crt"_s, u"-days"_s, u"30"_s, u"-extfile"_s, u"san.ext"_s});
    taxpayerPrivatePem = QString::fromLatin1(read(path(u"taxpayer.pem"_s)));
    taxpayerPublicPem = read(path(u"taxpayer.pub"_s));
    serverPrivatePem = read(path(u"server.pem"_s));
    // Skipping empty parts drops the piece after the final newline, so the first and last entries
    // are the BEGIN and END lines and only the Base64 text stays.
    QStringList body = QString::fromLatin1(read(path(u"server.pub"_s))).split(u'\n', Qt::SkipEmptyParts);
    body.removeFirst();
    body.removeLast();
    serverPublicBody = body.join(QString());
    caCertificatePem = read(path(u"ca.crt"_s));
    tlsCertificatePem = read(path(u"tls.crt"_s));
    tlsKeyPem = read(path(u"tls.key"_s));
}
