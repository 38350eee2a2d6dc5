#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/goods/StockLedger.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kTable = 800, kChair = 810, kDesk = 820;
constexpr qint64 kSalaryAcc = 51, kOverheadAcc = 52;

// A small workshop worked by hand: store 3 makes tables (60 s each) and
// chairs (30 s each) and pays wages and overhead through its role accounts;
// store 4 makes a desk and has no cost accounts. The report covers month 2.
class MadeGoodsCostTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        ledger = std::make_unique<StockLedger>(db(), *connection);
        db().exec(u"INSERT INTO Store (KeyNum, name, IDACC4CostSalary, IDACC4CostOverHead) VALUES "
                  "(3, 'کارگاه', 51, 52), (4, 'انبار چهار', 0, 0)"_s);
        db().exec(u"INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01) VALUES "
                  "(800, 'میز', 11, 1101, 3), (810, 'صندلی', 12, 1102, 3), (820, 'کمد', 13, 1103, 4)"_s);
        tableBill = bill(kTable, 60);
        chairBill = bill(kChair, 30);
        deskBill = bill(kDesk, 100);

        made(u"1403/01/05"_s, 3, kTable, tableBill, 2, 1000);           // opening stock of the range
        tableMade = made(u"1403/02/05"_s, 3, kTable, tableBill, 4, 1300);
        chairMade = made(u"1403/02/10"_s, 3, kChair, chairBill, 4, 500);
        deskMade = made(u"1403/02/12"_s, 4, kDesk, deskBill, 1, 700);
        ledger->document(6, u"1403/02/20"_s, {{kTable, 3, 5000}, {kChair, 2, 900}});
        ledger->document(15, u"1403/02/25"_s, {{kChair, 1, 900}});
        ledger->document(6, u"1403/03/05"_s, {{kTable, 1, 5000}});   // after the range
        ledger->repostAll();

        voucher(u"1403/01/20"_s, kSalaryAcc, 5000, 0);   // before the range
        voucher(u"1403/02/03"_s, kSalaryAcc, 10000, 0);
        voucher(u"1403/02/28"_s, kSalaryAcc, 0, 1000);
        voucher(u"1403/02/15"_s, kOverheadAcc, 3601, 0);
        voucher(u"1403/02/16"_s, kOverheadAcc, 999, 0, 21);   // a pre-invoice voucher counts in no balance
    }

    qint64 bill(qint64 goods, int costTime)
    {
        return db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, CostTime, ID_Input, YearsID, DocDate) "
                           "VALUES (:g, :t, 67001, 1, '1403/01/01')"_s,
                           {{u"g"_s, goods}, {u"t"_s, costTime}}, u"Id"_s);
    }

    qint64 made(const QString &date, int store, qint64 goods, qint64 billId, double quantity, double fee)
    {
        const qint64 id = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID, PaperNum) "
                                      "VALUES (67002, :d, 1, 0)"_s,
                                      {{u"d"_s, date}}, u"id"_s);
        db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee, Fee4Row, "
                  "IDStore, StoreKeyNum) VALUES (:m, :b, :g, :q, :f, :r, :s, :s)"_s,
                  {{u"m"_s, id}, {u"b"_s, billId}, {u"g"_s, goods}, {u"q"_s, quantity}, {u"f"_s, fee},
                   {u"r"_s, quantity * fee}, {u"s"_s, store}});
        return id;
    }

    void voucher(const QString &date, qint64 account, qint64 debit, qint64 credit, int status = 11)
    {
        const qint64 id = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) VALUES (:d, 1, :s)"_s,
                                      {{u"d"_s, date}, {u"s"_s, status}}, u"id"_s);
        db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes) VALUES (:m, :a, :b, :c)"_s,
                  {{u"m"_s, id}, {u"a"_s, account}, {u"b"_s, debit}, {u"c"_s, credit}});
    }

    DataSet report(qint64 store, const QString &procedure = u"AV_MainRow_MadeStuffGroupFullWork"_s)
    {
        return connection->call(procedure, {{u"@IDMain_In"_s, 0},
                                                                         {u"@PaperNum_In"_s, 0},
                                                                         {u"@IdMainMaterial4Stuff_In"_s, 0},
                                                                         {u"@IdStuff_In"_s, store},
                                                                         {u"@DocDate01"_s, u"1403/02/01"_s},
                                                                         {u"@DocDate02"_s, u"1403/02/31"_s},
                                                                         {u"@ID4_TypeFee"_s, 1},
                                                                         {u"@IDInput_In"_s, 67002},
                                                                         {u"@YearsID_In"_s, StockLedger::kYears}});
    }

    std::unique_ptr<StockLedger> ledger;
    qint64 tableBill = 0, chairBill = 0, deskBill = 0;
    qint64 tableMade = 0, chairMade = 0, deskMade = 0;
};

