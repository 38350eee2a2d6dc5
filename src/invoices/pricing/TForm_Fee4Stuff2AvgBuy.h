#pragma once

#include "invoices/pricing/CostPriceForm.h"

// Sale prices set from the moving-average purchase price of the goods of
// one store or goods group.
class TForm_Fee4Stuff2AvgBuy : public CostPriceForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 29001;

    TForm_Fee4Stuff2AvgBuy(AccountHub &hub, HubRecords &records, HubPickers *pickers, StockServices *stock,
                           QWidget *parent = nullptr);

protected:
    QString exportLine1() const override;
    QString exportLine2() const override { return {}; }
};
