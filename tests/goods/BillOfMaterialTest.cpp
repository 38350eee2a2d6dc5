/*
 * Checks a bill of material from the editing of its rows to its storage. The row tests work on a
 * MemoryTable alone and fix the cost arithmetic, the rules for picking goods and typing prices,
 * and which rows count as incomplete. The fixture tests build rows with addRow, save them with a
 * header through BillOfMaterialSave and read the result back through the stored procedures. Saving
 * changes what it is given: the header receives its id and stops being new, which turns the next
 * save of it into an edit.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/AmountOutOfRange.h"

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qint64 kProduct = 900, kFlour = 901, kSugar = 902;

// Gives the table its fields but no rows. BillOfMaterialRows needs the fields before it can
// append, and a second call empties a table that is to be used for another bill.
void loadEmpty(MemoryTable &t)
{
    t.load(DataSet(BillOfMaterialRows::fieldNames()));
}

// The cost given here ends up as the row's Fee. The shakhes differs from the id, 1901 for goods
// 901, so the two cannot be mistaken for each other.
BillOfMaterialRows::PickedGoods goods(qint64 id, qint64 cost)
{
    BillOfMaterialRows::PickedGoods g;
    g.id = id;
    g.storeKey = 3;
    g.shakhes = id + 1000;
    g.name = u"کالا "_s + QString::number(id);
    g.unitName = u"کیلو"_s;
    g.averageCost = cost;
    return g;
}

// Writes to the current row, so it has to follow the append, pick or move that chose the row.
void setQuantity(MemoryTable &t, double quantity)
{
    t.setValue(u"ValueUnit01"_s, quantity);
    t.Post();
}

// --------------------------------------------------------------- row rules

TEST(BillOfMaterialRows, RowCostSavedCostAndCostBox)
{
    struct Case
    {
        qint64 fee;
        double quantity;
        double cost;
        qint64 saved;
        QString box;
    };
    // The saved cost rounds halves to the even number, while the box cuts the fraction off. So
    // 2501 × 0.5 = 1250.5 gives 1250 in both, but 2503 × 0.5 = 1251.5 is saved as 1252 and shown
    // as 1,251. The third case shows ordinary rounding: 1234567.8 is saved as 1234568 and shown as
    // 1,234,567.
    const QList<Case> cases{{2501, 0.5, 1250.5, 1250, u"1,250"_s},
                            {2503, 0.5, 1251.5, 1252, u"1,251"_s},
                            {1000, 1234.5678, 1234567.8, 1234568, u"1,234,567"_s},
                            {7, 0, 0, 0, u"0"_s}};
    for (const Case &c : cases) {
        const double cost = BillOfMaterialRows::rowCost(c.fee, c.quantity);
        EXPECT_DOUBLE_EQ(cost, c.cost) << c.fee;
        EXPECT_EQ(BillOfMaterialRows::savedCost(cost), c.saved) << c.fee;
        EXPECT_EQ(BillOfMaterialRows::costBoxText(cost), c.box) << c.fee;
    }
    // 1e19 is beyond a signed 64-bit integer, which ends near 9.22e18, so the conversion must
    // throw instead of giving a wrong amount.
    EXPECT_THROW(BillOfMaterialRows::savedCost(1e19), AmountOutOfRange);
}

TEST(BillOfMaterialRows, PlusMultipliesATypedPriceOnlyUpToItsLimit)
{
    EXPECT_EQ(BillOfMaterialRows::priceTimesThousand(25), 25000);
    // 999999999 is the largest price that is still multiplied. One more, and the price comes back
    // unchanged.
    EXPECT_EQ(BillOfMaterialRows::priceTimesThousand(999999999), 999999999000);
    EXPECT_EQ(BillOfMaterialRows::priceTimesThousand(1000000000), 1000000000);
}

TEST(BillOfMaterialRows, FreeTextRowsTakeATypedPriceCatalogueRowsDoNot)
{
    MemoryTable t;
    loadEmpty(t);
    BillOfMaterialRows rows(t);
    rows.appendEmptyRow();
    rows.takePicked(goods(kFlour, 2501));
    EXPECT_FALSE(rows.priceEditable());
    // A refused price returns false and leaves the Fee from the pick, 2501, as it was.
    EXPECT_FALSE(rows.setTypedPrice(9));
    EXPECT_EQ(t.value(u"Fee"_s).toLongLong(), 2501);

    rows.appendEmptyRow();
    // Turning the row into free text gives it the reserved goods id and a shakhes of 0, and this
    // opens its price for typing.
    rows.makeFreeText();
    EXPECT_EQ(t.value(u"Id_Stuff"_s).toLongLong(), ProductionCodes::kFreeTextStuff);
    EXPECT_EQ(t.value(u"Shakhes"_s).toLongLong(), 0);
    ASSERT_TRUE(rows.priceEditable());
    setQuantity(t, 2);
    // The typed 3 becomes 3000. With the quantity of 2 already in the row, setTypedPrice must
    // bring the row cost to 6000.
    ASSERT_TRUE(rows.setTypedPrice(BillOfMaterialRows::priceTimesThousand(3)));
    EXPECT_DOUBLE_EQ(t.value(u"Fee4Row"_s).toDouble(), 6000);
}

TEST(BillOfMaterialRows, AGoodsItemIsPickedOnceAndTheOnlyRowStays)
{
    MemoryTable t;
    loadEmpty(t);
    BillOfMaterialRows rows(t);
    rows.appendEmptyRow();
    EXPECT_EQ(rows.takePicked(goods(kFlour, 100)), 1);
    setQuantity(t, 4);
    // The goods are picked again from a new second row. The cursor returns to the first row, which
    // takes the new price of 120 but keeps its quantity of 4, so the total is 480. The empty
    // second row stays in the table.
    rows.appendEmptyRow();
    EXPECT_EQ(rows.takePicked(goods(kFlour, 120)), 1);   // back to its row, refreshed
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.value(u"Fee"_s).toLongLong(), 120);
    EXPECT_DOUBLE_EQ(t.value(u"ValueUnit01"_s).toDouble(), 4);
    EXPECT_DOUBLE_EQ(rows.rollUp(), 480);

    // The first delete leaves one row. The second is refused, so the table never runs out of rows
    // this way.
    EXPECT_TRUE(rows.deleteCurrent());
    EXPECT_FALSE(rows.deleteCurrent());
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(BillOfMaterialRows, EveryRowWithoutGoodsOrQuantityIsDropped)
{
    MemoryTable t;
    loadEmpty(t);
    BillOfMaterialRows rows(t);
    // Two lines are complete, flour with 1 and the product with 2. The other four lack goods, lack
    // a quantity, lack both, or have a negative quantity. The last uses an id of its own because a
    // repeated one would jump back to its earlier row.
    const QList<QPair<qint64, double>> lines{{kFlour, 1}, {0, 3}, {kSugar, 0}, {kProduct, 2}, {0, 0}, {kSugar + 1, -1}};
    for (const auto &[stuff, quantity] : lines) {
        rows.appendEmptyRow();
        // A line with id 0 is never picked, so its row keeps no goods even when it gets a
        // quantity.
        if (stuff > 0)
            rows.takePicked(goods(stuff, 10));
        setQuantity(t, quantity);
    }
    EXPECT_EQ(rows.dropIncomplete(), 4);
    QList<qint64> kept;
    for (t.First(); !t.Eof(); t.Next())
        kept << t.value(u"Id_Stuff"_s).toLongLong();
    // The rows that stay must also keep their order.
    EXPECT_EQ(kept, (QList<qint64>{kFlour, kProduct}));
}

// ---------------------------------------------------------- save and reload

class BillOfMaterialTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // The base SetUp may have skipped or failed, and returning from it does not stop this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        loadEmpty(rows);
    }

    // Appends one row of three kinds: free text with a typed price, picked goods, or, for id 0, an
    // empty row that ignores the other arguments. Goods ids should differ within a bill, since
    // picking one again goes back to its first row and leaves the new row empty.
    void addRow(qint64 stuff, double quantity, qint64 cost)
    {
        BillOfMaterialRows r(rows);
        r.appendEmptyRow();
        if (stuff == ProductionCodes::kFreeTextStuff) {
            r.makeFreeText();
            rows.setValue(u"StuffDesc"_s, u"دستمزد"_s);
            setQuantity(rows, quantity);
            r.setTypedPrice(cost);
        } else if (stuff > 0) {
            r.takePicked(goods(stuff, cost));
            setQuantity(rows, quantity);
        }
    }

    // Describes a bill not saved yet. The blanks around the explanation are there to show that
    // saving trims them.
    BillOfMaterialHeader header()
    {
        BillOfMaterialHeader h;
        h.date = u"1403/05/10"_s;
        h.productId = kProduct;
        h.productDesc = u"نان"_s;
        h.explanation = u"  آزمایشی  "_s;
        h.costTime = 90;
        return h;
    }

    DataSet storedRows(qint64 id)
    {
        return procedures->call(u"AC_ConfigRowMaterial4Stuff"_s, {{u"@IdMain_In"_s, id}, {u"@DocDate_In"_s, QString()},
                                                                  {u"@ID4Type_AVG"_s, 1}, {u"@YearsID_In"_s, kYears}});
    }

    // With atAverage 0 the Fee is the cost stored by the save. With 1 it is worked out anew from
    // average costs, as of the given date or, when that is empty, from the year's current average.
    DataSet headerOf(qint64 id, int atAverage = 0, const QString &asOf = QString())
    {
        return procedures->call(u"AV_MainMaterial4Stuff"_s,
                                {{u"@IDMain_In"_s, id}, {u"@IDStuff_In"_s, 0}, {u"@DocDate01"_s, QString()},
                                 {u"@DocDate02"_s, asOf}, {u"@IDInput_In"_s, 67001}, {u"@YearsID_In"_s, kYears},
                                 {u"@TS4AvgFee_In"_s, atAverage}});
    }

    // Uses the same procedure that creates and edits bills; the @Id_Work value of 3 makes it
    // delete. The result is 0 when the bill is refused and positive when it is gone.
    qint64 deleteBill(qint64 id)
    {
        return procedures
            ->call(u"AA_CreateEdit_MainMaterial4Stuff"_s,
                   {{u"@ID_In"_s, id}, {u"@Id_Stuff_In"_s, 0}, {u"@StuffDesc_In"_s, QString()}, {u"@IDStore_In"_s, 0},
                    {u"@DocDate_In"_s, QString()}, {u"@Fee_In"_s, 0}, {u"@CostTime_In"_s, 0},
                    {u"@ID_Input_In"_s, 67001}, {u"@Id_CreateUser_In"_s, kUser}, {u"@Id_EditUser_In"_s, kUser},
                    {u"@Explanation_In"_s, QString()}, {u"@YearsID_In"_s, kYears}, {u"@Id_Work"_s, 3}})
            .Expr1();
    }

    MemoryTable rows;
};

TEST_P(BillOfMaterialTest, SaveStoresTheHalfEvenCostAndReloadsTheBill)
{
    // The two complete rows cost 1250.5 and 1000. Their sum of 2250.5 is rounded once, to the even
    // 2250.
    addRow(kFlour, 0.5, 2501);                            // 1250.5
    addRow(0, 0, 0);                                      // dropped
    addRow(ProductionCodes::kFreeTextStuff, 1, 1000);     // 1000
    addRow(kSugar, 0, 40);                                // dropped
    BillOfMaterialHeader h = header();
    ASSERT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::Saved)
        << messages.join(u"\n"_s).toStdString();
    // The save must write the new id into the header and clear newBill, because the edit below
    // saves the same header again.
    ASSERT_GT(h.idMain, 0);
    EXPECT_FALSE(h.newBill);

    DataSet head = headerOf(h.idMain);
    ASSERT_EQ(head.RecordCount(), 1);
    head.First();
    EXPECT_EQ(head.value(u"Fee"_s).toDouble(), 2250);     // 2250.5 → 2250
    EXPECT_EQ(head.value(u"Id_Stuff"_s).toLongLong(), kProduct);
    EXPECT_EQ(head.value(u"StuffDesc"_s).toString(), u"نان"_s);
    EXPECT_EQ(head.value(u"Explanation"_s).toString(), u"آزمایشی"_s);
    EXPECT_EQ(head.value(u"CostTime"_s).toInt(), 90);
    EXPECT_EQ(count(u"MainDoc"_s), 0);                     // no voucher

    DataSet stored = storedRows(h.idMain);
    ASSERT_EQ(stored.RecordCount(), 2);
    stored.First();
    EXPECT_EQ(stored.value(u"Id_Stuff"_s).toLongLong(), kFlour);
    // Only the header's cost is rounded. The row keeps its half.
    EXPECT_DOUBLE_EQ(stored.value(u"Fee4Row"_s).toDouble(), 1250.5);
    stored.Next();
    EXPECT_EQ(stored.value(u"Id_Stuff"_s).toLongLong(), ProductionCodes::kFreeTextStuff);
    EXPECT_EQ(stored.value(u"StuffDesc"_s).toString(), u"دستمزد"_s);

    // Edited: one quantity changes, the free-text row goes.
    rows.load(stored);
    rows.First();
    setQuantity(rows, 1.5);                               // 3751.5
    rows.Next();
    rows.Delete();
    ASSERT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::Saved);
    head = headerOf(h.idMain);
    head.First();
    // 3751.5 lies between 3751 and 3752, and the even one is 3752. Rounding to even goes up here
    // and went down in the first save.
    EXPECT_EQ(head.value(u"Fee"_s).toDouble(), 3752);
    EXPECT_EQ(storedRows(h.idMain).RecordCount(), 1);
    // Still one bill, so the second save changed the first and did not add another.
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 1);
}

TEST_P(BillOfMaterialTest, ABillWithNoCompleteRowIsNotSaved)
{
    // One row has no goods and the other no quantity. Both are dropped, and the save must stop
    // before it writes a header.
    addRow(0, 0, 0);
    addRow(kFlour, 0, 10);
    BillOfMaterialHeader h = header();
    EXPECT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::NoRows);
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 0);
}

TEST_P(BillOfMaterialTest, AFailedRowWriteLeavesNothing)
{
    addRow(kFlour, 2, 10);
    addRow(kSugar, 3, 10);
    // Makes the named procedure fail, so the save breaks while it writes the rows.
    procedures->breaking = u"AC_ConfigRowMaterial4Stuff_Insert"_s;
    BillOfMaterialHeader h = header();
    EXPECT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::Failed);
    // The header must be gone along with the rows, or a bill without materials would remain.
    EXPECT_EQ(count(u"MainMaterial4Stuff"_s), 0);
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 0);
    // The header still counts as new and both rows are still in memory, so the user's work is not
    // lost and the same bill can be saved again.
    EXPECT_TRUE(h.newBill);
    EXPECT_EQ(rows.RecordCount(), 2);
}

TEST_P(BillOfMaterialTest, ABillUsedByProductionIsNotDeleted)
{
    addRow(kFlour, 2, 10);
    BillOfMaterialHeader used = header();
    ASSERT_EQ(BillOfMaterialSave(*ctx).save(used, rows), BillOfMaterialSave::Outcome::Saved);
    // Both bills are built in the same table, so it is emptied before the second one.
    loadEmpty(rows);
    addRow(kSugar, 1, 10);
    BillOfMaterialHeader unused = header();
    ASSERT_EQ(BillOfMaterialSave(*ctx).save(unused, rows), BillOfMaterialSave::Outcome::Saved);
    // This production row refers to the first bill, which is what must block its deletion.
    db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01) "
              "VALUES (1, :bill, :stuff, 1)"_s,
              {{u"bill"_s, used.idMain}, {u"stuff"_s, kProduct}});

    EXPECT_EQ(deleteBill(used.idMain), 0);
    EXPECT_EQ(headerOf(used.idMain).RecordCount(), 1);
    EXPECT_EQ(storedRows(used.idMain).RecordCount(), 1);
    EXPECT_GT(deleteBill(unused.idMain), 0);
    EXPECT_EQ(headerOf(unused.idMain).RecordCount(), 0);
    // The one row left belongs to the bill in use, so deleting the other bill took its row along.
    EXPECT_EQ(count(u"RowMaterial4Stuff"_s), 1);
}

// The cost at average cost as of a date follows the kardex, also for a date
// before the bill's own; a free-text row keeps its typed cost. The bill rows price the same way and copy into
// another bill without their zero-quantity rows.
TEST_P(BillOfMaterialTest, CostAtAverageAsOfADateAndCopy)
{
    addRow(kFlour, 0.5, 100);
    addRow(ProductionCodes::kFreeTextStuff, 1, 7);
    addRow(kSugar, 2, 50);
    BillOfMaterialHeader h = header();
    ASSERT_EQ(BillOfMaterialSave(*ctx).save(h, rows), BillOfMaterialSave::Outcome::Saved);
    // Pretend a zero quantity in the stored bill, which a copy leaves out.
    db().exec(u"UPDATE RowMaterial4Stuff SET ValueUnit01 = 0 WHERE Id_Stuff = :s"_s, {{u"s"_s, kSugar}});
    // Enters an average cost for goods as it stood on a date. The other columns are the same for
    // each entry.
    const auto kardex = [this](qint64 stuff, const QString &date, double average) {
        db().exec(u"INSERT INTO StuffKardex (YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, ID_Input, "
                  "CostRule, AvgFee) VALUES (:y, :s, :d, 1, 1, 1, 7, 1, :a)"_s,
                  {{u"y"_s, kYears}, {u"s"_s, stuff}, {u"d"_s, date}, {u"a"_s, average}});
    };
    kardex(kFlour, u"1403/02/01"_s, 3001);
    kardex(kFlour, u"1403/04/01"_s, 1001);
    // The current average for the year differs from both kardex entries, so the result tells which
    // source priced the row.
    db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, AvgFee) VALUES (:s, :y, 2501)"_s,
              {{u"s"_s, kFlour}, {u"y"_s, kYears}});

    // The latest kardex entry up to the date counts, the day itself included: on 1403/03/01 it is
    // 3001, half of it 1500.5, and on 1403/04/01 it is already 1001, giving 500.5. Without a date
    // the current 2501 gives 1250.5. The free-text row adds its 7 each time, and the sugar row
    // adds nothing since its quantity is now 0.
    const struct
    {
        QString asOf;
        double fee;
    } cases[]{{u"1403/03/01"_s, 1500.5 + 7}, {u"1403/04/01"_s, 500.5 + 7}, {QString(), 1250.5 + 7}};
    for (const auto &c : cases) {
        DataSet head = headerOf(h.idMain, 1, c.asOf);
        head.First();
        EXPECT_DOUBLE_EQ(head.value(u"Fee"_s).toDouble(), c.fee) << c.asOf.toStdString();
    }

    const DataSet billRows = procedures->call(
        u"AV_MainRow_Material4Stuff"_s,
        {{u"@IDMain_In"_s, h.idMain}, {u"@IDStuff4Main_In"_s, 0}, {u"@IDStuff4Row_In"_s, 0}, {u"@DocDate01"_s, QString()},
         {u"@DocDate02"_s, QString()}, {u"@ID4_TypeFee"_s, 1}, {u"@IDInput_In"_s, 67001},
         {u"@YearsID_In"_s, kYears}});
    // The zero-quantity row is still listed; it is the copy that leaves it out.
    ASSERT_EQ(billRows.RecordCount(), 3);
    const QVariantList first = billRows.allRows().first();
    EXPECT_EQ(first.at(billRows.fieldIndex(u"FeeAvg4_Row"_s)).toLongLong(), 2501);
    EXPECT_EQ(first.at(billRows.fieldIndex(u"SumFee4Row"_s)).toLongLong(), 1250);   // half to even

    MemoryTable copy;
    loadEmpty(copy);
    BillOfMaterialRows target(copy);
    // The copy starts with an empty row, as a new bill might. Two rows at the end mean that
    // neither this row nor the zero-quantity one remains beside the copied ones.
    target.appendEmptyRow();
    target.appendCopied(billRows);
    ASSERT_EQ(copy.RecordCount(), 2);
    // The sum keeps the half, so the copied flour row does not take over the rounded 1250 from the
    // listing.
    EXPECT_DOUBLE_EQ(target.sumOfRows(), 1250.5 + 7);
}

// TEST_P bodies run only for a suite that has been given parameters, so the fixture has to be
// named here.
VARDA_ON_BOTH_ENGINES(BillOfMaterialTest);

} // namespace
