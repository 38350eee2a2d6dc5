#include "hub/documents/DocumentEngineTest.h"

#include "goods/TransferReadBack.h"
#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountRows.h"
#include "goods/count/StockCountSave.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <tuple>

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kRice = 701, kTea = 702, kOil = 703, kSalt = 704;
constexpr qint64 kStore = 4;
constexpr qint64 kChosen = 880;   // the account the count posts against
constexpr qint64 kOtherVoucherRowSource = 62;

// Counts of store 4 saved through the hub's final save: rice, tea, oil and
// salt with stock bought before the count; automatic account 100 + unit for
// every unit the count posts to.
class StockCountSaveTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const qint64 goods : {kRice, kTea, kOil, kSalt}) {
            db().exec(u"INSERT INTO MainStuff (id, shakhes, SubStuff, Lv_Stuff, name, CodeAnbar4Stuff01) "
                      "VALUES (:id, :s, 1, 2, :n, :store)"_s,
                      {{u"id"_s, goods}, {u"s"_s, goods - 700}, {u"n"_s, u"کالا "_s + QString::number(goods)},
                       {u"store"_s, kStore}});
            db().exec(u"INSERT INTO DetailStuff (Id_Stuff, RespectUnit) VALUES (:id, 10)"_s, {{u"id"_s, goods}});
        }
        for (int unit : {6, 7, 9, 10, 12, 13})
            bindAccount(unit, 100 + unit);
        purchase({{kRice, 10, 1000}, {kTea, 5, 200}, {kOil, 8, 500}, {kSalt, 2, 50}});
        saver = std::make_unique<StockCountSave>(*ctx);
        header.date = u"1403/02/01"_s;
        header.account = QString::number(kChosen);
        header.accountName = u"انبار گردانی"_s;
    }

    void purchase(const QList<std::tuple<qint64, double, qint64>> &lines)
    {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                      "VALUES (7, '1403/01/05', :y)"_s,
                                      {{u"y"_s, kYears}}, u"id"_s);
        for (const auto &[goods, quantity, fee] : lines)
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, :q, :f)"_s,
                      {{u"m"_s, id}, {u"s"_s, goods}, {u"q"_s, quantity}, {u"f"_s, fee}});
        procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                                      {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, id},
                                                      {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                      {u"@YearsID_In"_s, kYears}});
    }

    void load(qint64 idMain, qint64 scope = kStore, int level = 0)
    {
        rows.load(procedures->call(u"AC_ConfigRowWorkStuff_4MinusPluss"_s,
                                   {{u"@Id_Main"_s, idMain}, {u"@SubStuff"_s, 1}, {u"@LvStuff"_s, level},
                                    {u"@IdUpStuff"_s, scope}, {u"@StartDate"_s, QString()},
                                    {u"@EndDate"_s, header.date}, {u"@ID4_TypeFee"_s, 5},
                                    {u"@YearsID_In"_s, kYears}}));
    }

    // Types a counted quantity on the goods item's row, in the base unit or
    // in the larger one (10 base units).
    void typeCount(qint64 goods, double counted, bool larger = false)
    {
        ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, goods));
        rows.Edit();
        rows.setValue(larger ? u"ValueUnit02IsReal"_s : u"ValueUnit01IsReal"_s, counted);
        rows.Post();
        StockCountRows::countEntered(rows, larger, 10);
    }

    bool save(int saveDoc4Work = 0)
    {
        StockCountSave::Settings settings;
        settings.SaveDoc4Work = saveDoc4Work;
        if (!additions.Active())
            additions.load(DataSet(StockCountAdditions::fields()));
        return saver->save(header, rows, additions, settings);
    }

    double stock(qint64 goods) { return TransferReadBack::stock(db(), goods, kYears); }

    // The count's voucher rows: account|debit|credit|source, in order.
    QStringList voucherRows()
    {
        QStringList out;
        const DataSet ds = db().query(u"SELECT Id_Acc, RialBed, RialBes, InpUnit_Code FROM RowDoc "
                                      "WHERE Id_InpUnit = :d AND Id_Main = :v ORDER BY id"_s,
                                      {{u"d"_s, header.idMain}, {u"v"_s, header.voucherId}});
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }

    QStringList everything()
    {
        QStringList out = snapshot();
        for (const char *t : {"DetailStuff4Variable", "StuffKardex"}) {
            const DataSet ds = db().query(u"SELECT * FROM %1"_s.arg(QLatin1String(t)));
            for (const QVariantList &row : ds.allRows()) {
                QStringList cells;
                for (const QVariant &v : row)
                    cells << v.toString();
                out << QLatin1String(t) + cells.join(u'|');
            }
        }
        out.sort();
        return out;
    }

    // An additions line as the window holds it.
    void addLine(qint64 account, const QString &text, qint64 plusFee, double minusCent)
    {
        if (!additions.Active())
            additions.load(DataSet(StockCountAdditions::fields()));
        additions.Append();
        additions.setValue(u"Id_Acc"_s, account);
        additions.setValue(u"RowDesc"_s, text);
        additions.setValue(u"PlusFee"_s, plusFee);
        additions.setValue(u"MinusCent"_s, minusCent);
        additions.Post();
    }

    MemoryTable rows;
    MemoryTable additions;
    StockCountHeader header;
    std::unique_ptr<StockCountSave> saver;
};

