#pragma once

#include "reports/financial/TForm_BalanceCostProjectLv.h"

// The centre balances as the report opener opens them (codes 4030300 and
// 4030400): every window of them is one of these.
class TForm_BasicBalanceCostProjectFinal : public TForm_BalanceCostProjectLv
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicBalanceCostProjectFinal"); }

    explicit TForm_BasicBalanceCostProjectFinal(CentreBalanceServices services, QWidget *parent = nullptr)
        : TForm_BalanceCostProjectLv(std::move(services), parent)
    {
    }
};
