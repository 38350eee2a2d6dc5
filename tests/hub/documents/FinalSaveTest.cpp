/*
 * Saves cash receipts through FinalSave and compares the stored header, lines and voucher with
 * what was entered. CashReceiptRows holds the lines as pending changes and builds the request, and
 * FinalSave writes the resulting ids back into that request. The save runs through numbered steps,
 * and the tests make single steps fail, through failingStep or through bad data, to prove that
 * nothing is half stored and that the user's lines stay ready for another try.
 */
#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/DocumentDispatchers.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/FinalSave.h"

namespace {

constexpr qint64 kCashBox = 1001;
constexpr qint64 kCustomer = 2001;
constexpr qint64 kOther = 2002;

class FinalSaveTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The voucher needs this account for the cash side of the receipt, so it is bound before
        // any save.
        bindAccount(1, kCashBox);
        rows = std::make_unique<CashReceiptRows>(db(), *ctx);
    }

    // Saves a new receipt of two lines; answers the header id.
    qint64 saveNewReceipt()
    {
        // Loading header 0 starts an empty sheet, also dropping lines left from an earlier load.
        rows->load(0);
        rows->addLine(kCustomer, 500000, QStringLiteral("قسط اول"));
        rows->addLine(kOther, 250000);
        // Zero for both ids asks for a new document. This is a reference, because the save puts
        // the new header id into the request itself.
        FinalSaveRequest &r = rows->request(0, 0);
        EXPECT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
        return r.IdMain_4Work;
    }

    // Follows the link kept in the cheque header. Ask again after a new save rather than reusing
    // an id from another document.
    qint64 voucherOf(qint64 header)
    {
        return db().scalar(QStringLiteral("SELECT ID_Doc FROM MainChek WHERE id = :id"), {{QStringLiteral("id"), header}})
            .toLongLong();
    }

    std::unique_ptr<CashReceiptRows> rows;
};

TEST_P(FinalSaveTest, NewReceiptWritesHeaderLinesAndBalancedVoucher)
{
    const qint64 header = saveNewReceipt();
    ASSERT_GT(header, 0);
    const qint64 voucher = voucherOf(header);
    ASSERT_GT(voucher, 0);
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Main = %1").arg(header)), 2);
    const DataSet doc = db().query(QStringLiteral("SELECT InpUnit_Code, Ts4StatusDoc, Explanation, DayNum FROM MainDoc "
                                                  "WHERE id = :id"),
                                   {{QStringLiteral("id"), voucher}});
    EXPECT_EQ(doc.value(QStringLiteral("InpUnit_Code")).toInt(), 1101);
    EXPECT_EQ(doc.value(QStringLiteral("Ts4StatusDoc")).toInt(), 11);
    EXPECT_EQ(doc.value(QStringLiteral("Explanation")).toString(), QStringLiteral("دریافت نقدی"));
    // The tenth day of the fifth Persian month: four months of 31 days and 10 days make day 134 of
    // the year.
    EXPECT_EQ(doc.value(QStringLiteral("DayNum")).toInt(), 4 * 31 + 10);
    // The cash box is debited with the whole receipt, 500000 + 250000.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(RialBed) FROM RowDoc WHERE Id_Main = :v AND Id_Acc = :a"),
                          {{QStringLiteral("v"), voucher}, {QStringLiteral("a"), kCashBox}})
                  .toLongLong(),
              750000);
    // Debits and credits of the voucher must cancel out.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc WHERE Id_Main = :v"),
                          {{QStringLiteral("v"), voucher}})
                  .toLongLong(),
              0);
    // The rows are stored: the cache holds nothing pending and the trace ends.
    EXPECT_FALSE(rows->table.UpdatesPending());
    EXPECT_EQ(trace.lines.last(), QStringLiteral("SvFn: 504 -Final"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(FinalSaveTest, EditedReceiptReplacesItsVoucherRowsInTheSameVoucher)
{
    const qint64 header = saveNewReceipt();
    const qint64 voucher = voucherOf(header);
    rows->load(header);
    rows->table.First();
    // Only the first line changes, from 500000 to 900000, so the cash box must end at 900000 +
    // 250000 = 1150000.
    rows->table.setValue(QStringLiteral("Fee"), qint64(900000));
    rows->table.Post();
    FinalSaveRequest &r = rows->request(header, voucher);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
    EXPECT_EQ(r.IdMain_4Work, header);
    EXPECT_EQ(r.IDMnDoc_UseInSave, voucher);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 1);
    // Four rows in all: those of the first save were replaced. If they had stayed, the number
    // would be higher and the sums doubled up.
    EXPECT_EQ(count(QStringLiteral("RowDoc")), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(RialBed) FROM RowDoc WHERE Id_Acc = :a"),
                          {{QStringLiteral("a"), kCashBox}})
                  .toLongLong(),
              1150000);
}

