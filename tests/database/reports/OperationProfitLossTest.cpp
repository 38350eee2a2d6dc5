/*
 * Checks two profit and loss procedures against a small set of books whose figures can be added up
 * by hand. SetUp opens the accounts, ties them to operation numbers through the store rows and one
 * cost group row, and then posts four vouchers. One test asks which accounts stand behind an
 * operation number; the others ask for the statement over a date range and compare its lines. They
 * share these books, so a changed amount or account shifts the expected values as well.
 */
#include "database/vouchers/VoucherToolsFixture.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Two stores and their posting accounts; the first store's sale discounts
// go to its sales account itself.
//
//   1403/02/01  V1 invoice (6)   مشتری bed 1,000,000      فروش bes 1,000,000
//                                بهای فروش bed 600,000    کالا bes 600,000
//   1403/02/05  V2 invoice (7)   کالا bed 800,000         فروشنده bes 800,000
//   1403/03/01  V3               برگشت فروش bed 100,000   مشتری bes 100,000
//               V3               تخفیف فروش bed 30,000    مشتری bes 30,000
//   1403/04/01  V4               اجاره bed 50,000         صندوق bes 50,000
class OperationProfitLossTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp, so it has to be
        // asked for here before books is used.
        if (IsSkipped() || HasFailure())
            return;
        sales = books->account(u"فروش"_s, VoucherBooks::kTemporary, 601);
        returns = books->account(u"برگشت فروش"_s, VoucherBooks::kTemporary, 602);
        discounts = books->account(u"تخفیف فروش"_s, VoucherBooks::kTemporary, 603);
        costOfSale = books->account(u"بهای فروش"_s, VoucherBooks::kTemporary, 701);
        goods = books->account(u"کالا"_s, VoucherBooks::kPermanent, 105);
        rent = books->account(u"اجاره"_s, VoucherBooks::kTemporary, 801);
        const qint64 customer = books->account(u"مشتری"_s, VoucherBooks::kPermanent, 103);
        const qint64 supplier = books->account(u"فروشنده"_s, VoucherBooks::kPermanent, 301);
        const qint64 cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 101);
        // The stores come after the accounts because they bind their ids; store() also reads goods
        // and costOfSale from the members.
        store(1, sales, sales, returns);
        store(2, sales, discounts, returns);
        // Rent belongs to no store, so this row is what ties it to operation 53, the number of the
        // expense line.
        db().exec(u"INSERT INTO CostAccGroup (Id_Unit, ID_InputOrStore, Id_Acc) VALUES (53, 1, :a)"_s, {{u"a"_s, rent}});

        const qint64 v1 = books->voucher(years, {u"1403/02/01"_s, 6});
        books->row(v1, customer, 1000000, 0, {}, 6);
        books->row(v1, sales, 0, 1000000, {}, 6);
        books->row(v1, costOfSale, 600000, 0, {}, 6);
        books->row(v1, goods, 0, 600000, {}, 6);
        // Goods is now credited 600,000 under 6 and debited 800,000 under 7. The statement expects
        // 800,000 of purchases, not the account's net of 200,000.
        const qint64 v2 = books->voucher(years, {u"1403/02/05"_s, 7});
        books->row(v2, goods, 800000, 0, {}, 7);
        books->row(v2, supplier, 0, 800000, {}, 7);
        // These rows are given no operation number, yet the statement expects them under 15 and
        // 12, so it is their accounts that place them.
        const qint64 v3 = books->voucher(years, {u"1403/03/01"_s});
        books->row(v3, returns, 100000, 0);
        books->row(v3, customer, 0, 100000);
        books->row(v3, discounts, 30000, 0);
        books->row(v3, customer, 0, 30000);
        const qint64 v4 = books->voucher(years, {u"1403/04/01"_s});
        books->row(v4, rent, 50000, 0);
        books->row(v4, cash, 0, 50000);
    }

    void store(int key, qint64 saleAccount, qint64 discountAccount, qint64 returnAccount)
    {
        db().exec(u"INSERT INTO Store (KeyNum, name, IDAcc4BesInSale, IDAcc4DisCountSale, IDAcc4ReSale, "
                  "IdAcc4InpLv01_Buy, IdAcc4Final_Sale) VALUES (:k, 'انبار', :s, :d, :r, :g, :c)"_s,
                  {{u"k"_s, key}, {u"s"_s, saleAccount}, {u"d"_s, discountAccount}, {u"r"_s, returnAccount},
                   {u"g"_s, goods}, {u"c"_s, costOfSale}});
    }

    // Keeps the order of the answer and any repeats, so an account listed twice fails the
    // comparison.
    QStringList listOf(int unit)
    {
        const DataSet rows = call(u"AV_ProfitLossAccounts"_s, {{u"@UnitID_In"_s, unit}});
        QStringList names;
        for (const QVariantList &r : rows.allRows())
            names << r.value(rows.fieldIndex(u"NameAcc"_s)).toString();
        return names;
    }

    qint64 sales = 0, returns = 0, discounts = 0, costOfSale = 0, goods = 0, rent = 0;
};

