/*
 * Runs the stored procedures that write and delete settlement, invoice and production headers,
 * then reads the tables back with plain SQL. Each test builds its own documents, through the
 * ledger helper, a procedure or direct inserts, and passes the ids it gets to later calls, so the
 * order of steps within a test matters. Stock is checked through the same ledger, which shares the
 * fixture's database and connection.
 */
#include "database/goods/StockLedger.h"

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "support/QtPrinters.h"

namespace {

// The writers of production, settlement and cheque headers, and the
// status updates of cheque lines and cheque-book leaves.
class HeaderWriterProceduresTest : public CompanyEngineTest
{
protected:
    // The ledger is built from the open database and connection, so it comes after openCompany and
    // stays null when that returns false.
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        ledger = std::make_unique<StockLedger>(db(), *connection);
    }

    // Returns the single number a procedure answers with. Its meaning depends on the procedure:
    // the id of a new header, or a count of what was done, where 0 can mean that nothing was.
    qint64 call(const char *procedure, const ProcParams &params)
    {
        return connection->call(QString::fromUtf8(procedure), params).Expr1();
    }

    // Work 1 creates a header and answers with its id; work 3 deletes the one named by id and
    // answers 1. The default id of 0 goes with creating.
    qint64 madeHeader(int kind, int work, qint64 id = 0)
    {
        return call("AA_CreateEdit_MainMadeStuff",
                    {{QStringLiteral("@ID_In"), id}, {QStringLiteral("@IDInput_In"), kind},
                     {QStringLiteral("@Id_Acc_In"), 0}, {QStringLiteral("@AccDesc_In"), QString()},
                     {QStringLiteral("@IDTafsili_In"), 0}, {QStringLiteral("@IDDoc_In"), 0},
                     {QStringLiteral("@DocDate_In"), QStringLiteral("1403/02/02")}, {QStringLiteral("@PaperNum_In"), 0},
                     {QStringLiteral("@Id_CreateUser_In"), 3}, {QStringLiteral("@Id_EditUser_In"), 3},
                     {QStringLiteral("@Explanation_In"), QString()}, {QStringLiteral("@YearsID_In"), 1},
                     {QStringLiteral("@Id_Work"), work}});
    }

    // A NULL result becomes 0, so a SUM over no rows reads the same as a sum of zero.
    qint64 scalar(const QString &sql) { return db().scalar(sql).toLongLong(); }

    std::unique_ptr<StockLedger> ledger;
};

// A settlement that pays twenty installments marks all twenty: the list of
// their ids reaches the database whole. Anything in it that is not an id is
// left out, never run.
TEST_P(HeaderWriterProceduresTest, ASettlementOfTwentyInstallmentsMarksAllTwenty)
{
    QStringList ids;
    // Inserts 25 lines but lists only the first 20, so the five left over show whether the update
    // reaches lines it was not given.
    for (int i = 0; i < 25; ++i) {
        const qint64 id = db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Fee) VALUES (9, 1000)"), {},
                                      QStringLiteral("ID"));
        if (i < 20)
            ids << QString::number(id);
    }
    // Sits last in the list, after the twenty good ids, so those must still be marked although one
    // entry is unusable.
    ids << QStringLiteral("0); DELETE FROM RowChekLv01; --");
    call("AU_UpDateRowChek_AccLastStatus", {{QStringLiteral("@IdAccLast_In"), 1001},
                                            {QStringLiteral("@IDAccLastTafsili_In"), 7},
                                            {QStringLiteral("@IdStatus_In"), 4},
                                            {QStringLiteral("@DateLastWork_In"), QStringLiteral("1403/05/10")},
                                            {QStringLiteral("@IDRow_4UpDate"), ids.join(QLatin1Char(','))}});
    // All four written values stand in the condition, so a line counts only if each of them
    // reached it. 20 shows both that no listed id was lost and that the five others were left
    // alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowChekLv01 WHERE Id_Status = 4 AND Id_AccLast = 1001 "
                                    "AND ID_AccLastTafsili = 7 AND DateLastWork = '1403/05/10'")),
              20);
    // All 25 lines must still be there, which fails if the text after the ids was run as SQL.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowChekLv01")), 25);
}

