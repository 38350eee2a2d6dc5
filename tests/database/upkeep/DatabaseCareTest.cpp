// The administrator's repairs: index rebuild, re-posting at moving average
// and deleting a period's documents.

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/goods/StockLedger.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "database/vouchers/VoucherBooks.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The SQL texts below repeat this id as a plain 501, so the two have to change together.
constexpr qint64 kTea = 501;
// Has to differ from StockLedger::kYears, or the tests would look for untouched rows in the very
// period they empty.
constexpr int kOtherPeriod = 2;

// The tests share one pattern: write documents for one or two periods, note the row counts, call a
// repair by its procedure name and compare the counts again.
class DatabaseCareTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        // The ledger works on the open company's database, so it is made only after openCompany
        // has succeeded.
        ledger = std::make_unique<StockLedger>(db(), *connection);
    }

    // A table name cannot be a bound value, so it is joined into the text and callers must pass a
    // fixed name. The table needs a YearsID column, which is why the tests ask it about the main
    // tables only.
    qint64 count(const QString &table, int years)
    {
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table + u" WHERE YearsID = :y"_s, {{u"y"_s, years}})
            .toLongLong();
    }

    // Counts every period together, so it also finds rows whose main document is gone.
    qint64 rows(const QString &table)
    {
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toLongLong();
    }

    // A period's documents of every family: a voucher, a goods document, a
    // cheque document and a production, each with a row.
    void documentsOf(int years)
    {
        VoucherBooks books(db());
        books.row(books.voucher(years, {u"1403/02/01"_s}), 10, 5, 0);
        const qint64 goods = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                         "VALUES (7, '1403/02/01', :y)"_s,
                                         {{u"y"_s, years}}, u"id"_s);
        ledger->addLine(goods, {kTea, 2, 10});
        const qint64 cheque = db().insert(u"INSERT INTO MainChek (ID_Input, YearsID) VALUES (3, :y)"_s,
                                          {{u"y"_s, years}}, u"id"_s);
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, YearsID) VALUES (:m, :y)"_s, {{u"m"_s, cheque}, {u"y"_s, years}});
        const qint64 made = db().insert(u"INSERT INTO MainMadeStuff (ID_Input, YearsID) VALUES (67002, :y)"_s,
                                        {{u"y"_s, years}}, u"id"_s);
        // The two production row tables name their parent differently, Id_Main here and
        // ID_MainMadeStuff below. Neither insert gives a period, so only that link tells which
        // period the rows belong to.
        db().exec(u"INSERT INTO RowMadeStuff (Id_Main, Id_Stuff) VALUES (:m, 501)"_s, {{u"m"_s, made}});
        db().exec(u"INSERT INTO RowSubMadeStuff (ID_MainMadeStuff, Id_Stuff) VALUES (:m, 501)"_s, {{u"m"_s, made}});
        // The figures are all above zero, so that a reset to 0 shows; goodsFigures() reads them
        // back as 4|7|6|7.
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, "
                  "NowStoreUnit01, AvgFee) VALUES (501, :y, 4, 7, 6, 7)"_s,
                  {{u"y"_s, years}});
    }

    // The procedure wants its own operation code besides the scope; without it the call is
    // refused. The period defaults to the ledger's own.
    void deleteDocuments(int scope, int years = StockLedger::kYears)
    {
        connection->call(u"AD_DelOrTruncateDocComp"_s, {{u"@YearsID_In"_s, years},
                                                        {u"@Ts4AllYears"_s, scope},
                                                        {u"@IDWork"_s, UpkeepGuard::kDeleteDocuments}});
    }

    // Every document row of the company, by table.
    QStringList documentRows()
    {
        // The tables keep a fixed order, so two lists can be compared directly and a difference
        // names its table.
        QStringList out;
        for (const QString &t : {u"MainDoc"_s, u"RowDoc"_s, u"MainWorkOnStuff"_s, u"RowWorkOnStuff"_s, u"MainChek"_s,
                                 u"RowChekLv01"_s, u"MainMadeStuff"_s, u"RowMadeStuff"_s, u"RowSubMadeStuff"_s})
            out << t + u":"_s + QString::number(rows(t));
        return out;
    }

    QString goodsFigures(int years)
    {
        // The casts drop the decimals, which lets both engines give the same text for the same
        // figure.
        return StockLedger::asText(db().query(u"SELECT CAST(FirstStoreUnit01 AS BIGINT), FirstFeeUnit01, "
                                              "CAST(NowStoreUnit01 AS BIGINT), CAST(AvgFee AS BIGINT) "
                                              "FROM DetailStuff4Variable WHERE YearsID = :y"_s,
                                              {{u"y"_s, years}}))
            .join(u";"_s);
    }

    std::unique_ptr<StockLedger> ledger;
};

