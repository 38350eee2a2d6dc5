#pragma once

#include "hub/records/TMain1Tafsili.h"
#include "hub/records/TMain1WorkCentral.h"

class AccountRecord;
class HubEnvironment;

// The hub's current detail account (Main1Tafsili) and cost object
// (Main1WorkCentral). Both fetchers lower the selection flag first and
// raise it only when a row was read; they are also the chosen-row entries
// of the detail-account and cost-object pickers.
class DetailAccountRecords
{
public:
    DetailAccountRecords(HubEnvironment &env, AccountRecord &balances, bool &selectFlag)
        : m_env(env), m_balances(balances), m_selectFlag(selectFlag)
    {
    }

    TMain1Tafsili Main1Tafsili;
    TMain1WorkCentral Main1WorkCentral;

    // An id of 0 only empties the record.
    void PRO_Get_1Tafsili_Of_MainTafsili(int Id_In);
    void PRO_Get_1MainWorkCentral(int Id_In);

private:
    void fillTafsili(const class DataSet &row);

    HubEnvironment &m_env;
    AccountRecord &m_balances;
    bool &m_selectFlag;
};
