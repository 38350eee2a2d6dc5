#pragma once

#include "goods/GoodsTreeFormBase.h"

// The goods tree of the detail-account (multi-store) layout, router code
// 3010200: the goods with their three outside ids, written through the
// multi-store editor and writer.
class TForm_CreateStuff_TreeNew : public GoodsTreeFormBase
{
    Q_OBJECT
public:
    TForm_CreateStuff_TreeNew(HubEnvironment &env, GoodsTreeCommands commands, QWidget *parent = nullptr);
};
