/*
 * Creates the Qt application, runs ProgramStart on it and returns its exit code.
 */
#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return ProgramStart::run(app);
}
