#include "database/vouchers/VoucherToolsFixture.h"
#include "reports/goods/TradeFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class TradeAggregatesTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        if (connection)
            fixture = std::make_unique<TradeFixture>(db());
    }

    DataSet perGoods(int kind, qint64 goods = 0, qint64 account = 0, qint64 marketer = 0)
    {
        return call(u"AV_ReportAggregation_WorkStuff"_s,
                    {{u"@IdAcc_In"_s, account}, {u"@IDStuff_In"_s, goods}, {u"@DocDate01"_s, u"1403/03/01"_s},
                     {u"@DocDate02"_s, u"1403/03/31"_s}, {u"@IDSaller_In"_s, marketer}, {u"@IDInput_Int"_s, kind},
                     {u"@YearsID_In"_s, 1}});
    }

    DataSet perAccount(qint64 group, qint64 goods = 0)
    {
        return call(u"AV_WorkStuff_AccMinMax"_s,
                    {{u"@IDStuff_In"_s, goods}, {u"@IDAcc_In"_s, group}, {u"@IDInput_In"_s, 6},
                     {u"@IDSaller_In"_s, 0}, {u"@Date01_In"_s, u"1403/03/01"_s}, {u"@Date02_In"_s, u"1403/03/31"_s},
                     {u"@YearsID_In"_s, 1}});
    }

    DataSet pairs(qint64 marketer = 0)
    {
        return call(u"AV_Stuff4Acc"_s,
                    {{u"@IDStuff_In"_s, 0}, {u"@IDAcc_In"_s, 0}, {u"@IDInput_In"_s, 6}, {u"@IDSaller_In"_s, marketer},
                     {u"@Date01_In"_s, u"1403/03/01"_s}, {u"@Date02_In"_s, u"1403/03/31"_s}});
    }

    // The named fields of the row whose key field holds the key, joined
    // with blanks; empty when no row has it.
    static QString line(const DataSet &rows, const QString &keyField, qint64 key, const QStringList &fields)
    {
        for (const QVariantList &r : rows.allRows()) {
            if (r.at(rows.fieldIndex(keyField)).toLongLong() != key)
                continue;
            QStringList out;
            for (const QString &f : fields)
                out << r.at(rows.fieldIndex(f)).toString();
            return out.join(u' ');
        }
        return {};
    }

    std::unique_ptr<TradeFixture> fixture;
};

// Per goods item: the sums, the invoices of the extreme quantity (an
// item's rows of one invoice added up) and unit price, the earlier invoice
// on a tie, the shares of the whole, and the item that did not move.
TEST_P(TradeAggregatesTest, SumsEachGoodsItemWithItsExtremeInvoices)
{
    const DataSet rows = perGoods(6);
    const QStringList quantities{u"FactoreCount"_s, u"Unit01_SumValues"_s, u"Unit02_SumValues"_s, u"FeeSum"_s,
                                 u"Unit01_MinValue_Num"_s, u"Unit01_MinValue_Date"_s, u"Unit01_MinValues_AccName"_s,
                                 u"Unit01_MinValues"_s, u"Unit01_MaxValue_Num"_s, u"Unit01_MaxValues_AccName"_s,
                                 u"Unit01_MaxValues"_s};
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1301, quantities), u"3 10 1 9700 1 1403/03/01 علی 2 2 رضا 6"_s);
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1302, quantities), u"2 10 1 3000 1 1403/03/01 علی 5 1 علی 5"_s);
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1303, quantities), u"0 0 0 0 0   0 0  0"_s);
    const QStringList prices{u"FeeMin_Num"_s, u"FeeMin_AccName"_s, u"FeeMin"_s, u"FeeMax_Num"_s, u"FeeMax_Date"_s,
                             u"FeeMax"_s};
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1301, prices), u"2 رضا 900 2 1403/03/02 1200"_s);
    const QStringList shares{u"FactoreCount_Cent"_s, u"Unit01_SumValues_Cent"_s, u"FeeSumCent"_s};
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1301, shares), u"60 50 76.38"_s);
    EXPECT_EQ(line(rows, u"Id_Stuff"_s, 1302, shares), u"40 50 23.62"_s);
}

