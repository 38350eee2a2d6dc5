#include "hub/documents/DocumentEngineTest.h"

#include "goods/TransferReadBack.h"
#include "goods/transfers/StuffTransferSave.h"
#include "goods/transfers/TransferLines.h"
#include "goods/transfers/TransferListRules.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Goods of store A and their twins in store B (the store-per-goods variant),
// and one goods item kept in both stores (the shared-goods variant).
constexpr qint64 kRiceA = 601, kRiceB = 602, kTeaA = 604, kTeaB = 605, kShared = 603;
constexpr qint64 kKilo = 21, kBag = 22, kKiloB = 31, kBagB = 32;
constexpr qint64 kStoreA = 10, kStoreB = 20;

const QStringList kLineFields{u"IdMain"_s,        u"Id_Stuff"_s,      u"StuffDesc"_s,   u"Id_Unit01"_s,
                              u"Id_Unit02"_s,     u"ValueUnit01"_s,   u"ValueUnit02"_s, u"Fee"_s,
                              u"Id_Stuff_02"_s,   u"StuffDesc_02"_s,  u"Id_Unit01_02"_s, u"Id_Unit02_02"_s,
                              u"IDStore"_s,       u"IDStore_02"_s};

struct Line
{
    qint64 source;
    double quantity;
    qint64 fee;
    qint64 destination;
};

// Transfers between stores saved, edited and deleted through the hub's
// final save and delete, with the stock of both stores read back.
class StuffTransferSaveTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        saver = std::make_unique<StuffTransferSave>(*ctx);
        purchase({{kRiceA, 10, 1000}, {kTeaA, 5, 200}, {kShared, 8, 500}});
    }

    void purchase(const QList<Line> &lines)
    {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                      "VALUES (7, '1403/01/05', :y)"_s,
                                      {{u"y"_s, kYears}}, u"id"_s);
        for (const Line &l : lines)
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES (:m, :s, :q, :f)"_s,
                      {{u"m"_s, id}, {u"s"_s, l.source}, {u"q"_s, l.quantity}, {u"f"_s, l.fee}});
        procedures->call(u"AU_UpDateRemainStuff"_s, {{u"@IdStuff"_s, 0}, {u"@StartDate"_s, u"1300/01/01"_s},
                                                      {u"@EndDate"_s, u"1500/01/01"_s}, {u"@IdWorkStuff"_s, id},
                                                      {u"@WhatUnit"_s, 0}, {u"@TS4_AVGFee"_s, 1},
                                                      {u"@YearsID_In"_s, kYears}});
    }

    void newLines(const QList<Line> &lines, bool shared = false)
    {
        table.load(DataSet(kLineFields));
        for (const Line &l : lines) {
            table.Append();
            table.setValue(u"IdMain"_s, qint64(0));
            table.setValue(u"Id_Stuff"_s, l.source);
            table.setValue(u"StuffDesc"_s, u"برنج"_s);
            table.setValue(u"Id_Unit01"_s, kKilo);
            table.setValue(u"Id_Unit02"_s, kBag);
            table.setValue(u"ValueUnit01"_s, l.quantity);
            table.setValue(u"ValueUnit02"_s, l.quantity / 10);
            table.setValue(u"Fee"_s, l.fee);
            table.setValue(u"Id_Stuff_02"_s, l.destination);
            table.setValue(u"StuffDesc_02"_s, u"برنج ب"_s);
            table.setValue(u"Id_Unit01_02"_s, shared ? qint64(0) : kKiloB);
            table.setValue(u"Id_Unit02_02"_s, shared ? qint64(0) : kBagB);
            table.setValue(u"IDStore"_s, shared ? kStoreA : qint64(0));
            table.setValue(u"IDStore_02"_s, shared ? kStoreB : qint64(0));
            table.Post();
        }
    }

    // The stored transfer as the entry form loads it for an edit.
    void loadLines(qint64 id)
    {
        table.load(procedures->call(u"AV_Report_Store_InpOutStuff"_s,
                                    {{u"@IdMain_In"_s, id}, {u"@Id_Stuff_In"_s, 0}, {u"@DocDate01_In"_s, QString()},
                                     {u"@DocDate02_In"_s, QString()}, {u"@WorkNum"_s, 0},
                                     {u"@PaperNum_In"_s, QString()}, {u"@TS4_ReportOrNewIns"_s, 12},
                                     {u"@YearsID_In"_s, kYears}}));
    }

    bool save(bool shared = false)
    {
        header.date = u"1403/02/01"_s;
        header.sharedGoods = shared;
        return saver->save(header, table);
    }

    double stock(qint64 goods) { return TransferReadBack::stock(db(), goods, kYears); }

    QStringList storedRows()
    {
        return TransferReadBack::rows(db(), u"r.IDStore, r.Id_Stuff, r.Id_Unit01, r.Id_Unit02, r.ValueUnit01, r.ValueUnit02, r.Fee, r.SellerCent"_s);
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

    MemoryTable table;
    TransferHeader header;
    std::unique_ptr<StuffTransferSave> saver;
};

