/*
 * Fills one goods item into one table row and checks which tax, discount, serial and store the row
 * ends up with for different invoice kinds. SetUp prepares the row, the goods and the context; a
 * test adjusts them, calls fill() with a kind and reads the columns back. Several tests call SetUp
 * again inside a loop to start from an empty row.
 */
#include "invoices/lines/InvoiceRowTable.h"

#include "invoices/lines/GoodsLineFill.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One goods item with a tax percent of 9, a discount percent of 10 and a
// marketer percent of 2, filled into an empty row of an invoice kind.
class GoodsLineFillTest : public ::testing::Test
{
protected:
    // A repeated call renews the rows and the goods values listed here, but leaves kind,
    // accountDiscount, captionSet and detailTwin in the context as the test last set them.
    void SetUp() override
    {
        openInvoiceRows(rows);
        rows.Append();
        rows.Post();
        goods.main.IDStuff = 7;
        goods.main.Nm4Stuff = u"نصب"_s;
        goods.main.ID_StuffService = 1;
        goods.main.StoreKeyNum = 3;
        goods.details.TaxCent = 9;
        goods.details.DiscountCent = 10;
        goods.details.SellerCent = 2;
        goods.details.Fee01 = 1500;
        context.nextServiceSerial = [] { return u"S-100"_s; };
    }

    // Works on the current row, so a second call without SetUp overwrites the values of the first.
    void fill(int kind)
    {
        context.kind = kind;
        GoodsLineFill::fill(rows, goods, context);
        rows.Post();
    }

    MemoryTable rows;
    GoodsLineFill::Goods goods;
    GoodsLineFill::Context context;
};

TEST_F(GoodsLineFillTest, StoreIssuesTakeNoTax)
{
    // The same row is refilled for each kind, so the zero at 602701 must replace an earlier 9, and
    // 602730 must bring the 9 back.
    for (const auto &[kind, tax] : {std::pair{6, 9.0}, {7, 9.0}, {602701, 0.0}, {602721, 0.0}, {602729, 0.0},
                                    {602730, 9.0}}) {
        fill(kind);
        EXPECT_EQ(rows.value(u"Tax02"_s).toDouble(), tax) << kind;
        EXPECT_EQ(rows.value(u"Toll02"_s).toDouble(), 0.0);
    }
}

TEST_F(GoodsLineFillTest, SaleDiscountComesFromTheAccountBeforeTheGoods)
{
    struct Case
    {
        int kind;
        double account;
        double expected;
    };
    // An account discount of 5 beats the goods' 10, and an account discount of 0 falls back to 10.
    // Kind 7 gets neither, even with an account discount of 5.
    for (const Case c : {Case{6, 5, 5}, Case{6, 0, 10}, Case{15, 5, 5}, Case{63, 0, 10}, Case{7, 5, 0}}) {
        SetUp();
        context.accountDiscount = c.account;
        fill(c.kind);
        EXPECT_EQ(rows.value(u"Discount02"_s).toDouble(), c.expected) << c.kind << " account " << c.account;
        EXPECT_EQ(rows.value(u"SellerCent"_s).toDouble(), c.kind == 7 ? 0.0 : 2.0);
    }
}

TEST_F(GoodsLineFillTest, ServiceRowOfASaleGetsASerialUnderCaptionSetThree)
{
    goods.main.ID_StuffService = GoodsLineFill::kServiceKind;
    struct Case
    {
        int kind;
        int captionSet;
        QString typed;
        QString expected;
    };
    // A new serial needs kind 6, caption set 3 and an empty Serial together; a typed "MINE" is
    // kept.
    for (const Case &c : {Case{6, 3, {}, u"S-100"_s}, Case{7, 3, {}, {}}, Case{6, 1, {}, {}},
                          Case{6, 3, u"MINE"_s, u"MINE"_s}}) {
        SetUp();
        // Must follow SetUp, which puts the goods back to service kind 1.
        goods.main.ID_StuffService = GoodsLineFill::kServiceKind;
        context.captionSet = c.captionSet;
        rows.setValue(u"Serial"_s, c.typed);
        fill(c.kind);
        EXPECT_EQ(rows.value(u"Serial"_s).toString(), c.expected) << c.kind << " set " << c.captionSet;
    }
    SetUp();
    context.captionSet = 3;
    fill(6);
    EXPECT_EQ(rows.value(u"Serial"_s).toString(), QString()) << "goods, not a service";
}

TEST_F(GoodsLineFillTest, PlainTwinRowTakesTheGoodsStoreAndTheDetailTwinKeepsItsOwn)
{
    // The 8 stands for a store already in the row; the plain fill replaces it with the goods'
    // store 3, the detail twin leaves it.
    rows.setValue(u"IDStore"_s, 8);
    fill(6);
    EXPECT_EQ(rows.value(u"IDStore"_s).toInt(), 3);
    EXPECT_EQ(rows.value(u"StoreKeyNum"_s).toInt(), 3);
    SetUp();
    context.detailTwin = true;
    rows.setValue(u"IDStore"_s, 8);
    fill(6);
    EXPECT_EQ(rows.value(u"IDStore"_s).toInt(), 8);
}

} // namespace
