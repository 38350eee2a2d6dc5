/*
 * Exercises the settlement model and the installment plan builder purely in memory. sale()
 * prepares a model by filling the invoice header, then calling startShowing, readAutoAccounts and
 * PRO_CalculateFee; the tests then type amounts, step between lines or build a plan on it. The
 * unsettled part of the invoice links these steps, since it feeds the amount edits, the grid lines
 * and the amount of an empty plan. Stored lines that are dropped leave their ids in
 * removedLineIds. Each test builds its own models, so the tests share no state.
 */
#include "platform/data/DataSet.h"
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementLineRules.h"
#include "treasury/settlement/SettlementModel.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Means = SettlementModel::Means;

namespace {

class ModelDates : public SolarDateProcedures
{
protected:
    // Fixed dates keep the expected values stable: 1403/05/10 as today is what makes the default
    // installment date 1403/06/10.
    QString todaySolar() const override { return u"1403/05/10"_s; }
    QString periodStartDate() const override { return u"1403/01/01"_s; }
    QString periodEndDate() const override { return u"1403/12/30"_s; }
    int showMessage(const QString &, const QString &, const QString &, int) override { return 1; }
    void reportError(const QString &, const QString &) override {}
};

// The automatic accounts of a user: a cash box, and as many card and other
// accounts as asked.
DataSet autoAccounts(int cards, int others)
{
    // Each row is unit code, account id, name, in the column order named below. Card ids count up
    // from 20 and other accounts from 40, so two cards are 20 and 21, and ten or fewer cards stay
    // clear of the cheque account 30.
    QVector<QVariantList> rows{{1, 10, u"صندوق"_s}, {3, 30, u"اسناد دریافتنی"_s}};
    for (int i = 0; i < cards; ++i)
        rows << QVariantList{1153, 20 + i, u"کارت %1"_s.arg(i + 1)};
    for (int i = 0; i < others; ++i)
        rows << QVariantList{1111, 40 + i, u"واسط %1"_s.arg(i + 1)};
    return DataSet({u"Id_Unit"_s, u"Id_Acc"_s, u"AccName"_s}, rows);
}

SettlementModel sale(qint64 fee, const QString &shownBalance = u"-"_s, int cards = 1, int others = 1)
{
    // The calendar lives only during this call, so the returned model must not reach back to it.
    ModelDates dates;
    SettlementModel m;
    m.PaymentWorkStuffDetails.InpUnit_Code_WorkStuff2Payment = 6;
    m.PaymentWorkStuffDetails.Fee_Final = fee;
    m.PaymentWorkStuffDetails.Label4_ViewAccFee = shownBalance;
    m.PaymentWorkStuffDetails.AccName = u"علی"_s;
    m.PaymentWorkStuffDetails.Edt_4IDACC = u"9"_s;
    m.DocDate4_WorkStuff = u"1403/05/10"_s;
    m.today = u"1403/05/10"_s;
    m.startShowing(dates);
    m.readAutoAccounts(autoAccounts(cards, others));
    // Comes last because it works on the header and accounts set above; tests read the remainders
    // from the returned model without calculating again.
    m.PRO_CalculateFee();
    return m;
}

TEST(SettlementModelTest, AutomaticCardAndOtherAccountsChooseEditOrGrid)
{
    struct Case
    {
        int accounts;
        bool edit;
        bool grid;
    };
    // Exactly one account lets the amount be typed straight into the edit, because the target is
    // then unambiguous. With two cards the grid opens instead. With none, the card side offers
    // neither, while the other-accounts grid still opens.
    for (const Case &c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.accounts);
        SettlementModel m = sale(1000, u"-"_s, c.accounts, c.accounts);
        EXPECT_EQ(m.Details4Doc.RowCount_4BankCard, c.accounts);
        EXPECT_EQ(m.cardEditTakesAmounts(), c.edit);
        EXPECT_EQ(m.cardGridOpens(), c.grid);
        EXPECT_EQ(m.otherEditTakesAmounts(), c.edit);
        EXPECT_EQ(m.otherGridOpens(), !c.edit);
        // The first card, 20, is kept as the automatic one even when there are two.
        EXPECT_EQ(m.Details4Doc.IDAcc4_AutoBankCard, c.accounts ? 20 : 0);
        // An amount typed where the edit takes none must not create a line, so the table stays
        // empty for zero and two accounts.
        m.leaveAmountEdit(Means::Bank, u"500"_s);
        EXPECT_EQ(m.MemTable_4Work_InBank.size(), c.edit ? 1 : 0);
    }
    const SettlementModel m = sale(1000);
    EXPECT_EQ(m.Details4Doc.IDAcc4_AutoCash, 10);
    EXPECT_EQ(m.Details4Doc.ID_AccAuto4_WorkCheck, 30);
}

