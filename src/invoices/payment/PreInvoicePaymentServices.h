#pragma once

#include <QString>
#include <functional>
#include <memory>

struct DocumentEngineContext;
struct TMain1WorkStuff;

// What the settlement of pre-invoices works with: the document engine's
// context (connection, boxes, trace), and the hub's doors it reaches by
// name: the automatic account, the pre-invoice picker and the two prints.
// A door left unset does nothing, as a subsystem not built yet would.
struct PreInvoicePaymentServices
{
    explicit PreInvoicePaymentServices(DocumentEngineContext &context) : ctx(context) {}

    DocumentEngineContext &ctx;
    // Keeps the context alive where the services made it.
    std::shared_ptr<void> keep;
    // PRO_GetAccAuto for the logged-in user: the account bound to a unit, 0 none.
    std::function<quint32(int unit)> accAuto;
    // TForm_1View.PRO_Views_SaleInPayment: the modal pre-invoice picker at a
    // screen position, between two dates, of a kind and work code.
    std::function<void(int left, int top, const QString &start, const QString &end, int kind, int work)> picker;
    // The header the picker handed over (TForm_1View.Main1WorkStuff), null
    // when the picker closed without a choice (SelectNewRow_From_ViewForms).
    std::function<const TMain1WorkStuff *()> chosen;
    // TForm_1View.PRO_PrintPaymentSaleStuff and PRO_PrintAwardSale.
    std::function<void(quint32 Id_Main, quint32 IDMainWorkStuff, bool PrintOne)> printPayment;
    std::function<void(quint32 Id_Main, bool TS4_PrintNoAnswer, bool TS4_Go2DesignWork)> printAward;
};
