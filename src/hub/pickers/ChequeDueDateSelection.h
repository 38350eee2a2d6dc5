#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QString>

class AccountHub;
class DBGridEh;
class HubEnvironment;

// Collects the rows selected in a list of cheques or amounts into the hub's
// due-date chain and opens the due-date averaging form, which reads the
// memory table when it opens: a row whose Id_Acc is 1 goes to its receipt
// side, any other to its payment side.
class ChequeDueDateSelection
{
public:
    static constexpr int kDueDateForm = 200300;

    ChequeDueDateSelection(HubEnvironment &env, AccountHub &accounts) : m_env(env), m_accounts(accounts) {}

    DataSet DataSP4_WorkRaisSelect;
    MemoryTable MemTable4_WorkRaisSelect;

    // The column arguments name the grid's fields to copy: an empty
    // inpUnitCode, idMnInpUnit, idMnDoc or idRowDoc column is skipped, while
    // the date and the first fee are always read.
    struct Columns
    {
        QString ColumnFee01;
        QString ColumnFee02;
        QString ColumnDate;
        QString Column4_InpUnitCode_4Edit;
        QString Column4_IdMnInpUnit_4Edit;
        QString Column4_IdMnDoc_4Edit;
        QString Column4_IDRowDoc_4Edit;
    };
    void PRO_RaisSelected(int InpOrOutGrid, DBGridEh *DBGrid4Rais, const Columns &columns);

    // A row's fee: the first fee, or the second when both are named and the
    // first is not above 0.
    static qint64 feeOf(const MemoryTable &grid, const Columns &columns);

private:
    bool openChain();
    bool collect(int InpOrOutGrid, DBGridEh &grid, const Columns &columns);
    void openDueDateForm();

    HubEnvironment &m_env;
    AccountHub &m_accounts;
};
