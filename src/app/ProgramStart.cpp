#include "app/ProgramStart.h"

#include "frame/shared/TForm_Pro.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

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
QWidget *ProgramStart::createGlobalForms()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("وردا حسابگر"));

    QWidget *mainForm = nullptr;
    // 1 TForm1 (main form)
    // 2 TForm_RepSumAnyWorkStuffStore
    // 3 TForm_RepSumAnyValuedFeeInWorkStore
    Form_Pro = new TForm_Pro(qApp); // 4
    // 5 TForm_1View (hub)
    // 6..10 data modules TForm_1Con, TForm_11Con, TForm_111Con, TForm_1LabBasCon, TForm_1IOCon
    // 11 TForm_SelCo_Fr_Grid (company and server form)
    // 12 TForm25_K (login form)
    return mainForm;
}

int ProgramStart::run(QApplication &app)
{
    if (!checkExecutableName(QCoreApplication::applicationFilePath()))
        return 1;
    QWidget *mainForm = createGlobalForms();
    if (!mainForm)
        return 0; // nothing to show, so no loop to run
    mainForm->show();
    return app.exec();
}