// The rows of a store come with the stock recorded at the date in both units
// and the average cost as their price; untouched rows are dropped at the
// save, a shortage and a surplus move the stock at their price, and the
// voucher posts the net value: here a 2,000-rial shortage of rice against a
// 1,000-rial surplus of oil nets a shortage of 1,000.
TEST_P(StockCountSaveTest, ACountStoresItsDifferencesVoucherAndStock)
{
    load(0);
    ASSERT_EQ(rows.RecordCount(), 4);
    ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, kRice));
    EXPECT_EQ(MemoryTable::realNumberOf(rows.value(u"NowStoreUnit01"_s)), 10);
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 1000);
    typeCount(kRice, 0.8, true);   // 8 in the base unit: 2 short
    EXPECT_EQ(MemoryTable::realNumberOf(rows.value(u"ValueUnit01"_s)), -2);
    typeCount(kOil, 10);           // 2 over
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_FALSE(header.newWork);
    EXPECT_EQ(count(u"RowWorkOnStuff"_s, u"Id_Main = %1"_s.arg(header.idMain)), 2);
    EXPECT_EQ(stock(kRice), 8);
    EXPECT_EQ(stock(kOil), 10);
    EXPECT_EQ(stock(kTea), 5);
    EXPECT_EQ(voucherRows(), (QStringList{u"880|1000|0|601701"_s, u"106|0|1000|601701"_s}));
}

// Rice bought 10 at 1,000 and 5 of it returned at 3,000 stands at 5 worth
// −5,000: a count prices it at 0, not at the −1,000 average, and its
// shortage leaves stock at nothing, as its voucher posts nothing for it.
TEST_P(StockCountSaveTest, ACountOfStockAtANegativeAverageIsPricedAtNothing)
{
    const qint64 back = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                    "VALUES (16, '1403/01/10', :y)"_s,
                                    {{u"y"_s, kYears}}, u"id"_s);
    db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, 5, 3000)"_s,
              {{u"m"_s, back}, {u"s"_s, kRice}});
    procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, kRice}, {u"@StartDate"_s, QString()},
                                                  {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, 0},
                                                  {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                  {u"@YearsID_In"_s, kYears}});
    load(0);
    ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, kRice));
    EXPECT_EQ(MemoryTable::wholeNumberOf(rows.value(u"Fee"_s)), 0);
    typeCount(kRice, 4);
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(stock(kRice), 4);
    EXPECT_EQ(db().scalar(u"SELECT COALESCE(SUM(RialBed + RialBes), 0) FROM RowDoc WHERE Id_InpUnit = :d"_s,
                          {{u"d"_s, header.idMain}})
                  .toLongLong(),
              0);
    EXPECT_EQ(db().scalar(u"SELECT RemainRowFee FROM StuffKardex WHERE IdMain = :d AND Id_Stuff = :g"_s,
                          {{u"d"_s, header.idMain}, {u"g"_s, kRice}})
                  .toLongLong(),
              -5000);
}

