#pragma once

#include <QString>
#include <QStringList>

class QTime;

// The daily error log of a company database: one file a database and solar
// day, one entry appended for each reported failure.
class DailyLog
{
public:
    // dataBaseName + "_" + yymmdd + ".log", the digits read from "yyyy/mm/dd".
    static QString fileName(const QString &dataBaseName, const QString &solarDate);

    // "hh:mm => report", then the description and the location lines when
    // each has two characters or more. An invalid time is written as 01:01.
    static QStringList entryLines(const QTime &time, const QString &reportText,
                                  const QString &description, const QString &location);

    // Appends the lines as UTF-8. A missing folder means logging is off; it is
    // never created here. Answers whether the entry was written.
    static bool append(const QString &folder, const QString &fileName, const QStringList &lines);
};
