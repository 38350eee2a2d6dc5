#pragma once

#include "database/procedures/reports/AccountNets.h"
#include "platform/data/DataSet.h"

#include <QStringList>

class Database;
class ProcedureContext;
class StatementGroups;

// AV_ProfitLossFinalDecisive: the income statement of the period from the
// profit-and-loss accounts (as StatementGroups places them), one line a
// row:
//
//   for each account group (GrohAcc, by KeyNum) with a counted row in one of
//   its profit-and-loss accounts:
//     RowColorID 1  the group's name, IDAcc 0, FeeAllPeriod 0;
//     RowColorID 3  each general-ledger account of the group (ID_Up 0) with
//                   a counted row in its branch, in code order: its name,
//                   its id and the branch's net credit less debit (income
//                   above 0, costs and expenses below 0);
//     RowColorID 5  "جمع " and the group's name, IDAcc -1, the sum of the
//                   group's account lines;
//   profit-and-loss accounts of no known group come last under the heading
//   "سایر حساب های سود و زیان", the same way;
//   RowColorID 6  "سود (زیان) خالص دوره", IDAcc -3, the sum of every account
//                 line: the period's result, above 0 a profit.
// Codes 2 and 4 are not used by this statement.
//
// The rows counted are those of AccountNets over @StartDate to @EndDate,
// the ranges of voucher ids and final numbers and the period @YearsID_In.
// @TS4_OpenedDoc 2 leaves out the vouchers that close the period, so the
// statement still shows the accounts the closing has brought to 0; any
// other value counts them too. @StartLastMonth and @EndLastMonth would
// bound a comparison column this statement does not return: empty, as the
// form sends them, they select nothing, and they are not read.
class FinalProfitLoss
{
public:
    static constexpr int kHeading = 1;
    static constexpr int kAccount = 3;
    static constexpr int kGroupTotal = 5;
    static constexpr int kResult = 6;
    static constexpr qint64 kResultRow = -3;

    static QStringList parameters();
    static DataSet run(ProcedureContext &c);

    explicit FinalProfitLoss(Database &db) : m_db(db) {}
    DataSet run(const AccountNets::Scope &scope);
    // The period's result alone: the net credit less debit of every
    // profit-and-loss account.
    static qint64 resultOf(const AccountNets &nets, const StatementGroups &groups);

private:
    Database &m_db;
};
