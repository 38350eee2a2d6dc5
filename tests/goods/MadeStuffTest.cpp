#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffNoFormolSave.h"
#include "goods/production/MadeListRules.h"
#include "goods/production/MadeStuffEditRule.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kTable = 800, kChair = 810, kWood = 801, kGlue = 802, kNail = 803;
constexpr qint64 kTableBill = 1, kChairBill = 2;

void loadEmpty(MemoryTable &t)
{
    t.load(DataSet(MadeStuffRows::fieldNames()));
}

MadeStuffRows::PickedBill bill(qint64 id, qint64 stuff, double fee, qint64 store)
{
    return {id, stuff, stuff + 1000, u"کالا "_s + QString::number(stuff), u"عدد"_s, fee, store};
}

void setQuantity(MemoryTable &t, double quantity)
{
    t.setValue(u"ValueUnit01"_s, quantity);
    t.Post();
}

// --------------------------------------------------------------- row rules

// A made row posts quantity × unit cost to whole rials, halves to the even
// rial, computed exactly; past 64 bits there is no amount.
TEST(MadeStuffRows, VoucherAmountsRoundHalvesToTheEvenRial)
{
    struct Case
    {
        double quantity;
        double fee;
        qint64 amount;
    };
    const QList<Case> cases{{1, 2.5, 2},        {1, 3.5, 4},       {0.5, 2501, 1250},   {0.5, 2503, 1252},
                            {2.5, 1000.5, 2501}, {3, 0.1, 0},      {1.5, 2000.25, 3000}, {4, 2000.25, 8001},
                            // digits past 64 bits before the product comes to rials
                            {39.75, 300000000000.1234, 11925000000005}};
    for (const Case &c : cases)
        EXPECT_EQ(MadeStuffRows::amountOf(c.quantity, c.fee), c.amount) << c.quantity << " x " << c.fee;
    EXPECT_EQ(MadeStuffRows::amountOf(1e12, 1e9), std::nullopt);
    EXPECT_DOUBLE_EQ(MadeStuffRows::rowCost(1000.5, 2.5), 2501.25);
}

// A bill goes into one row only: picked again, the cursor goes to its row
// and only its unit and costs are refreshed. F8 never leaves the grid
// without a row; the save keeps only rows with goods and a quantity.
TEST(MadeStuffRows, ABillIsPickedOnceAndIncompleteRowsAreDropped)
{
    MemoryTable t;
    loadEmpty(t);
    MadeStuffRows rows(t);
    rows.appendEmptyRow();
    rows.takePicked(bill(kTableBill, kTable, 100, 1));
    setQuantity(t, 2);
    rows.appendEmptyRow();
    EXPECT_EQ(rows.takePicked(bill(kTableBill, kTable, 120, 1)), 1);
    EXPECT_DOUBLE_EQ(t.value(u"ValueUnit01"_s).toDouble(), 2);
    EXPECT_DOUBLE_EQ(t.value(u"Fee4Row"_s).toDouble(), 240);
    EXPECT_EQ(t.RecordCount(), 2);

    t.Last();
    rows.makeFreeText();
    EXPECT_EQ(t.value(u"Id_Stuff"_s).toLongLong(), 1000000000);
    rows.appendEmptyRow();
    rows.takePicked(bill(kChairBill, kChair, 10, 2));
    setQuantity(t, -1);
    EXPECT_EQ(rows.firstNegativeRow(), 3);
    EXPECT_EQ(rows.storeKeys(), (QList<qint64>{1, 0, 2}));
    rows.appendEmptyRow();
    EXPECT_EQ(rows.dropIncomplete(), 2);   // the free-text row without a quantity, and the last
    EXPECT_EQ(t.RecordCount(), 2);

    while (t.RecordCount() > 1)
        rows.deleteCurrent();
    rows.deleteCurrent();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_FALSE(rows.currentHasGoods());
}

