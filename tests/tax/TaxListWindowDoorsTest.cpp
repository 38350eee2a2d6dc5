#include "tax/TaxListWindowDoors.h"

#include "hub/HubDatabaseTest.h"

#include "database/vouchers/VoucherBooks.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/HubDocumentContext.h"
#include "shared/TAppDetail.h"
#include "support/SavedInvoice.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One sale of 2 × 1,000 at 9 % tax, saved through the program's writers;
// the doors the invoice list's tax actions use are run over its company.
class TaxListWindowDoorsTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = 3;
        app.Date4_StartThisYears = u"1403/01/01"_s;
        app.Date4_EndThisYears = u"1403/12/29"_s;
        app.Tarikh_Main = u"1403/06/01"_s;
        VoucherBooks books(db());
        years = books.period();
        app.YearsID = quint16(years);
        const qint64 party = books.account(u"آرش"_s, VoucherBooks::kPermanent, 101);
        sale = SavedInvoice{6, u"1403/02/01"_s, party, 2, 1000, 9}.save(env().connection(), years);
        doors = TaxListWindowDoors::over(env(), nullptr, [this](const QString &line) { traced << line; });
    }

    TMain1WorkStuff header(qint64 id)
    {
        std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(env());
        TMain1WorkStuff out;
        EXPECT_TRUE(ctx && DocumentServices(*ctx).PRO_Get_1MainWorkStuff(id, out)) << id;
        return out;
    }

    int years = 0;
    qint64 sale = 0;
    TaxListDoors doors;
    QStringList traced;
};

} // namespace

TEST_P(TaxListWindowDoorsTest, TheInvoiceIsReadAndItsVerdictStored)
{
    const QList<TaxGoodsRow> rows = doors.goodsRows(sale);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows.first().ValueUnit01, 2);
    EXPECT_EQ(rows.first().FeeRow, 2000);
    EXPECT_EQ(rows.first().FeeTax, 180);
    EXPECT_EQ(rows.first().FinalFeeRow, 2180);
    const TMain1WorkStuff saved = header(sale);
    EXPECT_GT(saved.Id_WokInput, 0);
    EXPECT_EQ(doors.invoiceNumber(sale), saved.Id_WokInput);
    EXPECT_EQ(doors.invoiceNumber(sale + 1000), 0);

    doors.store(sale, u"A1B2C30000000000000013"_s, u"a00000001-0000-0000-0000"_s, u"{}"_s, u"0"_s);
    const TMain1WorkStuff stored = header(sale);
    EXPECT_EQ(stored.TaxID, u"A1B2C30000000000000013"_s);
    EXPECT_EQ(stored.TaxReferenceNumber, u"a00000001-0000-0000-0000"_s);
    doors.trace(u"Tx01"_s);
    EXPECT_EQ(traced, QStringList{u"Tx01"_s});
}

TEST_P(TaxListWindowDoorsTest, ACancellationIsAnInvoiceOfItsOwnWithOneRow)
{
    const qint64 cancel = doors.createCancelEdit(sale, u"1403/03/05"_s, 666666);
    ASSERT_GT(cancel, 0);
    EXPECT_NE(cancel, sale);
    EXPECT_EQ(header(cancel).ID_Input, 666);
    EXPECT_GT(doors.createCancelRow(cancel, u"ابطال فاکتور 1"_s), 0);
    const QList<TaxGoodsRow> rows = doors.goodsRows(cancel);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().StuffDesc, u"ابطال فاکتور 1"_s);
    // The cancelled sale keeps its own row.
    EXPECT_EQ(doors.goodsRows(sale).size(), 1);
}

VARDA_ON_BOTH_ENGINES(TaxListWindowDoorsTest);
