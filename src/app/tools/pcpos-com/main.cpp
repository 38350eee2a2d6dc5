/*
 * Opens the PC-POS tester window and runs until Qt quits.
 */
#include "TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kpx2207::TForm1 form;
    form.show();
    return app.exec();
}
