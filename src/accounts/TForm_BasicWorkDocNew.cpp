/*
 * Sets the entry form's name, title and window flags so that it embeds in a parent without a
 * frame.
 */
#include "accounts/TForm_BasicWorkDocNew.h"

using namespace Qt::Literals::StringLiterals;

TForm_BasicWorkDocNew::TForm_BasicWorkDocNew(VoucherFormServices &services, QWidget *parent)
    : TForm_CreateDocNew(services, parent)
{
    setObjectName(u"Form_BasicWorkDocNew"_s);
    setWindowTitle(u"سند"_s);
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
}
