/*
 * Writes goods document headers and rows through GoodsDocumentWriter and reads them back with
 * plain SQL, so the checks do not depend on the writer's own answers. Rows need the id of a header
 * written first. The tests cover the choice of operation code, large amounts, values taken from
 * the running program, tax records that point back to a sale, and failed writes, which answer 0.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/GoodsDocumentWriter.h"

namespace {

// Above the signed 32-bit maximum of 2147483647, so an amount cut to 32 bits would come back as
// -1294967289. A single-precision float would also lose it, rounding to 3000000000.
constexpr qint64 kBeyond32Bits = 3'000'000'007LL;

class GoodsDocumentWriterTest : public DocumentEngineTest
{
protected:
    // The smallest header the tests need, with no id in it; an edit has to set Id_In itself.
    WorkStuffHeaderArgs invoice()
    {
        WorkStuffHeaderArgs a;
        a.IDInput_In = 6;
        a.DocDate_In = QStringLiteral("1403/05/10");
        a.IDAcc_In = 501;
        a.AccDesc_In = QStringLiteral("خریدار");
        return a;
    }

    // The column names go into the SQL text as written, and the values come back in that same
    // order. An id without a row gives an empty list, which fails a comparison instead of
    // crashing.
    QVariantList header(qint64 id, const char *columns)
    {
        const DataSet ds = db().query(QStringLiteral("SELECT %1 FROM MainWorkOnStuff WHERE id = :id").arg(QLatin1String(columns)),
                                      {{QStringLiteral("id"), id}});
        return ds.allRows().value(0);
    }
};

TEST(GoodsDocumentWriterCodes, OperationCodeFollowsTheCallerAndTheNewFlag)
{
    struct Case
    {
        int work;
        bool isNew;
        int expected;
    };
    // Codes 1 and 1000 follow the flag, giving 1 for new and 2 for an edit. The others come back
    // unchanged: 8888 stays 8888 even though its flag is false.
    for (const Case &c : QList<Case>{{1, true, 1}, {1, false, 2}, {1000, false, 2}, {1000, true, 1},
                                     {1001, true, 1001}, {8888, false, 8888}, {666666, true, 666666},
                                     {6666661, false, 6666661}})
        EXPECT_EQ(GoodsDocumentWriter::operationCode(c.work, c.isNew), c.expected) << c.work << c.isNew;
}

TEST_P(GoodsDocumentWriterTest, AmountsBeyond32BitsReadBackExactly)
{
    GoodsDocumentWriter writer(*ctx);
    WorkStuffHeaderArgs a = invoice();
    a.Discount01_In = kBeyond32Bits;
    a.Tax01_In = -kBeyond32Bits - 1;
    a.Discount02_In = 12.5;
    const quint32 id = writer.PRO_CreateEdit_MainWork_OnStuff(a, true, 1);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(header(id, "Discount01, Tax01"), (QVariantList{kBeyond32Bits, -kBeyond32Bits - 1}));

    WorkStuffRowArgs r;
    r.IdMain_In = id;
    r.IDStore_In = 1;
    r.IdStuff_In = 31;
    r.ValueUnit01_In = 2.5;
    r.Fee_In = 1200;
    // Each amount differs by one, so values stored in each other's columns would be noticed as
    // well as lost digits.
    r.Discount01_In = kBeyond32Bits + 1;
    r.DisCount03_In = kBeyond32Bits + 2;
    r.Tax01_In = kBeyond32Bits + 3;
    const qint64 row = writer.Pro_CreateEdit_RowWork_OnStuff(r, 1);
    ASSERT_GT(row, 0);
    const DataSet ds = db().query(QStringLiteral("SELECT Discount01, DisCount03, Tax01, Fee, Id_Main FROM RowWorkOnStuff "
                                                 "WHERE id = :id"),
                                  {{QStringLiteral("id"), row}});
    EXPECT_EQ(ds.allRows().value(0),
              (QVariantList{kBeyond32Bits + 1, kBeyond32Bits + 2, kBeyond32Bits + 3, 1200, qint64(id)}));
}

TEST_P(GoodsDocumentWriterTest, PeriodUserAndItemLanguageComeFromTheRunNotTheCaller)
{
    GoodsDocumentWriter writer(*ctx, 3);
    const quint32 first = writer.PRO_CreateEdit_MainWork_OnStuff(invoice(), true, 1);
    // Changed between two calls on the same writer: the second header must carry period 2 and user
    // 9, which fails if the writer keeps the values it saw at construction. The item language 3
    // was given to the constructor and stays the same.
    app.YearsID = 2;
    app.UserID = 9;
    const quint32 second = writer.PRO_CreateEdit_MainWork_OnStuff(invoice(), true, 1);
    EXPECT_EQ(header(first, "YearsID, Id_CreateUser, ItemLang"), (QVariantList{1, 7, 3}));
    EXPECT_EQ(header(second, "YearsID, Id_CreateUser, ItemLang"), (QVariantList{2, 9, 3}));

    // An edit (not new) rewrites the header it names.
    WorkStuffHeaderArgs edit = invoice();
    edit.Id_In = first;
    edit.Explanation_In = QStringLiteral("ویرایش شد");
    // The answer is the id that was passed in, so no second header is made. The edit user is 9,
    // the user at the time of the edit, not 7, who created it.
    EXPECT_EQ(writer.PRO_CreateEdit_MainWork_OnStuff(edit, false, 1), first);
    EXPECT_EQ(header(first, "Explanation, Id_EditUser"), (QVariantList{QStringLiteral("ویرایش شد"), 9}));
}

TEST_P(GoodsDocumentWriterTest, TaxCancellationAndCorrectionRecords)
{
    GoodsDocumentWriter writer(*ctx);
    const quint32 sale = writer.PRO_CreateEdit_MainWork_OnStuff(invoice(), true, 1);
    ASSERT_GT(sale, 0u);
    // A cancellation is a document of its own: it gets a new id and kind 666, refers to the sale,
    // and takes over its account 501 but not its date. The sale itself is marked with 666.
    const quint32 cancelling = writer.PRO_CreateCancelEdit_MainWork_OnStuff(sale, QStringLiteral("1403/05/11"),
                                                                             GoodsDocumentWriter::kTaxCancellation);
    ASSERT_GT(cancelling, 0u);
    EXPECT_NE(cancelling, sale);
    EXPECT_EQ(header(cancelling, "ID_Input, IdReference, Id_Acc, DocDate, Id_WokInput"),
              (QVariantList{666, qint64(sale), 501, QStringLiteral("1403/05/11"), 1}));
    EXPECT_EQ(header(sale, "TaxReferenceStatus").value(0).toInt(), 666);

    // Its one tag line.
    WorkStuffRowArgs tag;
    // The line hangs on the cancelling document, not on the sale.
    tag.IdMain_In = cancelling;
    tag.IDStore_In = 666;
    tag.IdStuff_In = 1000000000;
    tag.StuffDesc_In = QStringLiteral("A1B2C3D4E5F6G7H8I9J0KL");
    tag.ValueUnit01_In = 1;
    EXPECT_GT(writer.Pro_CreateEdit_RowWork_OnStuff(tag, GoodsDocumentWriter::kTaxCancellation), 0);

    // A correction, unlike a cancellation, makes no new document: it answers the sale's own id and
    // replaces the mark 666 with 6661.
    EXPECT_EQ(writer.PRO_CreateCancelEdit_MainWork_OnStuff(sale, QString(), GoodsDocumentWriter::kTaxCorrection), sale);
    EXPECT_EQ(header(sale, "TaxReferenceStatus").value(0).toInt(), 6661);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(GoodsDocumentWriterTest, FailureShowsOneBoxAndAnswersZero)
{
    GoodsDocumentWriter writer(*ctx);
    // Names only the row procedure, so the header below is still written. The single error counted
    // afterwards confirms that it raised none.
    procedures->breaking = QStringLiteral("AA_CreateEdit_RowWork_OnStuff");
    WorkStuffRowArgs r;
    r.IdMain_In = writer.PRO_CreateEdit_MainWork_OnStuff(invoice(), true, 1);
    EXPECT_EQ(writer.Pro_CreateEdit_RowWork_OnStuff(r, 1), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("box|Pro_CreateEdit_RowWork_OnStuff")));
    // A line of a header that is not there is not written.
    procedures->breaking.clear();
    // With the procedure working again, the 0 now comes from the missing header alone.
    r.IdMain_In = 999999;
    EXPECT_EQ(writer.Pro_CreateEdit_RowWork_OnStuff(r, 1), 0);
}

VARDA_ON_BOTH_ENGINES(GoodsDocumentWriterTest);

} // namespace
