#pragma once

#include <QString>

// Pictures of the screen, one after each step of the day and one when a
// step fails, kept in a folder of the build tree.
class DayScreens
{
public:
    explicit DayScreens(const QString &folder);

    QString folder() const { return m_folder; }
    // Takes the picture on the program's thread; answers the file written.
    QString take(const QString &name);

private:
    QString m_folder;
    int m_count = 0;
};
