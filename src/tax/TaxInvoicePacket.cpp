/*
 * Builds one tax packet in steps that must run in order: the invoice text is filled and signed,
 * then sealed, and the symmetric key of that sealing is wrapped under the server's key. Each step
 * leaves its results in the members. The signing text and the request body are read from those
 * members afterwards, so both carry the same data, IV, wrapped key and uid.
 */
#include "tax/TaxInvoicePacket.h"

#include "tax/TaxInvoiceIdentity.h"
#include "tax/TaxNormalText.h"
#include "tax/TaxRequestTemplates.h"
#include "tax/TaxRs256.h"

using namespace Qt::Literals::StringLiterals;

void TaxInvoicePacket::PrepareInvoicePacket(const Input &input, QStringList &trace)
{
    memoryId = input.memoryId.trimmed();
    TaxInvoiceText = input.invoiceText.trimmed();
    TaxFactorInno = input.factorInno.trimmed().isEmpty() ? TaxInvoiceIdentity::lastResortSerial()
                                                         : input.factorInno.trimmed();
    // A serial that is not decimal throws here, before a placeholder is filled.
    const qint64 serial = TaxInvoiceIdentity::serialOf(TaxFactorInno);
    const qint64 invoiceTime = TaxInvoiceIdentity::SolarDateToUnixMs(input.factorDate, input.localTimeOfDay);
    TaxInvoiceText.replace(u"inno_"_s, TaxInvoiceIdentity::inno(serial), Qt::CaseInsensitive);
    TaxInvoiceText.replace(u"fdate_"_s, QString::number(invoiceTime), Qt::CaseInsensitive);
    TaxInvoiceText.replace(u"now_"_s, QString::number(input.nowMs), Qt::CaseInsensitive);
    trace.append(u"now_: "_s + QString::number(input.nowMs));
    trace.append(u"StampTime: "_s + QString::number(input.nowMs));
    // The tax id is made from the same serial and invoice time that went into the text, so the id
    // and the header agree.
    TaxIdText = TaxInvoiceIdentity::MakeTaxId(memoryId, serial, invoiceTime);
    TaxInvoiceText.replace(u"_taxid_"_s, TaxIdText, Qt::CaseInsensitive);
    trace.append(TaxInvoiceText);
    TaxPacketUid = TaxInvoiceIdentity::newUid();
    // Normalising has to wait until the last placeholder is filled, since the signature covers the
    // final values. Before :: only types and namespaces are looked up, so the member of the same
    // name does not hide the class.
    TaxNormalText = TaxNormalText::ofInvoice(TaxInvoiceText);
    TaxDataSignature = TaxRs256::SignRs256(TaxNormalText.toUtf8(), input.privateKeyPem);
}

void TaxInvoicePacket::EncryptInvoiceData(const TaxPacketCrypto::ByteSource &random)
{
    const TaxPacketCrypto::Sealed sealed = TaxPacketCrypto::EncryptInvoiceData(TaxInvoiceText, random);
    TaxSymmetricKey = sealed.symmetricKey;
    TaxIvText = sealed.ivText;
    TaxEncryptedData = sealed.encryptedData;
}

void TaxInvoicePacket::wrapKey(const QString &serverPublicKeyBody)
{
    // Emptied first, so that a wrapping that throws leaves no earlier key behind.
    TaxWrappedKey.clear();
    // What gets wrapped is the hexadecimal text of the key, not its raw characters.
    TaxWrappedKey = TaxPacketCrypto::RsaOaepWrapKey(TaxPacketCrypto::BytesToHexText(TaxSymmetricKey.toLatin1()),
                                                    TaxPacketCrypto::publicKeyPem(serverPublicKeyBody));
}

QString TaxInvoicePacket::ivField() const
{
    return TaxPacketCrypto::BytesToHexText(TaxIvText.toLatin1());
}

QString TaxInvoicePacket::signingText(const QString &token, const QString &keyId, const QString &timestamp) const
{
    // The order of the twelve fields is part of what is signed, and the timestamp stands in it
    // twice.
    return QStringList{token,    TaxEncryptedData, TaxDataSignature, keyId,         memoryId,  ivField(),
                       u"INVOICE.V01"_s, u"false"_s, TaxWrappedKey, TaxPacketUid, timestamp, timestamp}
        .join(u'#');
}

QString TaxInvoicePacket::body(const QString &signature, const QString &keyId) const
{
    return TaxRequestTemplates::fill(TaxRequestTemplates::packet(), {{u"sine_"_s, signature},
                                                                     {u"fiscalId_"_s, memoryId},
                                                                     {u"data_"_s, TaxEncryptedData},
                                                                     {u"dataSignature_"_s, TaxDataSignature},
                                                                     {u"encryptionKeyId_"_s, keyId},
                                                                     {u"iv_"_s, ivField()},
                                                                     {u"symmetricKey_"_s, TaxWrappedKey},
                                                                     {u"uid_"_s, TaxPacketUid}});
}
