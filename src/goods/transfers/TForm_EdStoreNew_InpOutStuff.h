#pragma once

#include "goods/transfers/TransferListForm.h"

// "ویرایش جابجایی انبار": the transfer list of the shared-goods variant
// (source and destination store names), resizable, never narrower than 985
// pixels nor lower than 450.
class TForm_EdStoreNew_InpOutStuff : public TransferListForm
{
    Q_OBJECT
public:
    explicit TForm_EdStoreNew_InpOutStuff(TransferListServices services, QWidget *parent = nullptr);
};
