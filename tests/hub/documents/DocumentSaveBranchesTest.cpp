#include "hub/documents/DocumentEngineTest.h"
#include "hub/documents/InvoiceRows.h"
#include "hub/documents/ProductionRows.h"

#include "hub/documents/FinalSave.h"

namespace {

constexpr qint64 kCustomer = 3001;

// The kinds whose save calls procedures of the goods and production areas:
// those procedures stand in here, recording their calls; the production
// header writer keeps real headers so that edits can find their voucher.
class DocumentSaveBranchesTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, and control comes
        // back here. Without this check the lines below would use a fixture that is not fully set
        // up.
        if (IsSkipped() || HasFatalFailure())
            return;
        bindAccount(6, 4001);
        standIn(QStringLiteral("AU_UpDateRemainStuff_4Custom"),
                {QStringLiteral("@IdStuff"), QStringLiteral("@IdWorkStuff"), QStringLiteral("@WhatUnit"),
                 QStringLiteral("@TS4_AVGFee"), QStringLiteral("@YearsID_In")});
        standIn(QStringLiteral("AA_CreateEdit_RowSubMadeStuff"),
                {QStringLiteral("@IDMain_MadeStuff"), QStringLiteral("@ID4_TypeFee"), QStringLiteral("@Id_Work"),
                 QStringLiteral("@YearsID_In")});
        registerMadeStuffWriter();
    }

    void registerMadeStuffWriter()
    {
        const QStringList parameters{QStringLiteral("@Id_In"),           QStringLiteral("@IDInput_In"),
                                     QStringLiteral("@Id_Acc_In"),       QStringLiteral("@AccDesc_In"),
                                     QStringLiteral("@IDTafsili_In"),    QStringLiteral("@IDDoc_In"),
                                     QStringLiteral("@DocDate_In"),      QStringLiteral("@PaperNum_In"),
                                     QStringLiteral("@Id_CreateUser_In"), QStringLiteral("@Id_EditUser_In"),
                                     QStringLiteral("@Explanation_In"),  QStringLiteral("@YearsID_In"),
                                     QStringLiteral("@Id_Work")};
        procedures->standInFor(QStringLiteral("AA_CreateEdit_MainMadeStuff"), parameters, [](ProcedureContext &c) {
            QVariantMap v{{QStringLiteral("acc"), c.int64(QStringLiteral("@Id_Acc_In"))},
                          {QStringLiteral("doc"), c.int64(QStringLiteral("@IDDoc_In"))},
                          {QStringLiteral("date"), c.text(QStringLiteral("@DocDate_In"))},
                          {QStringLiteral("ex"), c.text(QStringLiteral("@Explanation_In"))}};
            qint64 id = c.int64(QStringLiteral("@Id_In"));
            if (c.integer(QStringLiteral("@Id_Work")) == 1) {
                // The kind is bound for the insert and the id for the update, so the map holds
                // just the placeholders that the chosen statement names.
                v.insert(QStringLiteral("kind"), c.integer(QStringLiteral("@IDInput_In")));
                // Id_WorkInput 7 and PaperNum 40 are fixed here, and the production test expects
                // exactly these in the shown fields. Changing them means changing those checks
                // too.
                id = c.db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, Id_WorkInput, Id_Acc, ID_Doc, "
                                                  "DocDate, PaperNum, Explanation, YearsID) VALUES (:kind, 7, :acc, "
                                                  ":doc, :date, 40, :ex, 1)"),
                                   v, QStringLiteral("id"));
            } else {
                v.insert(QStringLiteral("id"), id);
                c.db().exec(QStringLiteral("UPDATE MainMadeStuff SET Id_Acc = :acc, ID_Doc = :doc, DocDate = :date, "
                                           "Explanation = :ex WHERE id = :id"),
                            v);
            }
            return DataSet({QStringLiteral("Expr1")}, {{id}});
        });
    }

    // Sums one column over the rows of a voucher. The column name is put into the text because an
    // identifier cannot be bound as a value, so callers pass literals. COALESCE turns the null sum
    // of a voucher without rows into 0.
    qint64 voucherRows(qint64 voucher, const char *column)
    {
        return db().scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = :v").arg(QLatin1String(column)),
                           {{QStringLiteral("v"), voucher}})
            .toLongLong();
    }
};