const QStringList kColumns{u"IDMain"_s,           u"Id_Stuff"_s,          u"Id_MainMaterial4Stuff"_s,
                           u"Shakhes"_s,          u"NameStuff"_s,         u"CodeStuff"_s,
                           u"CostTime"_s,         u"FirstStoreUnit01"_s,  u"SumFirstFee"_s,
                           u"SumValueUnit01"_s,   u"SumValueCostTime"_s,  u"SumFeeMade"_s,
                           u"RemainACC4CostSalary"_s, u"PriceSalary4Made"_s, u"RemainACC4CostOverHead"_s,
                           u"PriceOverHead4Made"_s, u"SumCostFee"_s,      u"RemainUnit01"_s,
                           u"SumFeeRemain"_s,     u"SumValue4Sale"_s,     u"FeeAVGStuff4Sale"_s,
                           u"FinalFeeStuff4Sale"_s};

QStringList lineOf(const DataSet &rows, int row)
{
    QStringList cells;
    for (const QString &c : kColumns)
        cells << QString::number(rows.allRows().at(row).at(rows.fieldIndex(c)).toDouble(), 'f', 2);
    return cells;
}

QStringList expected(std::initializer_list<double> figures)
{
    QStringList cells;
    for (double f : figures)
        cells << QString::number(f, 'f', 2);
    return cells;
}

// Wages 10000 - 1000 and overhead 3601 of the range, shared 240 : 120 by the
// making time of the store's tables and chairs (overhead rounded half to
// even: 2400.67 and 1200.33); the tables sold at their moving average
// (2 × 1000 + 4 × 1300) / 6 = 1200, the chairs two sold less one returned.
TEST_P(MadeGoodsCostTest, TwoMadeGoodsOfOneStoreGiveTheHandWorkedFigures)
{
    const DataSet rows = report(3);
    ASSERT_EQ(rows.RecordCount(), 2);
    for (const QString &c : kColumns)
        EXPECT_TRUE(rows.hasField(c)) << qPrintable(c);
    EXPECT_EQ(rows.allRows().at(0).at(rows.fieldIndex(u"NameStuff"_s)).toString(), u"میز"_s);
    //                          id   goods  bill  shk  name code time open  value  made time   mat    sal  share  ovh  share total  close value  sold rate cost
    EXPECT_EQ(lineOf(rows, 0), expected({double(tableMade), kTable, double(tableBill), 11, 0, 1101, 60, 2, 2000, 4, 240,
                                         5200, 9000, 6000, 3601, 2401, 13601, 3, 3600, 3, 1200, 3600}));
    EXPECT_EQ(lineOf(rows, 1), expected({double(chairMade), kChair, double(chairBill), 12, 0, 1102, 30, 0, 0, 4, 120,
                                         2000, 9000, 3000, 3601, 1200, 6200, 3, 1500, 1, 500, 500}));
}

// Store key 0 covers every store: the desk's store has no cost accounts, so
// it carries its materials only; its stock came in and was not sold.
TEST_P(MadeGoodsCostTest, AllStoresAddTheOtherStoresGoods)
{
    const DataSet rows = report(0);
    ASSERT_EQ(rows.RecordCount(), 3);
    EXPECT_EQ(lineOf(rows, 2), expected({double(deskMade), kDesk, double(deskBill), 13, 0, 1103, 100, 0, 0, 1, 100,
                                         700, 0, 0, 0, 0, 700, 1, 700, 0, 0, 0}));
    EXPECT_EQ(report(5).RecordCount(), 0);
}

