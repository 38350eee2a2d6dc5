/*
 * Checks how a valued stock count turns into voucher rows and their texts. input() builds one
 * filled Input, and the tests change fields of it before they pass it to chosenText(),
 * counterText() or build(). The rows come in pairs, one on the chosen account and one on a counter
 * account, with the same amount on opposite sides, so the voucher balances.
 */
#include "goods/count/StockCountVoucherRows.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using Row = StockCountVoucherRows::Row;

constexpr qint64 kChosen = 900;
constexpr qint64 kCarrier = 950;

// The automatic account of a unit is 100 + the unit.
StockCountVoucherRows::Input input(qint64 value)
{
    StockCountVoucherRows::Input in;
    in.V = value;
    // At value 0 the discount stays +120 although the pairs take the surplus side: the side
    // follows V, not the sign of the discount.
    in.discountTotal = value < 0 ? -120 : 120;
    in.taxTotal = value < 0 ? -45 : 45;
    StockCountAddition carriage;
    carriage.Id_Acc = kCarrier;
    carriage.RowDesc = u"حمل"_s;
    carriage.AllFeePluss = 30;
    StockCountAddition nothing;   // posts nothing
    nothing.Id_Acc = kCarrier;
    nothing.RowDesc = u"هیچ"_s;
    in.additions = {carriage, nothing};
    in.chosenAccount = kChosen;
    in.autoAccount = [](int unit) { return qint64(100 + unit); };
    in.number = u"12"_s;
    in.paperNum = u"7"_s;
    in.explanation = u"شمارش پایان سال"_s;
    in.accountName = u"انبار مرکزی"_s;
    return in;
}

TEST(StockCountVoucherRowsTest, TheTextsNameTheCountItsPaperAndItsAccount)
{
    StockCountVoucherRows::Input in = input(1);
    const QString base = u"تعدیلات انبار: 12 -حواله: 7 -شمارش پایان سال"_s;
    EXPECT_EQ(StockCountVoucherRows::chosenText(in), base);
    EXPECT_EQ(StockCountVoucherRows::counterText(in), base + u" -انبار مرکزی"_s);
    in.description = u"کسری"_s;
    // accountName stays set, yet both texts below are equal: with a description and neither paper
    // nor explanation, the account name is left out.
    in.paperNum.clear();
    // An explanation of nothing but spaces counts as empty.
    in.explanation = u"  "_s;
    EXPECT_EQ(StockCountVoucherRows::chosenText(in), u"تعدیلات انبار: 12 -کسری"_s);
    EXPECT_EQ(StockCountVoucherRows::counterText(in), u"تعدیلات انبار: 12 -کسری"_s);
}

// A net shortage debits the chosen account against unit 6 (discount 12, tax
// 9); a surplus, and a net value of exactly 0, take the other side against
// units 7, 13 and 10. Amounts are absolute; the additions row goes by its
// own amounts whatever the sign.
TEST(StockCountVoucherRowsTest, PairsFollowTheSignOfTheNetValue)
{
    const struct
    {
        const char *name;
        qint64 value;
        qint64 valueAcc, discountAcc, taxAcc;
        bool debitChosen;
        qint64 amount;
    } cases[] = {
        {"shortage", 5000, 106, 112, 109, true, 5000},
        {"surplus", -5000, 107, 113, 110, false, 5000},
        {"exactly 0", 0, 107, 113, 110, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StockCountVoucherRows::Input in = input(c.value);
        const QString t1 = StockCountVoucherRows::chosenText(in), t2 = StockCountVoucherRows::counterText(in);
        const bool d = c.debitChosen;
        const qint64 discount = 120, tax = 45;
        // On the chosen account the discount runs against the value and the tax runs with it. In
        // the shortage it is debited 5000 + 45 + 30 and credited 120, a net debit of 4955. The
        // order of the rows is checked too.
        const QList<Row> expected{
            {kChosen, t1, d ? c.amount : 0, d ? 0 : c.amount, 601701},
            {c.valueAcc, t2, d ? 0 : c.amount, d ? c.amount : 0, 601701},
            {c.discountAcc, u"تخفیف "_s + t2, d ? discount : 0, d ? 0 : discount, 62},
            {kChosen, u"تخفیف "_s + t1, d ? 0 : discount, d ? discount : 0, 62},
            {kChosen, u"مالیات "_s + t1, d ? tax : 0, d ? 0 : tax, 63},
            {c.taxAcc, u"مالیات "_s + t2, d ? 0 : tax, d ? tax : 0, 63},
            {kChosen, u"حمل- "_s + t1, 30, 0, 64},
            {kCarrier, u"حمل- "_s + t2, 0, 30, 64},
        };
        const QList<Row> rows = StockCountVoucherRows::build(in);
        // Eight rows: the addition without amounts makes none, while the value pair is made even
        // at 0. The sizes must agree before at(i) is used.
        ASSERT_EQ(rows.size(), expected.size());
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows.at(i).Id_Acc, expected.at(i).Id_Acc);
            EXPECT_EQ(rows.at(i).RowDesc, expected.at(i).RowDesc);
            EXPECT_EQ(rows.at(i).RialBed, expected.at(i).RialBed);
            EXPECT_EQ(rows.at(i).RialBes, expected.at(i).RialBes);
            EXPECT_EQ(rows.at(i).InpUnit_Code, expected.at(i).InpUnit_Code);
        }
    }
}

TEST(StockCountVoucherRowsTest, WithoutDiscountTaxOrAdditionsOnlyTheValuePairIsMade)
{
    StockCountVoucherRows::Input in = input(800);
    in.discountTotal = in.taxTotal = 0;
    in.additions.clear();
    const QList<Row> rows = StockCountVoucherRows::build(in);
    ASSERT_EQ(rows.size(), 2);
    // The pair balances at 800 on each side.
    EXPECT_EQ(rows.at(0).RialBed + rows.at(1).RialBed, rows.at(0).RialBes + rows.at(1).RialBes);
}

} // namespace
