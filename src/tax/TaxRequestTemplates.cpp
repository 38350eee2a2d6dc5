/*
 * Holds each request body as a JSON text and puts the caller's values in by plain text
 * replacement. Nothing here parses or escapes: the quotes around a placeholder belong to the
 * template, so a value must already be fit to stand between them. Most placeholders are a member's
 * name with an underscore at the end, which keeps the member names themselves from being replaced.
 */
#include "tax/TaxRequestTemplates.h"

using namespace Qt::Literals::StringLiterals;

namespace TaxRequestTemplates {

namespace {

// The five members a packet carries empty when it is not encrypted.
const QString kUnencrypted = uR"(    "encryptionKeyId": "",
    "symmetricKey": "",
    "iv": "",
    "fiscalId": "",
    "dataSignature": "")"_s;

} // namespace

// Has neither placeholders nor a signature, so the body is complete as it stands.
QString serverInformation()
{
    return uR"({
  "time": 1,
  "packet": {
    "uid": null,
    "packetType": "GET_SERVER_INFORMATION",
    "retry": false,
    "data": null,
)"_s + kUnencrypted + uR"(
  }
})"_s;
}

// The fiscal id goes into the data as the user name, while the packet's own fiscalId stays empty.
QString token()
{
    return uR"({
  "time": 1,
  "packet": {
    "uid": null,
    "packetType": "GET_TOKEN",
    "retry": false,
    "data": {
      "username": "fiscalId_"
    },
)"_s + kUnencrypted + uR"(
  },
  "signature": "sine_"
})"_s;
}

// Unused members are null here and not empty texts, and the fiscal id stands in the packet itself.
QString fiscalInformation()
{
    return uR"({
  "packet": {
    "data": null,
    "dataSignature": null,
    "encryptionKeyId": null,
    "iv": null,
    "fiscalId": "fiscalId_",
    "packetType": "GET_FISCAL_INFORMATION",
    "retry": null,
    "symmetricKey": null,
    "uid": null
  },
  "signature": "sine_"
})"_s;
}

// The fiscalId_ placeholder stands twice; one pair given to fill covers both.
QString inquiryByUid()
{
    return uR"({
  "packet": {
    "uid": null,
    "packetType": "INQUIRY_BY_UID",
    "retry": null,
    "data": [
      {
        "uid": "uid_",
        "fiscalId": "fiscalId_"
      }
    ],
    "encryptionKeyId": "",
    "symmetricKey": "",
    "iv": "",
    "fiscalId": "fiscalId_",
    "dataSignature": ""
  },
  "signature": "sine_"
})"_s;
}

// The number is the single element of an array whose brackets and quotes are in the template, so
// the value is passed bare.
QString inquiryByReferenceNumber()
{
    return uR"({
  "packet": {
    "uid": null,
    "packetType": "INQUIRY_BY_REFERENCE_NUMBER",
    "retry": null,
    "data": {
      "referenceNumber": ["referenceNumber_"]
    },
    "encryptionKeyId": "",
    "symmetricKey": "",
    "iv": "",
    "fiscalId": "fiscalId_",
    "dataSignature": ""
  },
  "signature": "sine_"
})"_s;
}

// Unlike the other bodies this one has an array of packets. The dataSignature_ value belongs to
// the packet, the sine_ value to the whole request.
QString packet()
{
    return uR"({
  "packets": [
    {
      "uid": "uid_",
      "packetType": "INVOICE.V01",
      "retry": false,
      "data": "data_",
      "encryptionKeyId": "encryptionKeyId_",
      "symmetricKey": "symmetricKey_",
      "iv": "iv_",
      "fiscalId": "fiscalId_",
      "dataSignature": "dataSignature_"
    }
  ],
  "signature": "sine_"
})"_s;
}

QString economicCode()
{
    return uR"({
  "time": 1,
  "packet": {
    "uid": null,
    "packetType": "GET_ECONOMIC_CODE_INFORMATION",
    "retry": false,
    "data": {
      "economicCode": "@ECONOMICCODE#"
    },
)"_s + kUnencrypted + uR"(
  }
})"_s;
}

// The page and size are written in, not placeholders.
QString serviceStuffList()
{
    return uR"({
  "time": 1,
  "packet": {
    "uid": null,
    "packetType": "GET_SERVICE_STUFF_LIST",
    "retry": false,
    "data": {
      "page": 1,
      "size": 10
    },
)"_s + kUnencrypted + uR"(
  }
})"_s;
}

QString fill(const QString &templateText, const QList<QPair<QString, QString>> &values)
{
    QString text = templateText;
    // A value already put in is searched again for the later placeholders: if uid_ became x-iv_1,
    // a later iv_ pair would change it too. The order of the pairs therefore matters whenever a
    // value can contain a placeholder.
    for (const auto &[placeholder, value] : values)
        text.replace(placeholder, value, Qt::CaseInsensitive);
    return text.trimmed();
}

} // namespace TaxRequestTemplates
