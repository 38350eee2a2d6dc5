#pragma once

struct TPaymentHandOver;

// What a settlement dialog (the group payment dialog or the instalment
// settlement) offers the invoice save: shown modally with the invoice's
// hand-over, it runs the invoice's final save through Bit_4FinalSave when
// the user saves, writes its payment rows, and answers through
// TS4_SaveWork_OnThisForm. The dialogs register with the router under
// their class names and implement this.
class InvoiceSettlementTarget
{
public:
    virtual ~InvoiceSettlementTarget() = default;
    virtual void settleInvoice(TPaymentHandOver &handOver) = 0;
};
