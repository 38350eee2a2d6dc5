/*
 * Checks the group payment's rules in memory, with no database. Pure helpers are fed fixed inputs,
 * while the GroupPaymentModel cases start from invoiceModel, which fills the hand-over, starts the
 * showing and adds a cash row at index 0 and a bank row at index 1. The tests then type amounts or
 * apply action cells by row index and read the totals back from the same model. Signs matter
 * throughout: a debit balance of the account is negative and a credit balance positive.
 */
#include "treasury/Period1403Dates.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/group/GroupActionCells.h"
#include "treasury/settlement/group/GroupLinePicks.h"
#include "treasury/settlement/group/GroupPaymentModel.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using Cell = GroupActionCells::Cell;

using PlanDates = Period1403Dates;

// The modes fall into two families. 6, 16, 320001 and 1020100 share the kinds 1101, 3, 1151 and
// 1111, while 7, 15, 230001 and 1020200 share 1102, 2, 1152 and 1112.
TEST(GroupPaymentModeTest, EveryModeChoosesItsKindsAndTitle)
{
    struct Case
    {
        int mode, cash, cheque, bank, other, installment, groupList;
        QString title;
    };
    // The last number is the list kind. An invoice mode is its own list kind, but an installment
    // mode uses that of its combined form: 320001 gives 1020100 and 230001 gives 1020200.
    const QList<Case> cases{
        {6, 1101, 3, 1151, 1111, 320001, 6, u"پرداختی فروش"_s},
        {16, 1101, 3, 1151, 1111, 320001, 16, u"پرداختی برگشت از خرید"_s},
        {7, 1102, 2, 1152, 1112, 230001, 7, u"پرداختی خرید"_s},
        {15, 1102, 2, 1152, 1112, 230001, 15, u"پرداختی برگشت از فروش"_s},
        {320001, 1101, 3, 1151, 1111, 320001, 1020100, u"دریافت قسط"_s},
        {230001, 1102, 2, 1152, 1112, 230001, 1020200, u"پرداخت قسط"_s},
        {1020100, 1101, 3, 1151, 1111, 320001, 1020100, u"دریافت یکپارچه"_s},
        {1020200, 1102, 2, 1152, 1112, 230001, 1020200, u"پرداخت یکپارچه"_s},
    };
    for (const Case &c : cases) {
        const GroupPaymentMode m = GroupPaymentMode::of(c.mode);
        EXPECT_EQ(QList<int>({m.cash, m.cheque, m.bank, m.other, m.installment, m.groupListKind}),
                  QList<int>({c.cash, c.cheque, c.bank, c.other, c.installment, c.groupList}))
            << c.mode;
        EXPECT_EQ(m.title, c.title) << c.mode;
    }
    // A pre-invoice keeps the kinds of the showing before.
    const GroupPaymentMode pre = GroupPaymentMode::of(62, GroupPaymentMode::of(7));
    // The title still changes to the general one; just the kinds are carried over from mode 7.
    EXPECT_EQ(pre.title, u"عملیات یکپارچه"_s);
    EXPECT_EQ(pre.cash, 1102);
    EXPECT_EQ(pre.cheque, 2);
    // With no earlier mode passed in, a mode outside the table has no kinds, so its cash kind is
    // 0.
    EXPECT_EQ(GroupPaymentMode::of(73).cash, 0);
}

