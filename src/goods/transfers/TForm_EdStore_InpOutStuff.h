#pragma once

#include "goods/transfers/TransferListForm.h"

// "ویرایش سند": the transfer list of the store-per-goods variant (source
// and destination goods columns), fixed in size.
class TForm_EdStore_InpOutStuff : public TransferListForm
{
    Q_OBJECT
public:
    explicit TForm_EdStore_InpOutStuff(TransferListServices services, QWidget *parent = nullptr);
};
