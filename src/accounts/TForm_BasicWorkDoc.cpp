#include "accounts/TForm_BasicWorkDoc.h"

#include <QCloseEvent>

using namespace Qt::Literals::StringLiterals;

TForm_BasicWorkDoc::TForm_BasicWorkDoc(VoucherFormServices &services, QWidget *parent)
    : TForm_CreateDoc(services, parent)
{
    setObjectName(u"Form_BasicWorkDoc"_s);
    setWindowTitle(u"سند"_s);
    // A child of whatever holds it, without a frame of its own.
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}

void TForm_BasicWorkDoc::closeEvent(QCloseEvent *event)
{
    TForm_CreateDoc::closeEvent(event);
    if (event->isAccepted())
        deleteLater();
}
