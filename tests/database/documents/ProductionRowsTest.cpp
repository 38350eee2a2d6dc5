/*
 * Writes made and consumed rows of a production through their procedures and checks what is
 * stored, what is derived from bills and what reaches stock. SetUp opens a company and inserts one
 * production, main, on which most helpers work. The derivation and costing tests first need goods
 * with opening figures, then ledger documents, then repostAll, because the prices they check come
 * from that history. The stock test instead recomputes the production's own rows and asks the
 * ledger for the result.
 */
#include "database/goods/StockLedger.h"

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/production/AverageCostAsOf.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/DbError.h"
#include "platform/money/Rounding.h"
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
        // The ledger takes the database and the connection, so it can be built only once the
        // company is open.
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

    // Adds a row to main and returns the answered Expr1, the row's id that update and delete take
    // later. The row total is worked here as quantity × fee. The cost centre comes from the centre
    // field, so a test that needs one sets it before the call.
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

    // Type 1 prices the components at average cost and type 2 at the bill's own price.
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
        // Reads through the procedure and not the table, so the order and the prices compared are
        // those a caller of the reader gets.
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
    // 2.5 × 1000.5 gives the row total of 2501.25 expected below.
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

    // Neither insert names a header, and both must throw. Header 0, in contrast, is a valid
    // question to the readers and has an empty answer.
    EXPECT_THROW(connection->call(s("AC_ConfigRowMadeStuff_Insert"), {{s("@Id_Stuff"), 501}}), DbError);
    EXPECT_THROW(connection->call(s("AC_ConfigRowSubMadeStuff_Insert"), {{s("@Id_Stuff"), 501}}), DbError);
    EXPECT_TRUE(rowsOf("AC_ConfigRowMadeStuff", 0).IsEmpty());
    EXPECT_TRUE(rowsOf("AC_ConfigRowSubMadeStuff", 0).IsEmpty());
}

// Made rows written at once are stored, in their order, exactly as the
// one-row insert stores each; a row without its header refuses them all.
TEST_P(ProductionRowsTest, MadeRowsWrittenAtOnceAreStoredAsOneByOne)
{
    const QStringList fields{s("Id_Main"),   s("Id_MainMaterial4Stuff"), s("Id_Stuff"),  s("Shakhes"),
                             s("StuffDesc"), s("NameUnit01"),            s("ValueUnit01"), s("FeeAVG"),
                             s("Fee"),       s("Fee4Row"),               s("StoreKeyNum"), s("IdCostCentral")};
    // The leading 0 is a placeholder for the header id. The values mix nulls, an empty text,
    // numbers given as text, a tiny quantity, a negative total and 0.1 + 0.2, so that the two ways
    // of writing would differ if they converted or defaulted a value differently.
    const QList<QVariantList> rows{
        {0, 12, 501, 7001, s("میز ناهارخوری"), s("عدد"), 2.5, 1234.5678, 1000.5, 2501.25, 3, 4},
        {0, 1000000000, 502, QVariant(), QVariant(), s(""), 0.3333, QVariant(), s("70.25"), 0.1 + 0.2, 1, 0},
        {0, 13, 503, s("17"), s("صندلی"), QVariant(), 1e-4, 0.0, 99999999999.5, -3.75, QVariant(), 2}};
    const qint64 atOnce =
        db().insert(s("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) VALUES (67002, '1403/05/11', 1)"), {},
                    s("id"));
    DataSet bulk(fields);
    for (QVariantList values : rows) {
        // The same values are written twice: one by one under main, and then gathered under atOnce
        // for the single bulk call.
        values[0] = main;
        ProcParams params;
        for (int i = 0; i < fields.size(); ++i)
            params.set(u'@' + fields.at(i), values.at(i));
        connection->call(s("AC_ConfigRowMadeStuff_Insert"), params);
        values[0] = atOnce;
        bulk.appendRow(values);
    }
    EXPECT_EQ(connection->call(s("AC_ConfigRowMadeStuff_InsertRows"), {{s("@Rows"), QVariant::fromValue(bulk)}})
                  .Expr1(),
              rows.size());
    // Lists the stored cells of a header in the order of writing, leaving out the two ids that
    // must differ. IDStore and IdProjectCentral are not among the given fields, so their defaults
    // are compared too.
    const auto stored = [this](qint64 header) {
        QStringList out;
        const DataSet ds = db().query(
            s("SELECT Id_MainMaterial4Stuff, Id_Stuff, Shakhes, StuffDesc, NameUnit01, ValueUnit01, FeeAVG, Fee, "
              "Fee4Row, IDStore, StoreKeyNum, IdCostCentral, IdProjectCentral FROM RowMadeStuff WHERE Id_Main = :m "
              "ORDER BY id"),
            {{s("m"), header}});
        for (const QVariantList &row : ds.allRows()) {
            QStringList cells;
            // A marker for null keeps it distinct from an empty text, which toString alone would
            // not.
            for (const QVariant &v : row)
                cells << (v.isNull() ? s("<null>") : v.toString());
            out << cells.join(u'|');
        }
        return out;
    };
    // Checked first, because two empty lists would also compare as equal.
    ASSERT_EQ(stored(main).size(), rows.size());
    EXPECT_EQ(stored(atOnce), stored(main));

    // The good row comes before the one without a header. The count must still be three
    // afterwards, which shows that the good row was not kept either.
    DataSet headless(fields);
    headless.appendRow({atOnce, 12, 501});
    headless.appendRow({0, 12, 502});
    EXPECT_THROW(connection->call(s("AC_ConfigRowMadeStuff_InsertRows"), {{s("@Rows"), QVariant::fromValue(headless)}}),
                 DbError);
    EXPECT_EQ(stored(atOnce).size(), rows.size());
}

