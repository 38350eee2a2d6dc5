/*
 * Answers, for a numeric invoice kind, which host, captions, rights column, counterparty label and
 * unit codes apply. Raw text from the form first goes through normalize(), which folds the store
 * codes into one receipt and one issue kind; the other lookups compare against those folded
 * values. The functions keep no state, and an unmatched kind gets an empty string, 0 or the
 * general rights column. Two groupings are in use: the side tests cover whole ranges such as 60 to
 * 65, while the private invoice tests accept just four exact kinds each.
 */
#include "invoices/InvoiceKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct HostedKind
{
    int kind;
    const char *hostClass;
    const char16_t *hostCaption;
};

// A kind has a host exactly when it has a row here, so hasHost(), hostClass(), hostCaption() and
// the shared invoice tab caption all follow from this table.
const HostedKind kHosts[] = {
    {InvoiceKinds::kSale, "TForm_MasterSaleStuff", u"فاکتور فروش"},
    {InvoiceKinds::kBuy, "TForm_MasterBuyStuff", u"خرید کالا"},
    {InvoiceKinds::kReSale, "TForm_MasterReSaleStuff", u"برگشت از فروش"},
    {InvoiceKinds::kReBuy, "TForm_MasterReBuyStuff", u"برگشت از خرید"},
    {InvoiceKinds::kPreSale, "TForm_MasterPreSaleStuff", u"پیش فروش"},
    {InvoiceKinds::kPreBuy, "TForm_MasterPreBuyStuff", u"پیش خرید"},
};

// The result points into the static table, so it stays valid and must not be freed; it is null for
// a kind without a row, such as 63.
const HostedKind *hostOf(int kind)
{
    for (const HostedKind &h : kHosts)
        if (h.kind == kind)
            return &h;
    return nullptr;
}

} // namespace

int InvoiceKinds::normalize(const QString &edIdInputDoc)
{
    // toInt() clears ok for empty text, non-digits and values too large for an int, and all of
    // these become a sale. A number that parses but is unknown is returned unchanged.
    bool ok = false;
    const int kind = edIdInputDoc.trimmed().toInt(&ok);
    if (!ok)
        return kSale;
    // For example 601702 and 601725 both become 601721, while 601730 lies outside the range and
    // stays as it is.
    if (kind == 601702 || (kind >= 601720 && kind <= 601729))
        return kStoreReceipt;
    if (kind == 602701 || (kind >= 602720 && kind <= 602729))
        return kStoreIssue;
    return kind;
}

bool InvoiceKinds::hasHost(int kind)
{
    return hostOf(kind) != nullptr;
}

QString InvoiceKinds::hostClass(int kind)
{
    const HostedKind *h = hostOf(kind);
    return h ? QString::fromLatin1(h->hostClass) : QString();
}

QString InvoiceKinds::hostCaption(int kind)
{
    const HostedKind *h = hostOf(kind);
    return h ? QString::fromUtf16(h->hostCaption) : QString();
}

QString InvoiceKinds::tabCaption(int kind)
{
    if (hasHost(kind))
        return u"فاکتور"_s;
    if (kind == kStoreReceipt)
        return u"رسید انبار"_s;
    if (kind == kStoreIssue)
        return u"حواله انبار"_s;
    return {};
}

QString InvoiceKinds::workCaption(int kind)
{
    switch (kind) {
    case kSale:
        return u" فاکتور فروش "_s;
    case kBuy:
        return u" فاکتور خرید "_s;
    case kReSale:
        return u" فاکتور برگشت از فروش "_s;
    case kReBuy:
        return u" فاکتور برگشت از خرید "_s;
    case kStoreReceipt:
        return u" رسید ورود انبار "_s;
    case kStoreIssue:
        return u" حواله خروج انبار "_s;
    default:
        break;
    }
    // The ranges give the pre-invoice and order kinds one caption per side: 62 and 63 read the
    // same here, although rightsColumn() tells them apart.
    if (kind >= 60 && kind <= 65)
        return u" پیش فاکتور فروش "_s;
    if (kind >= 70 && kind <= 75)
        return u" پیش فاکتور خرید "_s;
    return {};
}