// An edited production keeps its voucher: the header step finds it in the
// stored production header and the rows of the voucher are the new ones.
TEST_P(DocumentSaveBranchesTest, ProductionEditedTwiceKeepsOneVoucherWithTheNewRows)
{
    // Both kinds run in the same database, so the checks inside the loop filter by kind or by
    // voucher, and the totals after it cover both.
    for (int kind : {67002, 67006}) {
        SCOPED_TRACE(kind);
        ProductionRows rows(db());
        rows.addLine(11, 2, 300000);
        FinalSaveRequest &created = rows.request(kind, 0);
        ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(created)) << messages.join(QLatin1Char('\n')).toStdString();
        // The ids are copied out now, because created is a reference obtained from rows, and rows
        // is asked for another request in each edit below.
        const qint64 header = created.IdMain_4Work;
        const qint64 voucher = created.IDMnDoc_UseInSave;
        ASSERT_GT(voucher, 0);
        EXPECT_EQ(created.shown.Edt_IDWokInput.value_or(QString()), QStringLiteral("7"));
        EXPECT_EQ(created.shown.Edt_PaperNum.value_or(QString()), QStringLiteral("40"));
        for (qint64 amount : {450000, 520000}) {
            // Reads the stored production back, so that the change below applies to the existing
            // row and does not add a second one.
            rows.load(header);
            rows.table.First();
            rows.table.setValue(QStringLiteral("Fee4Row"), amount);
            rows.table.Post();
            FinalSaveRequest &edited = rows.request(kind, header);
            ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(edited));
            EXPECT_EQ(edited.IDMnDoc_UseInSave, voucher);
        }
        EXPECT_EQ(count(QStringLiteral("MainDoc"), QStringLiteral("InpUnit_Code = %1").arg(kind)), 1);
        // Both sides equal the last amount alone. If the rows of the edit before had stayed, the
        // sum would be 450000 + 520000 = 970000.
        EXPECT_EQ(voucherRows(voucher, "RialBed"), 520000);
        EXPECT_EQ(voucherRows(voucher, "RialBes"), 520000);
        // Looks for rows of this kind under another voucher, which an edit that opened a new
        // voucher or lost the old id would leave behind.
        EXPECT_EQ(count(QStringLiteral("RowDoc"), QStringLiteral("InpUnit_Code = %1 AND Id_Main <> %2").arg(kind).arg(voucher)),
                  0);
    }
    // 67002 derives its consumed materials from the bill, and both kinds
    // recompute the stock of what was made.
    EXPECT_EQ(standInCalls.filter(QStringLiteral("AA_CreateEdit_RowSubMadeStuff|")).size(), 3);
    EXPECT_TRUE(standInCalls.first().endsWith(QStringLiteral("|1|1|1")));
    EXPECT_EQ(standInCalls.filter(QStringLiteral("AU_UpDateRemainStuff_4Custom|MadeStuff|")).size(), 6);
}

// A separation ties its parts to the made row of its header.
TEST_P(DocumentSaveBranchesTest, SeparationTiesItsPartsToTheMadeRow)
{
    ProductionRows rows(db());
    rows.addLine(11, 1, 90000);
    MemoryTable parts;
    // The two link columns stay empty in the form's rows. Their values exist only after the header
    // and the made row have been stored, so the save has to fill them in before it hands the parts
    // to DetailWriter.
    parts.load(DataSet({QStringLiteral("ID_MainMadeStuff"), QStringLiteral("Id_RowMadeStuff"), QStringLiteral("Id_Stuff")}));
    for (int part : {21, 22}) {
        parts.Append();
        parts.setValue(QStringLiteral("Id_Stuff"), part);
        parts.Post();
    }
    FinalSaveRequest &r = rows.request(67022, 0);
    r.MemTb_4Detail01WorkStuff = &parts;
    r.DetailWriter = [this](const MemoryTable::Change &c) {
        db().exec(QStringLiteral("INSERT INTO RowSubMadeStuff (ID_MainMadeStuff, Id_RowMadeStuff, Id_Stuff) "
                                 "VALUES (:m, :r, :s)"),
                  {{QStringLiteral("m"), c.newValue(QStringLiteral("ID_MainMadeStuff"))},
                   {QStringLiteral("r"), c.newValue(QStringLiteral("Id_RowMadeStuff"))},
                   {QStringLiteral("s"), c.newValue(QStringLiteral("Id_Stuff"))}});
    };
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) << messages.join(QLatin1Char('\n')).toStdString();
    // The query needs no condition because this test stores a single made row. Both parts, 21 and
    // 22, must carry its id together with the header id.
    const qint64 madeRow = db().scalar(QStringLiteral("SELECT id FROM RowMadeStuff")).toLongLong();
    EXPECT_EQ(count(QStringLiteral("RowSubMadeStuff"),
                    QStringLiteral("ID_MainMadeStuff = %1 AND Id_RowMadeStuff = %2").arg(r.IdMain_4Work).arg(madeRow)),
              2);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 0);   // a separation posts no voucher
    EXPECT_EQ(standInCalls.filter(QStringLiteral("AU_UpDateRemainStuff_4Custom|MadeStuff|")).size(), 1);
}