TEST_P(DatabaseCareTest, DeletingThePeriodsDocumentsLeavesTheOtherPeriodsAlone)
{
    documentsOf(StockLedger::kYears);
    documentsOf(kOtherPeriod);
    deleteDocuments(UpkeepGuard::kThisPeriod);
    for (const QString &t : {u"MainDoc"_s, u"MainWorkOnStuff"_s, u"MainChek"_s, u"MainMadeStuff"_s}) {
        EXPECT_EQ(count(t, StockLedger::kYears), 0) << t.toStdString();
        EXPECT_EQ(count(t, kOtherPeriod), 1) << t.toStdString();
    }
    // Both periods wrote one row to each of these tables, so 1 everywhere means that the detail
    // rows went with their documents and none of the other period's did.
    EXPECT_EQ(documentRows(), (QStringList{u"MainDoc:1"_s, u"RowDoc:1"_s, u"MainWorkOnStuff:1"_s, u"RowWorkOnStuff:1"_s,
                                           u"MainChek:1"_s, u"RowChekLv01:1"_s, u"MainMadeStuff:1"_s,
                                           u"RowMadeStuff:1"_s, u"RowSubMadeStuff:1"_s}));
    // The goods row itself stays for the emptied period; only its figures go back to zero.
    EXPECT_EQ(goodsFigures(StockLedger::kYears), u"0|0|0|0"_s);
    EXPECT_EQ(goodsFigures(kOtherPeriod), u"4|7|6|7"_s);
}

// "All periods" empties every period's documents but resets the goods
// figures of the current period only.
TEST_P(DatabaseCareTest, DeletingAllPeriodsResetsTheCurrentPeriodsGoodsOnly)
{
    documentsOf(StockLedger::kYears);
    documentsOf(kOtherPeriod);
    // Posting the goods documents fills StuffKardex. The assertion after it makes sure that
    // finding the table empty later is the work of the deletion.
    ledger->repostAll();
    ASSERT_GT(rows(u"StuffKardex"_s), 0);
    deleteDocuments(UpkeepGuard::kAllPeriods);
    EXPECT_EQ(documentRows(), (QStringList{u"MainDoc:0"_s, u"RowDoc:0"_s, u"MainWorkOnStuff:0"_s, u"RowWorkOnStuff:0"_s,
                                           u"MainChek:0"_s, u"RowChekLv01:0"_s, u"MainMadeStuff:0"_s,
                                           u"RowMadeStuff:0"_s, u"RowSubMadeStuff:0"_s}));
    EXPECT_EQ(rows(u"StuffKardex"_s), 0);
    EXPECT_EQ(goodsFigures(StockLedger::kYears), u"0|0|0|0"_s);
    EXPECT_EQ(goodsFigures(kOtherPeriod), u"4|7|6|7"_s);
}

