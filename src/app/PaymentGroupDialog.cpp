/*
 * Translates the hand-over of either opener into the group payment dialog's own record, shows the
 * dialog, and writes its answer back. A template copies the fields that both openers name alike,
 * and fromInvoice and fromInstallment add those that differ in type or exist on one side. The
 * opener's save button travels as a function, so the dialog can trigger that save without knowing
 * the button.
 */
#include "app/PaymentGroupDialog.h"

#include "invoices/TPaymentHandOver.h"

#include <QPointer>
#include <QPushButton>

namespace {

// The opener's final-save button pressed, its outcome read back.
std::function<bool()> finalSaveOf(QPushButton *button, std::function<bool()> done)
{
    // No button gives an empty function, which a caller can tell apart from a save that ran and
    // returned false.
    if (!button)
        return {};
    // The guarded pointer turns null if the button is destroyed, so a late call returns false
    // instead of reaching a dead widget.
    QPointer<QPushButton> kept = button;
    return [kept, done = std::move(done)] {
        if (!kept)
            return false;
        // Slots connected directly run before click() returns, so done reads the outcome of this
        // very press. Without done, the press itself counts as success.
        kept->click();
        return done ? done() : true;
    };
}

// The fields both openers hand over under the same names.
template <typename HandOver>
TPaymentGroupHandOver common(const HandOver &h)
{
    TPaymentGroupHandOver g;
    g.ID_InputDocMain = h.ID_InputDocMain;
    g.TS4Payment_OnWorkStuff_OrOtherWay = h.TS4Payment_OnWorkStuff_OrOtherWay;
    g.TS4_ShowErrorFalseFeePayment = qint16(h.TS4_ShowErrorFalseFeePayment);
    // Negative ids become 0 before the unsigned cast; a plain cast would turn -1 into 4294967295.
    g.InpOut_Id4_WorkStuff = quint32(qMax<qint64>(0, h.InpOut_Id4_WorkStuff));
    g.InpOut_PaperNumber = h.InpOut_PaperNumber;
    g.InpOut_NameAcc4_GroupTafsili = h.InpOut_NameAcc4_GroupTafsili;
    g.InpOut_Ts4Tafsili_GroupTafsili = h.InpOut_Ts4Tafsili_GroupTafsili;
    g.InpOut_IdAcc4_Tafsili = h.InpOut_IdAcc4_Tafsili;
    // Text that is not a whole number becomes 0 here.
    g.InpOut_ShakhTafsili = h.InpOut_ShakhTafsili.toLongLong();
    g.InpOut_NameAcc4_Tafsili = h.InpOut_NameAcc4_Tafsili;
    g.InpOut_DescTafsili = h.InpOut_DescTafsili;
    g.DocDate4_WorkStuff = h.DocDate4_WorkStuff;
    g.InpOut_4Explan = h.InpOut_4Explan;
    g.InpOut_Fee_Final = h.InpOut_Fee_Final;
    g.Point2_IDMain_4Work_OnIt = h.Point2_IDMain_4Work_OnIt;
    g.Point2_IDMnDoc_4Work_OnIt = h.Point2_IDMnDoc_4Work_OnIt;
    g.Point2_Id_WokInput_4Work_OnIt = h.Point2_Id_WokInput_4Work_OnIt;
    g.IDMainWorkStuff_WorkStuff2Payment = quint32(qMax<qint64>(0, h.IDMainWorkStuff_WorkStuff2Payment));
    g.IDMnDoc_4UseInSave = quint32(qMax<qint64>(0, h.IDMnDoc_4UseInSave));
    g.Ts_4NewDoc = h.Ts_4NewDoc;
    g.InpOut_Label4_ViewAccFee = h.InpOut_Label4_ViewAccFee;
    g.FeeFinalLastWorkInEditMode = h.FeeFinalLastWorkInEditMode;
    return g;
}

} // namespace

TPaymentGroupHandOver PaymentGroupDialog::fromInvoice(const TPaymentHandOver &h)
{
    TPaymentGroupHandOver g = common(h);
    // The invoice carries this account as text, while the installment's value is assigned without
    // conversion, so the field stays out of common().
    g.InpOut_IDAcc4_GroupTafsili = h.InpOut_IDAcc4_GroupTafsili.toLongLong();
    g.Bit_4FinalSave = finalSaveOf(h.Bit_4FinalSave, h.FinalSaveDone);
    return g;
}

TPaymentGroupHandOver PaymentGroupDialog::fromInstallment(const InstallmentPaymentHandOver &h)
{
    TPaymentGroupHandOver g = common(h);
    g.InpOut_IDAcc4_GroupTafsili = h.InpOut_IDAcc4_GroupTafsili;
    g.DocDate2_WorkDate = h.DocDate2_WorkDate;
    g.IDRow4_SelInstallment = h.IDRow4_SelInstallment;
    // An installment has no outcome to read back, so its save returns true once the button has
    // been pressed.
    g.Bit_4FinalSave = finalSaveOf(h.Bit_4FinalSave, {});
    return g;
}

void PaymentGroupDialog::settleInvoice(TPaymentHandOver &handOver)
{
    // This is the one field of the opener's record written here; the dialog works on a converted
    // copy.
    handOver.TS4_SaveWork_OnThisForm = PRO_ShowPayment(fromInvoice(handOver));
}

void PaymentGroupDialog::payInstallment(InstallmentPaymentHandOver &handOver)
{
    handOver.TS4_SaveWork_OnThisForm = PRO_ShowPayment(fromInstallment(handOver));
}
