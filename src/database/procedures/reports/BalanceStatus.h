#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;
class ProcedureContext;

// Which accounts owe and which are owed: AV_StatusBedBes_Acc over the chart
// of accounts, AV_StatusBedBes_AccNew over the floating detail accounts.
//
// Every account counts the rows of the live vouchers (status 11) of
// @YearsID_In up to @EndDate (no bound when empty): SumBed and SumBes the
// debit and credit of the rows dated from @StartDate on (no bound when
// empty), Bed_Status and Bes_Status the net of all of them on its side
// (debit when the debits are more, the other side 0), the closing columns
// of the trial balance for the same dates.
//
// Which accounts are listed, in code order:
//   @Id_AccUp empty      the whole chart;
//   else                 the accounts below those of the list ("12, 15, ",
//                        read strictly: other text fails the call), the
//                        listed ones at the top of the tree;
//   @IDAcc_WorkWithAcc   above 0: only the accounts whose marketer
//                        (ID4Seller) is that account.
// @TS4Acc_WithSub 1 (rows) lists every such account with rows of its own,
// each with its own figures. 0 (tree) lists them with the accounts above
// them up to the top of the list, each node with the figures of the listed
// accounts of its branch, so a node's net is the sum of its children's
// (and its own rows'). IdNew is the account's id, IDUp_New the node it
// hangs from, 0 at the top and in the rows. Accounts without a counted row
// are not listed.
//
// The group of an account is the account above it (a top account is its
// own group): RemainAccUp is the group's net over its whole branch without
// sign and Str_StatusAccUp its side, "بد" debit, "بس" credit, "--" none.
// The detail accounts give IDTafsili and NameTafsili in place of IdAcc and
// NameAcc. @LvAcc and @VisableRow_In are not read.
class BalanceStatus
{
public:
    struct Request
    {
        QString parents;
        QString from, to;
        qint64 marketer = 0;
        bool tree = false;
        int years = 0;
        bool detailAccounts = false;
    };

    static QStringList parameters();
    static DataSet ofAccounts(ProcedureContext &c);
    static DataSet ofDetailAccounts(ProcedureContext &c);

    explicit BalanceStatus(Database &db) : m_db(db) {}
    DataSet run(const Request &request);

private:
    static Request requestOf(const ProcedureContext &c, bool detailAccounts);

    Database &m_db;
};
