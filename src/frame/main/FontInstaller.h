#pragma once

#include <QString>
#include <QStringList>

// Makes the Persian font of the installation's "Fonts" folder available to
// every form. The forms ask for the family "Samim"; the font we deliver is
// Vazirmatn, so the family name is mapped onto it.
class FontInstaller
{
public:
    static QString requestedFamily() { return QStringLiteral("Samim"); }
    // The other families some forms ask for by name ("B Yekan" in the
    // statements' grids), mapped onto the same font.
    static QStringList otherFamilies() { return {QStringLiteral("B Yekan")}; }

    // Registers every .ttf of programFolder/Fonts and maps the requested
    // family onto the first family found. Answers the problems met, for the
    // trace list; the program goes on with the platform's fonts.
    static QStringList install(const QString &programFolder);
    // The family the requested one is mapped onto; empty before install()
    // found a font.
    static QString installedFamily();
};
