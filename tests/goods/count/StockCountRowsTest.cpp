/*
 * Checks that two ways of reaching a stock count's totals agree. calculateAll values the rows and
 * the additions in place, then totalsOf reads the same tables, and a second calculateAll gives the
 * figures to compare with. Copies of both tables, taken after the first valuing, show whether
 * either later call changed a cell.
 */
#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountRows.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace Qt::Literals::StringLiterals;

// Packs the totals so that one comparison covers them all. The order matters: the test picks S,
// additions and deductions out by the positions 0, 8 and 9.
auto figures(const StockCountValuation::Totals &t)
{
    return std::make_tuple(t.S, t.D1, t.D2, t.P, t.V, t.discountTotal, t.taxTotal, t.sellerTotal, t.additions,
                           t.deductions, t.payable);
}

// Copies the cells by row and field index instead of stepping through the records, so the copy
// does not depend on the current record and later edits to the table do not reach it.
QVector<QVariantList> rowsOf(const MemoryTable &table)
{
    QVector<QVariantList> rows;
    for (int r = 0; r < table.RecordCount(); ++r) {
        QVariantList row;
        for (int f = 0; f < table.fieldNames().size(); ++f)
            row << table.valueAt(r, f);
        rows << row;
    }
    return rows;
}

// Rows valued once (as the count's save finds them after its row check)
// give the totals of valuing them again, and stay as they were: percents
// refused and reset, percents that are no number, no difference, a surplus,
// and an addition and a deduction taking their shares.
TEST(StockCountRowsTest, TotalsOfValuedRowsAreThoseOfValuingThemAgain)
{
    struct Row
    {
        qint64 goods;
        double difference;
        qint64 fee;
        QVariant discount02;
        qint64 discount01;
        QVariant tax02;
        qint64 tax01;
        QVariant sellerCent;
    };
    // An invalid QVariant, a different case from the empty text that goods 6 carries as its Tax02.
    const QVariant none;
    const Row given[] = {
        {1, -2, 1000, 10.0, 50, 9.0, 7, 5.0},
        {2, 3, 500, none, 0, none, 0, none},
        {3, 0, 1000, 10.0, 50, 9.0, 7, none},
        {4, -1, 1000, 100.5, 0, u"abc"_s, 0, none},
        {5, -1, 1000, none, 0, 101.0, 0, 150.0},
        {6, -0.5, 5, u"abc"_s, 0, u""_s, 0, 50.0},
        {7, 2, 1000, 10.0, 0, 10.0, 0, none},
    };
    QVector<QVariantList> lines;
    const QStringList &fields = StockCountRows::fields();
    for (const Row &r : given) {
        QVariantList line(fields.size());
        // Places values by field name, so the order of fields() is free; fields not set here stay
        // invalid.
        const auto set = [&fields, &line](const QString &field, const QVariant &v) {
            line[fields.indexOf(field)] = v;
        };
        set(u"Id_Stuff"_s, r.goods);
        set(u"ValueUnit01"_s, r.difference);
        set(u"Fee"_s, r.fee);
        set(u"Discount02"_s, r.discount02);
        set(u"Discount01"_s, r.discount01);
        set(u"Tax02"_s, r.tax02);
        set(u"Tax01"_s, r.tax01);
        set(u"SellerCent"_s, r.sellerCent);
        lines << line;
    }
    MemoryTable rows;
    rows.load(DataSet(fields, lines));
    MemoryTable additions;
    additions.load(DataSet(StockCountAdditions::fields()));
    // One line adds by percent (10) and the other deducts a fixed 300, so both forms are covered.
    for (const auto &[account, plusCent, minusFee] : {std::tuple{qint64(7), 10.0, qint64(0)},
                                                      std::tuple{qint64(8), 0.0, qint64(300)}}) {
        additions.Append();
        additions.setValue(u"Id_Acc"_s, account);
        additions.setValue(u"RowDesc"_s, u"سطر"_s);
        additions.setValue(u"PlusCent"_s, plusCent);
        additions.setValue(u"PlusFee"_s, qint64(0));
        additions.setValue(u"MinusCent"_s, 0.0);
        additions.setValue(u"MinusFee"_s, minusFee);
        additions.Post();
    }
    // A record between the first and the last of the seven, so a walk that left the table at
    // either end would show in the RecNo check.
    rows.setRecNo(3);

    StockCountRows::calculateAll(rows, additions, u"1,000"_s, u"5"_s);
    const QVector<QVariantList> valued = rowsOf(rows);
    const QVector<QVariantList> shares = rowsOf(additions);
    const auto taken = figures(StockCountRows::totalsOf(rows, additions, u"1,000"_s, u"5"_s));
    EXPECT_EQ(rowsOf(rows), valued);
    EXPECT_EQ(rowsOf(additions), shares);
    EXPECT_EQ(rows.RecNo(), 3);
    // Runs last, because it writes to the tables that totalsOf had to see as the first valuing
    // left them.
    const auto again = figures(StockCountRows::calculateAll(rows, additions, u"1,000"_s, u"5"_s));
    EXPECT_EQ(taken, again);
    EXPECT_EQ(rowsOf(rows), valued);
    EXPECT_EQ(rowsOf(additions), shares);
    // Totals that were all zero would also be equal, so S, the additions and the deductions must
    // each have a value.
    EXPECT_NE(std::get<0>(again), 0);
    EXPECT_NE(std::get<8>(again), 0);
    EXPECT_NE(std::get<9>(again), 0);
}

} // namespace
