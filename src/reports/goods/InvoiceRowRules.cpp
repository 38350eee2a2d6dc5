/*
 * Static rules for invoice rows, driven by the set of ticked kinds and keeping no state between
 * calls. The kind table is the base: the lookup, the marketer fallback and the print title all
 * walk it, so its order settles which ticked kind comes first. The sums read a MemoryTable by
 * field name and leave direction and sign to InvoiceListRules. The remaining methods only turn
 * plain values into formats, id lists and headings.
 */
#include "reports/goods/InvoiceRowRules.h"

#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"
#include "reports/goods/InvoiceListRules.h"

#include <QChar>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSaleSideMarketers = 66;
constexpr int kMostPicked = 1000;

// A negative index stands for a column the table lacks; it counts as 0, so the other sums still
// come out.
double real(const MemoryTable &t, int pos, int field)
{
    return field < 0 ? 0 : t.valueAt(pos, field).toDouble();
}

} // namespace

const QList<InvoiceRowRules::Kind> &InvoiceRowRules::kinds()
{
    // Built on the first call and constant afterwards, so the pointers kindOf hands out stay
    // valid. Each title part brings its own leading dash, which lets printTitleOf join them
    // without a separator.
    static const QList<Kind> all{
        {7, "Check_TBuy", u"خريد"_s, u"StrBuyStuff"_s, u" - خرید "_s},
        {6, "Check_TSale", u"فروش"_s, u"StrSaleStuff"_s, u" - فروش "_s},
        {16, "Check_tReBuy", u"برگشت. خ"_s, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s},
        {15, "Check_TReSale", u"برگشت. ف"_s, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s},
        {72, "Check_TPreBuy", u"پیش ف. خ"_s, u"StrPreBuyStuff"_s, u" - پیش فاکتور خرید"_s},
        {62, "Check_TPreSale", u"پیش ف. ف"_s, u"StrPreSaleStuff"_s, u" - پیش فاکتور فروش"_s},
    };
    return all;
}

const InvoiceRowRules::Kind *InvoiceRowRules::kindOf(int kind)
{
    for (const Kind &k : kinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

int InvoiceRowRules::marketerKindOf(int factorType, const QList<int> &ticked)
{
    // A result of 0 means the admitted kind has no marketer side, and the ticked kinds decide
    // instead.
    if (const int side = InvoiceListRules::marketerKindOf(factorType))
        return side;
    // First means first in table order, not in the order of ticking: with 62 and 7 ticked, 7
    // decides.
    for (const Kind &k : kinds())
        if (ticked.contains(k.kind))
            return InvoiceListRules::marketerKindOf(k.kind);
    return kSaleSideMarketers;
}

InvoiceRowRules::Sums InvoiceRowRules::sumsOf(const MemoryTable &table, const QList<int> &positions,
                                              const QList<int> &ticked)
{
    Sums out;
    // Decided once from the ticked kinds, not from the rows that happen to be selected.
    const bool net = InvoiceListRules::mixesDirections(ticked);
    const int total = table.fieldIndex(u"FinalFeeRow"_s);
    const int kind = table.fieldIndex(u"ID_Input"_s);
    const int unit02 = table.fieldIndex(u"ValueUnit02"_s);
    const int unit01 = table.fieldIndex(u"ValueUnit01"_s);
    for (const int pos : positions) {
        // Positions outside the table are skipped before counting, so count can be smaller than
        // the list passed in.
        if (pos < 0 || pos >= table.RecordCount())
            continue;
        ++out.count;
        qint64 amount = total < 0 ? 0 : MemoryTable::wholeNumberOf(table.valueAt(pos, total));
        if (net)
            amount *= InvoiceListRules::netSignOf(kind < 0 ? 0 : int(table.valueAt(pos, kind).toLongLong()));
        // Checked after each row, so a running total that leaves the range raises even if later
        // negative rows would bring it back.
        out.total = Money::require(Money::add(out.total, amount));
        out.unit02 += real(table, pos, unit02);
        out.unit01 += real(table, pos, unit01);
    }
    return out;
}

QString InvoiceRowRules::priceFormatOf(int realNumber, const QString &previous)
{
    switch (realNumber) {
    case 0: return u"###,"_s;
    case 1: return u"#,#0.0"_s;
    case 2: return u"#,##0.00"_s;
    default: return previous;
    }
}

InvoiceRowRules::GroupPick InvoiceRowRules::groupPickOf(const QList<qint64> &ids, const QStringList &names)
{
    GroupPick out;
    if (ids.isEmpty() || ids.first() < 1)
        return out;
    out.name = u"گروه: "_s + names.value(0);
    // Ids 5, 8, 0, 9 give "5, 8, ": the 0 ends the list, 9 is not reached, and the trailing
    // separator stays.
    for (qsizetype i = 0; i < ids.size() && i < kMostPicked && ids.at(i) >= 1; ++i)
        out.ids += QString::number(ids.at(i)) + u", "_s;
    return out;
}

QString InvoiceRowRules::printTitleOf(const TitleParts &p)
{
    const QChar cr(13);
    QString kindsText;
    for (const Kind &k : kinds())
        if (p.ticked.contains(k.kind))
            kindsText += k.titlePart;
    QString out = p.caption + u" از فاکتور  :  "_s + kindsText + cr + cr;
    out += u" از تاریخ "_s + p.from + u" تا "_s + p.to + cr;
    out += (p.goodsName.isEmpty() ? u"همه کالا ها"_s : u"از کالا به نام   :  "_s + p.goodsName) + cr;
    out += (p.accountName.isEmpty() ? u"با همه طرف حساب ها"_s : u"با طرف حساب به نام  :  "_s + p.accountName) + cr;
    out += (p.marketerName.isEmpty() ? u"با همه بازاریاب ها"_s : u"با بازاریاب به نام  :  "_s + p.marketerName) + cr;
    out += u"تاریخ گزارش: "_s + p.today;
    return out;
}

QString InvoiceRowRules::exportHeadingOf(const QList<int> &ticked)
{
    QString out = u"فاکتور: "_s;
    // This order differs from the kind table: with 6 and 7 ticked, 6 comes first here but second
    // in the print title. Each number listed must exist in the table, because the result of kindOf
    // is used without a null check.
    for (const int kind : {6, 7, 15, 16, 62, 72})
        if (ticked.contains(kind))
            out += u' ' + kindOf(kind)->caption;
    return out;
}