TEST(SettlementModelTest, StartsWithTheInvoiceUnsettledAndTheNextMonth)
{
    const SettlementModel m = sale(300, u"200 بد"_s);
    // Debit counts as negative here: the 200 owed before and the 300 of this invoice give -500,
    // while the remainder to pay covers the invoice alone, 300.
    EXPECT_EQ(m.PaymentWorkStuffDetails.Fee4FinalRemain4Acc, -500);
    EXPECT_EQ(m.PaymentWorkStuffDetails.Fee_Remain4Payment, 300);
    EXPECT_EQ(m.Edit_InstallmentFee, u"300"_s);
    EXPECT_EQ(m.MaskEdit_Installment, u"1403/06/10"_s);
    EXPECT_EQ(m.MaskDate4_WorkDoc, u"1403/05/10"_s);
    EXPECT_EQ(m.accountCaption, u"علی - "_s);
}

TEST(SettlementModelTest, SpaceAndCtrlSpaceInTheAmountEdits)
{
    SettlementModel m = sale(100000);
    // The typed text may carry thousands separators; "40,000" is read as 40000, leaving 60000 of
    // the 100000.
    m.leaveAmountEdit(Means::Bank, u"40,000"_s);
    m.transferIntoEdit(Means::Cash, false);
    ASSERT_EQ(m.MemTable_4Work1_InCash.size(), 1);
    EXPECT_EQ(m.MemTable_4Work1_InCash.first().Fee, 60000);
    EXPECT_EQ(m.MemTable_4Work1_InCash.first().Id_Acc, 10);
    EXPECT_EQ(m.MemTable_4Work1_InCash.first().Id_AccLast, 10);
    // Repeating the transfer must not change the result. The remainder is 0 by now, so the line's
    // own 60000 has to be counted as still available, or the second press would wipe the amount.
    m.transferIntoEdit(Means::Cash, false);
    ASSERT_EQ(m.MemTable_4Work1_InCash.size(), 1);
    EXPECT_EQ(m.MemTable_4Work1_InCash.first().Fee, 60000);
    EXPECT_EQ(m.PaymentWorkStuffDetails.Fee_Remain4Payment, 0);
    // While the plan is empty its amount follows the unsettled part.
    EXPECT_EQ(m.Edit_InstallmentFee, u"0"_s);

    // A customer already in credit: what settles the account is 0.
    SettlementModel credit = sale(1000, u"5,000 بس"_s);
    // With true the whole account is settled instead of the invoice alone. A credit of 5000 less
    // the 1000 invoice still leaves credit, so the line is made with 0 and not with a negative
    // amount.
    credit.transferIntoEdit(Means::Cash, true);
    ASSERT_EQ(credit.MemTable_4Work1_InCash.size(), 1);
    EXPECT_EQ(credit.MemTable_4Work1_InCash.first().Fee, 0);
    // A customer in debit: the invoice and the debit before it.
    SettlementModel debit = sale(1000, u"700 بد"_s);
    debit.transferIntoEdit(Means::Cash, true);
    EXPECT_EQ(debit.MemTable_4Work1_InCash.first().Fee, 1700);

    // An empty edit drops the stored line for the save.
    m.MemTable_4Work1_InCash.first().id = 77;
    // Leaving the edit empty removes the line from the table, and because it carries id 77 that id
    // is kept so the save can delete the stored row.
    m.leaveAmountEdit(Means::Cash, QString());
    EXPECT_TRUE(m.MemTable_4Work1_InCash.isEmpty());
    EXPECT_EQ(m.removedLineIds, QList<qint64>({77}));
}

TEST(SettlementModelTest, SpaceOnAGridLineAddsToIt)
{
    // Two cards and two other accounts, so amounts are entered on grid lines and not in the edits.
    SettlementModel m = sale(1000, u"300 بد"_s, 2, 2);
    SettlementLine line;
    line.Id_Acc = 21;
    line.Fee = 100;
    m.MemTable_4Work_InBank << line << SettlementLine{};
    // The line already holds 100, so the unsettled 900 is added to it and gives 1000. The second
    // line has no account and nothing is left to settle, so the call on it returns false.
    EXPECT_TRUE(m.PRO_SetRemain_2Fee(Means::Bank, 0, false));
    EXPECT_EQ(m.MemTable_4Work_InBank.at(0).Fee, 1000);
    EXPECT_FALSE(m.PRO_SetRemain_2Fee(Means::Bank, 1, false));
    // Settling the account takes in the earlier debit: 1000 + 300 = 1300. Asking again on the line
    // that already holds 1300 puts it back to 0 and still returns true.
    EXPECT_TRUE(m.PRO_SetRemain_2Fee(Means::Bank, 0, true));
    EXPECT_EQ(m.MemTable_4Work_InBank.at(0).Fee, 1300);
    EXPECT_TRUE(m.PRO_SetRemain_2Fee(Means::Bank, 0, true));
    EXPECT_EQ(m.MemTable_4Work_InBank.at(0).Fee, 0);
}

