#pragma once

#include "database/vocabulary/DocumentKindProfile.h"

#include <QString>

// The one table of document kinds (ID_Input). Every kind the engine knows is
// one row of it (DocumentKinds.cpp); the questions below read that row.
namespace DocumentKinds {

// The profile of a kind; a kind not in the table gets the profile of
// unlisted kinds (no header writer, rows in RowDoc, a voucher without title).
const DocumentKindProfile &profileOf(int kind);

// Cheque, cheque-operation, cash and bank kinds whose header is MainChek.
bool isChequeKind(int kind);
// The kinds of the cheque and cash forms that are written one cheque per row
// (2, 3, 1101, 1102, 1151, 1152).
bool isChequeOrCashForm(int kind);
// Invoices, pre-invoices, orders and store documents (MainWorkOnStuff).
bool isGoodsKind(int kind);
// Bills of material, production and separation.
bool isProductionKind(int kind);

// The main table an entry form of the kind browses ("MainDoc" for vouchers
// and unlisted kinds); empty for the kinds that keep the form's own table.
QString mainTableOf(int kind);
// The table that holds the rows of a document of the kind.
QString rowTableOf(int kind);

// Kinds whose save never writes an automatic voucher.
bool postsNoVoucher(int kind);
// Ts4StatusDoc of the automatic voucher: 21 for pre-invoices and orders, 11 otherwise.
int voucherStatusOf(int kind);
// Title of the automatic voucher; empty for kinds without one.
QString voucherTitleOf(int kind);

// The browse filter of the kind, also shown in the main form's error caption.
QString kindFilterText(int kind);
// The kind a document of the kind is stored under and its voucher rows name
// as their source (production by receipt is stored as production).
int storedKindOf(int kind);
// The kind whose documents browsing walks (production by receipt walks 67002).
int browsedKindOf(int kind);

} // namespace DocumentKinds
