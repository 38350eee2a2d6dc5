/*
 * Maps an invoice kind to its code base, its sides and its family; codeOf and codesOf both build
 * on baseOf.
 */
#include "database/vocabulary/InvoicePostingCodes.h"

namespace InvoicePostingCodes {

int baseOf(int kind)
{
    switch (kind) {
    case 6:
    case 62:
    case 63:
    case kStoreIssue:
        return 610;
    case 7:
    case 72:
    case 73:
    case kStoreReceipt:
        return 710;
    case 15:
        return 620;
    case 16:
        return 720;
    default:
        return 0;
    }
}

int codeOf(int kind, Offset offset)
{
    // Kind 6 with Discount gives 610 + 2 = 612; an unknown kind gives 0, not a bare 2.
    const int base = baseOf(kind);
    return base == 0 ? 0 : base + offset;
}

QList<int> codesOf(int kind)
{
    QList<int> codes{kind};
    if (baseOf(kind) == 0)
        return codes;
    // Relies on the offsets being contiguous: kind 6 yields 6, then 611 to 617.
    for (int offset = MarketerShare; offset <= Distribution; ++offset)
        codes << codeOf(kind, Offset(offset));
    return codes;
}

bool isTradeKind(int kind)
{
    switch (kind) {
    case 6:
    case 7:
    case 15:
    case 16:
    case 62:
    case 63:
    case 72:
    case 73:
        return true;
    default:
        return false;
    }
}

bool isSaleSide(int kind)
{
    return kind == 6 || kind == 15 || kind == 62 || kind == 63;
}

bool counterpartyDebits(int kind)
{
    return kind == 6 || kind == 16 || kind == 62 || kind == 63 || kind == kStoreIssue;
}

} // namespace InvoicePostingCodes
