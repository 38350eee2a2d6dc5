#pragma once

#include <QString>

class TextScrambler;

// The lines of the about form: the build's version, the last update stamp,
// the support telephone, the setup download address (both from the
// installation's "Installation.ini", section "About") and the research line
// kept scrambled in "NetSys.dll" in the program folder.
struct AboutDetails
{
    static QString releaseYear() { return QStringLiteral("1403"); }
    // The version number is a build setting (VARDA_VERSION_NUMBER).
    static QString versionNumber();

    QString VersionText;      // "1403 - " + version number
    QString UpdateText;       // "(آخرین بروز رسانی : " + stamp + ")", "1403" without a stamp
    QString SupportPhone;
    QString ResearchLine;
    QString SetupDownload;

    static QString updateText(const QString &sqlDataUpDate);
    // Empty when the file is missing, unreadable, empty or not scrambled text.
    static QString researchLine(const QString &programFolder, const TextScrambler &scrambler);
    static AboutDetails load(const QString &programFolder, const QString &sqlDataUpDate,
                             const TextScrambler &scrambler);
};
