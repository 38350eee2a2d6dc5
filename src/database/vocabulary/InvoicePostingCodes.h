#pragma once

#include <QList>

// The posting sub-codes of invoice vouchers. An invoice's main voucher rows
// (counterparty, value, cost of goods) carry its kind as InpUnit_Code; its
// secondary rows carry the kind's base plus the offset of their role, so
// that reports and the voucher editor can tell a discount row of a sale
// (612) from one of a purchase return (722).
namespace InvoicePostingCodes {

enum Offset : int {
    MarketerShare = 1,
    Discount = 2,
    Tax = 3,
    Deduction = 4,
    Addition = 5,
    Driver = 6,
    Distribution = 7,
};

constexpr int kStoreReceipt = 601722;
constexpr int kStoreIssue = 602722;
// The posting store receipt or issue of the invoice forms.
constexpr bool isStoreDocument(int kind) { return kind == kStoreReceipt || kind == kStoreIssue; }

// 610 for sales, their pre-invoices and orders and the posting store issue;
// 710 for purchases, theirs and the posting store receipt; 620 sale return;
// 720 purchase return; 0 for any other kind.
int baseOf(int kind);
// base + offset; 0 when the kind has no base.
int codeOf(int kind, Offset offset);
// Every code an invoice of the kind tags its voucher rows with: the kind
// and base + 1 to base + 7.
QList<int> codesOf(int kind);

// The eight invoice kinds that post secondary rows (6, 7, 15, 16, 62, 63,
// 72, 73).
bool isTradeKind(int kind);
// The trade kinds whose discount and tax accounts are the sale side's
// (6, 15, 62, 63).
bool isSaleSide(int kind);
// Kinds whose counterparty row is a debit (6, 16, 62, 63 and the store
// issue); the others credit it.
bool counterpartyDebits(int kind);

} // namespace InvoicePostingCodes
