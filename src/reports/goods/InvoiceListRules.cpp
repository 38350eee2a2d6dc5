/*
 * Holds the invoice list's decisions as functions of their arguments. One table of six kinds
 * drives most of it: the kind list sent to a query, the print title and the export names all walk
 * it, while the sign and marketer rules test kind numbers directly. Row readers go through two
 * helpers that turn a missing column into an empty text or 0, so the callers check only the row
 * position. The only lasting data are constant lists built on first use.
 */
#include "reports/goods/InvoiceListRules.h"

#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"

#include <QChar>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBuy = 7;
constexpr int kSale = 6;
constexpr int kReBuy = 16;
constexpr int kReSale = 15;
constexpr int kPreBuy = 72;
constexpr int kPreSale = 62;
// This one is compared with an invoice's kind, while kCancelled, though the same number, is
// compared with a tax status; the two are not interchangeable.
constexpr int kCancelling = 666;
constexpr int kCancelled = 666;
constexpr int kCorrected = 6661;
constexpr int kShortResultLeast = 3;

bool between(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

// The range 60 to 65 takes in the sale pre-invoice, 62.
bool saleSide(int kind)
{
    return kind == kSale || kind == kReSale || between(kind, 60, 65);
}

// The range 70 to 75 takes in the purchase pre-invoice, 72.
bool purchaseSide(int kind)
{
    return kind == kBuy || kind == kReBuy || between(kind, 70, 75);
}

// The position is not checked here, so the caller must have tested it against the record count.
QString text(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? QString() : t.valueAt(pos, f).toString();
}

qint64 whole(const MemoryTable &t, int pos, const QString &field)
{
    const int f = t.fieldIndex(field);
    return f < 0 ? 0 : MemoryTable::wholeNumberOf(t.valueAt(pos, f));
}

} // namespace

// The order carries meaning: kindListOf keeps the last accepted entry as its factorType, and the
// print title joins its parts in this order. The returned reference stays valid for the whole run.
const QList<InvoiceListRules::Kind> &InvoiceListRules::kinds()
{
    static const QList<Kind> all{
        {kBuy, "Check_TBuy", u"خريد"_s, u"StrBuyStuff"_s, u" - خرید "_s, u"Buy"_s},
        {kSale, "Check_TSale", u"فروش"_s, u"StrSaleStuff"_s, u" - فروش "_s, u"Sale"_s},
        {kReBuy, "Check_TReBuy", u"برگشت.خ"_s, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s, u"ReBuy"_s},
        {kReSale, "Check_TReSale", u"برگشت.ف"_s, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s, u"ReSale"_s},
        {kPreBuy, "Check_TPreBuy", u"پیش ف.خ"_s, u"StrPreBuyStuff"_s, u" - پیش فاکتور خرید "_s, u"PreBuy"_s},
        {kPreSale, "Check_TPreSale", u"پیش ف.ف"_s, u"StrPreSaleStuff"_s, u" - پیش فاکتور فروش"_s, u"PreSale"_s},
    };
    return all;
}

QList<int> InvoiceListRules::exportOrder()
{
    return {kSale, kBuy, kReSale, kReBuy, kPreSale, kPreBuy};
}

// Empty, non-numeric or overflowing text falls back to the turnover. A number that is neither
// known mode is returned as it is.
int InvoiceListRules::modeOf(const QString &formNUpMenu)
{
    bool ok = false;
    const int mode = formNUpMenu.trimmed().toInt(&ok);
    return ok ? mode : kTurnoverMode;
}

