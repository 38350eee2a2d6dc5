/*
 * Checks the two ledgers that gather accounts by their index number: the joint one runs a single
 * balance over all the accounts found, the separate one restarts it for each account. SetUp books
 * four vouchers small enough to follow by hand, and ledger() calls either procedure with the same
 * filters. column() then pulls one column as text, so each expectation reads as the ledger from
 * top to bottom. The indexes are set through the account procedure after the accounts have been
 * placed in their tree.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "database/vocabulary/AccountCodes.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small company worked by hand: a head account "بدهکاران" with two
// customers below it, cash and sales. Ali and cash carry index 5, the head
// account index 8, Reza none.
//
//   1403/01/10  V1  علی   bed 1,000,000   فروش  bes 1,000,000
//   1403/02/01  V2  صندوق bed 400,000     علی   bes 400,000
//   1403/03/01  V3  فروش  bed 100,000     صندوق bes 100,000
//   1403/03/05  V4  رضا   bed 70,000      فروش  bes 70,000
class IndexLedgerTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the code below would go on with a fixture that was not fully set up.
        if (IsSkipped() || HasFailure())
            return;
        // The head account comes first because its id is needed as the parent of the two
        // customers.
        debtors = books->account(u"بدهکاران"_s, VoucherBooks::kPermanent, 101);
        ali = books->account(u"علی"_s, VoucherBooks::kPermanent, 10101);
        reza = books->account(u"رضا"_s, VoucherBooks::kPermanent, 10102);
        // Puts Ali and Reza one level below the head account. This link is what lets index 8,
        // given to the head alone, reach their rows.
        db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE id IN (:a, :b)"_s,
                  {{u"up"_s, debtors}, {u"a"_s, ali}, {u"b"_s, reza}});
        db().exec(u"UPDATE MainAcc SET SubAcc = 2 WHERE id = :a"_s, {{u"a"_s, debtors}});
        cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 102);
        sales = books->account(u"فروش"_s, VoucherBooks::kTemporary, 601);
        // Reza and sales get no index. Reza can therefore appear only through the head account's
        // 8, and sales in none of the ledgers asked for here.
        giveIndex(ali, 5);
        giveIndex(cash, 5);
        giveIndex(debtors, 8);

        // row() takes the debit before the credit, and each voucher balances. In V2 cash is
        // entered before Ali, the order in which the joint ledger is expected to show them.
        v1 = books->voucher(years, {u"1403/01/10"_s});
        books->row(v1, ali, 1000000, 0, u"فروش نسیه"_s);
        books->row(v1, sales, 0, 1000000, u"فروش نسیه"_s);
        v2 = books->voucher(years, {u"1403/02/01"_s});
        books->row(v2, cash, 400000, 0, u"دریافت"_s);
        books->row(v2, ali, 0, 400000, u"دریافت"_s);
        v3 = books->voucher(years, {u"1403/03/01"_s});
        books->row(v3, sales, 100000, 0, u"برگشت"_s);
        books->row(v3, cash, 0, 100000, u"برگشت"_s);
        v4 = books->voucher(years, {u"1403/03/05"_s});
        books->row(v4, reza, 70000, 0, u"فروش نسیه"_s);
        books->row(v4, sales, 0, 70000, u"فروش نسیه"_s);
    }

    // Through the account writer, as the index editor writes it.
    void giveIndex(qint64 account, qint64 index)
    {
        using AccountCodes::kChangeIndex;
        // kChangeIndex goes into two parameters, and the name, code and parent are sent empty or
        // 0. The account keeps them all the same: the later tests still find Ali's name and his
        // parent's. A failed ASSERT leaves only this helper, so SetUp would carry on.
        ASSERT_EQ(call(u"AA_CreateEdit_Acc"_s, {{u"@Id_In"_s, account},   {u"@Shakhes_In"_s, index},
                                                 {u"@CodeAcc_In"_s, 0},     {u"@NameAcc_In"_s, QString()},
                                                 {u"@LvAcc_In"_s, 0},       {u"@SubAcc_In"_s, 0},
                                                 {u"@ID_Up_In"_s, 0},       {u"@VisableRow_In"_s, 0},
                                                 {u"@CodeGroup4Acc01"_s, 0}, {u"@Ts4StatusType_In"_s, 0},
                                                 {u"@Ts4Nature_In"_s, 0},   {u"@Ts4Tafsili_In"_s, kChangeIndex},
                                                 {u"@CostCentral_In"_s, 0}, {u"@ProjectCentral_In"_s, 0},
                                                 {u"@IDYears_In"_s, years}, {u"@Work_ID"_s, kChangeIndex}})
                      .Expr1(),
                  AccountCodes::kDone);
    }

    // The two procedures spell their index parameter differently, so the name has to be switched
    // together with the procedure. An empty from means no lower bound; remain = 1 asks for the
    // balance before from as a row of its own.
    DataSet ledger(bool separate, qint64 index, const QString &from = {}, int remain = 0)
    {
        return call(separate ? u"AV_ReportDoc4Acc_ShakhesGroup"_s : u"AV_ReportDoc4Acc_Shakhes"_s,
                    {{separate ? u"@Shkahes_Acc"_s : u"@Shakahes_Acc"_s, index},
                     {u"@DocDate01"_s, from},
                     {u"@DocDate02"_s, QString()},
                     {u"@StartIDDoc"_s, 0},
                     {u"@EndIDDoc"_s, 0},
                     {u"@StartNumDoc"_s, 0},
                     {u"@EndNumDoc"_s, 0},
                     {u"@Id_TypeReport"_s, 18},
                     {u"@TsCalulate_RemainDate"_s, remain},
                     {u"@TS4_AccIsUper"_s, 1},
                     {u"@AllYears"_s, 100},
                     {u"@YearsID_In"_s, years},
                     {u"@IDUser4View_In"_s, 1}});
    }

    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        // value() yields an empty variant for an index outside the row, so a column that is
        // missing shows up as empty strings in the failed comparison.
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }
    static QString of(qint64 id) { return QString::number(id); }

    qint64 debtors = 0, ali = 0, reza = 0, cash = 0, sales = 0;
    qint64 v1 = 0, v2 = 0, v3 = 0, v4 = 0;
};

TEST_P(IndexLedgerTest, TheJointLedgerRunsOneBalanceOverEveryAccountOfTheNumber)
{
    const DataSet rows = ledger(false, 5);
    EXPECT_EQ(column(rows, u"id_MnDoc"_s), (QStringList{of(v1), of(v2), of(v2), of(v3)}));
    EXPECT_EQ(column(rows, u"Id_Acc"_s), (QStringList{of(ali), of(cash), of(ali), of(cash)}));
    // Debit adds and credit subtracts, whichever account the row belongs to: 1,000,000, + 400,000
    // = 1,400,000, − 400,000 = 1,000,000, − 100,000 = 900,000.
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"1000000"_s, u"1400000"_s, u"1000000"_s, u"900000"_s}));
    EXPECT_EQ(column(rows, u"Remain4Str"_s), (QStringList{u"بد"_s, u"بد"_s, u"بد"_s, u"بد"_s}));
    EXPECT_EQ(column(rows, u"ShakhAcc"_s), (QStringList{u"5"_s, u"5"_s, u"5"_s, u"5"_s}));

    // A head account's number reads its branch.
    EXPECT_EQ(column(ledger(false, 8), u"Id_Acc"_s), (QStringList{of(ali), of(ali), of(reza)}));
    // No account carries 0 or 99.
    EXPECT_TRUE(ledger(false, 0).allRows().isEmpty());
    EXPECT_TRUE(ledger(false, 99).allRows().isEmpty());
    // Even without rows the set must still have its columns.
    EXPECT_GE(ledger(false, 99).fieldIndex(u"Remain4Fee"_s), 0);
}

TEST_P(IndexLedgerTest, TheSeparateLedgerGroupsTheRowsByAccountEachWithItsOwnBalance)
{
    const DataSet rows = ledger(true, 5);
    // Cash (102) comes before Ali (10101): the accounts in the order of their codes.
    EXPECT_EQ(column(rows, u"Id_Acc"_s), (QStringList{of(cash), of(cash), of(ali), of(ali)}));
    EXPECT_EQ(column(rows, u"id_MnDoc"_s), (QStringList{of(v2), of(v3), of(v1), of(v2)}));
    // Cash runs 400,000 − 100,000 = 300,000, then Ali starts afresh with 1,000,000 − 400,000 =
    // 600,000. The two closing balances add up to the joint ledger's 900,000.
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"400000"_s, u"300000"_s, u"1000000"_s, u"600000"_s}));
    EXPECT_EQ(column(ledger(true, 8), u"Id_Acc"_s), (QStringList{of(ali), of(ali), of(reza)}));
    // Accounts that were given no index must not be gathered under 0.
    EXPECT_TRUE(ledger(true, 0).allRows().isEmpty());
}

// The brought-forward row: one over all accounts in the joint ledger, one
// per account (named by it, none where the net before is 0) in the separate.
TEST_P(IndexLedgerTest, TheBroughtForwardRowIsOneInTheJointLedgerAndOnePerAccountInTheSeparate)
{
    // Only V1 lies before 1403/02/01, so Ali's 1,000,000 is all that is brought forward. That row
    // takes V1's place, and the running balances equal those of the ledger without a start date.
    const DataSet joint = ledger(false, 5, u"1403/02/01"_s, 1);
    EXPECT_EQ(column(joint, u"RowDesc"_s).first(), u"مانده از قبل"_s);
    EXPECT_EQ(column(joint, u"RialBed"_s), (QStringList{u"1000000"_s, u"400000"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(column(joint, u"Remain4Fee"_s), (QStringList{u"1000000"_s, u"1400000"_s, u"1000000"_s, u"900000"_s}));

    const DataSet separate = ledger(true, 5, u"1403/02/01"_s, 1);
    EXPECT_EQ(column(separate, u"Id_Acc"_s), (QStringList{of(cash), of(cash), of(ali), of(ali)}));
    // Cash had no movement before the start date and so gets no brought-forward row. Ali's stands
    // at position 2, ahead of his V2 row, with 0 for the voucher it does not have.
    EXPECT_EQ(column(separate, u"id_MnDoc"_s), (QStringList{of(v2), of(v3), u"0"_s, of(v2)}));
    EXPECT_EQ(column(separate, u"RowDesc"_s).at(2), u"مانده از قبل"_s);
    EXPECT_EQ(column(separate, u"NameAcc"_s).at(2), u"علی"_s);
    EXPECT_EQ(column(separate, u"NameAccKol"_s).at(2), u"بدهکاران"_s);
    EXPECT_EQ(column(separate, u"ShakhAcc"_s).at(2), u"5"_s);
    EXPECT_EQ(column(separate, u"Remain4Fee"_s), (QStringList{u"400000"_s, u"300000"_s, u"1000000"_s, u"600000"_s}));
}

VARDA_ON_BOTH_ENGINES(IndexLedgerTest);

} // namespace