// A listed line opens in the form of its kind; a deletion walks the made
// and the consumed goods again, each once, never a free-text row.
TEST(MadeListRules, KindsGoodsAndMissingValues)
{
    EXPECT_EQ(MadeListRules::editKindOf(12), 67002);
    EXPECT_EQ(MadeListRules::editKindOf(0), 67002);
    EXPECT_EQ(MadeListRules::editKindOf(2000000000), 67006);
    EXPECT_EQ(MadeListRules::editKindOf(2000000005), 67006);

    DataSet made({u"IDMain"_s, u"Id_Stuff"_s}, {{7, kTable}, {7, kChair}, {7, 1000000000}});
    DataSet consumed({u"Id_Stuff"_s}, {{kWood}, {kGlue}, {kWood}});
    EXPECT_EQ(MadeListRules::goodsText(made, consumed), u"800, 810, 801, 802, "_s);

    using Mode = MadeListRules::Mode;
    EXPECT_EQ(MadeListRules::missingValueMessage(Mode::Paper, u"5"_s, u" "_s, QString(), QString()),
              u"شماره برگه را وارد نمایید"_s);
    EXPECT_EQ(MadeListRules::missingValueMessage(Mode::Stuff, QString(), QString(), QString(), QString()),
              u"کالا را وارد نمایید"_s);
    EXPECT_TRUE(MadeListRules::missingValueMessage(Mode::Date, QString(), QString(), u"1403/05/10"_s, QString())
                    .isEmpty());
    EXPECT_EQ(MadeListRules::exportNames(Mode::Paper, u"1"_s, u"44"_s, QString(), QString()).sheet,
              u"MadeStuffPaper44"_s);
}

// --------------------------------------------------------------- the save

class MadeStuffTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        loadEmpty(rows);
        store(1, u"انبار تولید"_s, kBuy, kMade);
        store(2, u"انبار دوم"_s, kBuy, kMade);
        store(3, u"انبار بی حساب"_s, kBuy, 0);
        store(4, u"انبار دیگر"_s, 0, 0);
        centre = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (7, 71, 'برش')"_s, {},
                             u"ID"_s);
        project = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (6, 61, 'پروژه')"_s,
                              {}, u"ID"_s);
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstFeeUnit01) VALUES "
                  "(801, 1, 10), (802, 1, 4), (803, 1, 1)"_s);
        addBill(kTableBill, kTable, {{kWood, 2}, {kGlue, 0.5}});
        addBill(kChairBill, kChair, {{kWood, 1}, {kNail, 8}});
    }

    void store(int key, const QString &name, qint64 buy, qint64 made)
    {
        db().exec(u"INSERT INTO Store (KeyNum, name, IdAcc4InpLv01_Buy, IdAcc4InpLv03_TrueCreated) "
                  "VALUES (:k, :n, :b, :m)"_s,
                  {{u"k"_s, key}, {u"n"_s, name}, {u"b"_s, buy}, {u"m"_s, made}});
    }

    void addBill(qint64 id, qint64 stuff, const QList<QPair<qint64, double>> &components)
    {
        db().exec(u"INSERT INTO MainMaterial4Stuff (Id, Id_Stuff, ID_Input, YearsID) VALUES (:id, :s, 67001, 1)"_s,
                  {{u"id"_s, id}, {u"s"_s, stuff}});
        for (const auto &[goods, quantity] : components)
            db().exec(u"INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:b, :g, :q, 1)"_s,
                      {{u"b"_s, id}, {u"g"_s, goods}, {u"q"_s, quantity}});
    }

    void addRow(qint64 billId, qint64 stuff, double fee, qint64 storeKey, double quantity, bool costed = false)
    {
        MadeStuffRows r(rows);
        r.appendEmptyRow();
        r.takePicked(bill(billId, stuff, fee, storeKey));
        setQuantity(rows, quantity);
        if (costed) {
            r.setCostCentre({centre, 71, u"برش"_s, 0});
            r.setProject({project, 61, u"پروژه"_s, 0});
        }
    }

    MadeStuffHeader header()
    {
        MadeStuffHeader h;
        h.date = u"1403/05/10"_s;
        h.explanation = u"نوبت صبح"_s;
        return h;
    }

    // "account:debit:credit:cost:project" of the production's voucher rows.
    QStringList voucherRows(qint64 id)
    {
        const DataSet ds = db().query(u"SELECT Id_Acc, RialBed, RialBes, IdCostCentral, IdProjectCentral FROM RowDoc "
                                      "WHERE InpUnit_Code = 67002 AND Id_InpUnit = :id ORDER BY id"_s,
                                      {{u"id"_s, id}});
        QStringList out;
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u':');
        }
        return out;
    }

    double stock(qint64 goods)
    {
        return db().scalar(u"SELECT COALESCE(MAX(NowStoreUnit01), 0) FROM DetailStuff4Variable "
                           "WHERE Id_Stuff = :g AND YearsID = 1"_s,
                           {{u"g"_s, goods}})
            .toDouble();
    }

    static constexpr qint64 kBuy = 5101, kMade = 5103;
    MemoryTable rows;
    qint64 centre = 0, project = 0;
};

