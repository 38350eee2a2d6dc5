#pragma once

#include "goods/GoodsEditorDialog.h"

// The goods editor of the one-store tree: a group head belongs to one store
// and takes its code from the store's range; an item keeps its opening
// stock and price, and its thirteen posting accounts are chosen here.
class TForm_CreateEdit_Stuff : public GoodsEditorDialog
{
    Q_OBJECT
public:
    TForm_CreateEdit_Stuff(AccountHub &accounts, GoodsRecords &goods, StoreRecords &stores, StockServices &stock,
                           QWidget *parent = nullptr);
};
