#pragma once

#include <QString>
#include <QTime>

// Ready-made names of export files, offered in the save dialog:
// "DB" + company id + "_" + name + "_" + solar date without "/" + "_" +
// hhmmss + extension, e.g. DB7_PaymentInstallment_14030715_140509.xlsx.
class GridExportFileName
{
public:
    // An invalid time (a clock that cannot be read) gives "010101".
    static QString suggested(const QString &companyId, const QString &name, const QString &solarDate,
                             const QTime &time, const QString &extension);

    // Appends the extension unless the name already ends in it exactly
    // (case-sensitive: "a.XLSX" becomes "a.XLSX.xlsx").
    static QString withExtension(const QString &fileName, const QString &extension);
};
