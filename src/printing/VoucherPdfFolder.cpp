/*
 * Builds export paths ending in a slash, so a file name can be appended directly, and creates them
 * with their missing parents.
 */
#include "printing/VoucherPdfFolder.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

QString VoucherPdfFolder::of(const QString &exportFolder, const QString &companyId, int periodShown)
{
    const QString name = u"DB"_s + companyId + u" -Financial Period "_s + QString::number(periodShown);
    return QDir(exportFolder).filePath(name) + QLatin1Char('/');
}

bool VoucherPdfFolder::make(const QString &folder)
{
    return QDir().mkpath(folder);
}
