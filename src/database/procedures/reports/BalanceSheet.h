#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QStringList>

class Database;
class ProcedureContext;

// The balance sheet of a fiscal period: AV_BalanceAccLvFinal (one side) and
// AV_BalanceAccLvFinalAllGroup (both sides paired line by line).
//
// @Codenov_Str lists the classes of a side: 1 the assets, 2 the
// liabilities, 3 the equity ("1" and "2, 3" from the form), each account
// classed by StatementGroups.
//
// Rows of a side, group by group in KeyNum order: the group (Lv_Acc 0,
// IdAcc 0, its name, the sums of its accounts), then its accounts from
// level 1 down to @LvAcc_In (at least 1), each after the account above it,
// in code order, with the net of its branch. On the side of the
// liabilities, the period's result comes last: "سود (زیان) دوره", Lv_Acc 1,
// IdAcc -3, the net credit of the profit-and-loss accounts. Amounts are on
// the side's own sign: debit less credit for the assets, credit less debit
// for the others, so that the level-1 rows of the asset side add up to the
// level-1 rows and the result of the other side.
//
// RemainFee_Now counts the live vouchers of @YearsID_In up to @EndDate (no
// bound when empty), RemainFee_Old the opening voucher (DocType 11) and
// the rows dated before @StartDate. The vouchers that close the period
// (Ts4Closed above 0) are left out of both, so that the result stands in
// its own row, as the final profit and loss states it, and not also in the
// retained earnings the closing moves it to. @KeyNumGroup_In is not read.
//
// The paired set puts the n-th row of the asset side beside the n-th row
// of the other side (blank where a side is shorter; the note columns and
// the spacer empty) and ends with the two totals of the level-1 rows:
// "جمع دارایی ها" and "جمع بدهی ها و حقوق مالکانه".
class BalanceSheet
{
public:
    static constexpr qint64 kResultRow = -3;

    struct Request
    {
        int level = 1;
        QString classes;
        QString from, to;
        int years = 0;
    };

    static QStringList sideParameters();
    static QStringList pairedParameters();
    static DataSet side(ProcedureContext &c);
    static DataSet paired(ProcedureContext &c);

    explicit BalanceSheet(Database &db) : m_db(db) {}
    DataSet side(const Request &request);
    DataSet paired(const QString &from, const QString &to, int years);

private:
    Database &m_db;
};