// Steps at which an injected failure, a refused row or a failing voucher
// builder must leave nothing of a new document, and the user's rows intact.
TEST_P(FinalSaveTest, FailingStepOfNewDocumentLeavesNothing)
{
    for (int step : {104, 202, 305, 306, 307, 402, 403, 501}) {
        SCOPED_TRACE(step);
        messages.clear();
        // Set anew in each round, so each step gets its own failure.
        failingStep = step;
        rows->load(0);
        rows->addLine(kCustomer, 500000);
        FinalSaveRequest &r = rows->request(0, 0);
        EXPECT_FALSE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
        // The ids have to return to 0, or the next try would take the document for an existing
        // one.
        EXPECT_EQ(r.IdMain_4Work, 0);
        EXPECT_EQ(r.IDMnDoc_UseInSave, 0);
        // DocNumber is among the tables, so a failed save uses up no document number.
        for (const char *table : {"MainDoc", "RowDoc", "MainChek", "RowChekLv01", "DocNumber"})
            EXPECT_EQ(count(QLatin1String(table)), 0) << table;
        // First the message with the failed step, then the general one that the document was not
        // saved.
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages.first(), QStringLiteral("خطای شبکه|شماره خطای شبکه  :  \r\r") + QString::number(step));
        EXPECT_EQ(messages.last(), QStringLiteral("خطا|خطا در ذخیره\r\rسند مربوطه ذخیره نشد"));
        EXPECT_EQ(rows->table.RecordCount(), 1);
        // The line is still pending, so the user can save again without typing it anew.
        EXPECT_TRUE(rows->table.UpdatesPending());
    }
}

TEST_P(FinalSaveTest, FailingStepOfEditedDocumentChangesNothing)
{
    const qint64 header = saveNewReceipt();
    const qint64 voucher = voucherOf(header);
    // Taken after the first save, as the state each failing round has to leave behind.
    const QStringList before = snapshot();
    for (int step : {104, 202, 305, 306, 307, 402, 403, 501}) {
        SCOPED_TRACE(step);
        messages.clear();
        failingStep = step;
        rows->load(header);
        rows->table.First();
        rows->table.setValue(QStringLiteral("Fee"), qint64(1));
        rows->table.Post();
        rows->addLine(kOther, 7);
        // The date changes along with a line and an added row, so header, lines and voucher would
        // all differ if any part of the save were kept.
        FinalSaveRequest &r = rows->request(header, voucher, QStringLiteral("1403/06/01"));
        EXPECT_FALSE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(r.IdMain_4Work, header);
        EXPECT_EQ(r.IDMnDoc_UseInSave, voucher);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.first().endsWith(QStringLiteral("\r\r") + QString::number(step)));
        // The two stored lines and the one just added: the form keeps the user's edits although
        // the database was put back.
        EXPECT_EQ(rows->table.RecordCount(), 3);
        EXPECT_TRUE(rows->table.UpdatesPending());
    }
}

TEST_P(FinalSaveTest, RefusedRowFailsAtStep306AndKeepsTheRows)
{
    rows->addLine(kCustomer, 500000);
    rows->refuseRows = true;
    FinalSaveRequest &r = rows->request(0, 0);
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(r));
    EXPECT_EQ(save.lastStep(), 306);
    EXPECT_EQ(count(QStringLiteral("MainChek")), 0);
    rows->refuseRows = false;
    // The same line is saved without being entered again, which shows that the refusal left it
    // pending.
    EXPECT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(rows->request(0, 0)));
    EXPECT_EQ(count(QStringLiteral("RowChekLv01")), 1);
}

TEST_P(FinalSaveTest, VoucherBuilderWithoutAccountFailsAtStep403)
{
    // With no automatic accounts the voucher rows cannot be built. By then the voucher header was
    // already written, so its absence shows that it was taken back.
    db().exec(QStringLiteral("DELETE FROM AccAuto"));
    rows->addLine(kCustomer, 500000);
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(rows->request(0, 0)));
    EXPECT_EQ(save.lastStep(), 403);
    EXPECT_EQ(count(QStringLiteral("MainDoc")), 0);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("log|")));
}

TEST_P(FinalSaveTest, RowsThatNeverReachTheirTableFailAtStep307)
{
    rows->addLine(kCustomer, 500000);
    FinalSaveRequest &r = rows->request(0, 0);
    // A writer that reports success and stores nothing. Step 306 sees no error, and step 307
    // notices that the lines are missing from the table.
    r.RowWriter = [](const MemoryTable::Change &) {};
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(r));
    EXPECT_EQ(save.lastStep(), 307);
}

// No line was added, so the save stops before any row is written.
TEST_P(FinalSaveTest, EmptyRowsFailAtStep305)
{
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(rows->request(0, 0)));
    EXPECT_EQ(save.lastStep(), 305);
}