// A deletion that takes most of the rows sets the big tables' indexes aside
// while the rows go: afterwards every index is back, and the voucher search
// finds the rows left by their description.
TEST_P(DatabaseCareTest, ADeletionOfMostRowsLeavesEveryIndexAndTheSearchWhole)
{
    // Two of the three voucher rows belong to the period to be deleted, so most of the table goes
    // and one row is left to search for.
    VoucherBooks books(db());
    books.row(books.voucher(StockLedger::kYears, {u"1403/02/01"_s}), 10, 5, 0, u"کرایه حمل انبار"_s);
    books.row(books.voucher(StockLedger::kYears, {u"1403/02/02"_s}), 10, 0, 5, u"کرایه حمل"_s);
    books.row(books.voucher(kOtherPeriod, {u"1404/02/01"_s}), 10, 7, 0, u"کرایه حمل دوم"_s);
    // PostgreSQL stores unquoted names in lower case while SQLite keeps their spelling, hence the
    // two sets of table names. Only index names are compared, in a fixed order.
    const auto indexes = [this] {
        return StockLedger::asText(db().query(
            db().dialect().isPostgres()
                ? u"SELECT indexname FROM pg_indexes WHERE tablename IN ('rowdoc', 'rowworkonstuff', 'stuffkardex') "
                  "ORDER BY 1"_s
                : u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name IN ('RowDoc', 'RowWorkOnStuff', "
                  "'StuffKardex') ORDER BY 1"_s));
    };
    const QStringList before = indexes();
    // Two empty lists would be equal as well, so there must be indexes to lose.
    ASSERT_FALSE(before.isEmpty());
    deleteDocuments(UpkeepGuard::kThisPeriod);
    EXPECT_EQ(indexes(), before);
    // The word stands in the middle of all three descriptions, and the zeros and the empty date
    // leave the other filters open. One row is found: the one of the other period.
    const DataSet found = connection->call(u"AV_ViewRowMainDoc"_s, {{u"@IdMain"_s, 0},
                                                                   {u"@Decisive_Num"_s, 0},
                                                                   {u"@DocDate01"_s, QString()},
                                                                   {u"@RowDesc"_s, u"حمل"_s},
                                                                   {u"@FeeBed"_s, 0},
                                                                   {u"@FeeBes"_s, 0},
                                                                   {u"@YearsID_In"_s, kOtherPeriod}});
    EXPECT_EQ(found.allRows().size(), 1);
    // On SQLite the search tables are full-text indexes, and writing this command word into the
    // column named after the table makes SQLite check the index, with an error if it is damaged.
    if (!db().dialect().isPostgres())
        for (const QString &search : {u"RowDocDescSearch"_s, u"RowWorkOnStuffDescSearch"_s})
            EXPECT_NO_THROW(db().exec(u"INSERT INTO %1 (%1) VALUES ('integrity-check')"_s.arg(search))) << search.toStdString();
}

// A deletion that fails part-way deletes nothing at all.
TEST_P(DatabaseCareTest, AFailedDeletionDeletesNothing)
{
    documentsOf(StockLedger::kYears);
    const QStringList before = documentRows();
    if (db().dialect().isPostgres()) {
        // PostgreSQL needs a function for the trigger to run, while SQLite takes the action in the
        // trigger itself. Either way the deletion fails once it reaches MainMadeStuff, and
        // whatever has gone from other tables by then has to come back.
        db().execDdl(u"CREATE OR REPLACE FUNCTION refuse_delete() RETURNS trigger AS "
                     "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"_s);
        db().execDdl(u"CREATE TRIGGER refuse_made BEFORE DELETE ON MainMadeStuff FOR EACH ROW "
                     "EXECUTE FUNCTION refuse_delete()"_s);
    } else {
        db().execDdl(u"CREATE TRIGGER refuse_made BEFORE DELETE ON MainMadeStuff BEGIN "
                     "SELECT RAISE(ABORT, 'refused'); END"_s);
    }
    // The second scope depends on the first having deleted nothing: with no production left, the
    // row trigger would have nothing to refuse. On PostgreSQL a TRUNCATE would not fire it either,
    // so the rows must go by DELETE in both scopes.
    for (int scope : {UpkeepGuard::kThisPeriod, UpkeepGuard::kAllPeriods})
        EXPECT_THROW(deleteDocuments(scope), DbError);
    EXPECT_EQ(documentRows(), before);
    EXPECT_EQ(goodsFigures(StockLedger::kYears), u"4|7|6|7"_s);
}

// Each repair gets the code 1 in place of its own and must throw; the unchanged counts show that
// the refused deletion took nothing.
TEST_P(DatabaseCareTest, TheRepairsRefuseAnotherOperationCode)
{
    documentsOf(StockLedger::kYears);
    const QStringList before = documentRows();
    EXPECT_THROW(connection->call(u"AD_DelOrTruncateDocComp"_s,
                                  {{u"@YearsID_In"_s, 1}, {u"@Ts4AllYears"_s, 2}, {u"@IDWork"_s, 1}}),
                 DbError);
    EXPECT_THROW(connection->call(u"ZZ_UpRebuildIndexTB"_s, {{u"@IDWork"_s, 1}}), DbError);
    EXPECT_THROW(connection->call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s,
                                  {{u"@ID4Type_AVG"_s, 1}, {u"@YearsID_In"_s, 1}, {u"@IDWork"_s, 1}}),
                 DbError);
    EXPECT_EQ(documentRows(), before);
}

TEST_P(DatabaseCareTest, TheIndexRebuildKeepsTheData)
{
    documentsOf(StockLedger::kYears);
    const QStringList before = documentRows();
    EXPECT_EQ(connection->call(u"ZZ_UpRebuildIndexTB"_s, {{u"@IDWork"_s, UpkeepGuard::kRebuildIndexes}}).Expr1(), 1);
    EXPECT_EQ(documentRows(), before);
}

