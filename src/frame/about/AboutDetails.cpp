/*
 * Gathers the texts of the about form from the build's version number, the caller's update stamp
 * and two files in the program folder. load is the entry point and puts together what the other
 * functions return; nothing is kept between calls, so each load reads the files again.
 */
#include "frame/about/AboutDetails.h"

#include "platform/text/TextScrambler.h"
#include "platform/files/IniFile.h"

#include <QDir>
#include <QFile>

#ifndef VARDA_VERSION_NUMBER
// Used when the build sets no number. A build's value has to be a string literal too, since
// QStringLiteral takes it in versionNumber.
#define VARDA_VERSION_NUMBER "1.0"
#endif

namespace {

const QString kSection = QStringLiteral("About");

} // namespace

QString AboutDetails::versionNumber()
{
    return QStringLiteral(VARDA_VERSION_NUMBER);
}

QString AboutDetails::updateText(const QString &sqlDataUpDate)
{
    // A stamp of spaces alone counts as no stamp; any other is shown as it came, untrimmed.
    if (sqlDataUpDate.trimmed().isEmpty())
        return releaseYear();
    return QStringLiteral("(آخرین بروز رسانی : ") + sqlDataUpDate + QLatin1Char(')');
}

QString AboutDetails::researchLine(const QString &programFolder, const TextScrambler &scrambler)
{
    QFile file(QDir(programFolder).filePath(QStringLiteral("NetSys.dll")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Trimming keeps a line break at the end of the file out of the text to be unscrambled.
    const QString stored = QString::fromUtf8(file.readAll()).trimmed();
    if (stored.isEmpty())
        return {};
    return scrambler.PRO_DecStr(stored, TextScrambler::builtInKey());
}

AboutDetails AboutDetails::load(const QString &programFolder, const QString &sqlDataUpDate,
                                const TextScrambler &scrambler)
{
    AboutDetails d;
    // With the fallback number this reads "1403 - 1.0".
    d.VersionText = releaseYear() + QStringLiteral(" - ") + versionNumber();
    d.UpdateText = updateText(sqlDataUpDate);
    const IniFile ini(QDir(programFolder).filePath(QStringLiteral("Installation.ini")));
    d.SupportPhone = ini.readString(kSection, QStringLiteral("SupportPhone"), QString());
    d.SetupDownload = ini.readString(kSection, QStringLiteral("SetupDownload"), QString());
    d.ResearchLine = researchLine(programFolder, scrambler);
    return d;
}
