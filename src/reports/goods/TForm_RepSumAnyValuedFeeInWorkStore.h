#pragma once

#include "reports/goods/StoreSummaryForm.h"

// "گزارش گردش مقداری / ریالی عملیات انبار": per goods item of a store or
// goods group its opening stock, what came in and went out in the range by
// the kind of operation, and its closing stock, average and value, each
// movement as quantity and value with its sum. No row is ticked.
class TForm_RepSumAnyValuedFeeInWorkStore : public StoreSummaryForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_RepSumAnyValuedFeeInWorkStore"); }
    static constexpr int kFormNUpMenu = 4071400;

    explicit TForm_RepSumAnyValuedFeeInWorkStore(StockReportServices services, QWidget *parent = nullptr)
        : TForm_RepSumAnyValuedFeeInWorkStore(std::move(services), false, parent)
    {
    }

protected:
    // netted: the twin with each return on the side of the operation it
    // undoes.
    TForm_RepSumAnyValuedFeeInWorkStore(StockReportServices services, bool netted, QWidget *parent);
};
