#include "app/ProgramStart.h"

#include "app/ProgramObjects.h"
#include "frame/main/QtTranslations.h"
#include "frame/main/TForm1.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QFileInfo>

QString ProgramStart::requiredFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("VardaAcc.exe");
#else
    return QStringLiteral("VardaAcc");
#endif
}

bool ProgramStart::executableNameMatches(const QString &programPath)
{
    return QFileInfo(programPath).fileName() == requiredFileName();
}

bool ProgramStart::checkExecutableName(const QString &programPath)
{
    if (executableNameMatches(programPath))
        return true;
    // The shared procedure object does not exist yet; the box needs none of it.
    TForm_Pro::PRO_FarsiMsg_Ok(QStringLiteral("The executable file did not found with the name of VardaAcc.exe"),
                               QStringLiteral("Error"), QStringLiteral("Close"), mtError);
    return false;
}

// The order matters: the main form comes first and must not use the shared
// procedure object or the hub, which are created after it.
std::unique_ptr<ProgramObjects> ProgramStart::createGlobalForms(const QString &programFolder)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("وردا حسابگر"));
    // Qt's own dialogs speak Persian; no window opens larger than the screen;
    // every dialog comes up in front of the window that raised it.
    QtTranslations::install(programFolder);
    ScreenFit::install();
    DialogOwner::install();
    return std::make_unique<ProgramObjects>(programFolder);
}

int ProgramStart::run(QApplication &app)
{
    if (!checkExecutableName(QCoreApplication::applicationFilePath()))
        return 1;
    app.setLayoutDirection(Qt::RightToLeft);
    const std::unique_ptr<ProgramObjects> objects = createGlobalForms(QCoreApplication::applicationDirPath());
    objects->mainForm().show();
    return app.exec();
}
