/*
 * Compares the balance sheet procedures with sums worked by hand on the books that the base
 * fixture provides. side() fetches one side of the sheet, and lines() or levelOne() reduces it to
 * texts or totals for comparison. Both sides are also held against each other and against the
 * profit and loss statement, so an error in one procedure shows up as a difference. The last test
 * reads the set that lays both sides out in pairs.
 */
#include "StatementsCompany.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class BalanceSheetTest : public StatementsCompany
{
protected:
    // The classes are a comma-separated list: "1" asks for the assets, and "2, 3" for liabilities
    // and equity together, which is the side that carries the period's result.
    DataSet side(const QString &classes, int level = 1, const QString &from = u"1403/01/01"_s,
                 const QString &to = u"1403/12/29"_s)
    {
        return call(u"AV_BalanceAccLvFinal"_s, {{u"@LvAcc_In"_s, level},
                                                {u"@KeyNumGroup_In"_s, 1},
                                                {u"@Codenov_Str"_s, classes},
                                                {u"@StartDate"_s, from},
                                                {u"@EndDate"_s, to},
                                                {u"@YearsID_In"_s, years}});
    }

    // Reads the first five columns by position as id, level, name, end amount and start amount, so
    // the column order of the procedure is checked too. Group headings have id 0 and level 0, and
    // the result row has id -3 at level 1.
    static QStringList lines(const DataSet &rows)
    {
        QStringList out;
        for (const QVariantList &r : rows.allRows())
            out << u"%1|%2|%3|%4|%5"_s.arg(r.value(0).toLongLong())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toString())
                       .arg(r.value(3).toLongLong())
                       .arg(r.value(4).toLongLong());
        return out;
    }

    // The level-1 sums of a side: at the end, at the start.
    static QPair<qint64, qint64> levelOne(const DataSet &rows)
    {
        qint64 now = 0, old = 0;
        // Headings already hold the sum of their group, and deeper accounts are part of their
        // level-1 parent, so adding either would count amounts twice. The result row is at level 1
        // and is therefore included.
        for (const QVariantList &r : rows.allRows())
            if (r.value(rows.fieldIndex(u"Lv_Acc"_s)).toInt() == 1) {
                now += r.value(rows.fieldIndex(u"RemainFee_Now"_s)).toLongLong();
                old += r.value(rows.fieldIndex(u"RemainFee_Old"_s)).toLongLong();
            }
        return {now, old};
    }

    QString of(qint64 id) const { return QString::number(id); }
};

TEST_P(BalanceSheetTest, TheAssetSideByGroupWithEndAndStart)
{
    EXPECT_EQ(lines(side(u"1"_s)),
              (QStringList{u"0|0|دارایی های جاری|1500000|1000000"_s, u"%1|1|صندوق|1500000|1000000"_s.arg(cash)}));
}

// Liabilities and equity on their own sign, the closing voucher left out,
// the period's result last.
TEST_P(BalanceSheetTest, TheOtherSideEndsWithThePeriodsResult)
{
    // At the end 250,000 + 1,000,000 + 250,000 gives the 1,500,000 of the asset side. At the start
    // the capital of 1,000,000 stands alone against the same amount in cash.
    EXPECT_EQ(lines(side(u"2, 3"_s)),
              (QStringList{u"0|0|بدهی های جاری|250000|0"_s, u"%1|1|بستانکاران|250000|0"_s.arg(payables),
                           u"0|0|حقوق صاحبان سهام|1000000|1000000"_s, u"%1|1|سرمایه|1000000|1000000"_s.arg(capital),
                           u"-3|1|سود (زیان) دوره|250000|0"_s}));
}

