#pragma once

#include <QString>

// Qt's own windows (the save dialog, the print preview and its tool tips,
// standard buttons) in Persian: "qtbase_fa.qm" from the Qt installation's
// translations (Debian package qt6-translations-l10n), else from a
// "translations" folder beside the program.
class QtTranslations
{
public:
    // Loads and installs the translation once a run; answers whether it is
    // in place.
    static bool install(const QString &programFolder);
};
