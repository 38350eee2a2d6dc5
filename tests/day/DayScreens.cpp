#include "DayScreens.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>

#include <algorithm>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

// On a real X server the screen is taken as it is, with the window
// manager's frames; on the offscreen platform the windows are painted one
// over another in their stacking order, onto a picture of the screen's size.
QPixmap screenPicture()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen)
        return screen->grabWindow(0);
    const QSize size = screen ? screen->geometry().size() : QSize(1366, 768);
    QPixmap picture(size);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    // The main window lies under every other one; the active one on top.
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->windowFlags().testFlag(Qt::ToolTip))
            windows << w;
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget *a, const QWidget *b) {
        const auto rank = [](const QWidget *w) {
            return qobject_cast<const QMainWindow *>(w) ? 0 : (w->isActiveWindow() ? 2 : 1);
        };
        return rank(a) < rank(b);
    });
    for (QWidget *w : windows)
        painter.drawPixmap(w->geometry().topLeft(), w->grab());
    if (QWidget *active = QApplication::activeModalWidget())
        painter.drawPixmap(active->geometry().topLeft(), active->grab());
    return picture;
}

QString safeName(QString name)
{
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return name.left(60);
}

} // namespace

DayScreens::DayScreens(const QString &folder) : m_folder(folder)
{
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
}

QString DayScreens::take(const QString &name)
{
    const QString file = QDir(m_folder).filePath(
        QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(safeName(name)));
    screenPicture().save(file);
    return file;
}
