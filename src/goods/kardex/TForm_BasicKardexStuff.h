#pragma once

#include "goods/kardex/TForm_StuffKardex.h"

// The numbered window of the kardex the report opener makes, several at a
// time: the kardex itself as a window of its own on the desktop.
class TForm_BasicKardexStuff : public TForm_StuffKardex
{
    Q_OBJECT
public:
    explicit TForm_BasicKardexStuff(KardexFormServices services, QWidget *parent = nullptr);
};
