#pragma once

#include "reports/goods/StoreSummaryForm.h"

// "بهای تمام شده کالای فروش رفته": per goods item the opening stock, what
// came in, the goods available for sale, the closing stock and the cost of
// the goods sold in the range.
class TForm_RepFinalFeeStuff4Sale : public StoreSummaryForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_RepFinalFeeStuff4Sale"); }
    static constexpr int kFormNUpMenu = 4080600;

    explicit TForm_RepFinalFeeStuff4Sale(StockReportServices services, QWidget *parent = nullptr);
};
