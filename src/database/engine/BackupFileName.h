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
    // The archive of a backup: ".bak" replaced by ".zip".
    static QString zipOf(const QString &bakFile);
};