// Saved, edited and deleted: the made rows, the components derived from the
// bills, one pair per made row at its store's accounts (the debit with the
// row's cost centre and project) at what its components left stock at, not
// at the cost the bill picker offered, and stock that follows.
TEST_P(MadeStuffTest, SaveEditAndDeleteKeepRowsVoucherAndStockTogether)
{
    addRow(kTableBill, kTable, 2.5, 1, 1, true);   // 2 wood at 10, 0.5 glue at 4: 22
    addRow(kChairBill, kChair, 3.5, 2, 1);         // 1 wood at 10, 8 nails at 1: 18
    MadeStuffRows(rows).appendEmptyRow();          // dropped
    MadeStuffHeader h = header();
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    ASSERT_GT(h.idMain, 0);
    ASSERT_GT(h.voucherId, 0);
    EXPECT_EQ(count(u"RowMadeStuff"_s), 2);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s, u"ID_MainMadeStuff = %1"_s.arg(h.idMain)), 4);
    EXPECT_EQ(voucherRows(h.idMain),
              (QStringList{u"%1:22:0:%2:%3"_s.arg(kMade).arg(centre).arg(project), u"%1:0:22:0:0"_s.arg(kBuy),
                           u"%1:18:0:0:0"_s.arg(kMade), u"%1:0:18:0:0"_s.arg(kBuy)}));
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Fee FROM RowMadeStuff WHERE Id_Stuff = :g"_s, {{u"g"_s, kTable}}).toDouble(),
                     22);
    EXPECT_EQ(db().scalar(u"SELECT ID_Doc FROM MainMadeStuff WHERE id = :id"_s, {{u"id"_s, h.idMain}}).toLongLong(),
              h.voucherId);
    EXPECT_EQ(stock(kTable), 1);
    EXPECT_EQ(stock(kChair), 1);
    EXPECT_EQ(stock(kWood), -3);
    EXPECT_EQ(stock(kNail), -8);

    // Edited: more tables; one pair per made row, the components replaced.
    rows.load(procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    rows.First();
    setQuantity(rows, 3);                          // 6 wood, 1.5 glue: 66
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved);
    EXPECT_EQ(voucherRows(h.idMain).size(), 4);
    EXPECT_EQ(voucherRows(h.idMain).first(), u"%1:66:0:%2:%3"_s.arg(kMade).arg(centre).arg(project));
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 4);
    EXPECT_EQ(stock(kTable), 3);
    EXPECT_EQ(stock(kWood), -7);
    EXPECT_EQ(stock(kGlue), -1.5);
    EXPECT_EQ(count(u"MainDoc"_s), 1);

    // Deleted: the made goods and the components are walked again.
    EXPECT_EQ(procedures->call(u"AA_CreateEdit_MainMadeStuff"_s, {{u"@ID_In"_s, h.idMain}, {u"@Id_Work"_s, 3}})
                  .Expr1(),
              1);
    EXPECT_EQ(stock(kTable), 0);
    EXPECT_EQ(stock(kWood), 0);
    EXPECT_EQ(stock(kNail), 0);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 0);
}

