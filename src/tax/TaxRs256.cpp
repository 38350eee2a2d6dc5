/*
 * Signs the bytes with RsaKeyOperations and gives the signature as Base64 text without CR LF
 * pairs.
 */
#include "tax/TaxRs256.h"

#include "platform/security/RsaKeyOperations.h"

namespace TaxRs256 {

QString SignRs256(const QByteArray &input, const QString &privateKeyPem)
{
    QString text = QString::fromLatin1(RsaKeyOperations::signRs256(input, privateKeyPem.toUtf8()).toBase64());
    text.remove(QStringLiteral("\r\n"));
    return text;
}

} // namespace TaxRs256
