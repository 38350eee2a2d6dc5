#pragma once

#include <QString>

// The texts the client signs for each signed request of the tax system,
// each the normalised form of its request (TaxNormalText::ofRequest):
// M the memory id, T the token without "Bearer", S the timestamp, U the
// uid asked for, R the reference number asked for.
namespace TaxSigningTexts {

QString token(const QString &M, const QString &S);
QString fiscalInformation(const QString &T, const QString &M, const QString &S);
QString inquiryByUid(const QString &T, const QString &M, const QString &U, const QString &S);
QString inquiryByReferenceNumber(const QString &T, const QString &M, const QString &R, const QString &S);

} // namespace TaxSigningTexts
