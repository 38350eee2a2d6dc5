#pragma once

#include "reports/financial/TForm_BalanceAccFinal.h"

// The balance sheet as the report opener opens it (form code 252): every
// window of it is one of these.
class TForm_BasicBalanceAccFinal : public TForm_BalanceAccFinal
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_BasicBalanceAccFinal"); }

    explicit TForm_BasicBalanceAccFinal(StatementServices services, QWidget *parent = nullptr)
        : TForm_BalanceAccFinal(std::move(services), parent)
    {
    }
};
