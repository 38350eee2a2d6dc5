#pragma once

#include <QString>

// Shows a folder in the desktop's file manager, after an export for
// instance. Without a desktop (offscreen or minimal platform, no display)
// nothing is started.
class DesktopFolder
{
public:
    static bool desktopPresent();
    // Opens the folder that holds the file; answers whether it was asked to.
    static bool showFileFolder(const QString &filePath);
};
