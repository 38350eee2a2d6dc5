#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The request bodies of the tax system's API as the client's templates hold
// them, with their placeholders, and the one way a template is filled.
namespace TaxRequestTemplates {

QString serverInformation();
QString token();          // fiscalId_, sine_
QString fiscalInformation(); // fiscalId_, sine_
QString inquiryByUid();   // uid_, fiscalId_, sine_
QString inquiryByReferenceNumber(); // referenceNumber_, fiscalId_, sine_
QString packet();         // uid_, data_, encryptionKeyId_, symmetricKey_, iv_, fiscalId_, dataSignature_, sine_
QString economicCode();   // @ECONOMICCODE#
QString serviceStuffList();

// Replaces each placeholder in turn, every occurrence, letter case ignored,
// and trims blanks and line breaks at both ends.
QString fill(const QString &templateText, const QList<QPair<QString, QString>> &values);

} // namespace TaxRequestTemplates
