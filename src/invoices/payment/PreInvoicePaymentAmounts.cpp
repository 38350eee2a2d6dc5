/*
 * Works out, with overflow-checked steps, what a settlement still owes: total 500, cash 200 and
 * card 100 leave 200 to move.
 */
#include "invoices/payment/PreInvoicePaymentAmounts.h"

std::optional<qint64> PreInvoicePaymentAmounts::remainder() const
{
    qint64 afterCash = 0;
    qint64 left = 0;
    if (__builtin_sub_overflow(total, cash, &afterCash) || __builtin_sub_overflow(afterCash, card, &left))
        return std::nullopt;
    return left;
}

qint64 PreInvoicePaymentAmounts::transferred(qint64 current) const
{
    const std::optional<qint64> left = remainder();
    return left && *left > 0 ? *left : current;
}
