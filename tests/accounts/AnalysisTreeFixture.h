#pragma once

#include "database/accounts/AnalysisTreeBuilder.h"
#include "hub/accounts/AccountHubFixture.h"
#include "hub/records/DetailAccountRecords.h"

// The account hub over a company with floating detail accounts and cost
// objects made through their writers, and the hub's records of them.
class AnalysisTreeFixture : public AccountHubFixture
{
protected:
    void SetUp() override
    {
        if (!openHub())
            return;
        tree = std::make_unique<AnalysisTreeBuilder>(*connection, db());
        records = std::make_unique<DetailAccountRecords>(*env, hub->record(), recordFlag);
    }

    AnalysisTreeServices &services() { return hub->analysisTrees(); }
    // Rights on StrWorkAcc: show, report, delete, edit, create from right to left.
    void grant(const char *flags) { rights.text = QString::fromLatin1(flags); }
    qint64 detailParent(qint64 id) { return tree->detailValue(id, "Id_Up").toLongLong(); }

    std::unique_ptr<AnalysisTreeBuilder> tree;
    bool recordFlag = false;
    std::unique_ptr<DetailAccountRecords> records;
};