// Stores without both accounts save without a voucher; stores of which
// only some have them refuse the save, naming one without.
TEST_P(MadeStuffTest, StoreAccountsDecideTheVoucher)
{
    addRow(kTableBill, kTable, 100, 3, 1);
    addRow(kChairBill, kChair, 100, 4, 1);
    MadeStuffHeader h = header();
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved);
    EXPECT_EQ(h.voucherId, 0);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(count(u"RowDoc"_s), 0);
    EXPECT_EQ(stock(kTable), 1);

    loadEmpty(rows);
    addRow(kTableBill, kTable, 100, 1, 1);
    addRow(kChairBill, kChair, 100, 3, 1);
    MadeStuffHeader mixed = header();
    MadeStuffSave saver(*ctx);
    EXPECT_EQ(saver.save(mixed, rows), MadeStuffSave::Outcome::StoreWithoutAccounts);
    EXPECT_EQ(saver.storeName(), u"انبار بی حساب"_s);
    EXPECT_EQ(count(u"MainMadeStuff"_s), 1);

    loadEmpty(rows);
    addRow(kTableBill, kTable, 100, 1, -2);
    EXPECT_EQ(saver.save(mixed, rows), MadeStuffSave::Outcome::BadRow);
    EXPECT_EQ(saver.badRow(), 1);
}

// A failure after the components were derived leaves nothing: no header,
// rows, components, voucher or stock; the form keeps its rows.
TEST_P(MadeStuffTest, AFailureAfterTheComponentsLeavesNothing)
{
    addRow(kTableBill, kTable, 100, 1, 2);
    procedures->breaking = u"AU_UpDateRemainStuff_4Custom"_s;
    MadeStuffHeader h = header();
    EXPECT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Failed);
    EXPECT_EQ(procedures->breaks, 1);
    for (const QString &table : {u"MainMadeStuff"_s, u"RowMadeStuff"_s, u"RowSubMadeStuff"_s, u"MainDoc"_s,
                                 u"RowDoc"_s, u"StuffKardex"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_TRUE(h.isNew);
    EXPECT_EQ(rows.RecordCount(), 1);
}

// A production moved to a later date consumes its components at the average
// as of that date as though it had never consumed them before: 10 wood at
// 100 and 10 at 300 make 200, not the 211.11 left after its own earlier
// consumption of 2 at 100 on the first date.
TEST_P(MadeStuffTest, AMovedProductionConsumesAtTheAverageWithoutItsOwnEarlierConsumption)
{
    const auto purchase = [this](const QString &date, double quantity, qint64 fee) {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) VALUES (7, :d, 1)"_s,
                                      {{u"d"_s, date}}, u"id"_s);
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, :q, :f)"_s,
                  {{u"m"_s, id}, {u"s"_s, kWood}, {u"q"_s, quantity}, {u"f"_s, fee}});
        procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                                      {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, id},
                                                      {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                      {u"@YearsID_In"_s, 1}});
    };
    purchase(u"1403/01/05"_s, 10, 100);
    purchase(u"1403/03/01"_s, 10, 300);
    const auto woodFee = [this] {
        return db().scalar(u"SELECT Fee FROM RowSubMadeStuff WHERE Id_Stuff = :g"_s, {{u"g"_s, kWood}}).toDouble();
    };
    addRow(kTableBill, kTable, 100, 1, 1);
    MadeStuffHeader h = header();
    h.date = u"1403/02/01"_s;
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved) << messages.join(u"\n"_s).toStdString();
    EXPECT_DOUBLE_EQ(woodFee(), 100);

    rows.load(procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    h.date = u"1403/04/01"_s;
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved);
    EXPECT_DOUBLE_EQ(woodFee(), 200);
    // Saved again as it is, it consumes as it did.
    rows.load(procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved);
    EXPECT_DOUBLE_EQ(woodFee(), 200);
}

