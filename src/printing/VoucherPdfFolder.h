#pragma once

#include <QString>

// The folder the final vouchers of a period are exported to as PDF files:
// the export folder, then "DB" + the company id + " -Financial Period " +
// the period's number shown to users.
class VoucherPdfFolder
{
public:
    static QString of(const QString &exportFolder, const QString &companyId, int periodShown);
    // Makes the folder when it is missing; false when it cannot be made.
    static bool make(const QString &folder);
};