// Two rows a line, source first, equal quantities and price, the mark and
// the destination's own units on the destination only; the stock of both
// stores follows the save, an edit that drops a line, and the delete.
TEST_P(StuffTransferSaveTest, SaveEditAndDeleteMoveTheStockOfBothStores)
{
    newLines({{kRiceA, 4, 1000, kRiceB}, {kTeaA, 0.5, 200, kTeaB}});
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(saver->shownNumber(), u"1"_s);
    EXPECT_FALSE(header.newWork);
    EXPECT_EQ(storedRows(), (QStringList{u"0|601|21|22|4|0.4|1000|0"_s, u"0|602|31|32|4|0.4|1000|99"_s,
                                         u"0|604|21|22|0.5|0.05|200|0"_s, u"0|605|31|32|0.5|0.05|200|99"_s}));
    EXPECT_EQ(stock(kRiceA), 6);
    EXPECT_EQ(stock(kRiceB), 4);
    EXPECT_EQ(stock(kTeaA), 4.5);
    EXPECT_EQ(stock(kTeaB), 0.5);

    // The edit takes the tea line off and moves one less of the rice.
    const qint64 id = header.idMain;
    loadLines(id);
    ASSERT_EQ(table.RecordCount(), 2);
    header.goodsAsLoaded = TransferLines::goodsOfBothSides(table);
    EXPECT_EQ(header.goodsAsLoaded, u"601, 602, 604, 605, "_s);
    table.Last();
    table.Delete();
    table.First();
    table.setValue(u"ValueUnit01"_s, 3.0);
    table.Post();
    ASSERT_TRUE(save()) << messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(header.idMain, id);
    EXPECT_EQ(storedRows().size(), 2);
    EXPECT_EQ(stock(kRiceA), 7);
    EXPECT_EQ(stock(kRiceB), 3);
    EXPECT_EQ(stock(kTeaA), 5);
    EXPECT_EQ(stock(kTeaB), 0);

    // The list hands the source goods of each line to the delete.
    const DataSet listed = procedures->call(
        u"AV_Report_Store_InpOutStuff"_s,
        {{u"@IdMain_In"_s, id}, {u"@Id_Stuff_In"_s, 0}, {u"@DocDate01_In"_s, QString()},
         {u"@DocDate02_In"_s, QString()}, {u"@WorkNum"_s, 0}, {u"@PaperNum_In"_s, QString()},
         {u"@TS4_ReportOrNewIns"_s, 11}, {u"@YearsID_In"_s, kYears}});
    const QString goods = TransferListRules::goodsListOf(listed);
    EXPECT_EQ(goods, u"601, "_s);
    DocumentDispatchers dispatchers(*ctx, DocumentDispatchOpeners{});
    ASSERT_TRUE(dispatchers.PRO_Del_ComboAllDoc_WithCase(607706, quint32(id), false, 1, true, goods))
        << messages.join(u"\n"_s).toStdString() << errors.join(u"\n"_s).toStdString();
    EXPECT_EQ(count(u"MainWorkOnStuff"_s, u"ID_Input = 607706"_s), 0);
    EXPECT_TRUE(storedRows().isEmpty());
    EXPECT_EQ(stock(kRiceA), 10);
    EXPECT_EQ(stock(kRiceB), 0);
}

// A failure at any step of the save, before or after the header and the
// rows, leaves the database as it was and the lines as typed, for a new
// transfer and for an edited one.
TEST_P(StuffTransferSaveTest, AFailedSaveLeavesEverythingAsItWas)
{
    newLines({{kRiceA, 4, 1000, kRiceB}});
    ASSERT_TRUE(save());
    const qint64 id = header.idMain;
    for (int step : {202, 303, 306, 501}) {
        SCOPED_TRACE(step);
        const QStringList before = everything();
        // An edit that drops the rice for tea.
        loadLines(id);
        header.goodsAsLoaded = TransferLines::goodsOfBothSides(table);
        table.First();
        table.setValue(u"Id_Stuff"_s, kTeaA);
        table.setValue(u"Id_Stuff_02"_s, kTeaB);
        table.Post();
        failingStep = step;
        EXPECT_FALSE(save());
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(header.idMain, id);
        ASSERT_EQ(table.RecordCount(), 1);
        EXPECT_EQ(MemoryTable::wholeNumberOf(table.value(u"Id_Stuff"_s)), kTeaA);

        // And a new transfer.
        TransferHeader fresh;
        header = fresh;
        newLines({{kTeaA, 1, 200, kTeaB}});
        EXPECT_FALSE(save());
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(header.idMain, 0);
        EXPECT_EQ(table.RecordCount(), 1);
        failingStep = 0;
        header.newWork = false;
        header.idMain = id;
    }
    EXPECT_EQ(stock(kRiceA), 6);
    EXPECT_EQ(stock(kTeaA), 5);
}