// Typed without a bill: 2 × 1000.5 and 3 × 2000 consumed for 4 made give a
// total of 8001, a made unit cost of 2000.25 and a voucher of 8001; the
// consumed rows are stored at 4 decimals and leave stock, the made good
// enters it; an edit replaces the pair and keeps the store.
TEST_P(MadeStuffTest, AReceiptWithoutABillCostsItsConsumedGoods)
{
    MemoryTable made;
    loadEmpty(made);
    MemoryTable consumed;
    consumed.load(DataSet(ConsumedRows::fieldNames()));
    ConsumedRows c(consumed);
    c.appendEmptyRow();
    c.takePicked({kWood, 901, u"چوب"_s, u"متر"_s, 1000.5});
    consumed.setValue(u"ValueUnit01"_s, 2.0);
    c.appendEmptyRow();
    c.makeFreeText();
    consumed.setValue(u"NameStuff"_s, u"دستمزد"_s);
    consumed.setValue(u"ValueUnit01"_s, 3.0);
    ASSERT_TRUE(c.setTypedFee(2000));
    c.appendEmptyRow();                                  // dropped
    EXPECT_DOUBLE_EQ(c.rollUp(), 8001);

    MadeGoodsReceipt receipt{kTable, u"میز"_s, u"میز ناهار"_s, 1, 4};
    MadeStuffHeader h = header();
    MadeStuffNoFormolSave saver(*ctx);
    ASSERT_EQ(saver.save(h, receipt, made, consumed), MadeStuffNoFormolSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    EXPECT_DOUBLE_EQ(saver.sumFee4Create(), 8001);
    const DataSet madeRow = procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}});
    ASSERT_EQ(madeRow.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(madeRow.value(u"Fee"_s).toDouble(), 2000.25);
    EXPECT_EQ(madeRow.value(u"StoreKeyNum"_s).toLongLong(), 1);
    EXPECT_EQ(madeRow.value(u"Id_MainMaterial4Stuff"_s).toLongLong(), 2000000000);
    EXPECT_EQ(db().scalar(u"SELECT ID_Input FROM MainMadeStuff"_s).toInt(), 67002);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s, u"Id_RowMadeStuff = %1"_s.arg(madeRow.value(u"id"_s).toLongLong())), 2);
    EXPECT_EQ(voucherRows(h.idMain), (QStringList{u"%1:8001:0:0:0"_s.arg(kMade), u"%1:0:8001:0:0"_s.arg(kBuy)}));
    EXPECT_EQ(stock(kTable), 4);
    EXPECT_EQ(stock(kWood), -2);
    EXPECT_EQ(count(u"StuffKardex"_s, u"Id_Stuff = 1000000000"_s), 0);

    // Values past 4 decimals are stored at 4; the total uses them as typed.
    consumed.load(procedures->call(u"AC_ConfigRowSubMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    made.load(madeRow);
    consumed.First();
    consumed.setValue(u"ValueUnit01"_s, 2.00004);
    consumed.Post();
    ASSERT_EQ(saver.save(h, receipt, made, consumed), MadeStuffNoFormolSave::Outcome::Saved);
    EXPECT_DOUBLE_EQ(saver.sumFee4Create(), 2.00004 * 1000.5 + 6000);
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT ValueUnit01 FROM RowSubMadeStuff WHERE Id_Stuff = :g"_s, {{u"g"_s, kWood}})
                         .toDouble(),
                     2.0);
    EXPECT_EQ(voucherRows(h.idMain).size(), 2);
    EXPECT_EQ(count(u"RowSubMadeStuff"_s), 2);

    MadeGoodsReceipt nothing = receipt;
    nothing.quantity = 0;
    EXPECT_EQ(saver.save(h, nothing, made, consumed), MadeStuffNoFormolSave::Outcome::NothingMade);
}

