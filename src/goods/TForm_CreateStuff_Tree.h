#pragma once

#include "goods/GoodsTreeFormBase.h"

// The goods tree of the one-store layout: stores at level 0 with their
// groups, goods and services below (router code 2002).
class TForm_CreateStuff_Tree : public GoodsTreeFormBase
{
    Q_OBJECT
public:
    TForm_CreateStuff_Tree(HubEnvironment &env, GoodsTreeCommands commands, QWidget *parent = nullptr);
};
