#pragma once

#include "invoices/pricing/CostPriceForm.h"

// Sale prices set from the last purchase price of the goods of one store or
// goods group.
class TForm_Fee4Stuff2LastBuy : public CostPriceForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 29004;

    TForm_Fee4Stuff2LastBuy(AccountHub &hub, HubRecords &records, HubPickers *pickers, StockServices *stock,
                            QWidget *parent = nullptr);
};
