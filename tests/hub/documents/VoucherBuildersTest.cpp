/*
 * Sets up cash and cheque documents in a test database, lets the voucher builders post them and
 * compares the debit and credit totals of the resulting RowDoc rows. The cash test runs the whole
 * final save with the builder plugged in as its row-saving callback; the cheque test makes the
 * voucher header and the documents itself and calls the second builder directly. In the cheque
 * test the voucher must exist first, since the builder is given the document's id and not the
 * voucher's. The expected postings rely on the accounts bound in SetUp().
 */
#include "hub/documents/CashReceiptRows.h"
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/DatabaseVoucherBuilders.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/VoucherHeaderStep.h"

namespace {

constexpr qint64 kCashBox = 1001;
constexpr qint64 kCustomer = 2001;
constexpr qint64 kBank = 1201;
constexpr qint64 kHolder = 1301;
constexpr qint64 kReceivedCheques = 1302;

// The database builders of the cheque, cash and bank vouchers with the
// switches their callers pass: "no effect on the accounts" (SaveDoc4Work 10)
// and "only the automatic-account side" (OnlyAutoAcc2Doc 11).
class VoucherBuildersTest : public DocumentEngineTest
{
protected:
    // The opposite values, 11 for posting and 10 for both sides, make up the first case of each
    // table. Debit and credit are kept apart because a one-sided voucher is a valid outcome for
    // the cash builder.
    struct Switches
    {
        const char *name;
        int saveDoc4Work;
        int onlyAutoAcc2Doc;
        qint64 debit;    // the voucher's debit total
        qint64 credit;   // its credit total
    };

    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function alone, so it must
        // be asked about here; otherwise the bindings would run without a ready database.
        if (IsSkipped() || HasFatalFailure())
            return;
        bindAccount(1, kCashBox);
        // The cheque test names this account in no document, so its expected posting there depends
        // on this binding.
        bindAccount(3, kReceivedCheques);
    }

    qint64 total(qint64 voucher, const char *column)
    {
        // COALESCE turns the sum over no rows into 0, the value expected when nothing is posted. A
        // column name cannot be bound as a parameter and is pasted into the SQL, so pass literal
        // names only.
        return db().scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM RowDoc WHERE Id_Main = :v").arg(QLatin1String(column)),
                           {{QStringLiteral("v"), voucher}})
            .toLongLong();
    }

    // A received cheque at the cash box, in a cheque document of its own.
    qint64 insertCheque(qint64 fee, qint64 holder)
    {
        // The document goes in first because the cheque row needs its id. What is returned is the
        // cheque row's id, the one the operation's list uses, and a holder of 0 stands for none
        // recorded.
        const qint64 document = db().insert(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate) "
                                                           "VALUES (3, :payer, '1403/05/01')"),
                                            {{QStringLiteral("payer"), kCustomer}}, QStringLiteral("id"));
        return db().insert(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Fee, Id_AccLast, InpUnit_Code, "
                                          "Id_Status, CommericalType, ChekNumber) VALUES (:doc, :fee, :holder, 3, 1, "
                                          "1, '1')"),
                           {{QStringLiteral("doc"), document}, {QStringLiteral("fee"), fee},
                            {QStringLiteral("holder"), holder}},
                           QStringLiteral("ID"));
    }
};

