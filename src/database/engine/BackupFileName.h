#pragma once

#include <QString>
#include <QTime>

// The name of a backup file when the caller gives none:
// folder + prefix + "_" + database + "_" + yymmdd + "-" + hhmm + ".bak",
// yymmdd taken from the solar date "yyyy/mm/dd" (characters 3-4, 6-7 and
// 9-10) and hhmm from the local time, 24-hour.
class BackupFileName
{
public:
    static QString build(const QString &folder, const QString &prefix, const QString &database,
                         const QString &solarDate, const QTime &time);
    // The date part: "030715" for "1403/07/15"; that of "1300/01/01" when the
    // date cannot be read.
    static QString datePart(const QString &solarDate);
    // "1405" for 14:05; "0101" when the clock cannot be read.
    static QString timePart(const QTime &time);
    // The name a manual backup proposes: "MnBk_" + database + "_" + yymmdd
    // + "-" + hhmmss + ".bak" ("010101" when the clock cannot be read).
    static QString manual(const QString &database, const QString &solarDate, const QTime &time);
    // A chosen name that does not end in ".bak" (case-sensitive) gets it:
    // "x.BAK" becomes "x.BAK.bak".
    static QString withBakExtension(const QString &chosen);
    // The backup an archive holds: its ".zip" ending (case-sensitive)
    // replaced by ".bak"; any other name stays as it is.
    static QString bakOf(const QString &zipFile);
    // The archive of a backup: ".bak" replaced by ".zip".
    static QString zipOf(const QString &bakFile);
    // The name itself when neither it nor (when zipped) its archive exists;
    // otherwise the first free one with a counter before ".bak":
    // "..._030715-1405_2.bak", "..._030715-1405_3.bak", ...
    static QString unused(const QString &bakFile, bool zipped);
};
