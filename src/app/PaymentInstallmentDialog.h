#pragma once

#include "invoices/InvoiceSettlementTarget.h"
#include "treasury/settlement/TForm_PaymentInstallment.h"

struct TPaymentHandOver;

// The settlement dialog as the invoice save opens it: the invoice form's
// hand-over becomes the dialog's own record, the dialog is shown modally,
// and its answer goes back into the hand-over.
class PaymentInstallmentDialog : public TForm_PaymentInstallment, public InvoiceSettlementTarget
{
public:
    using TForm_PaymentInstallment::TForm_PaymentInstallment;

    void settleInvoice(TPaymentHandOver &handOver) override;

    static TPaymentWorkStuffDetails workStuffDetailsOf(const TPaymentHandOver &handOver);
    static TCaption4Item_In captionsOf(const TPaymentHandOver &handOver);
};
