/*
 * Keeps the lines of a group payment and the sums that follow from them. A showing begins with
 * startShowing, which resets the header, the document ids and the opening balance; after that each
 * change of an amount has to be followed by PRO_CalculateFee, since the totals are stored fields
 * and not worked out on reading. Stored lines that leave a list pass their ids to removedLineIds,
 * which the save later deletes.
 */
#include "treasury/settlement/group/GroupPaymentModel.h"

#include "platform/widgets/DisplayFormat.h"
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementBalance.h"

using namespace Qt::Literals::StringLiterals;

qint64 GroupPaymentModel::sumOf(const QList<SettlementLine> &lines)
{
    qint64 sum = 0;
    for (const SettlementLine &l : lines)
        sum += l.Fee;
    return sum;
}

// An index outside the list is ignored. A line that was never stored has no positive id and leaves
// no trace for the save.
void GroupPaymentModel::removeLine(QList<SettlementLine> &lines, int index)
{
    if (index < 0 || index >= lines.size())
        return;
    if (lines.at(index).id > 0)
        removedLineIds << lines.at(index).id;
    lines.removeAt(index);
}

qint64 GroupPaymentModel::balanceBeforePayments(const QString &shown, qint64 lastWorkInEditMode, qint64 due, int mode)
{
    return SettlementBalance::withInvoice(shown, lastWorkInEditMode, due, mode);
}

void GroupPaymentModel::startShowing(SolarDateProcedures &dates)
{
    const TPaymentGroupHandOver &h = handOver;
    kinds = GroupPaymentMode::of(h.ID_InputDocMain, kinds);
    headerDate = MaskEdit_WorkDate = today;
    Ed_WorkPaper.clear();
    Ed_WorkExplan.clear();
    // Ids of an earlier showing must not survive, or the save would write onto that showing's
    // documents.
    IDMain4_Cash = IDMain4_Bank = IDMain4_Check = IDMain4_Other = IDMain4_Installment = 0;
    // A full date such as 1403/05/12 has ten characters; anything shorter leaves today in place.
    if (h.DocDate4_WorkStuff.size() > 9)
        headerDate = MaskEdit_WorkDate = h.DocDate4_WorkStuff;
    if (h.InpOut_PaperNumber.size() > 2)
        Ed_WorkPaper = h.InpOut_PaperNumber;
    if (h.InpOut_4Explan.size() > 2)
        Ed_WorkExplan = h.InpOut_4Explan;
    Edit_InstallmentFee = DisplayFormat::groupThousands(h.InpOut_Fee_Final);
    Ed_InstallmentCount = u"0"_s;
    Ed_InstallmentProfitCent = u"0"_s;
    MaskEdit_Installment = dates.PRO_Date_IncMonth(headerDate, 1);
    Fee4FinalRemain4Acc =
        balanceBeforePayments(h.InpOut_Label4_ViewAccFee, h.FeeFinalLastWorkInEditMode, h.InpOut_Fee_Final, kinds.mode);
    // Both balances start equal; in a mode whose balance sign is 0 PRO_CalculateFee never moves
    // the second one.
    FeeFinalRemainAcc4FinalPayment = Fee4FinalRemain4Acc;
    if (kinds.isInstallment()) {
        // The header shows the installment's due date; the payment is made
        // today, on a paper of its own.
        headerDate = h.DocDate2_WorkDate;
        MaskEdit_WorkDate = today;
        Ed_WorkPaper.clear();
    }
    TS4_NotGoToSaveWork_EnableAllKey = true;
}

// The three sums must be renewed before grandTotal, which only adds the stored fields. Plan lines
// and picked installments are not part of the total.
qint64 GroupPaymentModel::PRO_CalculateFee()
{
    SumFee4PaymentGroup = 0;
    for (const GroupPaymentRow &r : std::as_const(paymentGroup))
        SumFee4PaymentGroup += r.Fee;
    SumFee4Check = sumOf(cheques);
    SumFee4Other = sumOf(others);
    const qint64 total = grandTotal();
    Fee_Remain4Payment = SettlementBalance::unsettled(handOver.InpOut_Fee_Final, total);
    if (kinds.balanceSign() != 0)
        FeeFinalRemainAcc4FinalPayment = SettlementBalance::withSettlement(Fee4FinalRemain4Acc, total, kinds.mode);
    // While the plan has no rows its amount follows what is still due; once it has rows the amount
    // stays as it is.
    if (kinds.hasPlan() && plan.isEmpty())
        Edit_InstallmentFee = DisplayFormat::groupThousands(Fee_Remain4Payment);
    return Fee_Remain4Payment;
}

