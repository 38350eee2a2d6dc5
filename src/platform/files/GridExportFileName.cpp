/*
 * Builds the proposed name of an export file and completes the one the user settles on.
 */
#include "GridExportFileName.h"

QString GridExportFileName::suggested(const QString &companyId, const QString &name, const QString &solarDate,
                                      const QTime &time, const QString &extension)
{
    QString plainName = name;
    // A slash left in would be taken as a folder separator once the name is joined to a path.
    plainName.remove(QLatin1Char('/'));
    QString plainDate = solarDate;
    plainDate.remove(QLatin1Char('/'));
    const QString clock = time.isValid() ? time.toString(QStringLiteral("HHmmss")) : QStringLiteral("010101");
    // All parts are filled in one pass, so a "%4" inside the name stays literal.
    return QStringLiteral("DB%1_%2_%3_%4%5").arg(companyId, plainName, plainDate, clock, extension);
}

QString GridExportFileName::withExtension(const QString &fileName, const QString &extension)
{
    return fileName.endsWith(extension, Qt::CaseSensitive) ? fileName : fileName + extension;
}
