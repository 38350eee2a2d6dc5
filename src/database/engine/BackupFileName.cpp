/*
 * Builds and converts backup file names as plain text; only unused looks at the disk. build and
 * manual both take their date from datePart, and an unreadable date or time is replaced by a fixed
 * one, so a name always results.
 */
#include "BackupFileName.h"

#include <QFileInfo>
#include <QRegularExpression>

QString BackupFileName::datePart(const QString &solarDate)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}/\\d{2}/\\d{2}$"));
    // Only the shape is checked, which makes the fixed offsets below valid: "1403/99/99" passes
    // and gives "039999".
    const QString date = form.match(solarDate.trimmed()).hasMatch() ? solarDate.trimmed() : QStringLiteral("1300/01/01");
    return date.mid(2, 2) + date.mid(5, 2) + date.mid(8, 2);
}

QString BackupFileName::timePart(const QTime &time)
{
    // An invalid QTime would format as an empty string and leave the name without its time.
    const QTime t = time.isValid() ? time : QTime(1, 1);
    return t.toString(QStringLiteral("HHmm"));
}

QString BackupFileName::manual(const QString &database, const QString &solarDate, const QTime &time)
{
    const QTime t = time.isValid() ? time : QTime(1, 1, 1);
    return QStringLiteral("MnBk_") + database + QLatin1Char('_') + datePart(solarDate) + QLatin1Char('-')
           + t.toString(QStringLiteral("HHmmss")) + QStringLiteral(".bak");
}

QString BackupFileName::withBakExtension(const QString &chosen)
{
    const QString bak = QStringLiteral(".bak");
    return chosen.right(4).trimmed() == bak ? chosen : chosen + bak;
}

QString BackupFileName::bakOf(const QString &zipFile)
{
    if (!zipFile.endsWith(QStringLiteral(".zip")))
        return zipFile;
    return zipFile.chopped(4) + QStringLiteral(".bak");
}

QString BackupFileName::build(const QString &folder, const QString &prefix, const QString &database,
                              const QString &solarDate, const QTime &time)
{
    // No separator is added after folder, so the caller passes it with a trailing slash.
    return folder + prefix + QLatin1Char('_') + database + QLatin1Char('_') + datePart(solarDate) + QLatin1Char('-')
           + timePart(time) + QStringLiteral(".bak");
}

QString BackupFileName::zipOf(const QString &bakFile)
{
    QString zip = bakFile;
    // Letter case is ignored here: "x.BAK" gives "x.zip", from which bakOf makes "x.bak".
    if (zip.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        zip.chop(4);
    return zip + QStringLiteral(".zip");
}

QString BackupFileName::unused(const QString &bakFile, bool zipped)
{
    const auto taken = [zipped](const QString &name) {
        // A ".part" file counts as taken because EngineBackup::write deletes and rewrites that
        // name, which may belong to a backup still running.
        return QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral(".part"))
               || (zipped && QFileInfo::exists(zipOf(name)));
    };
    if (!taken(bakFile))
        return bakFile;
    QString stem = bakFile;
    if (stem.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        stem.chop(4);
    // Nothing is reserved: the name is free only at the moment of the check.
    for (int counter = 2;; ++counter) {
        const QString name = stem + QLatin1Char('_') + QString::number(counter) + QStringLiteral(".bak");
        if (!taken(name))
            return name;
    }
}