TEST(SettlementModelTest, RebuildingAPlanWithAPaidRowAsksOnce)
{
    ModelDates dates;
    SettlementModel m = sale(1000000);
    m.Ed_InstallmentCount = u"3"_s;
    m.Ed_InstallmentProfitCent = u"2"_s;
    m.MaskEdit_Installment = u"1403/01/15"_s;
    InstallmentPlan plan(dates);
    // The plan is still empty, so no question can arise and an empty callback is enough.
    ASSERT_TRUE(plan.Bit_InstallmentWorkClick(m, {}));
    ASSERT_EQ(m.MemTable4_Installment.size(), 3);
    // Ids make the rows count as stored, so replacing them has to record each one for deletion.
    for (int i = 0; i < 3; ++i)
        m.MemTable4_Installment[i].id = 100 + i;
    m.MemTable4_Installment[1].Id_Status = 2;

    QStringList asked;
    // Status 2 on the middle row brings up the question. Answering no must leave all three rows as
    // they were.
    EXPECT_FALSE(plan.Bit_InstallmentWorkClick(m, [&asked](const QString &q) {
        asked << q;
        return false;
    }));
    EXPECT_EQ(m.MemTable4_Installment.size(), 3);
    m.Ed_InstallmentCount = u"2"_s;
    EXPECT_TRUE(plan.Bit_InstallmentWorkClick(m, [&asked](const QString &q) {
        asked << q;
        return true;
    }));
    EXPECT_EQ(asked, QStringList({InstallmentPlan::movedOnQuestion(), InstallmentPlan::movedOnQuestion()}));
    ASSERT_EQ(m.MemTable4_Installment.size(), 2);
    // Each row gets its share plus the monthly percentage of the whole amount: 1000000 / 2 =
    // 500000, and 2% of 1000000 = 20000, together 520000.
    EXPECT_EQ(m.MemTable4_Installment.first().Fee, 520000);
    // The three old ids, 100 to 102, are recorded although the new plan has two rows.
    EXPECT_EQ(m.removedLineIds.size(), 3);
}

TEST(SettlementModelTest, ALineIsCheckedBeforeTheCursorLeavesIt)
{
    SettlementModel m = sale(1000, u"-"_s, 2, 2);
    m.Details4Doc.IDMain_4Bank = 5;
    // The second call finds a line and adds nothing. The new line takes the document id 5 from the
    // header details, which ties it to the stored bank document.
    m.addEmptyLineIfNone(Means::Bank);
    m.addEmptyLineIfNone(Means::Bank);
    ASSERT_EQ(m.MemTable_4Work_InBank.size(), 1);
    EXPECT_EQ(m.MemTable_4Work_InBank.first().Id_Main, 5);
    EXPECT_EQ(m.MemTable_4Work_InBank.first().WorkDate, u"1403/05/10"_s);

    // Without an account the line stays, with its message.
    m.MemTable_4Work_InBank.first().Fee = 400;
    SettlementModel::LineStep step = m.PRO_Go2_FinalWorkRow(Means::Bank, 0, true);
    EXPECT_FALSE(step.moved);
    EXPECT_EQ(step.row, 0);
    EXPECT_EQ(step.message, u"موارد را وارد نمایید"_s);
    // With it the cursor goes on to a new empty line.
    m.MemTable_4Work_InBank.first().Id_Acc = 21;
    step = m.PRO_Go2_FinalWorkRow(Means::Bank, 0, true);
    EXPECT_TRUE(step.moved);
    EXPECT_EQ(step.row, 1);
    EXPECT_EQ(m.MemTable_4Work_InBank.size(), 2);
    EXPECT_EQ(m.PaymentWorkStuffDetails.SumInpFee4Bank, 400);
    // Not showing errors, an incomplete line goes.
    step = m.PRO_Go2_FinalWorkRow(Means::Bank, 1, false);
    EXPECT_FALSE(step.moved);
    EXPECT_EQ(m.MemTable_4Work_InBank.size(), 1);

    // Cheques: a received cheque needs its bank and number, a paid one its
    // bank account and number.
    m.addEmptyLineIfNone(Means::Cheque);
    // This reference is not used after the successful move below, since a move can append a line,
    // as it did for the bank, and growing a list may invalidate references into it.
    SettlementLine &cheque = m.MemTable_4Work_InChec.first();
    EXPECT_EQ(cheque.WorkDate, u"0000/00/00"_s);
    EXPECT_EQ(cheque.Id_AccLast, 30);
    cheque.Fee = 100;
    cheque.ChekNumber = u"12"_s;
    EXPECT_EQ(m.PRO_Go2_FinalWorkRow(Means::Cheque, 0, true).message, u"جزئیات چک را وارد نمایید"_s);
    cheque.AccDesc = u"ملت"_s;
    // The bank name completes the line. WorkDate was not filled in by the test, so this check does
    // not insist on a date.
    EXPECT_TRUE(m.PRO_Go2_FinalWorkRow(Means::Cheque, 0, true).moved);
    EXPECT_EQ(SettlementLineRules::incompleteMessage(SettlementLineRules::Table::Cash), u"موارد نقدی را وارد نمایید"_s);
}

} // namespace