// The components of a bill times the made quantity, at each component's
// average cost as of the production's date (the opening fee when it has not
// moved by then) or at the bill's price; a free-text bill row derives
// nothing; rows typed without a bill stay; deriving again replaces.
TEST_P(ProductionRowsTest, ComponentsComeFromTheBillTimesTheMadeQuantity)
{
    // The opening fees, 120 and 40, must show up in the prices. 999 is a figure that would stand
    // out in the derived rows.
    db().exec(s("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, AvgFee) "
                "VALUES (701, 1, 10, 120, 999), (702, 1, 0, 40, 999)"));
    ledger->document(7, s("1403/05/01"), {{701, 10, 200}});   // 701 averages (10 × 120 + 10 × 200) / 20
    ledger->document(7, s("1403/06/01"), {{702, 5, 80}});     // after the production: not its price
    ledger->repostAll();

    const qint64 bill = db().insert(s("INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, YearsID) "
                                      "VALUES (700, 67001, 1)"),
                                    {}, s("Id"));
    // Made three times, the bill gives 2 × 3 = 6 of goods 701 and 0.5 × 3 = 1.5 of 702. The row
    // with 1000000000 is the free-text one, and its 7000 must not appear among the consumed rows.
    db().exec(s("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES "
                "(:b, 701, 2, 100), (:b, 702, 0.5, 50), (:b, 1000000000, 1, 7000)"),
              {{s("b"), bill}});
    madeRow(bill, 700, 3, 400);
    // A made row without a bill carries 2000000000 in place of a bill id. Its component is entered
    // by hand and must survive both derivations below.
    const qint64 byHand = madeRow(2000000000, 710, 1, 90);
    connection->call(s("AC_ConfigRowSubMadeStuff_Insert"),
                     {{s("@Id_RowMadeStuff"), byHand}, {s("@ID_MainMadeStuff"), main},
                      {s("@Id_MainMaterial4Stuff"), 2000000000}, {s("@Id_Stuff"), 711}, {s("@ValueUnit01"), 1.0},
                      {s("@Fee"), 90.0}});

    // At average cost 701 takes (1200 + 2000) / 20 = 160, while 702 keeps its opening 40 because
    // its purchase comes after 1403/05/10. The second call prices the same components from the
    // bill, and the count stays at three since the derived rows are replaced, not added to.
    derive();
    EXPECT_EQ(consumed(), (QStringList{s("701×6@160"), s("702×1.5@40"), s("711×1@90")}));
    derive(2);
    EXPECT_EQ(consumed(), (QStringList{s("701×6@100"), s("702×1.5@50"), s("711×1@90")}));

    // Narrowed by the consumed goods 702, the print read still names the goods made from it, 700,
    // and the date of the header.
    const DataSet printed = connection->call(s("AV_RowSubRow_MadeStuff"), {{s("@IDMain_In"), main},
                                                                           {s("@IdStuffRow_In"), 702}});
    ASSERT_EQ(printed.RecordCount(), 1);
    EXPECT_EQ(printed.value(s("IdStuff4Made")).toLongLong(), 700);
    EXPECT_EQ(printed.value(s("DocDate")).toString(), s("1403/05/10"));
}