// The goods, counterparty and marketer choices narrow the invoices; the
// purchase kind reads the purchases only.
TEST_P(TradeAggregatesTest, NarrowsByGoodsCounterpartyMarketerAndKind)
{
    const QStringList sums{u"FactoreCount"_s, u"Unit01_SumValues"_s, u"FeeSum"_s};
    const DataSet one = perGoods(6, 1302);
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(line(one, u"Id_Stuff"_s, 1302, sums), u"2 10 3000"_s);
    EXPECT_EQ(line(perGoods(6, 0, 8002), u"Id_Stuff"_s, 1301, sums), u"1 6 5700"_s);
    EXPECT_EQ(line(perGoods(6, 0, 0, 8200), u"Id_Stuff"_s, 1301, sums), u"1 2 2000"_s);
    EXPECT_EQ(line(perGoods(7), u"Id_Stuff"_s, 1301, sums), u"1 50 35000"_s);
}

// Per counterparty of the group: the invoices, the quantities and the
// payable amounts as the invoice lists show them (stored, or worked out
// from the rows), with shares summing to 100, and the quiet customer.
TEST_P(TradeAggregatesTest, SumsEachCounterpartyOfTheGroup)
{
    const DataSet rows = perAccount(8000);
    const QStringList fields{u"NameAcc"_s, u"FactoreCount"_s, u"FactoreCount_Cent"_s, u"ValueUnit01_Sum"_s,
                             u"SumFeePure"_s, u"SumFeePure_Cent"_s};
    EXPECT_EQ(line(rows, u"Id_Acc"_s, 8001, fields), u"علی 2 66.67 14 7000 54.69"_s);
    EXPECT_EQ(line(rows, u"Id_Acc"_s, 8002, fields), u"رضا 1 33.33 6 5800 45.31"_s);
    EXPECT_EQ(line(rows, u"Id_Acc"_s, 8003, fields), u"سارا 0 0 0 0 0"_s);
    EXPECT_EQ(line(rows, u"Id_Acc"_s, 8000, fields), QString());
    EXPECT_EQ(line(perAccount(8000, 1302), u"Id_Acc"_s, 8002, fields), u"رضا 0 0 0 0 0"_s);
    const DataSet all = perAccount(0);
    EXPECT_EQ(line(all, u"Id_Acc"_s, 8002, fields), u"رضا 1 33.33 6 5800 45.31"_s);
    EXPECT_EQ(line(all, u"Id_Acc"_s, 8100, fields), QString());
}

// Per goods item and counterparty: the pairs that moved, with the invoices
// of their extremes; the marketer narrows them to his invoice.
TEST_P(TradeAggregatesTest, SumsEachPairOfGoodsAndCounterparty)
{
    const DataSet rows = pairs();
    ASSERT_EQ(rows.RecordCount(), 3);
    const QStringList fields{u"StuffName"_s, u"AccName"_s, u"ValueUnit01_Sum"_s, u"Unit01_Name"_s,
                             u"ValueUnit01_Min_WorkNum"_s, u"ValueUnit01_Min"_s, u"ValueUnit01_Max_WorkNum"_s,
                             u"ValueUnit01_Max_Date"_s, u"ValueUnit01_Max"_s, u"Fee_Sum"_s, u"Fee_Min"_s,
                             u"Fee_Max_WorkNum"_s, u"Fee_Max"_s};
    const auto pair = [&rows, &fields](int i) {
        QStringList out;
        for (const QString &f : fields)
            out << rows.allRows().at(i).at(rows.fieldIndex(f)).toString();
        return out.join(u' ');
    };
    EXPECT_EQ(pair(0), u"قند علی 4 عدد 1 2 1 1403/03/01 2 4000 1000 1 1000"_s);
    EXPECT_EQ(pair(1), u"قند رضا 6 عدد 2 6 2 1403/03/02 6 5700 900 2 1200"_s);
    EXPECT_EQ(pair(2), u"شکر علی 10 عدد 1 5 1 1403/03/01 5 3000 300 1 300"_s);
    EXPECT_EQ(pairs(8200).RecordCount(), 2);
}

VARDA_ON_BOTH_ENGINES(TradeAggregatesTest);

} // namespace