// The read-back of step 301 may fail: a real database error inside it undoes
// only what it wrote, the document is stored, and the form shows nothing new.
TEST_P(DocumentSaveBranchesTest, RealFailureInTheToleratedReadBackUndoesOnlyThatStep)
{
    standIn(QStringLiteral("AU_UpDateRemainStuff"),
            {QStringLiteral("@IdStuff"), QStringLiteral("@StartDate"), QStringLiteral("@EndDate"),
             QStringLiteral("@IdWorkStuff"), QStringLiteral("@WhatUnit"), QStringLiteral("@TS4_AVGFee"),
             QStringLiteral("@YearsID_In")});
    // The named procedure runs the half-finished update and then fails, so there is a real write
    // to undo. Had that write stayed, Explanation would read 'half' at the end.
    procedures->breaking = QStringLiteral("AV_MainWorkOnStuff");
    procedures->halfWrite = QStringLiteral("UPDATE MainWorkOnStuff SET Explanation = 'half'");
    InvoiceRows rows(db(), *ctx);
    rows.addLine(11, 2, 150000);
    FinalSaveRequest &r = rows.request(6, kCustomer);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) << messages.join(QLatin1Char('\n')).toStdString();
    // Proves that the failure did happen. Without it, the checks on the stored document could pass
    // simply because the procedure was not called.
    EXPECT_EQ(procedures->breaks, 1);
    // An unset optional tells the form to leave the field as it is, which differs from a value
    // that is an empty text.
    EXPECT_FALSE(r.shown.Edt_IDWokInput.has_value());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Explanation FROM MainWorkOnStuff")).toString(), QStringLiteral("نقد"));
    EXPECT_EQ(count(QStringLiteral("RowWorkOnStuff")), 1);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 1);
}

// A stock kind needs the stock recomputation of the goods area; a program
// without it fails the save with a message naming it, and nothing of the
// document remains.
TEST_P(DocumentSaveBranchesTest, MissingProcedureOfAnotherAreaFailsTheSaveWithItsName)
{
    // Copies each registered name and its parameter list except the one under test, with bodies
    // that return an empty set. The context keeps only the address of this registry, so it has to
    // outlive the save.
    ProcedureRegistry withoutStock;
    for (const QString &name : registry().names())
        if (name.compare(QStringLiteral("AU_UpDateRemainStuff"), Qt::CaseInsensitive) != 0)
            withoutStock.add(name, registry().parameters(name), [](ProcedureContext &) { return DataSet(); });
    ctx->registry = &withoutStock;
    InvoiceRows rows(db(), *ctx);
    rows.addLine(11, 2, 150000);
    // The save object is kept in a variable because lastStep is asked after the call. The expected
    // 501 shows that the earlier steps had passed, so the empty tables below are the result of
    // undoing them.
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(rows.request(6, kCustomer)));
    EXPECT_EQ(save.lastStep(), 501);
    // This check is fatal because errors.first() on the next line needs a list that is not empty.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("AU_UpDateRemainStuff"))) << errors.first().toStdString();
    EXPECT_EQ(count(QStringLiteral("MainWorkOnStuff")), 0);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 0);
}

