/*
 * Names, formats and appends log entries; fileName() and entryLines() just build text, and
 * append() alone touches the disk.
 */
#include "shared/DailyLog.h"

#include <QDir>
#include <QFile>
#include <QTime>

QString DailyLog::fileName(const QString &dataBaseName, const QString &solarDate)
{
    // The positions are fixed: "1403/07/05" gives 03, 07 and 05, so the name ends in _030705.log.
    // A month or day without its leading zero would shift the digits.
    return dataBaseName + QLatin1Char('_') + solarDate.mid(2, 2) + solarDate.mid(5, 2)
           + solarDate.mid(8, 2) + QStringLiteral(".log");
}

QStringList DailyLog::entryLines(const QTime &time, const QString &reportText,
                                 const QString &description, const QString &location)
{
    const QString clock = time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QStringLiteral("01:01");
    QStringList lines{clock + QStringLiteral(" => ") + reportText};
    if (description.size() >= 2)
        lines << QStringLiteral("توضیح خطا: ") + description;
    if (location.size() >= 2)
        lines << QStringLiteral("نشانی خطا: ") + location;
    return lines;
}

// Appending keeps earlier entries safe when the write fails half-way and
// keeps the cost of a report flat however long the day's file has grown.
bool DailyLog::append(const QString &folder, const QString &fileName, const QStringList &lines)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    QFile file(QDir(folder).filePath(fileName));
    // Append mode also creates the day's file on its first entry.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    // Any count other than the full size, such as -1 on an error, answers false.
    return file.write(bytes) == bytes.size();
}
