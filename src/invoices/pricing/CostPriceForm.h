#pragma once

#include "invoices/pricing/PriceGridForm.h"

class QButtonGroup;

// The price grid of the cost-based pricing forms: the basis and each level's
// percentage against it, the five purchase-cost options above the grid
// (choosing one reloads it) preset from the user's goods setting, and the
// two basis operations.
class CostPriceForm : public PriceGridForm
{
    Q_OBJECT
public:
    CostPriceForm(const PriceGridSetup &setup, AccountHub &hub, HubRecords &records, HubPickers *pickers,
                  StockServices *stock, QWidget *parent = nullptr);

    // The captions of the purchase-cost composition 1 to 5.
    static QStringList compositionCaptions();
    void setComposition(int value);

protected:
    int composition() const override;
    void prepare() override;

private:
    HubRecords &m_goodsRecords;
    QButtonGroup *m_compositions = nullptr;
};