// The asset side equals the other side with the result, at the end and at
// the start, for every end date; and the result row is the final profit
// and loss's net result for the same dates.
TEST_P(BalanceSheetTest, AssetsEqualLiabilitiesEquityAndResult)
{
    // The end dates go from the first day of the period to its last, and the empty one checks that
    // both procedures treat a missing end date alike.
    for (const QString &to : {u"1403/01/01"_s, u"1403/02/15"_s, u"1403/03/01"_s, u"1403/12/29"_s, QString()}) {
        SCOPED_TRACE(to.toStdString());
        const DataSet assets = side(u"1"_s, 1, u"1403/01/01"_s, to);
        const DataSet others = side(u"2, 3"_s, 1, u"1403/01/01"_s, to);
        EXPECT_EQ(levelOne(assets), levelOne(others));
        const DataSet statement = call(u"AV_ProfitLossFinalDecisive"_s, {{u"@StartDate"_s, u"1403/01/01"_s},
                                                                          {u"@EndDate"_s, to},
                                                                          {u"@YearsID_In"_s, years},
                                                                          {u"@TS4_OpenedDoc"_s, 2}});
        // Position 3 is the end amount, as in lines(), and the result is taken from the last row
        // on both sides of the comparison. This relies on the result row closing the list.
        EXPECT_EQ(others.allRows().last().value(3).toLongLong(),
                  statement.allRows().last().value(statement.fieldIndex(u"FeeAllPeriod"_s)).toLongLong());
    }
}

// A deeper level lists the sub-accounts under their ledger account; the
// level-1 sums stay.
TEST_P(BalanceSheetTest, ADeeperLevelListsSubAccountsBelowTheirParent)
{
    const qint64 till = books->account(u"صندوق شعبه"_s, VoucherBooks::kPermanent, 10101);
    db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2, KeyNumGroup = 1 WHERE id = :id"_s,
              {{u"up"_s, cash}, {u"id"_s, till}});
    // The 30,000 moves between the cash account and its own sub-account, so it cancels out within
    // the branch. The parent must stay at 1,500,000 while the sub-account shows 30,000 on a line
    // of its own, and the group heading must not grow either.
    pair(books->voucher(years, {u"1403/05/01"_s}), till, cash, 30000);
    const DataSet rows = side(u"1"_s, 2);
    EXPECT_EQ(lines(rows), (QStringList{u"0|0|دارایی های جاری|1500000|1000000"_s,
                                        u"%1|1|صندوق|1500000|1000000"_s.arg(cash),
                                        u"%1|2|صندوق شعبه|30000|0"_s.arg(till)}));
}

// The paired set: the n-th line of each side beside the other, the totals
// last, equal.
TEST_P(BalanceSheetTest, ThePairedSetPutsTheSidesSideBySide)
{
    const DataSet paired = call(u"AV_BalanceAccLvFinalAllGroup"_s, {{u"@StartDate"_s, u"1403/01/01"_s},
                                                                     {u"@EndDate"_s, u"1403/12/29"_s},
                                                                     {u"@YearsID_In"_s, years}});
    // The longer side has five lines, two headings, two accounts and the result, and the totals
    // make six. The test stops here on a different count, because the rows below are read by fixed
    // index.
    ASSERT_EQ(paired.RecordCount(), 6);
    const auto at = [&](int row, const QString &field) {
        return paired.allRows().at(row).value(paired.fieldIndex(field)).toString();
    };
    EXPECT_EQ(at(1, u"nameacc_01"_s), u"صندوق"_s);
    EXPECT_EQ(at(1, u"nameacc_02"_s), u"بستانکاران"_s);
    // The asset side has just a heading and one account, so its half of this row is empty while
    // the other half holds the result.
    EXPECT_EQ(at(4, u"nameacc_01"_s), QString());
    EXPECT_EQ(at(4, u"nameacc_02"_s), u"سود (زیان) دوره"_s);
    EXPECT_EQ(at(5, u"RemainFee_Now_01"_s), u"1500000"_s);
    EXPECT_EQ(at(5, u"RemainFee_Now_02"_s), u"1500000"_s);
    EXPECT_EQ(at(5, u"RemainFee_Old_02"_s), u"1000000"_s);
}

VARDA_ON_BOTH_ENGINES(BalanceSheetTest);

} // namespace
