#pragma once

#include "tax/TaxPacketCrypto.h"

#include <QString>
#include <QStringList>
#include <QTime>

// One invoice packet on its way to the tax system: the invoice text with
// its tax id, serial and times filled in, its normalised text and that
// text's signature, the sealed invoice, the wrapped key and the request's
// signing text and body. Each send makes a new one.
class TaxInvoicePacket
{
public:
    struct Input
    {
        QString invoiceText;   // with the placeholders _taxid_, fdate_, now_, inno_
        QString factorDate;    // solar "yyyy/mm/dd"
        QString factorInno;    // decimal serial; empty takes the serial of last resort
        QString memoryId;
        QString privateKeyPem;
        qint64 nowMs = 0;      // UTC milliseconds of the send
        QTime localTimeOfDay;  // the time of day the invoice time takes
    };

    // Fills, normalises and signs; the trace receives the lines the send's
    // trace file holds. Throws TaxDataError for a malformed invoice or date,
    // SecretError for a key that cannot sign.
    void PrepareInvoicePacket(const Input &input, QStringList &trace);
    void EncryptInvoiceData(const TaxPacketCrypto::ByteSource &random);
    // Wraps the key under the server's public key (its Base64 body); throws
    // SecretError when it cannot, and then the packet must not go.
    void wrapKey(const QString &serverPublicKeyBody);

    // The IV as the packet carries it: hexadecimal of the IV text.
    QString ivField() const;
    QString signingText(const QString &token, const QString &keyId, const QString &timestamp) const;
    QString body(const QString &signature, const QString &keyId) const;

    QString TaxInvoiceText;
    QString TaxFactorInno;
    QString TaxIdText;
    QString TaxPacketUid;
    QString TaxNormalText;
    QString TaxDataSignature;
    QString TaxSymmetricKey;
    QString TaxIvText;
    QString TaxEncryptedData;
    QString TaxWrappedKey;
    QString memoryId;
};
