#pragma once

#include "treasury/settlement/SettlementLine.h"
#include "treasury/settlement/group/GroupActionCells.h"
#include "treasury/settlement/group/GroupPaymentMode.h"
#include "treasury/settlement/group/GroupPaymentRow.h"
#include "treasury/settlement/group/TPaymentGroupHandOver.h"

#include <QList>
#include <functional>

class SolarDateProcedures;

// Everything the group payment holds while it is shown: the hand-over, the
// mode, the list of cash boxes and bank accounts, the cheque,
// other-account, plan and picked-installment lines, the documents found,
// and the totals and balances worked out from them.
struct GroupPaymentModel
{
    TPaymentGroupHandOver handOver;
    GroupPaymentMode kinds;

    // The payment's own header (editable in the installment modes).
    QString headerDate;              // the header's date label
    QString MaskEdit_WorkDate;       // the payment date
    QString Ed_WorkPaper;
    QString Ed_WorkExplan;
    QString today;                   // set by the dialog before it shows

    qint64 IDMain4_Cash = 0;
    qint64 IDMain4_Bank = 0;
    qint64 IDMain4_Check = 0;
    qint64 IDMain4_Other = 0;
    qint64 IDMain4_Installment = 0;

    qint64 SumFee4PaymentGroup = 0;
    qint64 SumFee4Check = 0;
    qint64 SumFee4Other = 0;
    qint64 Fee_Remain4Payment = 0;
    qint64 Fee4FinalRemain4Acc = 0;
    qint64 FeeFinalRemainAcc4FinalPayment = 0;

    // The user's automatic account of the mode's cheque kind with its detail
    // account, the account's detail flag and both names: a new cheque line's
    // holder.
    qint64 InpOut_IDAcc4_AutoGroupTafsili = 0;
    qint64 InpOut_IDAcc4_AutoTafsili = 0;
    int InpOut_Ts4Tafsili_AutoGroupTafsili = 0;
    QString InpOut_NameAcc4_AutoGroupTafsili;
    QString InpOut_NameAcc4_AutoTafsili;
    // How many "other" accounts the user has among the automatic accounts.
    int RowCount_4OtherAcc = 0;
    int InpOut_CommericalType = 1;
    bool TS4_NotGoToSaveWork_EnableAllKey = true;

    QList<GroupPaymentRow> paymentGroup;
    QList<SettlementLine> cheques;
    QList<SettlementLine> others;
    QList<SettlementLine> plan;
    QList<SettlementLine> selectedInstallments;
    // Stored lines taken out since the showing began: they go at the save.
    QList<qint64> removedLineIds;

    // The plan's edits.
    QString Edit_InstallmentFee = QStringLiteral("0");
    QString Ed_InstallmentCount = QStringLiteral("0");
    QString Ed_InstallmentProfitCent = QStringLiteral("0");
    QString MaskEdit_Installment;

    // The show steps that need no widget: kinds, header values, the
    // counterpart's balance, the plan's starting values.
    void startShowing(SolarDateProcedures &dates);
    // The counterpart's balance from the opener's text ("-" none, digits
    // with "," and the side "بد" or "بس"), before this document's payments.
    static qint64 balanceBeforePayments(const QString &shown, qint64 lastWorkInEditMode, qint64 due, int mode);

    // PRO_CalculateFee: the three totals, the remaining amount and the
    // balance after the payments; answers what is still due (0 once paid).
    qint64 PRO_CalculateFee();
    qint64 grandTotal() const { return SumFee4PaymentGroup + SumFee4Check + SumFee4Other; }

    // A click on an action cell of a row with an account; false when
    // nothing changed (the terminal's cell is the terminal's).
    bool applyAction(int row, GroupActionCells::Cell cell);
    // Space (or Ctrl+Space: settle the counterpart's balance) on a row's
    // amount.
    bool fillAmount(int row, bool settleAccount);
    // The same on an amount of the cheque or other-account lines.
    bool fillFee(qint64 &fee, bool settleAccount);

    // New lines (Bit_AddnullRow_4Chec and its siblings); an installment mode
    // adds no cheque line, a mode without a plan no plan line.
    bool addEmptyCheque();
    void addEmptyOther();
    bool addEmptyPlanRow();
    void addEmptyLinesIfNone();

    // "تقسیط": the plan rebuilt from its edits, the profit truncated, every
    // row on the counterpart and its detail account; a plan with a row the
    // installment list moved on only when confirm agrees. False outside the
    // invoice modes or when refused.
    bool buildPlan(SolarDateProcedures &dates, const std::function<bool(const QString &)> &confirm = {});

    // F8 on a line: taken out of its table, a stored one remembered for the save.
    void removeLine(QList<SettlementLine> &lines, int index);

    static qint64 sumOf(const QList<SettlementLine> &lines);
};
