#pragma once

#include <QString>

// The texts the invoice lists show beside a header's codes: the name of its
// kind and of its settlement state.
namespace InvoiceListTexts {

// "فروش", "خرید", "برگشت فروش" … for the invoice, pre-invoice and order
// kinds and the tax list's cancelling invoices (666); empty for any other
// kind.
QString kindName(int kind);

// "شده" for a settled invoice (2), "نشده" for an open one (1), else empty.
QString settlementText(int status);

} // namespace InvoiceListTexts
