#pragma once

#include "hub/records/ChequeServices.h"
#include "hub/records/DetailAccountRecords.h"
#include "hub/records/DocumentHeaderRecords.h"
#include "hub/records/EmployeeRecords.h"
#include "hub/records/GoodsRecords.h"
#include "hub/records/ShopLabels.h"
#include "hub/records/StoreRecords.h"

class AccountRecord;
class HubEnvironment;

// The hub's public records beyond the account: each filled by its fetcher
// and read by the caller right after the call. The fetchers share the hub
// object's selection flags, so a picker's chosen row and a direct fetch
// report the same way.
class HubRecords
{
public:
    HubRecords(HubEnvironment &env, AccountRecord &accounts, bool &selectFlag, bool &scaleFlag)
        : detailAccounts(env, accounts, selectFlag),
          goods(env, selectFlag),
          stores(env),
          documents(env, selectFlag),
          labels(env, scaleFlag),
          cheques(env),
          employees(env)
    {
    }

    DetailAccountRecords detailAccounts;
    GoodsRecords goods;
    StoreRecords stores;
    DocumentHeaderRecords documents;
    ShopLabels labels;
    ChequeServices cheques;
    EmployeeRecords employees;
};
