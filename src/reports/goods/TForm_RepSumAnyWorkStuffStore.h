#pragma once

#include "reports/goods/StoreSummaryForm.h"

// "گزارش گردش عملیات کالا در انبار": per goods item of a store or goods
// group its opening stock, what came in and went out in the range and its
// closing stock, each as quantity and value, with the closing average. No
// row is ticked.
class TForm_RepSumAnyWorkStuffStore : public StoreSummaryForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_RepSumAnyWorkStuffStore"); }
    static constexpr int kFormNUpMenu = 4070900;

    explicit TForm_RepSumAnyWorkStuffStore(StockReportServices services, QWidget *parent = nullptr)
        : TForm_RepSumAnyWorkStuffStore(std::move(services), false, parent)
    {
    }

protected:
    // netted: the twin whose incoming and outgoing figures are net of the
    // returns.
    TForm_RepSumAnyWorkStuffStore(StockReportServices services, bool netted, QWidget *parent);
};