// An empty result and 0 differ: empty means the cell leaves the row's amount alone, 0 means it
// sets the amount to zero.
TEST(GroupActionCellsTest, EachCellSetsTheAmountByMode)
{
    struct Case
    {
        Cell cell;
        int mode;
        qint64 remaining, balanceAfter;
        std::optional<qint64> amount;
    };
    // RemainAcc looks at the side of the balance. Modes 6 and 16 settle a debit, so -1500 gives
    // 1500 and +800 gives 0; modes 7 and 15 settle a credit, so 900 gives 900 and -900 gives 0. An
    // amount therefore never comes out negative in these cases.
    const QList<Case> cases{
        {Cell::RemainWorkStuff, 6, 600, 0, 600},
        {Cell::RemainWorkStuff, 7, 0, 0, 0},
        {Cell::RemainAcc, 6, 0, -1500, 1500},
        {Cell::RemainAcc, 16, 0, 800, 0},
        {Cell::RemainAcc, 7, 0, 900, 900},
        {Cell::RemainAcc, 15, 0, -900, 0},
        {Cell::RemainAcc, 320001, 0, 900, std::nullopt},
        {Cell::ZeroFee, 6, 600, 0, 0},
        {Cell::PcPos, 6, 600, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GroupActionCells::amountOf(c.cell, c.mode, c.remaining, c.balanceAfter), c.amount)
            << int(c.cell) << ' ' << c.mode;

    EXPECT_EQ(GroupActionCells::columns().size(), 4);
    EXPECT_EQ(GroupActionCells::cellOfField(u"ZeroFee"_s), Cell::ZeroFee);
    const auto paid = GroupActionCells::coloursOf(100);
    const auto unpaid = GroupActionCells::coloursOf(666);
    // Both results are optional and are dereferenced below, so an empty one has to end the test
    // here.
    ASSERT_TRUE(paid && unpaid);
    EXPECT_EQ(paid->background, QColor(Qt::green));
    EXPECT_EQ(unpaid->background, QColor(Qt::magenta));
    EXPECT_EQ(paid->text, QColor(Qt::white));
    // A code without a colour of its own returns an empty value, not a default colour.
    EXPECT_FALSE(GroupActionCells::coloursOf(6666));
}

// Builds the model in the order the dialog needs: the hand-over first, then startShowing, which
// reads it, then the payment rows. The default balance text "-" stands for an account with no
// balance shown.
GroupPaymentModel invoiceModel(int mode, qint64 due, const QString &balance = u"-"_s)
{
    PlanDates dates;
    GroupPaymentModel m;
    m.today = u"1403/05/10"_s;
    m.handOver.ID_InputDocMain = mode;
    m.handOver.InpOut_Fee_Final = due;
    m.handOver.InpOut_IDAcc4_GroupTafsili = 31;
    m.handOver.InpOut_IdAcc4_Tafsili = 41;
    m.handOver.DocDate4_WorkStuff = u"1403/05/10"_s;
    m.handOver.InpOut_Label4_ViewAccFee = balance;
    m.startShowing(dates);
    GroupPaymentRow cash;
    cash.Id_Unit = 1;
    cash.Id_Acc = 1;
    // The bank row starts as a copy of the cash row, so both its unit and its account must be
    // overwritten.
    GroupPaymentRow bank = cash;
    bank.Id_Unit = 1151;
    bank.Id_Acc = 2;
    m.paymentGroup << cash << bank;
    return m;
}

TEST(GroupPaymentModelTest, ActionCellsActOnTheRowWithItsAmountCounted)
{
    GroupPaymentModel m = invoiceModel(6, 1000);
    m.paymentGroup[0].Fee = 400;
    // The row's own 400 counts as already paid, so the remainder is 1000 - 400 = 600. That 600
    // replaces the 400 instead of being added to it, which leaves 400 open; a second row is needed
    // to reach the full amount.
    ASSERT_TRUE(m.applyAction(0, Cell::RemainWorkStuff));
    EXPECT_EQ(m.paymentGroup[0].Fee, 600);
    EXPECT_EQ(m.paymentGroup[0].PcPosResultIntCode, GroupActionCells::kSetByHand);
    EXPECT_EQ(m.Fee_Remain4Payment, 400);

    ASSERT_TRUE(m.applyAction(1, Cell::RemainWorkStuff));
    EXPECT_EQ(m.paymentGroup[1].Fee, 400);
    EXPECT_EQ(m.PRO_CalculateFee(), 0);
    ASSERT_TRUE(m.applyAction(1, Cell::ZeroFee));
    EXPECT_EQ(m.paymentGroup[1].Fee, 0);
    // PcPos yields no amount, so applyAction reports false and leaves the row for its caller.
    EXPECT_FALSE(m.applyAction(1, Cell::PcPos));

    // A row without an account takes no action.
    m.paymentGroup[1].Id_Acc = 0;
    EXPECT_FALSE(m.applyAction(1, Cell::RemainWorkStuff));
}

TEST(GroupPaymentModelTest, TheAccountsBalanceFollowsItsSideAndThePayments)
{
    // No balance shown: the sale of 1000 leaves the customer 1000 in debit.
    GroupPaymentModel none = invoiceModel(6, 1000);
    EXPECT_EQ(none.Fee4FinalRemain4Acc, -1000);
    GroupPaymentModel debit = invoiceModel(6, 1000, u"1,200 بد"_s);
    // A sale adds to the debit: -1200 - 1000 = -2200.
    EXPECT_EQ(debit.Fee4FinalRemain4Acc, -2200);
    // "از مانده حساب" settles the whole debit with what is entered elsewhere counted.
    debit.paymentGroup[1].Fee = 200;
    // The 200 on the other row is counted first, so -2200 + 200 = -2000 remains and this row
    // receives 2000.
    ASSERT_TRUE(debit.applyAction(0, Cell::RemainAcc));
    EXPECT_EQ(debit.paymentGroup[0].Fee, 2000);
    EXPECT_EQ(debit.FeeFinalRemainAcc4FinalPayment, 0);

    GroupPaymentModel purchase = invoiceModel(7, 1000, u"300 بس"_s);
    // A purchase moves the balance to the credit side, so the 300 already in credit and the new
    // 1000 add up to 1300.
    EXPECT_EQ(purchase.Fee4FinalRemain4Acc, 1300);
    ASSERT_TRUE(purchase.applyAction(1, Cell::RemainAcc));
    EXPECT_EQ(purchase.paymentGroup[1].Fee, 1300);
    // Installments keep the amount: their balance is not the invoice's.
    GroupPaymentModel installment = invoiceModel(320001, 1000, u"300 بس"_s);
    installment.paymentGroup[0].Fee = 50;
    EXPECT_FALSE(installment.applyAction(0, Cell::RemainAcc));
    EXPECT_EQ(installment.paymentGroup[0].Fee, 50);
}

TEST(GroupPaymentModelTest, NewLinesFollowTheMode)
{
    GroupPaymentModel sale = invoiceModel(6, 1000);
    sale.IDMain4_Check = 5;
    sale.InpOut_IDAcc4_AutoGroupTafsili = 77;
    sale.addEmptyLinesIfNone();
    ASSERT_EQ(sale.cheques.size(), 1);
    EXPECT_EQ(sale.cheques[0].WorkDate, u"0000/00/00"_s);
    EXPECT_EQ(sale.cheques[0].Id_Main, 5);
    // The received cheque takes the shared header id 5 and the automatic account 77 as its holder.
    EXPECT_EQ(sale.cheques[0].Id_AccLast, 77);
    EXPECT_EQ(sale.others.size(), 1);
    EXPECT_EQ(sale.plan.size(), 1);

    GroupPaymentModel purchase = invoiceModel(7, 1000);
    purchase.IDMain4_Check = 5;
    purchase.addEmptyCheque();
    // A paid cheque ignores the shared header id, because each paid cheque is stored under a
    // header of its own.
    EXPECT_EQ(purchase.cheques[0].Id_Main, 0);

    GroupPaymentModel installment = invoiceModel(230001, 1000);
    installment.addEmptyLinesIfNone();
    // Installment modes offer neither cheques nor a plan, just a line for another account.
    EXPECT_TRUE(installment.cheques.isEmpty());
    EXPECT_TRUE(installment.plan.isEmpty());
    EXPECT_EQ(installment.others.size(), 1);
}

// The group payment truncates the plan's profit where the settlement rounds.
TEST(GroupPaymentModelTest, ThePlansProfitIsTruncated)
{
    // The exact profit is 10 * 5 * 3 / 100 = 1.5, a value on which the two roundings disagree.
    EXPECT_EQ(InstallmentPlan::profit(10, 5, 3, InstallmentPlan::Rounding::TowardZero), 1);
    EXPECT_EQ(InstallmentPlan::profit(10, 5, 3, InstallmentPlan::Rounding::HalfEven), 2);

    PlanDates dates;
    GroupPaymentModel m = invoiceModel(6, 10);
    m.Edit_InstallmentFee = u"10"_s;
    m.Ed_InstallmentCount = u"3"_s;
    m.Ed_InstallmentProfitCent = u"5"_s;
    m.MaskEdit_Installment = u"1403/06/10"_s;
    ASSERT_TRUE(m.buildPlan(dates));
    ASSERT_EQ(m.plan.size(), 3);
    // The truncated profit of 1 makes 11 to pay. 11 / 3 is 3 with 2 left over, and the first
    // installment takes the leftover: 5, 3, 3.
    EXPECT_EQ(QList<qint64>({m.plan[0].Fee, m.plan[1].Fee, m.plan[2].Fee}), QList<qint64>({5, 3, 3}));
    for (const SettlementLine &row : m.plan) {
        EXPECT_EQ(row.Id_Acc, 31);
        EXPECT_EQ(row.IdTafsili, 41);
    }

    // The amount is text and may carry thousands separators. The profit is 1,000,000 * 2 * 3 / 100
    // = 60,000, and 1,060,000 over three rows leaves 1 for the first.
    m.Edit_InstallmentFee = u"1,000,000"_s;
    m.Ed_InstallmentProfitCent = u"2"_s;
    ASSERT_TRUE(m.buildPlan(dates));
    EXPECT_EQ(QList<qint64>({m.plan[0].Fee, m.plan[1].Fee, m.plan[2].Fee}),
              QList<qint64>({353334, 353333, 353333}));

    // A plan with a paid row is rebuilt only when the user agrees.
    m.plan[1].Id_Status = 4;
    m.plan[1].id = 9;
    EXPECT_FALSE(m.buildPlan(dates, [](const QString &) { return false; }));
    EXPECT_TRUE(m.buildPlan(dates, [](const QString &) { return true; }));
    // Rebuilding replaces the rows, so the id of the stored one is kept for the save to delete. It
    // is listed once although buildPlan ran twice.
    EXPECT_EQ(m.removedLineIds, QList<qint64>({9}));
}

} // namespace