InvoiceListRules::KindList InvoiceListRules::kindListOf(const QList<int> &ticked, bool taxMode,
                                                        const std::function<bool(int)> &mayReport)
{
    KindList out;
    for (const Kind &k : kinds()) {
        // Rights are asked only for ticked kinds, and an empty mayReport lets none through.
        if (!ticked.contains(k.kind) || !mayReport || !mayReport(k.kind))
            continue;
        // Purchase and sale in the tax mode give "7,6,666, 6661, " with factorType 6. The trailing
        // comma stays, and the cancelling kinds enter only when the sale itself was accepted.
        out.text += QString::number(k.kind) + u',';
        if (taxMode && k.kind == kSale)
            out.text += u"666, 6661, "_s;
        // Overwritten on each pass, so the order of kinds() decides, not the order of the ticks.
        out.factorType = k.kind;
    }
    return out;
}

int InvoiceListRules::marketerKindOf(int factorType)
{
    if (saleSide(factorType))
        return 66;
    if (purchaseSide(factorType))
        return 76;
    return 0;
}

// Three pairs count: purchase with sale, purchase with its return, sale with its return.
// Pre-invoices, or the two returns alone, do not make a selection mixed.
bool InvoiceListRules::mixesDirections(const QList<int> &ticked)
{
    const bool buy = ticked.contains(kBuy);
    const bool sale = ticked.contains(kSale);
    return (buy && (sale || ticked.contains(kReBuy))) || (sale && ticked.contains(kReSale));
}

// A purchase return adds like a sale, and a sale return subtracts like a purchase. A cancelling
// kind, 666, gets 0 and so drops out of a net total.
int InvoiceListRules::netSignOf(int kind)
{
    if (kind == kSale || kind == kReBuy || between(kind, 60, 65))
        return 1;
    if (kind == kBuy || kind == kReSale || between(kind, 70, 75))
        return -1;
    return 0;
}

// FeePure must stay first, because totalsOf puts the net sign on index 0.
const QStringList &InvoiceListRules::amountFields()
{
    static const QStringList fields{u"FeePure"_s,     u"SumFeeTrueRow"_s, u"SumFeeDisCount"_s, u"SumFeeTax"_s,
                                    u"AllFeePluss"_s, u"AllFeeMinus"_s,   u"FeeSallerCent"_s};
    return fields;
}

InvoiceListRules::Totals InvoiceListRules::totalsOf(const MemoryTable &table, const QList<int> &positions, bool net)
{
    Totals out;
    const QStringList &fields = amountFields();
    out.sums = QList<qint64>(fields.size(), 0);
    for (const int pos : positions) {
        if (pos < 0 || pos >= table.RecordCount())
            continue;
        ++out.count;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            qint64 value = whole(table, pos, fields[i]);
            // The other columns are summed unsigned even in a net total. A sale of 500 and a
            // purchase of 300 give a FeePure of 200 net and 800 otherwise.
            if (net && i == 0)
                value *= netSignOf(int(whole(table, pos, u"ID_Input"_s)));
            out.sums[i] = Money::require(Money::add(out.sums[i], value));
        }
    }
    return out;
}

// The order of the tests is the rule: a cancelling invoice is shown as such whatever its status,
// and status 666 or 6661 wins over an answer text.
InvoiceListRules::TaxLook InvoiceListRules::taxLookOf(int kind, int taxStatus, const QString &shortResult)
{
    if (kind == kCancelling)
        return TaxLook::Cancelling;
    if (taxStatus == 0 || taxStatus == 1)
        return TaxLook::NotSentOrAccepted;
    if (taxStatus == kCancelled || taxStatus == kCorrected)
        return TaxLook::CancelledOrCorrected;
    // The limit is exclusive, so an answer needs at least four characters.
    if (shortResult.size() > kShortResultLeast)
        return TaxLook::Answered;
    return TaxLook::Other;
}

bool InvoiceListRules::taxColoured(const QString &field)
{
    static const QStringList fields{u"WorkName"_s, u"Id_WokInput"_s, u"PaperNum"_s,
                                    u"DocDate"_s,  u"WorkDate"_s,    u"ID_Doc"_s, u"StrTaxReferenceStatus"_s};
    return fields.contains(field, Qt::CaseInsensitive);
}

