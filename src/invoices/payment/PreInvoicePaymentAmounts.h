#pragma once

#include <QtGlobal>
#include <optional>

// The figures of a settlement of pre-invoices: the settled invoices' total
// and what is paid in cash and by card reader. The cheque amount is not
// taken at this counter.
struct PreInvoicePaymentAmounts
{
    qint64 total = 0;
    qint64 cash = 0;
    qint64 card = 0;

    // total − cash − card; none when the figures leave the 64-bit range.
    std::optional<qint64> remainder() const;
    // What an edit holding current gets on Space: the remainder when it is
    // above 0, in place of what it held; else current.
    qint64 transferred(qint64 current) const;
};
