#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"
#include "hub/documents/InvoiceRows.h"

#include "hub/documents/FinalSave.h"

#include <limits>

namespace {

constexpr qint64 kCustomer = 3001;
constexpr qint64 kSales = 4001;
constexpr qint64 kCashBox = 1001;
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// What invoices and receipts post: the figures they show, exactly, and a
// document whose figures 64 bits cannot hold refused with nothing written.
class DocumentAmountsTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        bindAccount(6, kSales);
        bindAccount(1, kCashBox);
        recordStockCalls();
    }

    struct Line
    {
        double quantity;
        qint64 fee;
    };

    bool saveSale(std::initializer_list<Line> lines)
    {
        invoice = std::make_unique<InvoiceRows>(db(), *ctx);
        for (const Line &l : lines)
            invoice->addLine(11, l.quantity, l.fee);
        return FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(invoice->request(6, kCustomer));
    }

    bool saveReceipt(std::initializer_list<qint64> fees)
    {
        receipt = std::make_unique<CashReceiptRows>(db(), *ctx);
        for (qint64 fee : fees)
            receipt->addLine(kCustomer, fee);
        return FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(receipt->request(0, 0));
    }

    qint64 postedTo(qint64 account, const char *side)
    {
        return db().scalar(QStringLiteral("SELECT SUM(%1) FROM RowDoc WHERE Id_Acc = :a").arg(QLatin1String(side)),
                           {{QStringLiteral("a"), account}})
            .toLongLong();
    }

    void expectRefusedWithNothingWritten(const QStringList &before)
    {
        EXPECT_EQ(snapshot(), before);
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_TRUE(errors.last().contains(QStringLiteral("از حدی که برنامه نگه می دارد بیشتر است")))
            << errors.last().toStdString();
        EXPECT_TRUE(messages.join(QLatin1Char(' ')).contains(QStringLiteral("سند مربوطه ذخیره نشد")));
        // The ledger still adds up.
        EXPECT_NO_THROW(db().scalar(QStringLiteral("SELECT SUM(RialBed) + SUM(RialBes) FROM RowDoc")));
    }

    std::unique_ptr<InvoiceRows> invoice;
    std::unique_ptr<CashReceiptRows> receipt;
};

TEST_P(DocumentAmountsTest, SalesPostExactlyWhatQuantityTimesFeeGives)
{
    const struct
    {
        std::initializer_list<Line> lines;
        qint64 amount;
    } cases[] = {
        {{{1, 1500000000}}, 1500000000},
        {{{1, 10000000000}}, 10000000000},
        {{{2, 2500000000}}, 5000000000},
        {{{1, 999999999}}, 999999999},
        {{{0.3, 10}, {0.1, 10}}, 4},
        {{{2.675, 1000}, {1.005, 1000000000000}}, 1005000002675},
        {{{0.5, 3}}, 1},   // the invoice arithmetic drops the fraction
        {{{1, 4000000000000000000}, {1, 1000000000000000000}}, 5000000000000000000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        db().exec(QStringLiteral("DELETE FROM RowDoc"));
        ASSERT_TRUE(saveSale(c.lines)) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(postedTo(kCustomer, "RialBed"), c.amount);
        EXPECT_EQ(postedTo(kSales, "RialBes"), c.amount);
    }
}

TEST_P(DocumentAmountsTest, FiguresPastSixtyFourBitsRefuseTheDocument)
{
    const std::initializer_list<Line> sales[] = {
        {{3, 4000000000000000000}},
        {{1, kMax}},
        {{1, kMax}, {1, 1}},
        {{5, 2000000000000000000}, {-1, 2000000000000000000}},
    };
    for (const auto &lines : sales) {
        SCOPED_TRACE(lines.begin()->fee);
        const QStringList before = snapshot();
        errors.clear();
        EXPECT_FALSE(saveSale(lines));
        expectRefusedWithNothingWritten(before);
    }
    const QStringList before = snapshot();
    errors.clear();
    EXPECT_FALSE(saveReceipt({kMax, 1}));
    expectRefusedWithNothingWritten(before);
}

TEST_P(DocumentAmountsTest, ALedgerNearTheLimitRefusesTheDocumentThatWouldTakeItPast)
{
    ASSERT_TRUE(saveReceipt({4600000000000000000}));
    ASSERT_TRUE(saveReceipt({4500000000000000000}));
    const QStringList before = snapshot();
    EXPECT_FALSE(saveReceipt({200000000000000000}));
    expectRefusedWithNothingWritten(before);
}

VARDA_ON_BOTH_ENGINES(DocumentAmountsTest);

} // namespace