QString InvoiceListRules::printTitleOf(const TitleParts &p)
{
    const QChar cr(13);
    // Built in three pieces, the date line being put between the first and third on return. Kind
    // parts follow the order of kinds(), however the boxes were ticked.
    QString first = p.caption + u" از فاکتور  :  "_s;
    for (const Kind &k : kinds())
        if (p.ticked.contains(k.kind))
            first += k.titlePart;
    // The flag alone decides; a name left in accountName is ignored while allAccounts is set.
    QString third = p.allAccounts ? u"با همه طرف حساب ها"_s : u"با طرف حساب به نام  :  "_s + p.accountName;
    if (!p.marketerName.isEmpty())
        third += u" --      "_s + u"بازاریاب   :  "_s + p.marketerName;
    third += cr + u"تاریخ گزارش:  "_s + p.today;
    return first + cr + u" از تاریخ "_s + p.from + u" تا "_s + p.to + cr + third;
}

InvoiceListRules::ExportNames InvoiceListRules::exportNamesOf(const QList<int> &ticked, const QString &from,
                                                              const QString &to)
{
    // With nothing ticked the sheet name stays the bare prefix and the heading stays empty.
    ExportNames out{u"MainWorkStuff_"_s, QString(), u"از تاریخ: "_s + from + u" تا "_s + to};
    for (const int kind : exportOrder()) {
        if (!ticked.contains(kind))
            continue;
        for (const Kind &k : kinds())
            if (k.kind == kind) {
                out.sheet += k.exportTag;
                out.heading = k.caption;
            }
        // Ends the search at the first ticked kind in export order: with purchase and sale both
        // ticked, the sheet is "MainWorkStuff_Sale".
        break;
    }
    return out;
}

TaxListRow InvoiceListRules::taxRowOf(const MemoryTable &t, int pos)
{
    TaxListRow r;
    // A position outside the table leaves the row at its defaults, and the helpers below rely on
    // this test.
    if (pos < 0 || pos >= t.RecordCount())
        return r;
    r.WorkName = text(t, pos, u"WorkName"_s);
    r.Id_WokInput = whole(t, pos, u"Id_WokInput"_s);
    r.DocDate = text(t, pos, u"DocDate"_s);
    r.IdMain = whole(t, pos, u"IdMain"_s);
    r.ID_Input = int(whole(t, pos, u"ID_Input"_s));
    r.NameAcc = text(t, pos, u"NameAcc"_s);
    r.SalerMelliCode = text(t, pos, u"SalerMelliCode"_s);
    const int status = t.fieldIndex(u"AccStatusType"_s);
    // The same flag covers a missing column and a value that does not convert; both give 1, while
    // a stored 0 is kept.
    bool ok = status >= 0;
    const int person = ok ? t.valueAt(pos, status).toInt(&ok) : 0;
    r.AccStatusType = ok ? person : 1;
    r.MelliCode = text(t, pos, u"MelliCode"_s);
    r.PostCode = text(t, pos, u"PostCode"_s);
    r.AccDesc = text(t, pos, u"AccDesc"_s);
    r.Mn_Explanation = text(t, pos, u"Mn_Explanation"_s);
    r.SumFeeTrueRow = whole(t, pos, u"SumFeeTrueRow"_s);
    r.SumFeeDisCount = whole(t, pos, u"SumFeeDisCount"_s);
    r.SumFeeTax = whole(t, pos, u"SumFeeTax"_s);
    r.SumFeeToll_Row = whole(t, pos, u"SumFeeToll_Row"_s);
    r.FeePure = whole(t, pos, u"FeePure"_s);
    r.TaxID = text(t, pos, u"TaxID"_s);
    r.TaxReferenceNumber = text(t, pos, u"TaxReferenceNumber"_s);
    r.TaxReferenceStatus = int(whole(t, pos, u"TaxReferenceStatus"_s));
    r.CancelId_WokInput = whole(t, pos, u"CancelId_WokInput"_s);
    r.TaxResult = text(t, pos, u"TaxResult"_s);
    return r;
}