// The bill rows at average cost price each component as the average as of
// the date prices it row by row (the opening fee before it moves, the
// current average without a date); a free-text row keeps its typed price.
TEST_P(ProductionRowsTest, BillRowsAtAverageCostTakeEachComponentsAverageAsOfTheDate)
{
    db().exec(s("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, AvgFee) "
                "VALUES (701, 1, 10, 120, 0), (702, 1, 4, 45.5, 0)"));
    // Two purchases with a sale between them give the average several states, which the dates
    // tried below fall before, on, between and after.
    ledger->document(7, s("1403/03/01"), {{701, 10, 200}, {702, 3, 71}});
    ledger->document(6, s("1403/03/01"), {{701, 7, 900}});
    ledger->document(7, s("1403/04/01"), {{701, 6, 333}});
    ledger->repostAll();
    // Two bills with the same rows show that each gets its own prices in order. They are dated
    // before the dates tried below, so the end date sets the cost without shutting a bill out.
    // Goods 703 has neither opening figures nor movements.
    for (int bill = 0; bill < 2; ++bill) {
        const qint64 id = db().insert(s("INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, YearsID, DocDate) "
                                        "VALUES (700, 67001, 1, '1403/01/01')"),
                                      {}, s("Id"));
        db().exec(s("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES "
                    "(:b, 701, 2, 100), (:b, 703, 1, 60), (:b, 1000000000, 1, 7000), (:b, 702, 0.5, 50)"),
                  {{s("b"), id}});
    }
    for (const QString &asOf : {s(""), s("1403/02/01"), s("1403/03/01"), s("1403/03/15"), s("1403/05/01")}) {
        SCOPED_TRACE(asOf.toStdString());
        const QVariantMap at{{s("asOf"), asOf}, {s("years"), 1}};
        // The reference prices each row with the averageCostAsOf expression, which takes asOf and
        // years from these bindings. Rows are compared by position, so its order by header and row
        // id has to match the listing's.
        const DataSet reference = db().query(
            s("SELECT r.Id_Stuff, r.Fee, %1 FROM RowMaterial4Stuff r ORDER BY r.Id_Main, r.id")
                .arg(averageCostAsOf(s("r.Id_Stuff"))),
            at);
        const DataSet listed = connection->call(
            s("AV_MainRow_Material4Stuff"),
            {{s("@IDMain_In"), 0}, {s("@IDStuff4Main_In"), 0}, {s("@IDStuff4Row_In"), 0},
             {s("@DocDate01"), QString()}, {s("@DocDate02"), asOf}, {s("@ID4_TypeFee"), 1},
             {s("@IDInput_In"), 67001}, {s("@YearsID_In"), 1}});
        ASSERT_EQ(listed.RecordCount(), 8);
        ASSERT_EQ(reference.RecordCount(), 8);
        const int fee = listed.fieldIndex(s("FeeAvg4_Row"));
        for (int row = 0; row < 8; ++row) {
            const QVariantList &r = reference.allRows().at(row);
            // The average is rounded to whole rials with halves going away from zero: before goods
            // 702 moves, its opening fee of 45.5 becomes 46. The free-text row has no average and
            // is held to its typed 7000.
            const qint64 expected = r.at(0).toLongLong() == ProductionCodes::kFreeTextStuff
                                        ? r.at(1).toLongLong()
                                        : Rounding::toRials(r.at(2), Rounding::Rule::HalfAwayFromZero);
            EXPECT_EQ(listed.allRows().at(row).at(fee).toLongLong(), expected) << "row " << row;
        }
    }
}

// A free-text made row never enters stock, and its free-text components
// never leave it.
TEST_P(ProductionRowsTest, AFreeTextRowNeverEntersStock)
{
    const qint64 row = madeRow(0, 1000000000, 2, 500);
    db().exec(s("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_MainMaterial4Stuff, Id_Stuff, "
                "ValueUnit01, Fee) VALUES (:r, :m, 2000000000, 1000000000, 1, 5)"),
              {{s("r"), row}, {s("m"), main}});
    // An ordinary row beside the free-text one. Its stock of 1 at 300 shows that the recompute did
    // its work, so the zero count below is not due to nothing having been posted.
    madeRow(0, 720, 1, 300);
    ledger->recomputeList(s("MadeStuff"), main);
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM StuffKardex WHERE Id_Stuff = 1000000000")).toLongLong(), 0);
    EXPECT_EQ(ledger->now(720), qMakePair(1.0, 300.0));
}

VARDA_ON_BOTH_ENGINES(ProductionRowsTest);

} // namespace
