#pragma once

#include <QString>
#include <QStringList>

struct TAppDetail;

// The installation's folders, each the program folder followed by its
// subfolder and a "/", and the work folders the program makes at start.
class ProgramFolders
{
public:
    static void fill(TAppDetail &app, const QString &programFolder);
    // Makes Data, AppOption, LogApp and BackUp (stopping at the first that
    // fails), then the export folder. Answers the folders that could not be
    // made.
    static QStringList createWorkFolders(const TAppDetail &app);
};
