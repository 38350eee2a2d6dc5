#pragma once

#include "database/goods/StockLedger.h"

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"

#include <memory>

// Goods the stock tests move.
inline constexpr qint64 kTea = 501;
inline constexpr qint64 kRice = 502;
inline constexpr qint64 kOil = 503;

// A company on either engine with its stock procedures and a ledger that
// writes goods documents into it.
class StockLedgerTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        ledger = std::make_unique<StockLedger>(db(), *connection);
    }

    std::unique_ptr<StockLedger> ledger;
};