// A second save puts one set of voucher pairs in the count's voucher: its
// discount and tax pairs go with its value pair, while a pre-invoice's row
// carrying the same sub-code and id in another voucher stays.
TEST_P(StockCountSaveTest, ASecondSaveLeavesOneSetOfVoucherRows)
{
    load(0);
    typeCount(kTea, 2);   // 3 short at 200
    ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, kTea));
    rows.Edit();
    rows.setValue(u"Discount02"_s, 10.0);
    rows.setValue(u"Tax02"_s, 9.0);
    rows.Post();
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    const QStringList first = voucherRows();
    EXPECT_EQ(first, (QStringList{u"880|600|0|601701"_s, u"106|0|600|601701"_s, u"112|60|0|62"_s,
                                  u"880|0|60|62"_s, u"880|49|0|63"_s, u"109|0|49|63"_s}));
    const qint64 otherVoucher = db().insert(u"INSERT INTO MainDoc (DocDate) VALUES ('1403/02/01')"_s, {}, u"id"_s);
    db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code, Id_InpUnit) VALUES (:v, 5, 1, :c, :d)"_s,
              {{u"v"_s, otherVoucher}, {u"c"_s, kOtherVoucherRowSource}, {u"d"_s, header.idMain}});

    header.goodsAsLoaded = StockCountRows::goodsList(rows);
    load(header.idMain);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(MemoryTable::realNumberOf(rows.value(u"ValueUnit01IsReal"_s)), 2);
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(voucherRows(), first);
    EXPECT_EQ(count(u"RowDoc"_s, u"Id_Main = %1"_s.arg(otherVoucher)), 1);
    EXPECT_EQ(stock(kTea), 2);
}

// Additions and deductions are stored with the count, come back with it
// and post pairs of sub-code 64 between the chosen account and the line's;
// a line without an account or with nothing to post is dropped, and a
// second save keeps one set of lines and of pairs.
TEST_P(StockCountSaveTest, AdditionsAreStoredLoadedBackAndPosted)
{
    load(0);
    typeCount(kRice, 8);   // 2 short at 1,000: S = 2,000
    addLine(301, u"حمل"_s, 150, 0);
    addLine(302, u"ضایعات"_s, 0, 10);   // 10% of S
    addLine(0, u"بی حساب"_s, 50, 0);
    addLine(303, u"هیچ"_s, 0, 0);
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    const QStringList posted{u"880|2000|0|601701"_s, u"106|0|2000|601701"_s, u"880|150|0|64"_s,
                             u"301|0|150|64"_s,      u"880|0|200|64"_s,      u"302|200|0|64"_s};
    EXPECT_EQ(voucherRows(), posted);
    // The line's own account takes the counter text (T2).
    const QString text = db().scalar(u"SELECT RowDesc FROM RowDoc WHERE Id_Main = :v AND Id_Acc = 301"_s,
                                     {{u"v"_s, header.voucherId}})
                             .toString();
    EXPECT_TRUE(text.startsWith(u"حمل- تعدیلات انبار: "_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u" -انبار گردانی"_s)) << text.toStdString();

    header.goodsAsLoaded = StockCountRows::goodsList(rows);
    load(header.idMain);
    additions.Close();
    additions.load(procedures->call(u"AC_ConfigDetail01WorkStuff"_s, {{u"@IdMain_In"_s, header.idMain}}));
    QStringList lines;
    for (additions.First(); !additions.Eof(); additions.Next())
        lines << additions.value(u"Id_Acc"_s).toString() + u"|"_s + additions.value(u"PlusFee"_s).toString()
                     + u"|"_s + QString::number(MemoryTable::realNumberOf(additions.value(u"MinusCent"_s)));
    EXPECT_EQ(lines, (QStringList{u"301|150|0"_s, u"302|0|10"_s}));
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(voucherRows(), posted);
    EXPECT_EQ(count(u"Detail01WorkStuff"_s, u"Id_Main = %1"_s.arg(header.idMain)), 2);
}