namespace {

TEST(GroupLinePicksTest, GridRulesOfTheGroupList)
{
    EXPECT_EQ(GroupLinePicks::groupRowHeight(300, 3), 63);
    EXPECT_EQ(GroupLinePicks::groupRowHeight(300, 5), 35);
    // A count of 0 gives the same height as five rows, so an empty list needs no special case in
    // the caller.
    EXPECT_EQ(GroupLinePicks::groupRowHeight(300, 0), 35);
    EXPECT_EQ(GroupLinePicks::amountKey(u'+', 12), 12000);
    // An amount this large is left as it is, where a smaller one is multiplied by 1000.
    EXPECT_EQ(GroupLinePicks::amountKey(u'+', 1000000000), 1000000000);
    EXPECT_EQ(GroupLinePicks::amountKey(u'-', 12), 0);
    // An empty result tells the caller that the key is not one of the shortcuts.
    EXPECT_EQ(GroupLinePicks::amountKey(u'5', 12), std::nullopt);
    EXPECT_EQ(GroupLinePicks::presetsMatching({u"بانک ملت"_s, u"بانک ملی"_s, u"صادرات"_s}, u"مل"_s),
              QStringList({u"بانک ملت"_s, u"بانک ملی"_s}));
}

TEST(GroupLinePicksTest, AnotherAccountClearsTheLinesDetailAndCentres)
{
    SettlementLine line;
    line.Id_Acc = 5;
    line.IdTafsili = 8;
    line.IdCostCentral = 3;
    line.IdProjectCentral = 4;
    // The line already has account 5, so choosing it again keeps the detail account and both
    // centres. The result is true because the account's flag of 11 calls for a detail account.
    EXPECT_TRUE(GroupLinePicks::chooseAccount(line, {5, 105, u"واسط"_s, 11}));
    EXPECT_EQ(QList<qint64>({line.IdTafsili, line.IdCostCentral, line.IdProjectCentral}), QList<qint64>({8, 3, 4}));
    EXPECT_TRUE(GroupLinePicks::detailPickerOpens(line));
    // Account 6 is a real change, so values that belonged to account 5 are cleared. With flag 12
    // there is no detail account to ask for, and the result is false.
    EXPECT_FALSE(GroupLinePicks::chooseAccount(line, {6, 106, u"دیگر"_s, 12}));
    EXPECT_EQ(QList<qint64>({line.IdTafsili, line.IdCostCentral, line.IdProjectCentral}), QList<qint64>({0, 0, 0}));
    EXPECT_EQ(line.AccDesc, u"دیگر"_s);
    EXPECT_FALSE(GroupLinePicks::detailPickerOpens(line));
    // chooseDetail stores the pick without looking at the account's flag; whether the picker may
    // open is decided separately by detailPickerOpens.
    GroupLinePicks::chooseDetail(line, {9, u"شعبه"_s});
    EXPECT_EQ(line.IdTafsili, 9);
}

} // namespace
