#pragma once

#include "database/procedures/reports/VoucherRanges.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The trial balance by level (AV_BalanceAccLvNew) and the level list of the
// chart it is asked for (AV_LvAcc).
//
// Which accounts are listed, in code order:
//   @IDAcc_In not empty   exactly those accounts, each at its own level;
//   else @IDUp_In not empty  the accounts of level @LvAcc_In below those
//                         accounts, however deep (with @LvAcc_In 0 the
//                         accounts right below them);
//   else @LvAcc_In above 0  every account of that level;
//   else                  none (the balance-status mode before a pick).
// Both lists are read strictly ("12, 15, "): other text fails the call.
//
// Each listed account counts the rows of its whole branch in the live
// vouchers (status 11) of @YearsID_In up to @EndDate (no bound when empty),
// inside the ranges of voucher ids and final numbers. The rows fall in
// three parts: those of the opening voucher (DocType 11) in OpenedDoc, the
// others dated before @StartDate in BefPeriod, the rest in Period; each
// part in its debit and credit turnover. RemainAll holds the net of all
// three on its side (debit when the debits are more), the other side 0.
// @TS4_ColView and @Ts4_Work change nothing here: every column is always
// worked out and the form hides what its layout does not show.
//
// AV_BalanceCostProjectLvNew is the same over the tree of cost centres
// (@IdGroup_In 7) or projects (6) in place of the chart: a centre counts
// the voucher rows of any account that name a centre of its branch, and
// the columns are named OpenedDoc_Bed, OpenedDoc_Bes, RemainThisTime4Bed,
// RemainThisTime4Bes, PeriodBed, PeriodBes, RemainAllBed, RemainAllBes.
class TrialBalance
{
public:
    struct Request
    {
        int level = 0;
        QString accounts;
        QString parents;
        QString from, to;
        VoucherRanges ranges;
        int years = 0;
        int centreGroup = 0;   // 0: the chart; 7 cost centres, 6 projects

        static Request fromContext(const ProcedureContext &c);
        static Request ofCentres(const ProcedureContext &c);
    };

    explicit TrialBalance(Database &db) : m_db(db) {}

    DataSet run(const Request &request);

    // LvAcc 1 up to the deepest level of the chart (at least the first),
    // each with its name (LvName: "کل", "معین", …).
    DataSet levels();

private:
    Database &m_db;
};