// The shared-goods variant writes each side's store on its row; the goods
// moved is the source's own, so the destination row carries its units.
TEST_P(StuffTransferSaveTest, SharedGoodsRowsCarryTheirStores)
{
    newLines({{kShared, 2, 500, kShared}}, true);
    ASSERT_TRUE(save(true));
    EXPECT_EQ(storedRows(), (QStringList{u"10|603|21|22|2|0.2|500|0"_s, u"20|603|21|22|2|0.2|500|99"_s}));
    EXPECT_EQ(stock(kShared), 8);
    EXPECT_EQ(db().scalar(u"SELECT SUM(InpQty - OutQty) FROM StuffKardex WHERE Id_Stuff = :g AND IDStore = :s"_s,
                          {{u"g"_s, kShared}, {u"s"_s, kStoreB}})
                  .toDouble(),
              2 * 10000.0);
}

VARDA_ON_BOTH_ENGINES(StuffTransferSaveTest);

// Incomplete lines go before a save, every one examined, also the one after
// a removed line; half a unit is a quantity.
TEST(TransferLines, IncompleteLinesAreRemoved)
{
    MemoryTable lines;
    lines.load(DataSet({u"Id_Stuff"_s, u"ValueUnit01"_s, u"Id_Stuff_02"_s},
                       {{qint64(1), 0.5, qint64(2)},
                        {qint64(0), 1.0, qint64(2)},
                        {qint64(3), 0.0, qint64(4)},
                        {qint64(5), 2.0, qint64(6)},
                        {qint64(7), 1.0, qint64(0)}}));
    EXPECT_EQ(TransferLines::removeIncomplete(lines), 2);
    lines.First();
    EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(u"Id_Stuff"_s)), 1);
    lines.Next();
    EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(u"Id_Stuff"_s)), 5);

    MemoryTable none;
    none.load(DataSet({u"Id_Stuff"_s, u"ValueUnit01"_s, u"Id_Stuff_02"_s}, {{qint64(0), 0.0, qint64(0)}}));
    EXPECT_EQ(TransferLines::removeIncomplete(none), 0);
}

// Another store on one side empties that side of every line and keeps the
// lines and the other side.
TEST(TransferLines, AnotherStoreClearsItsSide)
{
    MemoryTable lines;
    lines.load(DataSet({u"Id_Stuff"_s, u"StuffDesc"_s, u"ValueUnit01"_s, u"Fee"_s, u"Id_Stuff_02"_s,
                        u"StuffDesc_02"_s},
                       {{qint64(1), u"a"_s, 2.0, qint64(10), qint64(2), u"b"_s},
                        {qint64(3), u"c"_s, 0.5, qint64(20), qint64(4), u"d"_s}}));
    TransferLines::clearSide(lines, TransferLines::Side::Source);
    ASSERT_EQ(lines.RecordCount(), 2);
    for (lines.First(); !lines.Eof(); lines.Next()) {
        EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(u"Id_Stuff"_s)), 0);
        EXPECT_EQ(lines.value(u"StuffDesc"_s).toString(), QString());
        EXPECT_EQ(MemoryTable::realNumberOf(lines.value(u"ValueUnit01"_s)), 0);
        EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(u"Fee"_s)), 0);
        EXPECT_GT(MemoryTable::wholeNumberOf(lines.value(u"Id_Stuff_02"_s)), 0);
    }
    TransferLines::clearSide(lines, TransferLines::Side::Destination);
    lines.First();
    EXPECT_EQ(MemoryTable::wholeNumberOf(lines.value(u"Id_Stuff_02"_s)), 0);
    EXPECT_EQ(lines.value(u"StuffDesc_02"_s).toString(), QString());
}

// The goods list of a delete keeps every line's source goods in order; the
// selection sums add the ticked rows only.
TEST(TransferListRules, GoodsListAndSelectionSums)
{
    const DataSet lines({u"Id_Stuff"_s, u"ValueUnit01"_s, u"ValueUnit02"_s},
                        {{qint64(12), 2.0, 0.2}, {qint64(15), 3.0, 0.1}, {qint64(12), 0.5, 0.0}});
    EXPECT_EQ(TransferListRules::goodsListOf(lines), u"12, 15, 12, "_s);
    EXPECT_EQ(TransferListRules::goodsListOf(DataSet({u"Id_Stuff"_s})), QString());

    MemoryTable rows;
    rows.load(lines);
    const TransferListRules::SelectionSums two = TransferListRules::selectionSums(rows, {0, 1});
    EXPECT_EQ(two.valueUnit01, u"5"_s);
    EXPECT_EQ(two.valueUnit02, u"0.3"_s);
    const TransferListRules::SelectionSums none = TransferListRules::selectionSums(rows, {});
    EXPECT_TRUE(none.valueUnit01.isEmpty());
    EXPECT_TRUE(none.valueUnit02.isEmpty());
}

} // namespace
