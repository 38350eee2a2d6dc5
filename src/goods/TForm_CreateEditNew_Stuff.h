#pragma once

#include "goods/GoodsEditorDialog.h"

class DetailAccountRecords;

// The goods editor of the multi-store tree: a group head lists the stores
// it is used in; the posting accounts are shown read-only. Closing leaves
// the hub's current account and detail account empty.
class TForm_CreateEditNew_Stuff : public GoodsEditorDialog
{
    Q_OBJECT
public:
    TForm_CreateEditNew_Stuff(AccountHub &accounts, DetailAccountRecords &detailAccounts, GoodsRecords &goods,
                              StoreRecords &stores, StockServices &stock, QWidget *parent = nullptr);

    void done(int result) override;

private:
    DetailAccountRecords &m_detailAccounts;
};
