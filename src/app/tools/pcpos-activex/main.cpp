/*
 * Opens the Quillex trial window and runs until Qt quits.
 */
#include "FrmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quillet::FrmMain form;
    form.show();
    return app.exec();
}