// A receipt moved to another day takes its voucher along, whatever its
// components cost (here nothing: none were in stock); saved again with its
// store's accounts gone, it leaves the voucher, which goes with its rows.
TEST_P(MadeStuffTest, AnEditedReceiptKeepsOneVoucherOrNone)
{
    MemoryTable made;
    loadEmpty(made);
    MemoryTable consumed;
    consumed.load(DataSet(ConsumedRows::fieldNames()));
    ConsumedRows c(consumed);
    c.appendEmptyRow();
    c.takePicked({kWood, 901, u"چوب"_s, u"متر"_s, 0});
    consumed.setValue(u"ValueUnit01"_s, 2.0);
    consumed.Post();
    const MadeGoodsReceipt receipt{kTable, u"میز"_s, u"میز ناهار"_s, 1, 4};
    MadeStuffHeader h = header();
    MadeStuffNoFormolSave saver(*ctx);
    ASSERT_EQ(saver.save(h, receipt, made, consumed), MadeStuffNoFormolSave::Outcome::Saved);
    const auto reload = [&] {
        consumed.load(procedures->call(u"AC_ConfigRowSubMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
        made.load(procedures->call(u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, h.idMain}}));
    };
    const auto storedVoucher = [&] {
        return db().scalar(u"SELECT ID_Doc FROM MainMadeStuff WHERE id = :id"_s, {{u"id"_s, h.idMain}}).toLongLong();
    };

    reload();
    h.date = u"1403/09/10"_s;
    ASSERT_EQ(saver.save(h, receipt, made, consumed), MadeStuffNoFormolSave::Outcome::Saved);
    EXPECT_EQ(count(u"MainDoc"_s), 1);
    EXPECT_EQ(db().scalar(u"SELECT DocDate FROM MainDoc"_s).toString(), u"1403/09/10"_s);
    EXPECT_EQ(storedVoucher(), h.voucherId);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1"_s.arg(h.voucherId)), 2);

    db().exec(u"UPDATE Store SET IdAcc4InpLv03_TrueCreated = 0 WHERE KeyNum = 1"_s);
    reload();
    ASSERT_EQ(saver.save(h, receipt, made, consumed), MadeStuffNoFormolSave::Outcome::Saved);
    EXPECT_EQ(h.voucherId, 0);
    EXPECT_EQ(storedVoucher(), 0);
    EXPECT_EQ(count(u"MainDoc"_s), 0);
    EXPECT_EQ(count(u"RowDoc"_s), 0);
}

// Components that leave stock at a value below zero (an average below zero
// where the stock's value went below zero) make a made good worth less than
// nothing: its voucher pair is turned round, not refused.
TEST_P(MadeStuffTest, AReceiptWorthLessThanNothingTurnsItsPairRound)
{
    MemoryTable made;
    loadEmpty(made);
    MemoryTable consumed;
    consumed.load(DataSet(ConsumedRows::fieldNames()));
    ConsumedRows c(consumed);
    c.appendEmptyRow();
    c.takePicked({kWood, 901, u"چوب"_s, u"متر"_s, -12.5});
    consumed.setValue(u"ValueUnit01"_s, 3.0);
    consumed.Post();
    MadeStuffHeader h = header();
    ASSERT_EQ(MadeStuffNoFormolSave(*ctx).save(h, {kTable, u"میز"_s, QString(), 1, 2}, made, consumed),
              MadeStuffNoFormolSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    // The made-goods row stays first, its side turned: the stock account is
    // debited and the made goods credited.
    EXPECT_EQ(voucherRows(h.idMain), (QStringList{u"%1:0:38:0:0"_s.arg(kMade), u"%1:38:0:0:0"_s.arg(kBuy)}));
}

// The form's own Edit: a production whose voucher carries a final number is
// for an administrator only, after the warning and two confirmations; any
// other user is refused without a word; no edit right, no edit.
TEST_P(MadeStuffTest, EditingAFinalProductionIsForAnAdministratorAfterTheWarnings)
{
    addRow(kTableBill, kTable, 100, 1, 1);
    MadeStuffHeader h = header();
    ASSERT_EQ(MadeStuffSave(*ctx).save(h, rows), MadeStuffSave::Outcome::Saved);
    rights.admin = false;
    EXPECT_TRUE(MadeStuffEditRule::mayEdit(*ctx, h.idMain));
    db().exec(u"UPDATE MainDoc SET DecisiveNum = 5 WHERE id = :v"_s, {{u"v"_s, h.voucherId}});
    messages.clear();
    EXPECT_FALSE(MadeStuffEditRule::mayEdit(*ctx, h.idMain));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(questions.isEmpty());

    rights.admin = true;
    EXPECT_TRUE(MadeStuffEditRule::mayEdit(*ctx, h.idMain));
    EXPECT_EQ(questions.size(), 2);
    answers.enqueue(int(mrOk));
    answers.enqueue(int(mrNo));
    EXPECT_FALSE(MadeStuffEditRule::mayEdit(*ctx, h.idMain));
    rights.mayEdit = false;
    EXPECT_FALSE(MadeStuffEditRule::mayEdit(*ctx, h.idMain));
}

VARDA_ON_BOTH_ENGINES(MadeStuffTest);

} // namespace