// A settlement's first record is its own payment document; every paid
// pre-invoice gets an invoice of its side, numbered in its kind, naming the
// pre-invoice and posting through the settlement's voucher, while the
// pre-invoice and its voucher stay as they were. The stock of the invoices'
// goods follows; a second run makes nothing twice.
TEST_P(HeaderWriterProceduresTest, PaidPreInvoicesBecomeInvoicesAndMoveStock)
{
    // Here 601 and 602 are goods, not document kinds: 2 of goods 601 at 5000 and 3 of goods 602 at
    // 4000.
    const qint64 sale = ledger->document(62, QStringLiteral("1403/03/01"), {{601, 2, 5000}});
    const qint64 purchase = ledger->document(72, QStringLiteral("1403/03/01"), {{602, 3, 4000}});
    // Gives each pre-invoice a voucher of its own with status 21. The conversion is handed voucher
    // 77 instead, so the count of status 21 at the end tells whether these two were touched.
    for (qint64 header : {sale, purchase}) {
        const qint64 voucher = db().insert(QStringLiteral("INSERT INTO MainDoc (Ts4StatusDoc, YearsID) VALUES (21, 1)"),
                                           {}, QStringLiteral("id"));
        db().exec(QStringLiteral("UPDATE MainWorkOnStuff SET ID_Doc = :v WHERE id = :h"),
                  {{QStringLiteral("v"), voucher}, {QStringLiteral("h"), header}});
    }
    // Adds one pre-invoice to a settlement. A main of 0 starts a new settlement, and the id
    // answered is the main to pass for the next payment.
    const auto pay = [this](qint64 main, qint64 invoice) {
        return call("AA_CreateEdit_Payment4Sale",
                    {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@IDMain_In"), main},
                     {QStringLiteral("@IDMainWorkStuff_In"), invoice},
                     {QStringLiteral("@WorkDate_In"), QStringLiteral("1403/03/09")},
                     {QStringLiteral("@Id_CreateUser_In"), 3}, {QStringLiteral("@Id_EditUser_In"), 3},
                     {QStringLiteral("@IdWork"), 1}});
    };
    // Must come before the purchase is paid, because its id becomes the settlement both share. The
    // count of 2 by ID_Main below includes this first record, so it has to name itself as its
    // main.
    const qint64 settlement = pay(0, sale);
    ASSERT_GT(settlement, 0);
    pay(settlement, purchase);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payment4Sale WHERE ID_Main = %1").arg(settlement)), 2);

    const ProcParams convert{{QStringLiteral("@IDMain_In"), settlement},
                             {QStringLiteral("@DocDate_In"), QStringLiteral("1403/03/09")},
                             {QStringLiteral("@IDInput_Work"), 6},
                             {QStringLiteral("@IDCreateUser_In"), 3},
                             {QStringLiteral("@IDDoc_In"), 77}};
    // The answer is the number of invoices made: 2 for the two paid pre-invoices, then 0 when the
    // same settlement is converted again.
    EXPECT_EQ(call("AA_PreSellOrBuy_2_SellOrBuy", convert), 2);
    EXPECT_EQ(call("AA_PreSellOrBuy_2_SellOrBuy", convert), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_Input FROM MainWorkOnStuff WHERE id = %1").arg(sale)), 62);
    // The invoice takes the settlement's date and voucher 77, not the pre-invoice's 1403/03/01 and
    // its own voucher.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = %1 "
                                    "AND Id_WokInput = 1 AND DocDate = '1403/03/09' AND ID_Doc = 77")
                         .arg(sale)),
              1);
    // The purchase becomes kind 7 although the call passed 6, so the side comes from the
    // pre-invoice. Its number is 1 again because kinds 6 and 7 are counted apart.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkOnStuff WHERE ID_Input = 7 AND IdReference = %1 "
                                    "AND Id_WokInput = 1")
                         .arg(purchase)),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Payment4Sale WHERE IDWork_4Sale = 1")), 2);
    // Two pre-invoice rows and one copy of each make 4; a second run that copied again would make
    // 6.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowWorkOnStuff")), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainDoc WHERE Ts4StatusDoc = 21")), 2);

    // Stock is brought up to date by a call of its own, made after the invoices exist. Selling 2
    // of goods 601 from nothing leaves -2, and buying 3 of goods 602 leaves 3 at 4000.
    EXPECT_EQ(call("AU_UpDateRemainStuff_PreSell2SaleBuy", {{QStringLiteral("@IDMain_Payment4Sale_In"), settlement}}),
              2);
    EXPECT_EQ(ledger->now(601).first, -2.0);
    EXPECT_EQ(ledger->now(602), qMakePair(3.0, 4000.0));
}

