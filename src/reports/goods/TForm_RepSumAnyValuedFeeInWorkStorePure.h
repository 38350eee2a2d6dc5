#pragma once

#include "reports/goods/TForm_RepSumAnyValuedFeeInWorkStore.h"

// Movement by operation net of the returns: the purchase returns stand on
// the incoming side ("خالص وارده"), the sales returns on the outgoing side
// ("خالص صادره"). Its layout is kept apart.
class TForm_RepSumAnyValuedFeeInWorkStorePure : public TForm_RepSumAnyValuedFeeInWorkStore
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_RepSumAnyValuedFeeInWorkStorePure"); }
    static constexpr int kFormNUpMenu = 4071800;

    explicit TForm_RepSumAnyValuedFeeInWorkStorePure(StockReportServices services, QWidget *parent = nullptr)
        : TForm_RepSumAnyValuedFeeInWorkStore(std::move(services), true, parent)
    {
    }
};