TEST_P(FinalSaveTest, VoucherHeaderThatAnswersNothingFailsAtStep104)
{
    rows->addLine(kCustomer, 500000);
    FinalSaveRequest &r = rows->request(0, 0);
    // Dropped after the request is built, so that the save itself is the first to miss the table.
    db().execDdl(QStringLiteral("DROP TABLE MainDoc"));
    FinalSave save(*ctx);
    EXPECT_FALSE(save.PRO_SaveFinalLV_OtherSaveDoc(r));
    EXPECT_EQ(save.lastStep(), 104);
    EXPECT_EQ(count(QStringLiteral("MainChek")), 0);
}

TEST_P(FinalSaveTest, BadIdTextsCountAsZeroAndTheSaveGoesOn)
{
    rows->addLine(kCustomer, 500000);
    FinalSaveRequest &r = rows->request(0, 0);
    r.Edt_DriverCarID = QStringLiteral("abc");
    // A number followed by other text is not read as 12 but counts as zero, like "abc". Each of
    // the two texts reports its own error.
    r.Edt_IDSaller = QStringLiteral("12x");
    EXPECT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("box|")));
}

TEST_P(FinalSaveTest, TraceNamesEveryStepInOrder)
{
    rows->addLine(kCustomer, 500000);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(rows->request(0, 0)));
    QStringList steps;
    for (const QString &line : trace.lines)
        if (line.startsWith(QStringLiteral("SvFn: ")))
            steps << line.section(QLatin1Char(' '), 1, 1);
    // The list for a new document. The numbers are not continuous: 200 is followed by 202, and 501
    // by 503.
    EXPECT_EQ(steps.join(QLatin1Char(',')),
              QStringLiteral("100,101,102,103,104,200,202,301,302,303,304,305,306,307,401,402,403,404,501,503,504"));
    EXPECT_TRUE(trace.lines.contains(QStringLiteral("SvFn: 103 -NewDoc")));
    EXPECT_TRUE(trace.errorCaptions.contains(QStringLiteral("40303")));
}

TEST_P(FinalSaveTest, TwinOfDetailModeTracesWithoutSuffixes)
{
    rows->addLine(kCustomer, 500000);
    FinalSaveRequest &r = rows->request(0, 0);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDocNew(r));
    // The list is searched for whole lines, so a line with a suffix would not match.
    EXPECT_TRUE(trace.lines.contains(QStringLiteral("SvFn: 100")));
    EXPECT_FALSE(trace.lines.contains(QStringLiteral("DocTp: 0")));
    EXPECT_TRUE(trace.gr04Captions.last().startsWith(QStringLiteral("IDInp: 1101 -MT: 1")));
    EXPECT_TRUE(trace.lines.contains(QStringLiteral("SvFn- Ts4_MemTbRowUpDate_2NextLv: 1")));
    // The twin reads the cheque header back for the number it shows.
    EXPECT_EQ(r.shown.Edt_IDWokInput.value_or(QString()), QString::number(r.IdMain_4Work));
    EXPECT_EQ(trace.errorCaptions.last(), QStringLiteral("404"));
}

// A line of a cash sheet is not deleted from a form that shows the sheet
// as it was before it was saved again; shown again, it is.
TEST_P(FinalSaveTest, ALineOfASheetSavedSinceItsFormShowedItIsNotDeleted)
{
    DocumentVersions versions;
    ctx->versions = &versions;
    const qint64 header = saveNewReceipt();
    // The smallest id is the first line of the sheet, which the later save by the other
    // workstation keeps.
    const qint64 line =
        db().scalar(QStringLiteral("SELECT MIN(ID) FROM RowChekLv01 WHERE Id_Main = :h"), {{QStringLiteral("h"), header}})
            .toLongLong();
    int reloads = 0;
    QObject form;
    // Remembers the state of the sheet this form shows and the callback that shows it again.
    versions.noteEditing(*ctx, QStringLiteral("MainChek"), header, [&reloads] { ++reloads; }, &form);
    // Another workstation saves the sheet meanwhile.
    DocumentVersions elsewhere;
    // A separate register, so the save below is not noted in the first one, which goes on holding
    // the older state.
    ctx->versions = &elsewhere;
    rows->load(header);
    rows->addLine(kOther, 1000);
    ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(rows->request(header, voucherOf(header))));
    ctx->versions = &versions;

    const auto deleteLine = [&] {
        return DocumentDispatchers(*ctx, DocumentDispatchOpeners{}).PRO_Del4AllCheckCashBank(1101, int(line), int(header), 0);
    };
    messages.clear();
    // Refused with 0 and one reload. The reload brings the form up to date, so the same call is
    // accepted the second time.
    EXPECT_EQ(deleteLine(), 0);
    EXPECT_EQ(reloads, 1);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().endsWith(DocumentVersions::changedBeforeDeleteText()));
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("ID = %1").arg(line)), 1);
    EXPECT_GT(deleteLine(), 0);
    EXPECT_EQ(count(QStringLiteral("RowChekLv01"), QStringLiteral("ID = %1").arg(line)), 0);
}

// The suite runs through this instantiation alone.
VARDA_ON_BOTH_ENGINES(FinalSaveTest);

} // namespace
