/*
 * Derives the folder paths from the program folder by joining text, then creates those the program
 * needs at start. fill() must run first, because createWorkFolders reads the paths it leaves in
 * TAppDetail.
 */
#include "frame/main/ProgramFolders.h"

#include "shared/TAppDetail.h"

#include <QDir>

namespace {

// "/opt/app" and "/opt/app/" both give "/opt/app/", so the subfolder names can be appended
// directly.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

void ProgramFolders::fill(TAppDetail &app, const QString &programFolder)
{
    const QString root = withSlash(programFolder);
    app.ExtractFileAddress = root;
    app.PrintFolder = root + QStringLiteral("Print/");
    app.DataBaseFolder = root + QStringLiteral("Data/");
    app.OtherFolder = root + QStringLiteral("Other/");
    app.ScriptFolder = root + QStringLiteral("Script/");
    app.BackUp2Folder = root + QStringLiteral("BackUp/");
    app.AppOptionFolder = root + QStringLiteral("AppOption/");
    app.LogApp = root + QStringLiteral("LogApp/");
    app.Folder4Export = root + QStringLiteral("ExportFile/");
    app.CreateTB4DB = root + QStringLiteral("Pzh/CreateTB4DB/");
    app.UpDatePre = root + QStringLiteral("Pzh/VardaAccPre/");
    app.StylesFolder = root + QStringLiteral("Styles/");
    app.UpDate4SP = root + QStringLiteral("Pzh/VardaAccUpDate-SP/");
    app.UpDate4Tb = root + QStringLiteral("Pzh/VardaAccUpDate-TB/");
}

QStringList ProgramFolders::createWorkFolders(const TAppDetail &app)
{
    QStringList failed;
    for (const QString &folder : {app.DataBaseFolder, app.AppOptionFolder, app.LogApp, app.BackUp2Folder}) {
        // mkpath also makes missing parents and succeeds when the folder is already there, so a
        // second start reports nothing.
        if (!QDir().mkpath(folder)) {
            failed << folder;
            break;
        }
    }
    // mkdir fails on an existing folder, hence the test before it. This step runs even when the
    // loop above stopped early.
    if (!QDir(app.Folder4Export).exists() && !QDir().mkdir(app.Folder4Export))
        failed << app.Folder4Export;
    return failed;
}
