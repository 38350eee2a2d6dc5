#pragma once

#include <QByteArray>
#include <QString>

// The request and data signature of the tax system and its answer texts.
namespace TaxRs256 {

// RS256 of the bytes with the PEM private key, standard Base64 on one line.
// Throws SecretError when the key does not read.
QString SignRs256(const QByteArray &input, const QString &privateKeyPem);

} // namespace TaxRs256
