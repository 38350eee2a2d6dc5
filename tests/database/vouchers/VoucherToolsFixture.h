#pragma once

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/vouchers/VoucherBooks.h"

#include <memory>

// A company with every procedure, one fiscal period and the
// books writer.
class VoucherToolsFixture : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        books = std::make_unique<VoucherBooks>(db());
        years = books->period();
    }

    DataSet call(const QString &name, const ProcParams &params) { return connection->call(name, params); }

    std::unique_ptr<VoucherBooks> books;
    int years = 0;
};
