#include "hub/HubDatabaseTest.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentVersions.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/InvoiceSettlementSwitch.h"
#include "shared/TAppDetail.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// A sale invoice of period 1 written through the header writer with every
// field the list does not show filled in, and the context of a save.
class InvoiceSettlementSwitchTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = 3;
        env().details().YearsID = 1;
        invoice = env()
                      .connection()
                      .call(u"AA_CreateEdit_MainWork_OnStuff"_s,
                            {{u"@ID_In"_s, 0},            {u"@IDInput_In"_s, 6},
                             {u"@DocDate_In"_s, u"1403/02/01"_s}, {u"@WorkDate_In"_s, u"1403/03/01"_s},
                             {u"@IdAcc_In"_s, 41},        {u"@IDSaller_In"_s, 42},
                             {u"@IDTafsiliSaller_In"_s, 43}, {u"@IDTafsiliDistribution_In"_s, 44},
                             {u"@IDTafsiliDriverCar_In"_s, 45}, {u"@FlyType_In"_s, 3},
                             {u"@PaymentTypeSale_In"_s, 2}, {u"@DriverCarName_In"_s, u"رضا"_s},
                             {u"@CarNumber_In"_s, u"12ب345"_s}, {u"@Discount01_In"_s, 300},
                             {u"@Tax02_In"_s, 9},         {u"@IdStatus_In"_s, 5},
                             {u"@DestinationAddress_In"_s, u"تهران"_s}, {u"@YearsID_In"_s, 1},
                             {u"@Id_Work"_s, 1}})
                      .Expr1();
        ctx = HubDocumentContext::make(env());
        ASSERT_TRUE(ctx);
        ctx->prompts.message = [this](const QString &text, const QString &, const QString &, int) {
            told << text;
            return 0;
        };
    }

    // Every stored field but the state and the edit's own stamps.
    QVariantList stored()
    {
        DataSet row = db().query(u"SELECT * FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, invoice}});
        QVariantList out;
        for (const QString &f : row.fieldNames())
            if (!QStringList{u"Id_Status"_s, u"EditDate"_s, u"Id_EditUser"_s, u"EditVersion"_s, u"FeePayable"_s}
                     .contains(f, Qt::CaseInsensitive))
                out << row.value(f);
        return out;
    }

    int status() { return db().scalar(u"SELECT Id_Status FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, invoice}}).toInt(); }

    qint64 invoice = 0;
    std::unique_ptr<DocumentEngineContext> ctx;
    QStringList told;
};

// The state changes; every other stored field stays as it was.
TEST_P(InvoiceSettlementSwitchTest, TheStateChangesAndNothingElseOfTheHeader)
{
    const QVariantList before = stored();
    for (const int state : {1, 2, 1}) {
        ASSERT_TRUE(InvoiceSettlementSwitch(*ctx).save(invoice, state));
        EXPECT_EQ(status(), state);
        EXPECT_EQ(stored(), before);
    }
    EXPECT_TRUE(told.isEmpty());
}

// Another workstation saved the invoice after this one's form noted it:
// the switch is refused and told, the state stays. A form of this
// workstation with the invoice open finds its own later save refused.
TEST_P(InvoiceSettlementSwitchTest, TheEditNumberOfAnOpenInvoiceIsClaimed)
{
    DocumentVersions &versions = env().documentVersions();
    versions.noteEditing(*ctx, u"MainWorkOnStuff"_s, invoice, [] {});
    env().connection().call(u"AU_DocumentEditVersion"_s,
                            {{u"@Table_In"_s, u"MainWorkOnStuff"_s}, {u"@Id_In"_s, invoice}, {u"@Version_In"_s, -1}});
    EXPECT_FALSE(InvoiceSettlementSwitch(*ctx).save(invoice, 1));
    EXPECT_EQ(status(), 5);
    EXPECT_EQ(told, QStringList{DocumentVersions::changedText()});

    // The refusal showed the form the stored invoice again.
    ASSERT_TRUE(InvoiceSettlementSwitch(*ctx).save(invoice, 1));
    EXPECT_EQ(status(), 1);
    EXPECT_THROW(versions.claim(*ctx, u"MainWorkOnStuff"_s, invoice), DocumentVersions::Changed);
}

VARDA_ON_BOTH_ENGINES(InvoiceSettlementSwitchTest);

} // namespace
