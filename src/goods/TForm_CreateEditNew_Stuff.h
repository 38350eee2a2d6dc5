#pragma once

#include "goods/GoodsEditorDialog.h"

// The goods editor of the multi-store tree: a group head lists the stores
// it is used in; the posting accounts are shown read-only.
class TForm_CreateEditNew_Stuff : public GoodsEditorDialog
{
    Q_OBJECT
public:
    TForm_CreateEditNew_Stuff(AccountHub &accounts, GoodsRecords &goods, StoreRecords &stores, StockServices &stock,
                              QWidget *parent = nullptr);
};
