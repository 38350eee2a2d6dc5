#pragma once

#include "hub/accounts/AccountHubFixture.h"

// The account hub over a small chart: group 1 with 101 (cash) and its two
// sub-accounts, group 2 with 201.
class AccountFormsTest : public AccountHubFixture
{
protected:
    void SetUp() override
    {
        if (!openHub())
            return;
        cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
        cashTehran = chart->sub(cash, 10101, QStringLiteral("صندوق تهران مرکز"));
        cashShiraz = chart->sub(cash, 10102, QStringLiteral("صندوق شیراز"));
        land = chart->ledger(2, 201, QStringLiteral("زمین"));
    }

    qint64 cash = 0, cashTehran = 0, cashShiraz = 0, land = 0;
};