// The grouped made-goods costs are the cost lines of the range as they
// stand: the same figures the cost of goods sold starts from, the costs of
// each row adding up, and no document named.
TEST_P(MadeGoodsCostTest, GroupedCostsAreTheCostLinesOfTheRange)
{
    const QStringList shared{u"Id_Stuff"_s,           u"Id_MainMaterial4Stuff"_s, u"Shakhes"_s,
                             u"CodeStuff"_s,          u"CostTime"_s,              u"SumValueUnit01"_s,
                             u"SumValueCostTime"_s,   u"SumFeeMade"_s,            u"RemainACC4CostSalary"_s,
                             u"PriceSalary4Made"_s,   u"RemainACC4CostOverHead"_s, u"PriceOverHead4Made"_s,
                             u"SumCostFee"_s};
    for (const qint64 store : {3, 0}) {
        SCOPED_TRACE(store);
        const DataSet grouped = report(store, u"AV_MainRow_MadeStuffGroup"_s);
        const DataSet full = report(store);
        ASSERT_EQ(grouped.RecordCount(), full.RecordCount());
        EXPECT_FALSE(grouped.hasField(u"IDMain"_s));
        EXPECT_FALSE(grouped.hasField(u"ID_Doc"_s));
        for (int row = 0; row < grouped.RecordCount(); ++row) {
            const QVariantList &g = grouped.allRows().at(row);
            for (const QString &c : shared)
                EXPECT_EQ(g.at(grouped.fieldIndex(c)).toDouble(),
                          full.allRows().at(row).at(full.fieldIndex(c)).toDouble())
                    << qPrintable(c);
            const auto whole = [&](const char16_t *c) { return g.at(grouped.fieldIndex(QString::fromUtf16(c))).toLongLong(); };
            EXPECT_EQ(whole(u"SumCostFee"), whole(u"SumFeeMade") + whole(u"PriceSalary4Made") + whole(u"PriceOverHead4Made"));
        }
    }
    const DataSet tables = report(3, u"AV_MainRow_MadeStuffGroup"_s);
    const QVariantList &t = tables.allRows().at(0);
    EXPECT_EQ(t.at(tables.fieldIndex(u"PriceSalary4Made"_s)).toLongLong(), 6000);
    EXPECT_EQ(t.at(tables.fieldIndex(u"PriceOverHead4Made"_s)).toLongLong(), 2401);
    EXPECT_EQ(t.at(tables.fieldIndex(u"SumCostFee"_s)).toLongLong(), 13601);
}

// The made rows carry their goods code, the bill's time per unit, the time
// made and their cost as stored; a production without a bill has no time.
TEST_P(MadeGoodsCostTest, MadeRowsCarryTheirCodeTimeAndCost)
{
    const qint64 free = made(u"1403/02/14"_s, 3, kChair, 2000000000, 1.5, 333.5);
    const DataSet rows = report(0, u"AV_MainRow_MadeStuff"_s);
    QHash<qint64, QVariantList> byMain;
    for (const QVariantList &r : rows.allRows())
        byMain.insert(r.at(rows.fieldIndex(u"IDMain"_s)).toLongLong(), r);
    ASSERT_EQ(byMain.size(), 4);
    const auto cell = [&rows, &byMain](qint64 main, const char16_t *c) {
        return byMain.value(main).at(rows.fieldIndex(QString::fromUtf16(c)));
    };
    EXPECT_EQ(cell(tableMade, u"CodeStuff").toLongLong(), 1101);
    EXPECT_EQ(cell(tableMade, u"CostTime").toLongLong(), 60);
    EXPECT_EQ(cell(tableMade, u"SumCostTime").toLongLong(), 240);
    EXPECT_EQ(cell(tableMade, u"Fee4_Row").toDouble(), 5200);
    EXPECT_EQ(cell(free, u"Id_MainMaterial4Stuff").toLongLong(), 2000000000);
    EXPECT_EQ(cell(free, u"SumCostTime").toLongLong(), 0);
    EXPECT_EQ(cell(free, u"Fee4_Row").toDouble(), 500.25);
}

VARDA_ON_BOTH_ENGINES(MadeGoodsCostTest);

} // namespace
