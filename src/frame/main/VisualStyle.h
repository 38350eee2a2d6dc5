#pragma once

#include <QString>

// The visual style of the program: "StyleManager.st" in the program folder
// names a style sheet of the "Styles" folder (written by the style form as
// "<style>.vsf"; the default style ships as a ".qss" sheet).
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
    // Makes the chosen style the application's, led by the rule that every
    // widget draws in the given font family (when one is given); false when
    // no style sheet applies.
    static bool apply(const QString &programFolder, const QString &fontFamily = QString());
    // The rule that puts every widget, grid and panel in one font family,
    // whatever font a widget or the platform theme asked for.
    static QString fontRule(const QString &fontFamily);
};
