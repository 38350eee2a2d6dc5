#include "BackupFileName.h"

#include <QRegularExpression>

QString BackupFileName::datePart(const QString &solarDate)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$"));
    const QString date = form.match(solarDate.trimmed()).hasMatch() ? solarDate.trimmed() : QStringLiteral("1300/01/01");
    return date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2);
}

QString BackupFileName::timePart(const QTime &time)
{
    const QTime t = time.isValid() ? time : QTime(1, 1);
    return t.toString(QStringLiteral("HHmm"));
}

QString BackupFileName::build(const QString &folder, const QString &prefix, const QString &database,
                              const QString &solarDate, const QTime &time)
{
    return folder + prefix + QLatin1Char('_') + database + QLatin1Char('_') + datePart(solarDate) + QLatin1Char('-')
           + timePart(time) + QStringLiteral(".bak");
}

QString BackupFileName::zipOf(const QString &bakFile)
{
    QString zip = bakFile;
    if (zip.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        zip.chop(4);
    return zip + QStringLiteral(".zip");
}
