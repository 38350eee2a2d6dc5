#pragma once

#include "database/vocabulary/InvoiceVoucherRows.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The voucher of a settlement of sale pre-invoices, without touching the
// database: for every settled pre-invoice its amount from the settlement
// account (252) to the user's sales account of unit 6, then the cash taken
// (258 against 252, code 101) and the card-reader amount (257 against 252,
// code 51), each described with the invoices they paid.
namespace PreInvoicePaymentVoucher {

constexpr qint64 kSettlementAccount = 252;
constexpr qint64 kCashAccount = 258;
constexpr qint64 kCardAccount = 257;
constexpr int kSaleUnit = 6;
constexpr int kCashCode = 101;
constexpr int kCardCode = 51;

// One settled pre-invoice as the voucher names it.
struct Settled
{
    qint64 Id_WokInput = 0;     // the pre-invoice's number
    qint64 IDWork_4Sale = 0;    // the number of the sale invoice made from it
    qint64 saleId = 0;          // that sale invoice's header id
    QString AccName;
    qint64 FeePure = 0;
};

// A voucher row with the document it posts for (Id_InpUnit): a sale
// invoice's pair names the invoice, which opens from it; the payment rows
// name the payment. Every row is the payment's own posting, so that posting
// the invoice again leaves them.
struct Posting
{
    InvoiceVoucherRows::Row row;
    qint64 Id_InpUnit = 0;
};

QList<Posting> rows(const QList<Settled> &settled, qint64 payment, qint64 saleAccount, qint64 cash, qint64 card);

} // namespace PreInvoicePaymentVoucher
