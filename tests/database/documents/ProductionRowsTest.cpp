#include "database/goods/StockLedger.h"

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The made rows and consumed rows of a production: their readers and
// writers, the components derived from the bills and what enters stock.
class ProductionRowsTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        ledger = std::make_unique<StockLedger>(db(), *connection);
        main = db().insert(s("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) VALUES (67002, '1403/05/10', 1)"),
                           {}, s("id"));
    }

    DataSet rowsOf(const char *reader, qint64 header)
    {
        return connection->call(s(reader), {{s("@IdMain_In"), header}, {s("@IdMainMaterial4Stuff_In"), 0},
                                            {s("@DocDate_In"), QString()}, {s("@ID4Type_AVG"), 1},
                                            {s("@YearsID_In"), 1}});
    }

    qint64 madeRow(qint64 bill, qint64 stuff, double quantity, double fee)
    {
        return connection
            ->call(s("AC_ConfigRowMadeStuff_Insert"),
                   {{s("@Id_Main"), main}, {s("@Id_MainMaterial4Stuff"), bill}, {s("@Id_Stuff"), stuff},
                    {s("@StuffDesc"), s("میز")}, {s("@ValueUnit01"), quantity}, {s("@Fee"), fee},
                    {s("@Fee4Row"), quantity * fee}, {s("@StoreKeyNum"), 3}, {s("@IDStore"), 3},
                    {s("@IdCostCentral"), centre}})
            .Expr1();
    }

    void derive(int feeType = 1)
    {
        connection->call(s("AA_CreateEdit_RowSubMadeStuff"), {{s("@IDMain_MadeStuff"), main},
                                                               {s("@ID4_TypeFee"), feeType},
                                                               {s("@Id_Work"), 1},
                                                               {s("@YearsID_In"), 1}});
    }

    // "goods×quantity@fee" of every consumed row of the document.
    QStringList consumed()
    {
        DataSet rows = rowsOf("AC_ConfigRowSubMadeStuff", main);
        QStringList out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(s("Id_Stuff")).toString() + u'×' + QString::number(rows.value(s("ValueUnit01")).toDouble())
                       + u'@' + QString::number(rows.value(s("Fee")).toDouble());
        return out;
    }

    std::unique_ptr<StockLedger> ledger;
    qint64 main = 0;
    qint64 centre = 0;
};

// A made row is written, changed and removed by its id; it names its cost
// centre; a row without its header is refused; a new document has no rows.
TEST_P(ProductionRowsTest, MadeRowsAreWrittenByTheirIdWithTheirCostCentre)
{
    centre = db().insert(s("INSERT INTO MainWorkCentral (IdGroup, CodeAcc, nameacc) VALUES (7, 701, 'تولید')"), {},
                         s("ID"));
    const qint64 row = madeRow(0, 501, 2.5, 1000.5);
    ASSERT_GT(row, 0);
    DataSet rows = rowsOf("AC_ConfigRowMadeStuff", main);
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.value(s("CodeCostCentral")).toLongLong(), 701);
    EXPECT_EQ(rows.value(s("NameCostCentral")).toString(), s("تولید"));
    EXPECT_DOUBLE_EQ(rows.value(s("Fee4Row")).toDouble(), 2501.25);
    EXPECT_EQ(rows.value(s("StoreKeyNum")).toLongLong(), 3);

    connection->call(s("AC_ConfigRowMadeStuff_Update"),
                     {{s("@ID"), row}, {s("@Id_Main"), main}, {s("@Id_Stuff"), 501}, {s("@ValueUnit01"), 4.0}});
    EXPECT_DOUBLE_EQ(rowsOf("AC_ConfigRowMadeStuff", main).value(s("ValueUnit01")).toDouble(), 4.0);
    connection->call(s("AC_ConfigRowMadeStuff_Delete"), {{s("@ID"), row}});
    EXPECT_TRUE(rowsOf("AC_ConfigRowMadeStuff", main).IsEmpty());

    EXPECT_THROW(connection->call(s("AC_ConfigRowMadeStuff_Insert"), {{s("@Id_Stuff"), 501}}), DbError);
    EXPECT_THROW(connection->call(s("AC_ConfigRowSubMadeStuff_Insert"), {{s("@Id_Stuff"), 501}}), DbError);
    EXPECT_TRUE(rowsOf("AC_ConfigRowMadeStuff", 0).IsEmpty());
    EXPECT_TRUE(rowsOf("AC_ConfigRowSubMadeStuff", 0).IsEmpty());
}