TEST_P(VoucherBuildersTest, CashReceiptBuilderFollowsItsSwitches)
{
    const Switches cases[] = {
        {"both sides", 11, 10, 500000, 500000},
        {"no effect on the accounts", 10, 10, 0, 0},
        {"only the automatic side", 11, 11, 500000, 0},
    };
    for (const Switches &c : cases) {
        SCOPED_TRACE(c.name);
        CashReceiptRows rows(db(), *ctx);
        rows.addLine(kCustomer, 500000);
        FinalSaveRequest &r = rows.request(0, 0);
        // r is captured by reference, so the document id is read when the save calls back and not
        // at this point. The builder's switches come from the current case, and returning true
        // lets the save go on.
        r.PRO_SaveRowDoc = [this, &r, &c]() {
            DatabaseVoucherBuilders(*ctx).Pro_CreateDocFromMainCheck(int(r.IdMain_4Work), c.saveDoc4Work,
                                                                     c.onlyAutoAcc2Doc, 10);
            return true;
        };
        ASSERT_TRUE(FinalSave(*ctx).PRO_SaveFinalLV_OtherSaveDoc(r));
        EXPECT_EQ(total(r.IDMnDoc_UseInSave, "RialBed"), c.debit);
        EXPECT_EQ(total(r.IDMnDoc_UseInSave, "RialBes"), c.credit);
        // The account lookup needs a debit row, and the case without effect has none. With only
        // the automatic side the voucher stays one-sided: 500000 in debit on the cash box against
        // 0 in credit.
        if (c.debit > 0) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT Id_Acc FROM RowDoc WHERE Id_Main = :v AND RialBed > 0"),
                                  {{QStringLiteral("v"), r.IDMnDoc_UseInSave}})
                          .toLongLong(),
                      kCashBox);
        }
    }
}

// A collection moves each listed cheque from the account that holds it (the
// received-cheques account when none is recorded) to the bank of the operation.
// An operation always posts both sides of each cheque: its voucher balances.
TEST_P(VoucherBuildersTest, ChequeOperationBuilderPostsTheListedCheques)
{
    const Switches cases[] = {
        {"both sides", 11, 10, 300000, 300000},
        {"no effect on the accounts", 10, 10, 0, 0},
        {"only the automatic side asked", 11, 11, 300000, 300000},
    };
    for (const Switches &c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass makes its own voucher, so the totals start from zero and do not add up across
        // the cases.
        const qint64 voucher = VoucherHeaderStep(*ctx).PRO_SaveMainDoc_OtherSaveDoc(QStringLiteral("1403/05/10"), nullptr,
                                                                                   true, 0, 34, QString(), 0);
        ASSERT_GT(voucher, 0);
        // ID_Doc ties the operation to the voucher just made; the builder receives the id of this
        // row alone and has to reach the voucher and the bank through it.
        const qint64 header = db().insert(QStringLiteral("INSERT INTO MainChek (ID_Input, ID_Doc, DocDate, Id_Acc, "
                                                         "Id_WorkUser) VALUES (34, :v, '1403/05/10', :bank, :user)"),
                                          {{QStringLiteral("v"), voucher},
                                           {QStringLiteral("bank"), kBank},
                                           {QStringLiteral("user"), kUser}},
                                          QStringLiteral("id"));
        // The listed cheques add up to 100000 + 200000 = 300000, and posting the unlisted one as
        // well would give 300999. In the list passed to the builder a comma follows each id, the
        // last one included.
        const qint64 held = insertCheque(100000, kHolder);
        const qint64 received = insertCheque(200000, 0);
        const qint64 other = insertCheque(999, kHolder);   // not listed: not posted
        Q_UNUSED(other)
        DatabaseVoucherBuilders(*ctx).Pro_CreateDocFromMainCheck_Lv02(
            int(header), QStringLiteral("%1,%2,").arg(held).arg(received), c.saveDoc4Work, c.onlyAutoAcc2Doc, 10);
        EXPECT_EQ(total(voucher, "RialBed"), c.debit);
        EXPECT_EQ(total(voucher, "RialBes"), c.credit);
        // With no effect on the accounts there are no rows to split by account, so this part is
        // left out. Otherwise the split shows what the totals cannot: 100000 leaves the recorded
        // holder, and 200000 leaves the bound account that stands in for the missing one.
        if (c.credit > 0) {
            const auto creditOf = [this, voucher](qint64 account) {
                return db().scalar(QStringLiteral("SELECT COALESCE(SUM(RialBes), 0) FROM RowDoc WHERE Id_Main = :v "
                                                  "AND Id_Acc = :a"),
                                   {{QStringLiteral("v"), voucher}, {QStringLiteral("a"), account}})
                    .toLongLong();
            };
            EXPECT_EQ(creditOf(kHolder), 100000);
            EXPECT_EQ(creditOf(kReceivedCheques), 200000);
        }
    }
}

// TEST_P bodies run only once their suite is instantiated, which this line does for the fixture it
// names.
VARDA_ON_BOTH_ENGINES(VoucherBuildersTest);

} // namespace
