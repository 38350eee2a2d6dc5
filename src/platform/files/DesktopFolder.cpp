/*
 * Opens the folder around a file, after first ruling out sessions that have no screen to show it
 * on.
 */
#include "DesktopFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

bool DesktopFolder::desktopPresent()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Either variable is enough, so X11 and Wayland sessions both count as a desktop.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
#endif
    return true;
}

bool DesktopFolder::showFileFolder(const QString &filePath)
{
    if (!desktopPresent())
        return false;
    // For "/out/a.csv" this opens "/out".
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}
