#include "StockReportsFixture.h"

#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sugar of store 3 moves by every kind of operation once, worked by hand at
// the moving average (sugar4 is its twin in store 4, flour a made good):
//
//   04/01 purchase 10 at 100          in   1,000    10 at 1,000
//   04/02 sale 2                      out    200     8 at   800
//   04/03 sales return 1              in     100     9 at   900
//   04/04 purchase return 1 at 100    out    100     8 at   800
//   04/05 made 2 at 150               in     300    10 at 1,100
//   04/06 consumed 2 at 110 (no bill) out    220     8 at   880
//   04/07 parts of flour 1 (at 220)   in     220    10 at 1,100
//   04/08 separated 1                 out    110     9 at   990
//   04/09 adjustment +2 at 100        in     200    11 at 1,190
//   04/10 adjustment −1 at 100        out    100    10 at 1,090
//   04/11 transfer 3 to sugar4        out    327     7 at   763
//   04/12 transfer 1 from sugar4      in     109     8 at   872
//   04/13 store receipt 2 at 100      in     200    10 at 1,072
//   04/14 store issue 1               out    107     9 at   965
class StoreMovementsTest : public StockReportsFixture
{
protected:
    void SetUp() override
    {
        StockReportsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        sugar = goods(u"شکر"_s, 104, 0, 3, 1);
        sugar4 = goods(u"شکر دو"_s, 202, 0, 4, 1);
        flour = goods(u"آرد"_s, 105, 0, 3, 1);
        ledger->document(7, u"1403/04/01"_s, {{sugar, 10, 100}});
        ledger->document(6, u"1403/04/02"_s, {{sugar, 2, 300}});
        ledger->document(15, u"1403/04/03"_s, {{sugar, 1, 300}});
        ledger->document(16, u"1403/04/04"_s, {{sugar, 1, 100}});
        production(67002, u"1403/04/05"_s, 0, {sugar, 2, 150}, {{flour, 0, 0}});
        production(67002, u"1403/04/06"_s, 2000000001, {flour, 1, 220}, {{sugar, 2, 110}});
        production(67022, u"1403/04/07"_s, 0, {flour, 1, 0}, {{sugar, 2, 0}});
        production(67022, u"1403/04/08"_s, 0, {sugar, 1, 0}, {{flour, 1, 0}});
        ledger->document(601701, u"1403/04/09"_s, {{sugar, 2, 100}});
        ledger->document(601701, u"1403/04/10"_s, {{sugar, -1, 100}});
        ledger->document(607706, u"1403/04/11"_s, {{sugar, 3, 0}, {sugar4, 3, 0, 99}});
        ledger->document(607706, u"1403/04/12"_s, {{sugar4, 1, 0}, {sugar, 1, 0, 99}});
        ledger->document(601702, u"1403/04/13"_s, {{sugar, 2, 100}});
        ledger->document(602701, u"1403/04/14"_s, {{sugar, 1, 300}});
        ledger->repostAll();
    }

    // A production or separation with one made row and its components; a
    // component of quantity 0 is left out.
    void production(int kind, const QString &date, qint64 bill, const StockLedger::Line &made,
                    const QList<StockLedger::Line> &components)
    {
        const qint64 main = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) "
                                        "VALUES (:k, :d, 1)"_s,
                                        {{u"k"_s, kind}, {u"d"_s, date}}, u"id"_s);
        const qint64 row = db().insert(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, "
                                       "ValueUnit01, Fee) VALUES (:m, :b, :g, :q, :f)"_s,
                                       {{u"m"_s, main}, {u"b"_s, bill}, {u"g"_s, made.goods},
                                        {u"q"_s, made.quantity}, {u"f"_s, made.fee}},
                                       u"id"_s);
        for (const StockLedger::Line &c : components)
            if (c.quantity != 0)
                db().exec(u"INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, ValueUnit01, "
                          "Fee) VALUES (:r, :m, :g, :q, :f)"_s,
                          {{u"r"_s, row}, {u"m"_s, main}, {u"g"_s, c.goods}, {u"q"_s, c.quantity}, {u"f"_s, c.fee}});
    }

    DataSet plain(Ask a = {}) { return report(u"AV_RepSumAnyValuedFeeInWorkStore"_s, a); }
    DataSet net(Ask a = {}) { return report(u"AV_RepSumAnyValuedFeeInWorkStorePure"_s, a); }

    double at(const DataSet &rows, const char *field) { return of(rows, sugar, QString::fromLatin1(field)).toDouble(); }

    // Opening + incoming − outgoing = closing, and each side's total is the
    // sum of its seven movements.
    void expectBalanced(const DataSet &rows)
    {
        double inQty = 0, inFee = 0, outQty = 0, outFee = 0;
        const QStringList incoming{u"Buy"_s, u"ReSale"_s, u"Made"_s, u"Seprate"_s, u"InpMinPlusStore"_s,
                                   u"InpOutStoreInp"_s, u"InpStore"_s};
        const QStringList outgoing{u"Sale"_s, u"ReBuy"_s, u"4Make"_s, u"4Seprate"_s, u"OutMinPlusStore"_s,
                                   u"InpOutStoreOut"_s, u"OutStore"_s};
        for (const QString &k : incoming) {
            inQty += of(rows, sugar, u"Count"_s + k).toDouble();
            inFee += of(rows, sugar, u"SumFee"_s + k).toDouble();
        }
        for (const QString &k : outgoing) {
            outQty += of(rows, sugar, u"Count"_s + k).toDouble();
            outFee += of(rows, sugar, u"SumFee"_s + k).toDouble();
        }
        EXPECT_DOUBLE_EQ(at(rows, "SumInpUnit"), inQty);
        EXPECT_DOUBLE_EQ(at(rows, "SumInpFee"), inFee);
        EXPECT_DOUBLE_EQ(at(rows, "SumOutUnit"), outQty);
        EXPECT_DOUBLE_EQ(at(rows, "SumOutFee"), outFee);
        EXPECT_DOUBLE_EQ(at(rows, "FirstStore") + inQty - outQty, at(rows, "RemainUnit01"));
        EXPECT_DOUBLE_EQ(at(rows, "SumFirstFee") + inFee - outFee, at(rows, "SumFeeRemain"));
        EXPECT_DOUBLE_EQ(at(rows, "FinalFeeStuff4Sale"), outFee);
    }

    qint64 sugar = 0, sugar4 = 0, flour = 0;
};

