#pragma once

#include "invoices/InvoiceSettlementTarget.h"
#include "treasury/installments/InstallmentPaymentHandOver.h"
#include "treasury/settlement/group/TForm_PaymentGroupAllInpOut.h"

struct TPaymentHandOver;

// The group payment as its two openers reach it: the invoice save and the
// installment list's pay action. Each opener's hand-over becomes the
// dialog's own, the dialog is shown modally, and its answer goes back into
// the opener's hand-over.
class PaymentGroupDialog : public TForm_PaymentGroupAllInpOut,
                           public InvoiceSettlementTarget,
                           public InstallmentPaymentTarget
{
public:
    using TForm_PaymentGroupAllInpOut::TForm_PaymentGroupAllInpOut;

    void settleInvoice(TPaymentHandOver &handOver) override;
    void payInstallment(InstallmentPaymentHandOver &handOver) override;

    static TPaymentGroupHandOver fromInvoice(const TPaymentHandOver &handOver);
    static TPaymentGroupHandOver fromInstallment(const InstallmentPaymentHandOver &handOver);
};