QString InvoiceKinds::rightsColumn(int kind)
{
    switch (kind) {
    case kSale:
        return u"StrSaleStuff"_s;
    case kBuy:
        return u"StrBuyStuff"_s;
    case kReSale:
        return u"StrReSaleStuff"_s;
    case kReBuy:
        return u"StrReBuyStuff"_s;
    case kPreSale:
        return u"StrPreSaleStuff"_s;
    case kOrderSale:
        return u"StrOrderSaleStuff"_s;
    case kPreBuy:
        return u"StrPreBuyStuff"_s;
    case kOrderBuy:
        return u"StrOrderBuyStuff"_s;
    case kStoreReceipt:
        return u"StrReceiptStore"_s;
    case kStoreIssue:
        return u"StrOrderStore"_s;
    default:
        return u"StrWorkDoc"_s;
    }
}

QString InvoiceKinds::counterpartyLabel(int kind, bool detailMode, int customerWording)
{
    // Detail mode is tested before the kind, so even an unknown kind gets this label.
    if (detailMode)
        return u"تفصیل"_s;
    // customerWording matters only in this branch; a value other than 1 or 2 gives the debtor
    // label.
    if (isSaleSide(kind)) {
        if (customerWording == 1)
            return u"خریدار"_s;
        if (customerWording == 2)
            return u"بیمار"_s;
        return u"ح/ بدهکار"_s;
    }
    if (isBuySide(kind))
        return u"فروشنده"_s;
    if (kind == kStoreReceipt)
        return u"ح/ بستانکار"_s;
    if (kind == kStoreIssue)
        return u"ح/ بدهکار"_s;
    return {};
}

bool InvoiceKinds::isSaleInvoice(int kind)
{
    return kind == kSale || kind == kReSale || kind == kPreSale || kind == kOrderSale;
}

bool InvoiceKinds::isBuyInvoice(int kind)
{
    return kind == kBuy || kind == kReBuy || kind == kPreBuy || kind == kOrderBuy;
}

int InvoiceKinds::userBranchUnit(int kind)
{
    // The exact-kind test is narrower than isSaleSide(): kind 60 gets 0 here but 152 from
    // defaultCounterpartyUnit().
    if (isSaleInvoice(kind))
        return 157;
    if (isBuyInvoice(kind))
        return 156;
    return 0;
}

int InvoiceKinds::defaultCounterpartyUnit(int kind)
{
    if (isSaleSide(kind))
        return 152;
    if (isBuySide(kind))
        return 151;
    if (kind == kStoreReceipt || kind == kStoreIssue)
        return 67112;
    return 0;
}

int InvoiceKinds::detailCounterpartyUnit(int kind)
{
    if (isSaleSide(kind))
        return 157;
    if (isBuySide(kind))
        return 156;
    if (kind == kStoreReceipt)
        return 67113;
    if (kind == kStoreIssue)
        return 67112;
    // These kinds serve as their own unit, so 610 returns 610. The store kinds are six-digit
    // numbers outside this range and were answered above.
    if (kind == 66 || kind == 76 || (kind >= 600 && kind <= 800))
        return kind;
    return 0;
}

int InvoiceKinds::marketerPickerUnit(int kind)
{
    if (isSaleSide(kind))
        return 66;
    if (isBuySide(kind))
        return 76;
    return 0;
}

int InvoiceKinds::autoMarketerUnit(int kind)
{
    if (isSaleInvoice(kind))
        return 61;
    if (isBuyInvoice(kind))
        return 71;
    return 0;
}

InvoiceKinds::RoleCodes InvoiceKinds::roleCodes(int kind)
{
    // A base of 0 marks a kind without roles. Returns have their own series, while pre-invoices
    // and orders share that of the sale or purchase.
    int base = 0;
    if (kind == kSale || kind == kPreSale || kind == kOrderSale)
        base = 610;
    else if (kind == kBuy || kind == kPreBuy || kind == kOrderBuy)
        base = 710;
    else if (kind == kReSale)
        base = 620;
    else if (kind == kReBuy)
        base = 720;
    // Without this exit a kind with no base would get the codes 1, 2, 3, 6 and 7 instead of zeros.
    if (base == 0)
        return {};
    // Values fill RoleCodes by position, so they must follow its field order; a sale gives 611,
    // 612, 613, 616 and 617.
    return {base + 1, base + 2, base + 3, base + 6, base + 7};
}
