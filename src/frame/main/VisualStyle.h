#pragma once

#include <QString>

// The visual style of the program: "StyleManager.st" in the program folder
// names a style sheet of the "Styles" folder (written by the style form).
class VisualStyle
{
public:
    static QString managerFileName() { return QStringLiteral("StyleManager.st"); }
    static QString defaultStyle() { return QStringLiteral("SapphireKamri.qss"); }

    // Writes "StyleManager.st" when missing: the default style's name when
    // that style is installed, an empty file otherwise. Failures are ignored.
    static void ensureManagerFile(const QString &programFolder);
    // The style sheet "StyleManager.st" names; empty when the name has five
    // characters or fewer, or the file is no readable style sheet.
    static QString chosenStyleSheet(const QString &programFolder);
    // Makes the chosen style the application's; false when none applies.
    static bool apply(const QString &programFolder);
};
