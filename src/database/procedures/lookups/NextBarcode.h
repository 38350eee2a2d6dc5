#pragma once

#include <QString>
#include <QStringList>

// The next free barcode of a length among the barcodes in use: one above the
// largest all-digit barcode of that length that starts with the company's
// prefix, or the prefix followed by zeros and a 1 when there is none. Empty
// when that length is exhausted or too short for the prefix. Length 0 asks
// for the default length, that of an EAN-13 code.
namespace NextBarcode {

constexpr int kDefaultLength = 13;

QString after(const QStringList &inUse, int length, const QString &companyPrefix);

} // namespace NextBarcode