// The invoice a settlement makes of a pre-invoice keeps the payable the
// pre-invoice stored: the copied rows would otherwise leave it without one.
TEST_P(HeaderWriterProceduresTest, AnInvoiceMadeOfAPreInvoiceStoresItsPayable)
{
    const qint64 sale = ledger->document(62, QStringLiteral("1403/03/01"), {{601, 2, 5000}});
    // Stores 2 × 5000 = 10000 on the pre-invoice. It has to run before the conversion, which can
    // only carry over a payable that is already there, and the ASSERT stops the test if it is not.
    call("AU_StorePayable_WorkStuff", {{QStringLiteral("@IdMain"), sale}});
    ASSERT_EQ(scalar(QStringLiteral("SELECT FeePayable FROM MainWorkOnStuff WHERE id = %1").arg(sale)), 10000);
    const qint64 settlement = call("AA_CreateEdit_Payment4Sale",
                                   {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@IDMain_In"), 0},
                                    {QStringLiteral("@IDMainWorkStuff_In"), sale},
                                    {QStringLiteral("@WorkDate_In"), QStringLiteral("1403/03/09")},
                                    {QStringLiteral("@Id_CreateUser_In"), 3}, {QStringLiteral("@Id_EditUser_In"), 3},
                                    {QStringLiteral("@IdWork"), 1}});
    ASSERT_EQ(call("AA_PreSellOrBuy_2_SellOrBuy", {{QStringLiteral("@IDMain_In"), settlement},
                                                   {QStringLiteral("@DocDate_In"), QStringLiteral("1403/03/09")},
                                                   {QStringLiteral("@IDInput_Work"), 6},
                                                   {QStringLiteral("@IDCreateUser_In"), 3},
                                                   {QStringLiteral("@IDDoc_In"), 77}}),
              1);
    // Looks the invoice up by its kind and the pre-invoice it refers to, since the conversion
    // answers with a count and not with the new id.
    EXPECT_EQ(scalar(QStringLiteral("SELECT FeePayable FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = %1")
                         .arg(sale)),
              10000);
}

// Production by receipt is kept as production, each numbered in the kind;
// deleting one takes its rows with it and gives its goods their stock back.
// A deleted invoice takes the rows it posted out of its voucher, merged
// with a settlement's: the pair the settlement posted for another sale,
// naming the settlement by a number equal to the invoice's id, stays.
TEST_P(HeaderWriterProceduresTest, ADeletedInvoiceLeavesASettlementsPairWhateverItsNumber)
{
    const qint64 voucher = db().insert(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/02/02', 1)"),
                                       {}, QStringLiteral("id"));
    const qint64 invoice = db().insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, ID_Doc, YearsID) "
                                                      "VALUES (6, :v, 1)"),
                                       {{QStringLiteral("v"), voucher}}, QStringLiteral("id"));
    // Posts a balanced pair to the voucher: the same amount in RialBed on account 9 and in RialBes
    // on account 8. The source goes to Id_InpUnit and the document to Id_InpUnitMain.
    const auto row = [&](qint64 source, qint64 document, qint64 amount) {
        db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, InpUnit_Code, Id_InpUnit, "
                                 "Id_InpUnitMain) VALUES (:v, 9, :a, 0, 6, :s, :d), (:v, 8, 0, :a, 6, :s, :d)"),
                  {{QStringLiteral("v"), voucher}, {QStringLiteral("a"), amount}, {QStringLiteral("s"), source},
                   {QStringLiteral("d"), document}});
    };
    row(invoice, invoice, 500);
    // Both pairs share InpUnit_Code 6 and Id_InpUnitMain, and only Id_InpUnit differs. With
    // invoice 1 they carry 1 and 8, so a delete matching on Id_InpUnitMain alone would take this
    // pair too.
    row(invoice + 7, invoice, 600);   // the settlement numbered like the invoice
    EXPECT_EQ(call("AA_Del1WorkOnStuff", {{QStringLiteral("@ID_MainSale"), invoice}, {QStringLiteral("@Force2Del"), 0},
                                          {QStringLiteral("@Del_WhatPart"), 1}}),
              1);
    // Both rows of the settlement's pair must survive, as losing one would leave the voucher
    // unbalanced.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowDoc WHERE Id_InpUnit = %1").arg(invoice + 7)), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowDoc WHERE Id_InpUnit = %1").arg(invoice)), 0);
}