TEST_P(StoreMovementsTest, EveryMovementStandsInTheColumnOfItsOperation)
{
    const DataSet rows = plain();
    const struct
    {
        const char *kind;
        double quantity, value;
    } cases[] = {{"Buy", 10, 1000},         {"ReSale", 1, 100},         {"Made", 2, 300},
                 {"Seprate", 2, 220},       {"InpMinPlusStore", 2, 200}, {"InpOutStoreInp", 1, 109},
                 {"InpStore", 2, 200},      {"Sale", 2, 200},           {"ReBuy", 1, 100},
                 {"4Make", 2, 220},         {"4Seprate", 1, 110},       {"OutMinPlusStore", 1, 100},
                 {"InpOutStoreOut", 3, 327}, {"OutStore", 1, 107}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_DOUBLE_EQ(of(rows, sugar, u"Count"_s + QLatin1String(c.kind)).toDouble(), c.quantity);
        EXPECT_DOUBLE_EQ(of(rows, sugar, u"SumFee"_s + QLatin1String(c.kind)).toDouble(), c.value);
    }
    EXPECT_DOUBLE_EQ(at(rows, "SumInpUnit"), 20);
    EXPECT_DOUBLE_EQ(at(rows, "SumOutFee"), 1164);
    EXPECT_DOUBLE_EQ(at(rows, "RemainUnit01"), 9);
    EXPECT_DOUBLE_EQ(at(rows, "SumFeeRemain"), 965);
    EXPECT_NEAR(at(rows, "AvgFee"), 107.2222, 1e-4);
    expectBalanced(rows);
}

// The netted summary takes each return off the side of what it undoes;
// every other figure is the plain one.
TEST_P(StoreMovementsTest, NetAndPlainDifferOnlyByTheReturns)
{
    const DataSet p = plain(), n = net();
    expectBalanced(n);
    const QHash<QString, double> moved{{u"CountReSale"_s, -1},  {u"SumFeeReSale"_s, -100}, {u"CountReBuy"_s, -1},
                                       {u"SumFeeReBuy"_s, -100}, {u"SumInpUnit"_s, 18},    {u"SumInpFee"_s, 1929},
                                       {u"SumOutUnit"_s, 9},     {u"SumOutFee"_s, 964},    {u"SumAllCountInp"_s, 18},
                                       {u"SumAllFeeInp"_s, 1929}, {u"FinalFeeStuff4Sale"_s, 964}};
    for (const QString &field : n.fieldNames()) {
        SCOPED_TRACE(field.toStdString());
        const double expected = moved.contains(field) ? moved.value(field) : of(p, sugar, field).toDouble();
        EXPECT_DOUBLE_EQ(of(n, sugar, field).toDouble(), expected);
    }
}

// Under every price basis both summaries keep their relations.
TEST_P(StoreMovementsTest, BothSummariesBalanceUnderEveryPriceBasis)
{
    for (int basis = 1; basis <= 5; ++basis) {
        SCOPED_TRACE(basis);
        expectBalanced(plain({.typeFee = basis}));
        expectBalanced(net({.typeFee = basis}));
    }
}

VARDA_ON_BOTH_ENGINES(StoreMovementsTest);

} // namespace