// The components of a bill times the made quantity, at each component's
// average cost as of the production's date (the opening fee when it has not
// moved by then) or at the bill's price; a free-text bill row derives
// nothing; rows typed without a bill stay; deriving again replaces.
TEST_P(ProductionRowsTest, ComponentsComeFromTheBillTimesTheMadeQuantity)
{
    db().exec(s("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, AvgFee) "
                "VALUES (701, 1, 10, 120, 999), (702, 1, 0, 40, 999)"));
    ledger->document(7, s("1403/05/01"), {{701, 10, 200}});   // 701 averages (10 × 120 + 10 × 200) / 20
    ledger->document(7, s("1403/06/01"), {{702, 5, 80}});     // after the production: not its price
    ledger->repostAll();

    const qint64 bill = db().insert(s("INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, YearsID) "
                                      "VALUES (700, 67001, 1)"),
                                    {}, s("Id"));
    db().exec(s("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES "
                "(:b, 701, 2, 100), (:b, 702, 0.5, 50), (:b, 1000000000, 1, 7000)"),
              {{s("b"), bill}});
    madeRow(bill, 700, 3, 400);
    const qint64 byHand = madeRow(2000000000, 710, 1, 90);
    connection->call(s("AC_ConfigRowSubMadeStuff_Insert"),
                     {{s("@Id_RowMadeStuff"), byHand}, {s("@ID_MainMadeStuff"), main},
                      {s("@Id_MainMaterial4Stuff"), 2000000000}, {s("@Id_Stuff"), 711}, {s("@ValueUnit01"), 1.0},
                      {s("@Fee"), 90.0}});

    derive();
    EXPECT_EQ(consumed(), (QStringList{s("701×6@160"), s("702×1.5@40"), s("711×1@90")}));
    derive(2);
    EXPECT_EQ(consumed(), (QStringList{s("701×6@100"), s("702×1.5@50"), s("711×1@90")}));

    const DataSet printed = connection->call(s("AV_RowSubRow_MadeStuff"), {{s("@IDMain_In"), main},
                                                                           {s("@IdStuffRow_In"), 702}});
    ASSERT_EQ(printed.RecordCount(), 1);
    EXPECT_EQ(printed.value(s("IdStuff4Made")).toLongLong(), 700);
    EXPECT_EQ(printed.value(s("DocDate")).toString(), s("1403/05/10"));
}

// A free-text made row never enters stock, and its free-text components
// never leave it.
TEST_P(ProductionRowsTest, AFreeTextRowNeverEntersStock)
{
    const qint64 row = madeRow(0, 1000000000, 2, 500);
    db().exec(s("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_MainMaterial4Stuff, Id_Stuff, "
                "ValueUnit01, Fee) VALUES (:r, :m, 2000000000, 1000000000, 1, 5)"),
              {{s("r"), row}, {s("m"), main}});
    madeRow(0, 720, 1, 300);
    ledger->recomputeList(s("MadeStuff"), main);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM StuffKardex WHERE Id_Stuff = 1000000000")).toLongLong(), 0);
    EXPECT_EQ(ledger->now(720), qMakePair(1.0, 300.0));
}

VARDA_ON_BOTH_ENGINES(ProductionRowsTest);

} // namespace
