/*
 * Turns the invoice form's hand-over into the two records the settlement dialog takes, the work
 * details and the captions, then shows the dialog and stores its answer in the hand-over. Both
 * conversions are static and leave the hand-over unchanged, so they can be called without a
 * dialog.
 */
#include "app/PaymentInstallmentDialog.h"

#include "invoices/InvoiceKinds.h"
#include "invoices/TPaymentHandOver.h"
#include "treasury/settlement/SettlementKinds.h"

#include <QPointer>
#include <QPushButton>

void PaymentInstallmentDialog::settleInvoice(TPaymentHandOver &handOver)
{
    handOver.TS4_SaveWork_OnThisForm =
        PRO_ShowPayment(workStuffDetailsOf(handOver), captionsOf(handOver), handOver.DocDate4_WorkStuff);
}

TPaymentWorkStuffDetails PaymentInstallmentDialog::workStuffDetailsOf(const TPaymentHandOver &h)
{
    TPaymentWorkStuffDetails d;
    // A negative id is raised to 0 first, since the unsigned cast would make a huge number of it;
    // the two ids cast further down are treated the same way.
    d.Id4_WorkStuff = quint32(qMax<qint64>(0, h.InpOut_Id4_WorkStuff));
    d.PaperNumber = h.InpOut_PaperNumber;
    d.TS4_SaveWork_OnThisForm = false;
    d.TS4Payment_OnWorkStuff_OrOtherWay = h.TS4Payment_OnWorkStuff_OrOtherWay;
    d.TS4_ShowErrorFalseFeePayment = qint16(h.TS4_ShowErrorFalseFeePayment);
    d.InpUnit_Code_WorkStuff2Payment = h.ID_InputDocMain;
    d.Label4_ViewAccFee = h.InpOut_Label4_ViewAccFee;
    d.AccName = h.InpOut_NameAcc4_GroupTafsili;
    d.FeeFinalLastWorkInEditMode = h.FeeFinalLastWorkInEditMode;
    d.Fee_Final = h.InpOut_Fee_Final;
    // The paper number fills two fields, this one and PaperNumber above; a change to one must be
    // matched in the other.
    d.Edt_4PaperNum = h.InpOut_PaperNumber;
    d.Edt_4IDACC = h.InpOut_IDAcc4_GroupTafsili;
    d.Edt_4DescName = h.InpOut_DescTafsili;
    d.Edt_4Explan = h.InpOut_4Explan;
    // The invoice's final save: its button pressed, its outcome read back.
    QPointer<QPushButton> button = h.Bit_4FinalSave;
    // The function is set even when the invoice has no button; calling it then returns false, as
    // it does once the button has been destroyed. With a button but no outcome function, the press
    // counts as success.
    d.Bit_4FinalSave = [button, done = h.FinalSaveDone] {
        if (!button)
            return false;
        button->click();
        return done ? done() : true;
    };
    d.IDMainWorkStuff_WorkStuff2Payment = quint32(qMax<qint64>(0, h.IDMainWorkStuff_WorkStuff2Payment));
    d.IDMnDoc_4UseInSave = quint32(qMax<qint64>(0, h.IDMnDoc_4UseInSave));
    d.Ts_4NewDoc = h.Ts_4NewDoc;
    d.Point2_IDMain_4Work_OnIt = h.Point2_IDMain_4Work_OnIt;
    d.Point2_IDMnDoc_4Work_OnIt = h.Point2_IDMnDoc_4Work_OnIt;
    return d;
}

TCaption4Item_In PaymentInstallmentDialog::captionsOf(const TPaymentHandOver &h)
{
    TCaption4Item_In c;
    c.AccCaption = h.AccCaption;
    c.PaperNumCaption = h.PaperNumCaption;
    c.Transferee = h.TransfereeCaption;
    c.CarNumber = h.CarNumberCaption;
    // The kind's name as the invoice form shows it.
    c.WorkCaption = InvoiceKinds::workCaption(h.ID_InputDocMain);
    // Kinds for which the invoice side has no name fall back to the settlement's own caption.
    if (c.WorkCaption.isEmpty())
        c.WorkCaption = SettlementKinds::invoiceCaption(h.ID_InputDocMain);
    return c;
}