// A settlement takes its first row out of the rows it stores; a failed save
// gives it back, so a retry stores the same rows as a first attempt would.
TEST_P(DocumentSaveBranchesTest, SettlementRowsSurviveAFailedSaveAndTheRetry)
{
    standIn(QStringLiteral("AA_CreateEdit_Payment4Sale"),
            {QStringLiteral("@ID_In"), QStringLiteral("@IDMain_In"), QStringLiteral("@IDMainWorkStuff_In"),
             QStringLiteral("@WorkDate_In"), QStringLiteral("@Id_CreateUser_In"), QStringLiteral("@Id_EditUser_In"),
             QStringLiteral("@IdWork")});
    standIn(QStringLiteral("AA_PreSellOrBuy_2_SellOrBuy"),
            {QStringLiteral("@IDMain_In"), QStringLiteral("@DocDate_In"), QStringLiteral("@IDInput_Work"),
             QStringLiteral("@IDCreateUser_In")});
    standIn(QStringLiteral("AU_UpDateRemainStuff_PreSell2SaleBuy"), {QStringLiteral("@IDMain_Payment4Sale_In")});
    for (int kind : {601, 701}) {
        SCOPED_TRACE(kind);
        // The counts on this table below are not filtered by kind, so the rows stored for 601 must
        // be gone before 701 runs.
        db().exec(QStringLiteral("DELETE FROM Payment4Sale"));
        MemoryTable rows;
        rows.load(DataSet({QStringLiteral("ID"), QStringLiteral("ID_Main"), QStringLiteral("IDMainWorkStuff"),
                           QStringLiteral("WorkDate")}));
        // The first row, 11, is the one the save takes out; 12 and 13 are the rows to be stored.
        // Three rows make it visible whether the first one returns and whether the order is kept.
        for (int preInvoice : {11, 12, 13}) {
            rows.Append();
            rows.setValue(QStringLiteral("IDMainWorkStuff"), preInvoice);
            rows.setValue(QStringLiteral("WorkDate"), QStringLiteral("1403/05/10"));
            rows.Post();
        }
        FinalSaveRequest r;
        r.ID_Input = kind;
        r.IdMain_4Work = kind == 701 ? 55 : 0;   // 701 has no header writer: the form names its header
        r.MaskDate = QStringLiteral("1403/05/10");
        r.Ts4_SaveDoc = r.Ts4_FullRowDoc = false;
        r.MemTableEh_Work = &rows;
        // Writes whatever rows the save passes on, without a filter of its own, so the stored rows
        // show directly which ones the save left in the table.
        r.RowWriter = [this](const MemoryTable::Change &c) {
            db().exec(QStringLiteral("INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, WorkDate) VALUES (:m, :p, :d)"),
                      {{QStringLiteral("m"), c.newValue(QStringLiteral("ID_Main"))},
                       {QStringLiteral("p"), c.newValue(QStringLiteral("IDMainWorkStuff"))},
                       {QStringLiteral("d"), c.newValue(QStringLiteral("WorkDate"))}});
        };
        r.PRO_SaveRowDoc = [] { return true; };
        // Two failures in a row matter. If a failed save kept the row it took, the attempts would
        // use up 11 and then 12, the last save would take 13, and nothing would be stored.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Step 403 lies after the conversion at 401 and before the stock step at 501, so the
            // row has already been taken out when the failure strikes.
            failingStep = 403;
            EXPECT_FALSE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
            ASSERT_EQ(rows.RecordCount(), 3);
            rows.First();
            // The returned row must be the first again, since the next attempt takes out whichever
            // row stands there.
            EXPECT_EQ(rows.value(QStringLiteral("IDMainWorkStuff")).toInt(), 11);
        }
        failingStep = 0;
        ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r)) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Payment4Sale WHERE IDMainWorkStuff IN (12, 13)"))
                      .toInt(),
                  2);
        // Together with the check above this proves that 11 was not stored and that the two failed
        // attempts left no rows.
        EXPECT_EQ(count(QStringLiteral("Payment4Sale")), 2);
    }
    // Each attempt reached the pre-invoice's conversion at step 401; only the
    // saves that landed recomputed the stock at step 501.
    EXPECT_EQ(standInCalls.filter(QStringLiteral("AA_PreSellOrBuy_2_SellOrBuy|")).size(), 6);
    EXPECT_EQ(standInCalls.filter(QStringLiteral("AU_UpDateRemainStuff_PreSell2SaleBuy|")).size(), 2);
}

// Instantiates the fixture; without it the TEST_P bodies above would not run.
VARDA_ON_BOTH_ENGINES(DocumentSaveBranchesTest);

} // namespace