// On a server every index of the company gets new storage, whether the
// call owns its transaction (the indexes built on sessions beside it) or
// runs inside a caller's that has written (built in that transaction, which
// keeps its write).
TEST_P(DatabaseCareTest, OnAServerEveryIndexOfTheCompanyIsBuiltAgain)
{
    // The test compares the storage numbers that PostgreSQL keeps in its catalogue, so it can run
    // there only.
    if (!db().dialect().isPostgres())
        GTEST_SKIP() << "SQLite keeps no storage number per index";
    documentsOf(StockLedger::kYears);
    // PostgreSQL gives an index a new relfilenode when it is rebuilt. Each entry pairs the name
    // with that number, and the order by name puts the same index at the same place before and
    // after.
    const auto storage = [this] {
        QStringList out;
        for (const QVariantList &r : db().query(u"SELECT c.relname, c.relfilenode FROM pg_class c "
                                                "JOIN pg_index i ON i.indexrelid = c.oid "
                                                "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                "WHERE n.nspname = current_schema() ORDER BY c.relname"_s)
                                         .allRows())
            out << r.value(0).toString() + u'=' + r.value(1).toString();
        return out;
    };
    for (const bool insideCallers : {false, true}) {
        SCOPED_TRACE(insideCallers ? "inside a caller's transaction" : "in its own transaction");
        const QStringList before = storage();
        // Makes sure the query did find the company's indexes, as the loop below would pass on an
        // empty list.
        ASSERT_GT(before.size(), 10);
        const qint64 vouchers = rows(u"MainDoc"_s);
        const qint64 voucherRows = rows(u"RowDoc"_s);
        if (insideCallers) {
            // The insert comes before the rebuild so that the transaction already holds a change;
            // the count after the commit must then be one higher.
            db().beginTransaction();
            db().exec(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/05', :y)"_s,
                      {{u"y"_s, StockLedger::kYears}});
        }
        EXPECT_EQ(connection->call(u"ZZ_UpRebuildIndexTB"_s, {{u"@IDWork"_s, UpkeepGuard::kRebuildIndexes}}).Expr1(),
                  1);
        if (insideCallers)
            db().commit();
        const QStringList after = storage();
        // Both lists are read by the same position below, so a lost or an added index has to stop
        // the test here.
        ASSERT_EQ(after.size(), before.size());
        // The names are equal at each position, so entries that differ mean a new storage number.
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_NE(after.at(i), before.at(i));
        EXPECT_EQ(rows(u"MainDoc"_s), vouchers + (insideCallers ? 1 : 0));
        EXPECT_EQ(rows(u"RowDoc"_s), voucherRows);
    }
}

// A back-dated purchase saved without its recompute: the re-posting walks
// the whole period again, so the later sale goes out at the new average.
TEST_P(DatabaseCareTest, TheRepostingWalksThePeriodAtMovingAverage)
{
    // The first posting takes the 4 sold units out at 100, which is 400. The purchase of
    // 1403/01/15 is then saved before both documents and without posting, so the stored cost is
    // out of date until the repair runs.
    ledger->document(7, u"1403/02/01"_s, {{kTea, 10, 100}});
    ledger->document(6, u"1403/03/01"_s, {{kTea, 4}});
    ledger->repostAll();
    ledger->document(7, u"1403/01/15"_s, {{kTea, 10, 200}});
    EXPECT_EQ(connection
                  ->call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s,
                         {{u"@ID4Type_AVG"_s, 1}, {u"@YearsID_In"_s, StockLedger::kYears},
                          {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
                  .Expr1(),
              UpkeepGuard::kRepostDone);
    // 20 units for 3000 rials, 4 out at 150: 16 left at 150.
    const auto [quantity, average] = ledger->now(kTea);
    // The purchases come to 10 × 100 + 10 × 200 = 3,000 for 20 units, an average of 150, and the
    // sale leaves that average as it is.
    EXPECT_DOUBLE_EQ(quantity, 16.0);
    EXPECT_DOUBLE_EQ(average, 150.0);
    // Picks the sale by its cost other than zero: 4 × 150 = 600 in place of the 400 first posted.
    // The period and the goods id are written out in the text.
    EXPECT_EQ(db().scalar(u"SELECT OutRowFee FROM StuffKardex WHERE YearsID = 1 AND Id_Stuff = 501 AND OutRowFee <> 0"_s)
                  .toLongLong(),
              600);
}

VARDA_ON_BOTH_ENGINES(DatabaseCareTest);

} // namespace