TEST_P(StockCountSaveTest, AKindThatPostsNoVoucherSavesWithoutVoucherRows)
{
    load(0);
    typeCount(kSalt, 1);
    ASSERT_TRUE(save(10)) << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"RowDoc"_s), 0);
    EXPECT_EQ(stock(kSalt), 1);
}

// No account, and no row with a difference, are refused before anything is
// written; a failure after the voucher rows leaves the database as it was.
TEST_P(StockCountSaveTest, RefusedAndFailedSavesLeaveNothing)
{
    const QStringList before = everything();
    load(0);
    typeCount(kRice, 9);
    header.account = u"0"_s;
    EXPECT_FALSE(save());
    EXPECT_EQ(saver->refusal(), StockCountSave::noAccount());

    header.account = QString::number(kChosen);
    load(0);
    EXPECT_FALSE(save());
    EXPECT_EQ(saver->refusal(), StockCountSave::noRows());

    for (int step : {404, 501}) {
        SCOPED_TRACE(step);
        load(0);
        typeCount(kRice, 9);
        failingStep = step;
        EXPECT_FALSE(save());
        EXPECT_TRUE(saver->refusal().isEmpty());
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(header.idMain, 0);
        EXPECT_EQ(rows.RecordCount(), 1);
    }
}

// A user without the automatic account of the count's net side is told
// which account to set, and nothing is saved.
TEST_P(StockCountSaveTest, AMissingAutomaticAccountIsNamed)
{
    db().exec(u"DELETE FROM AccAuto WHERE Id_Unit = 6"_s);
    const QStringList before = everything();
    load(0);
    typeCount(kRice, 9);   // one short: the shortage side
    EXPECT_FALSE(save());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(),
              u"خطا|سند حسابداری تعدیلات انبار ثبت نشد: حساب «فروش کالا» در حساب های خودکار کاربر تعیین نشده است."_s);
    EXPECT_EQ(everything(), before);
}

// A goods group brings the goods at any depth below it, each on its own
// store; a count's date before a purchase sees the stock as it stood then.
TEST_P(StockCountSaveTest, AGroupAndADateChooseTheRows)
{
    db().exec(u"INSERT INTO MainStuff (id, SubStuff, Lv_Stuff, name) VALUES (750, 2, 1, 'g'), (751, 2, 2, 'h')"_s);
    db().exec(u"UPDATE MainStuff SET ID_Up = 750 WHERE id IN (:r, 751)"_s, {{u"r"_s, kRice}});
    db().exec(u"UPDATE MainStuff SET ID_Up = 751 WHERE id = :t"_s, {{u"t"_s, kTea}});
    load(0, 750, 1);
    QStringList goods;
    for (rows.First(); !rows.Eof(); rows.Next())
        goods << rows.value(u"Id_Stuff"_s).toString() + u"|"_s + rows.value(u"IDStore"_s).toString();
    EXPECT_EQ(goods, (QStringList{u"701|4"_s, u"702|4"_s}));

    header.date = u"1403/01/01"_s;
    load(0);
    ASSERT_TRUE(rows.Locate(u"Id_Stuff"_s, kRice));
    EXPECT_EQ(MemoryTable::realNumberOf(rows.value(u"NowStoreUnit01"_s)), 0);
    load(0, 0);
    EXPECT_TRUE(rows.IsEmpty());
}

VARDA_ON_BOTH_ENGINES(StockCountSaveTest);

} // namespace