// A store whose discounts go to its sales account lists that account under
// sales only; an operation without a list answers no columns.
TEST_P(OperationProfitLossTest, TheAccountsOfEachOperation)
{
    // Both stores name the same sales and returns accounts, yet each is expected once. For 12 only
    // the second store's discount account remains.
    const struct
    {
        int unit;
        QStringList names;
    } cases[] = {{6, {u"فروش"_s}},         {7, {u"کالا"_s}}, {12, {u"تخفیف فروش"_s}}, {13, {}},
                 {15, {u"برگشت فروش"_s}}, {16, {}},         {53, {u"اجاره"_s}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(listOf(c.unit), c.names);
    }
    // listOf() gives an empty list both for no rows and for no columns, so the missing columns are
    // checked on the set itself.
    const DataSet none = call(u"AV_ProfitLossAccounts"_s, {{u"@UnitID_In"_s, 99}});
    EXPECT_EQ(none.FieldCount(), 0);
    const DataSet sold = call(u"AV_ProfitLossAccounts"_s, {{u"@UnitID_In"_s, 6}});
    EXPECT_EQ(sold.fieldNames(), (QStringList{u"Id_Acc"_s, u"NameAcc"_s, u"Shakhes"_s, u"CodeAcc"_s}));
}

TEST_P(OperationProfitLossTest, TheStatementLineByLine)
{
    const DataSet rows = call(u"AV_ProfitLossFinal"_s,
                              {{u"@StartDate"_s, u"1403/01/01"_s}, {u"@EndDate"_s, u"1403/12/29"_s}, {u"@YearsID_In"_s, years}});
    QStringList lines;
    // Each row becomes one text, so a mismatch shows the whole line, and comparing the lists fixes
    // the order too. The two texts go in together; each later arg() then fills the lowest marker
    // left.
    for (const QVariantList &r : rows.allRows())
        lines << u"%1|%2|%3|%4|%5"_s.arg(r.value(0).toString(), r.value(1).toString())
                     .arg(r.value(2).toLongLong())
                     .arg(r.value(3).toInt())
                     .arg(r.value(4).toInt());
    // 1,000,000 − 100,000 − 30,000 = 870,000 net sales; less 600,000 cost is 270,000 gross; less
    // 50,000 expenses is 220,000. The last three lines stay outside this sum, so the 800,000
    // purchase does not lower the profit.
    EXPECT_EQ(lines, (QStringList{u"+|فروش|1000000|1|6"_s, u"-|برگشت از فروش|100000|2|15"_s,
                                  u"-|تخفیفات فروش|30000|2|12"_s, u"=|فروش خالص|870000|8|0"_s,
                                  u"-|بهای تمام شده کالای فروش رفته|600000|2|0"_s, u"=|سود ناخالص|270000|8|0"_s,
                                  u"-|هزینه ها|50000|2|53"_s, u"=|سود (زیان) عملیات|220000|9|0"_s,
                                  u"بی تاثیر|خرید|800000|5|7"_s, u"بی تاثیر|برگشت از خرید|0|5|16"_s,
                                  u"بی تاثیر|تخفیفات خرید|0|5|13"_s}));
}

TEST_P(OperationProfitLossTest, TheEndDateBoundsTheStatement)
{
    // The range takes in V1 and V2 and ends before V3 of 1403/03/01.
    const DataSet rows = call(u"AV_ProfitLossFinal"_s,
                              {{u"@StartDate"_s, u"1403/01/01"_s}, {u"@EndDate"_s, u"1403/02/30"_s}, {u"@YearsID_In"_s, years}});
    // Row 7 is the operating profit, here 1,000,000 − 600,000. The fixed index relies on lines
    // without an amount, such as returns, still being listed.
    EXPECT_EQ(rows.allRows().at(7).value(2).toLongLong(), 400000);   // before the returns and the rent
}

VARDA_ON_BOTH_ENGINES(OperationProfitLossTest);

} // namespace
