#pragma once

#include "reports/goods/TForm_RepSumAnyWorkStuffStore.h"

// Goods movement net of the returns: a purchase return counts against the
// incoming figures, a sales return against the outgoing ones; opening and
// closing as in the plain report. Its layout is kept apart.
class TForm_RepSumAnyWorkStuffStorePure : public TForm_RepSumAnyWorkStuffStore
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_RepSumAnyWorkStuffStorePure"); }
    static constexpr int kFormNUpMenu = 4071700;

    explicit TForm_RepSumAnyWorkStuffStorePure(StockReportServices services, QWidget *parent = nullptr)
        : TForm_RepSumAnyWorkStuffStore(std::move(services), true, parent)
    {
    }
};
