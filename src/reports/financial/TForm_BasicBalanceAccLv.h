#pragma once

#include "reports/financial/TForm_BalanceAccLv.h"

// The trial balance as the report opener opens it (form codes 253 and
// 4021000): every window of it is one of these.
class TForm_BasicBalanceAccLv : public TForm_BalanceAccLv
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicBalanceAccLv"); }

    explicit TForm_BasicBalanceAccLv(TrialBalanceServices services, QWidget *parent = nullptr)
        : TForm_BalanceAccLv(std::move(services), parent)
    {
    }
};