bool GroupPaymentModel::applyAction(int row, GroupActionCells::Cell cell)
{
    if (row < 0 || row >= paymentGroup.size() || paymentGroup.at(row).Id_Acc <= 0)
        return false;
    // The fresh calculation also renews the balance that amountOf reads next.
    const qint64 remaining = PRO_CalculateFee();
    const std::optional<qint64> amount =
        GroupActionCells::amountOf(cell, kinds.mode, remaining, FeeFinalRemainAcc4FinalPayment);
    if (!amount)
        return false;
    GroupPaymentRow &r = paymentGroup[row];
    r.Fee = *amount;
    r.PcPosResultIntCode = GroupActionCells::kSetByHand;
    PRO_CalculateFee();
    return true;
}

bool GroupPaymentModel::fillAmount(int row, bool settleAccount)
{
    if (row < 0 || row >= paymentGroup.size() || paymentGroup.at(row).Id_Acc <= 0)
        return false;
    return fillFee(paymentGroup[row].Fee, settleAccount);
}

// The fee must belong to a line of this model, so that the second calculation counts it. With 1000
// due, 700 entered in all and 200 of that in this line, 300 remains and the line becomes 500.
bool GroupPaymentModel::fillFee(qint64 &fee, bool settleAccount)
{
    const qint64 remaining = PRO_CalculateFee();
    if (!settleAccount) {
        if (remaining <= 0)
            return false;
        fee += remaining;
    } else {
        const qint64 settling = SettlementBalance::settlingAmount(FeeFinalRemainAcc4FinalPayment, kinds.mode);
        fee = settling > 0 ? fee + settling : 0;
    }
    PRO_CalculateFee();
    return true;
}

bool GroupPaymentModel::addEmptyCheque()
{
    if (!kinds.isInvoice() && !kinds.isGroup())
        return false;
    SettlementLine l;
    l.WorkDate = u"0000/00/00"_s;
    // Each paid cheque gets a document of its own at the save, so it starts without one; received
    // cheques share the document in IDMain4_Check.
    l.Id_Main = kinds.paysCheques() ? 0 : IDMain4_Check;
    l.Id_Status = 1;
    l.Id_AccLast = InpOut_IDAcc4_AutoGroupTafsili;
    l.ID_AccLastTafsili = InpOut_IDAcc4_AutoTafsili;
    l.CommericalType = InpOut_CommericalType;
    cheques << l;
    return true;
}

void GroupPaymentModel::addEmptyOther()
{
    SettlementLine l;
    l.WorkDate = today;
    l.Id_Main = IDMain4_Other;
    l.Id_Status = 1;
    l.CommericalType = 1;
    others << l;
}

bool GroupPaymentModel::addEmptyPlanRow()
{
    if (!kinds.hasPlan())
        return false;
    SettlementLine l;
    l.WorkDate = today;
    l.Id_Main = IDMain4_Installment;
    l.Id_Status = 1;
    l.CommericalType = 1;
    plan << l;
    return true;
}

void GroupPaymentModel::addEmptyLinesIfNone()
{
    if (cheques.isEmpty())
        addEmptyCheque();
    if (others.isEmpty())
        addEmptyOther();
    if (plan.isEmpty())
        addEmptyPlanRow();
}

bool GroupPaymentModel::buildPlan(SolarDateProcedures &dates, const std::function<bool(const QString &)> &confirm)
{
    if (!kinds.hasPlan())
        return false;
    // Without a confirm callback a plan with moved-on rows is refused, and nothing has been
    // changed by then.
    if (InstallmentPlan::anyMovedOn(plan) && !(confirm && confirm(InstallmentPlan::movedOnQuestion())))
        return false;
    InstallmentPlan builder(dates, InstallmentPlan::Rounding::TowardZero);
    InstallmentPlan::Edits edits{Edit_InstallmentFee, Ed_InstallmentCount, Ed_InstallmentProfitCent,
                                 MaskEdit_Installment};
    const QList<SettlementLine> rows =
        builder.build(edits, {IDMain4_Installment, handOver.InpOut_IDAcc4_GroupTafsili, handOver.InpOut_IdAcc4_Tafsili});
    // The edits are read back after the build, so the fields match the values the rows came from.
    Edit_InstallmentFee = edits.amount;
    Ed_InstallmentCount = edits.count;
    Ed_InstallmentProfitCent = edits.percent;
    // The old ids have to be collected before the list is replaced, or the stored rows would stay
    // behind after the save.
    for (const SettlementLine &old : std::as_const(plan))
        if (old.id > 0)
            removedLineIds << old.id;
    plan = rows;
    return true;
}
