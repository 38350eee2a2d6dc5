#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class ProcedureContext;

// What the productions of a range cost, one line per made good and store:
// the quantity made, its making time, the materials it consumed and its
// share of the store's labour and overhead. The made-goods cost reports all
// read their lines here.
//
// - The productions are those of @IDInput_In (67002) in the fiscal period
//   @YearsID_In between @DocDate01 and @DocDate02 (an empty date leaves that
//   end open), of the store whose key travels in @IdStuff_In (0: every
//   store), narrowed by @IDMain_In, @PaperNum_In and @IdMainMaterial4Stuff_In
//   when they are not 0.
// - Making time: the quantity × the bill's making time per unit (seconds),
//   rounded half to even; a production without a bill has none.
// - Materials: the made rows' cost as the production stored it, in rials.
// - Labour and overhead of the range are the balances (debit less credit)
//   over the range of the store's wage-cost and overhead-cost accounts
//   (IDACC4CostSalary, IDACC4CostOverHead); each made good takes the share
//   of its making time in the store's making time of the range, rounded half
//   to even. A store that made nothing with a making time shares nothing.
// - Total cost = materials + the labour share + the overhead share.
class MadeGoodsCosts
{
public:
    struct Line
    {
        int store = 0;
        qint64 goods = 0;
        qint64 bill = 0;          // the latest production's bill
        qint64 idMain = 0;        // the latest production
        double quantity = 0;
        qint64 time = 0;
        qint64 materials = 0;
        qint64 salary = 0;        // the store's wage cost of the range
        qint64 salaryShare = 0;
        qint64 overhead = 0;      // the store's overhead of the range
        qint64 overheadShare = 0;
        qint64 total = 0;
        qint64 shakhes = 0;
        QString name;
        qint64 code = 0;
        qint64 costTime = 0;      // the bill's making time per unit
    };

    // In the order the goods were first made.
    static QList<Line> of(ProcedureContext &c);

    // quantity × the making time per unit, rounded half to even.
    static qint64 makingTime(double quantity, qint64 perUnit);
    // amount × part ÷ whole, rounded half to even; 0 without a whole.
    static qint64 shareOf(qint64 amount, qint64 part, qint64 whole);
};
