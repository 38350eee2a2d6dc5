/*
 * Calls the profit-and-loss procedure over the company the base fixture has booked and checks the
 * statement from several sides: its exact lines, the result under different switches, and the same
 * figure taken straight from the voucher rows. A test fills an Ask, statement() turns it into the
 * procedure's parameters, and lines() or result() reduces the returned set to something
 * comparable. The tests only read, so none depends on another.
 */
#include "StatementsCompany.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class FinalProfitLossTest : public StatementsCompany
{
protected:
    // The defaults ask for the whole period without its closing voucher. The cases fill this as an
    // aggregate by position, so the order of the members matters: {from, to, opened, period}.
    struct Ask
    {
        QString from = u"1403/01/01"_s, to = u"1403/12/29"_s;
        // 2 leaves the closing voucher out and 1 counts it, which brings the result from 250,000
        // to 0.
        int opened = 2;
        // 0 stands for the fixture's own period, so period 0 itself cannot be asked for.
        int period = 0;
        qint64 startNum = 0, endNum = 0;
    };

    DataSet statement(const Ask &a)
    {
        return call(u"AV_ProfitLossFinalDecisive"_s, {{u"@StartDate"_s, a.from},
                                                      {u"@EndDate"_s, a.to},
                                                      {u"@YearsID_In"_s, a.period ? a.period : years},
                                                      {u"@StartIDDoc"_s, 0},
                                                      {u"@EndIDDoc"_s, 0},
                                                      {u"@StartNumDoc"_s, a.startNum},
                                                      {u"@EndNumDoc"_s, a.endNum},
                                                      {u"@StartLastMonth"_s, QString()},
                                                      {u"@EndLastMonth"_s, QString()},
                                                      {u"@TS4_OpenedDoc"_s, a.opened}});
    }

    // Each line as "name|amount|style|account".
    static QStringList lines(const DataSet &rows)
    {
        // The columns are found by name, so their order in the set does not matter. A heading
        // comes out as "name|0|1|0": no amount, style 1, no account.
        QStringList out;
        for (const QVariantList &r : rows.allRows())
            out << u"%1|%2|%3|%4"_s.arg(r.value(rows.fieldIndex(u"WorkName"_s)).toString())
                       .arg(r.value(rows.fieldIndex(u"FeeAllPeriod"_s)).toLongLong())
                       .arg(r.value(rows.fieldIndex(u"RowColorID"_s)).toInt())
                       .arg(r.value(rows.fieldIndex(u"IDAcc"_s)).toLongLong());
        return out;
    }

    static qint64 result(const DataSet &rows)
    {
        // Relies on the result being the last row. last() needs at least one row, which holds even
        // for a range without vouchers, since the result line is still returned there.
        return rows.allRows().last().value(rows.fieldIndex(u"FeeAllPeriod"_s)).toLongLong();
    }

    QString of(qint64 id) const { return QString::number(id); }
};

// Without the closing voucher: each group's heading, its ledger accounts
// (the rent on a sub-account counts in its ledger account), its total, and
// the period's result last.
TEST_P(FinalProfitLossTest, TheLinesTheirOrderAndStyles)
{
    // The signs are those of the result: income is positive, cost and expenses negative, so
    // 600,000 − 250,000 − 100,000 = 250,000. Totals carry -1 and the result -3 where an account
    // line has its id.
    EXPECT_EQ(lines(statement({})),
              (QStringList{u"درآمدها|0|1|0"_s, u"فروش|600000|3|"_s + of(sales), u"جمع درآمدها|600000|5|-1"_s,
                           u"بهای تمام شده|0|1|0"_s, u"بهای کالا|-250000|3|"_s + of(cost),
                           u"جمع بهای تمام شده|-250000|5|-1"_s, u"هزینه ها|0|1|0"_s,
                           u"هزینه های اداری|-100000|3|"_s + of(expenses), u"جمع هزینه ها|-100000|5|-1"_s,
                           u"سود (زیان) خالص دوره|250000|6|-3"_s}));
}

TEST_P(FinalProfitLossTest, WhatEachSwitchCounts)
{
    // Cutting the range at 1403/03/30 gives 350,000 against 250,000 for the whole period, so a net
    // −100,000 falls after that date. The last case sets opened and period both to 2.
    const struct
    {
        const char *what;
        Ask ask;
        qint64 result;
    } cases[] = {
        {"the whole period before its closing", {}, 250000},
        {"with the closing voucher every account is back at 0", {u"1403/01/01"_s, u"1403/12/29"_s, 1}, 0},
        {"up to a date", {u"1403/01/01"_s, u"1403/03/30"_s}, 350000},
        {"no dates: the whole period", {QString(), QString()}, 250000},
        {"the next period", {QString(), QString(), 2, 2}, 50000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DataSet rows = statement(c.ask);
        EXPECT_EQ(result(rows), c.result);
        // Only the account lines, style 3, are added up. The group totals of style 5 repeat the
        // same amounts, so including them would count each account twice.
        qint64 sum = 0;
        for (const QVariantList &r : rows.allRows())
            if (r.value(rows.fieldIndex(u"RowColorID"_s)).toInt() == 3)
                sum += r.value(rows.fieldIndex(u"FeeAllPeriod"_s)).toLongLong();
        EXPECT_EQ(sum, c.result);
    }
}

// The result equals the net of the profit-and-loss accounts as the rows
// hold them, credit less debit.
TEST_P(FinalProfitLossTest, TheResultIsTheNetOfTheIncomeAndExpenseAccounts)
{
    // COALESCE turns the null sum of no rows into 0. The period is written as 1, so the comparison
    // needs the fixture's period to be 1 as well. Ts4Closed = 0 matches the default opened = 2:
    // with the closing voucher counted, these accounts would net to 0.
    const qint64 net = books->count(u"SELECT COALESCE(SUM(r.RialBes - r.RialBed), 0) FROM RowDoc r "
                                    "JOIN MainDoc m ON m.id = r.Id_Main JOIN MainAcc a ON a.id = r.Id_Acc "
                                    "WHERE a.Ts4StatusType = 12 AND m.YearsID = 1 AND m.Ts4Closed = 0"_s);
    EXPECT_EQ(result(statement({})), net);
}

// An empty company states only its result, 0.
TEST_P(FinalProfitLossTest, NoRowsNoAccountLines)
{
    // The vouchers are still booked; it is the one-day range after the default end date that
    // leaves nothing to count. Headings and group totals disappear along with the account lines.
    Ask later;
    later.from = u"1403/12/30"_s;
    later.to = u"1403/12/30"_s;
    EXPECT_EQ(lines(statement(later)), (QStringList{u"سود (زیان) خالص دوره|0|6|-3"_s}));
}

VARDA_ON_BOTH_ENGINES(FinalProfitLossTest);

} // namespace
