/*
 * Tests the procedure that lists the earlier prices of one goods item to one account. SetUp writes
 * invoices whose prices are all different, so a price in a result names the invoice it came from.
 * The helper fees() runs the procedure and returns the prices in the order received, which lets
 * the tests check both the filters and the sorting.
 */
#include "hub/HubDatabaseTest.h"

#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sale invoices of one goods item to two customers over a fiscal period,
// with a purchase, an invoice of the year before, another goods item and a
// detail-account invoice whose group account is the first customer's.
class LastPriceProcedures : public HubDatabaseTest
{
protected:
    static constexpr int kYears = 4;
    static constexpr int kCustomer = 21, kOther = 22, kDetail = 501, kGoods = 7, kOtherGoods = 8;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The three matching sales are inserted out of date order. Sorting by id would give 1200,
        // 1300, 1000 instead of the expected 1300, 1200, 1000.
        invoice(6, kCustomer, 0, u"1403/02/10"_s, kYears, kGoods, 1000, 2);
        invoice(6, kCustomer, 0, u"1403/05/01"_s, kYears, kGoods, 1300, 1);
        invoice(6, kCustomer, 0, u"1403/03/15"_s, kYears, kGoods, 1200, 5);
        invoice(6, kCustomer, 0, u"1403/04/01"_s, kYears, kOtherGoods, 9999, 1);
        invoice(6, kOther, 0, u"1403/04/01"_s, kYears, kGoods, 8888, 1);
        invoice(7, kCustomer, 0, u"1403/04/01"_s, kYears, kGoods, 7777, 1);
        // This one lies outside both the period and the from-date that fees() passes.
        invoice(6, kCustomer, 0, u"1402/11/01"_s, kYears - 1, kGoods, 6666, 1);
        // The group account is kCustomer, but the price may appear only when the detail account
        // 501 is asked for.
        invoice(6, kCustomer, kDetail, u"1403/04/02"_s, kYears, kGoods, 5555, 3);
        // Later than the default to-date of 1403/06/31, so it shows up only when a test passes a
        // later end.
        invoice(6, kCustomer, 0, u"1403/08/01"_s, kYears, kGoods, 4444, 1);
    }

    void invoice(int kind, int account, int detail, const QString &date, int years, int goods, qint64 fee, double qty)
    {
        const qint64 main = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_Acc, IDTafsili, DocDate, YearsID) "
                                        "VALUES (:k, :a, :t, :d, :y)"_s,
                                        {{u"k"_s, kind}, {u"a"_s, account}, {u"t"_s, detail}, {u"d"_s, date},
                                         {u"y"_s, years}},
                                        u"id"_s);
        // Discount and tax are the same on every row, so they check the column mapping, not which
        // row was picked.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02, Tax02) "
                  "VALUES (:m, :s, :q, :f, 5, 9)"_s,
                  {{u"m"_s, main}, {u"s"_s, goods}, {u"q"_s, qty}, {u"f"_s, fee}});
    }

    QList<qint64> fees(int account, const QString &kinds, const QString &to = u"1403/06/31"_s)
    {
        DataSet set = env().connection().call(
            u"AV_StuffFee4Acc"_s, {{u"@Id_Acc"_s, account}, {u"@Id_Stuff"_s, kGoods}, {u"@DocDate01"_s, u"1403/01/01"_s},
                                   {u"@DocDate02"_s, to}, {u"@IDSaller"_s, 0}, {u"@IDInput_Str"_s, kinds},
                                   {u"@YearsID_In"_s, kYears}});
        QList<qint64> out;
        // Nothing is sorted here, as that would hide a wrong order from the procedure.
        for (set.First(); !set.Eof(); set.Next())
            out << set.value(u"Fee"_s).toLongLong();
        return out;
    }
};

TEST_P(LastPriceProcedures, PricesToTheCounterpartyLatestFirst)
{
    EXPECT_EQ(fees(kCustomer, u"6"_s), (QList<qint64>{1300, 1200, 1000}));
    DataSet set = env().connection().call(
        u"AV_StuffFee4Acc"_s, {{u"@Id_Acc"_s, kCustomer}, {u"@Id_Stuff"_s, kGoods}, {u"@DocDate01"_s, u"1403/01/01"_s},
                               {u"@DocDate02"_s, u"1403/06/31"_s}, {u"@IDSaller"_s, 0}, {u"@IDInput_Str"_s, u"6"_s},
                               {u"@YearsID_In"_s, kYears}});
    set.First();
    EXPECT_EQ(set.value(u"DocDate"_s).toString(), u"1403/05/01"_s);
    EXPECT_EQ(set.value(u"ValueUnit01"_s).toDouble(), 1.0);
    EXPECT_EQ(set.value(u"Row_Discount02"_s).toDouble(), 5.0);
    EXPECT_EQ(set.value(u"Row_Tax02"_s).toDouble(), 9.0);
}

TEST_P(LastPriceProcedures, KindsDatesAndDetailAccountsNarrowTheRows)
{
    // The purchase at 7777 is dated 04/01 and falls between the sales of 05/01 and 03/15.
    EXPECT_EQ(fees(kCustomer, u"6,7"_s), (QList<qint64>{1300, 7777, 1200, 1000}));
    EXPECT_EQ(fees(kCustomer, u"6"_s, u"1403/12/29"_s), (QList<qint64>{4444, 1300, 1200, 1000}));
    // The account number is matched against the detail account here, which is why the customer's
    // own lists above do not contain 5555.
    EXPECT_EQ(fees(kDetail, u"6"_s), (QList<qint64>{5555}));
    EXPECT_EQ(fees(kOther, u"6"_s), (QList<qint64>{8888}));
    EXPECT_TRUE(fees(999, u"6"_s).isEmpty());
    // A kind text that names no kind narrows nothing and runs nothing.
    EXPECT_EQ(fees(kCustomer, u"6'; DROP TABLE RowWorkOnStuff; --"_s), (QList<qint64>{1300, 7777, 1200, 1000}));
    // The same call as in the first test, repeated to show that the table and its rows are still
    // there.
    EXPECT_EQ(fees(kCustomer, u"6"_s).size(), 3);
}

VARDA_ON_BOTH_ENGINES(LastPriceProcedures);

} // namespace