// Follows one production from header to deletion: number it, give it a bill of materials, break it
// down into materials, move the stock, then delete it and expect rows and stock to be gone.
TEST_P(HeaderWriterProceduresTest, ProductionHeadersAreNumberedAndDeletedWhole)
{
    const qint64 first = madeHeader(67006, 1);
    const qint64 second = madeHeader(67002, 1);
    // The first header was asked for as 67006 but is counted under 67002. The two therefore share
    // one numbering, and the second gets number 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MainMadeStuff WHERE ID_Input = 67002")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Id_WorkInput FROM MainMadeStuff WHERE id = %1").arg(second)), 2);

    // The bill says 2 of rice and 1 of salt for one made item; 3 are made.
    const qint64 bill = call("AA_CreateEdit_MainMaterial4Stuff",
                             {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@Id_Stuff_In"), 700},
                              {QStringLiteral("@StuffDesc_In"), QStringLiteral("کیک")}, {QStringLiteral("@IDStore_In"), 1},
                              {QStringLiteral("@DocDate_In"), QStringLiteral("1403/01/01")}, {QStringLiteral("@Fee_In"), 0},
                              {QStringLiteral("@CostTime_In"), 0}, {QStringLiteral("@ID_Input_In"), 67001},
                              {QStringLiteral("@Id_CreateUser_In"), 3}, {QStringLiteral("@Id_EditUser_In"), 0},
                              {QStringLiteral("@Explanation_In"), QString()}, {QStringLiteral("@YearsID_In"), 1},
                              {QStringLiteral("@Id_Work"), 1}});
    ASSERT_GT(bill, 0);
    db().exec(QStringLiteral("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, ValueUnit01, Fee) VALUES "
                             "(:b, 701, 2, 100), (:b, 702, 1, 50)"),
              {{QStringLiteral("b"), bill}});
    // The made row names the bill it was made from. That link is what the breakdown below works
    // from, and what later keeps the bill from being deleted.
    db().exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee) "
                             "VALUES (:m, :b, 700, 3, 400)"),
              {{QStringLiteral("m"), first}, {QStringLiteral("b"), bill}});
    call("AA_CreateEdit_RowSubMadeStuff", {{QStringLiteral("@IDMain_MadeStuff"), first},
                                           {QStringLiteral("@ID4_TypeFee"), 2},
                                           {QStringLiteral("@Id_Work"), 1},
                                           {QStringLiteral("@YearsID_In"), 1}});
    // 3 made items take 3 × 2 of goods 701 and 3 × 1 of goods 702, together 9.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(ValueUnit01) FROM RowSubMadeStuff WHERE ID_MainMadeStuff = %1").arg(first)),
              9);
    // The production rows were inserted directly, so the stock is recomputed here by hand. The
    // made goods rise by 3 and goods 701 fall by 3 × 2 = 6.
    ledger->recomputeList(QStringLiteral("MadeStuff"), first);
    EXPECT_EQ(ledger->now(700).first, 3.0);
    EXPECT_EQ(ledger->now(701).first, -6.0);

    // A bill a production was made from stays.
    EXPECT_EQ(call("AA_CreateEdit_MainMaterial4Stuff",
                   {{QStringLiteral("@ID_In"), bill}, {QStringLiteral("@Id_Work"), 3}, {QStringLiteral("@YearsID_In"), 1}}),
              0);
    // Deletes the first production under kind 67002, the kind it is stored with. This comes after
    // the refused deletion of the bill, which needs the production still in place.
    EXPECT_EQ(madeHeader(67002, 3, first), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowSubMadeStuff")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RowMadeStuff")), 0);
    // No recompute is asked for after the deletion, so these zeros depend on the delete itself
    // putting the stock right.
    EXPECT_EQ(ledger->now(700).first, 0.0);
    EXPECT_EQ(ledger->now(701).first, 0.0);
}

// The cases are TEST_P and need this line to supply the engine they run on; a plain TEST_F added
// to this fixture would have no such parameter.
VARDA_ON_BOTH_ENGINES(HeaderWriterProceduresTest);

} // namespace
