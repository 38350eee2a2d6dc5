/*
 * Builds the inherited kardex form and keeps it a top-level window even when it has a parent.
 */
#include "goods/kardex/TForm_BasicKardexStuff.h"

TForm_BasicKardexStuff::TForm_BasicKardexStuff(KardexFormServices services, QWidget *parent)
    : TForm_StuffKardex(std::move(services), parent)
{
    setWindowFlags(Qt::Window);
}
