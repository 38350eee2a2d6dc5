#pragma once

#include <QString>
#include <memory>

class ProgramObjects;
class QApplication;

// The program's entry sequence: refuse a renamed executable, set the title,
// create the global objects in their fixed order and run the message loop.
class ProgramStart
{
public:
    // The file name the program must run under on this platform.
    static QString requiredFileName();

    // Compares only the file name of the path, case-sensitively.
    static bool executableNameMatches(const QString &programPath);

    // False, after telling the user, when the program runs under another name.
    static bool checkExecutableName(const QString &programPath);

    // Sets the application title and creates the global objects in order,
    // for a program living in programFolder.
    static std::unique_ptr<ProgramObjects> createGlobalForms(const QString &programFolder);

    // The whole sequence for the running program; answers the exit code.
    static int run(QApplication &app);
};
