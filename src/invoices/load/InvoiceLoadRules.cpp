/*
 * Decides how an invoice's stored values appear in its form, using plain values and column
 * descriptions instead of widgets. Most functions stand alone; setUpColumns takes its price format
 * from priceFormat, which builds on overlayFormat.
 */
#include "invoices/load/InvoiceLoadRules.h"

#include "invoices/InvoiceKinds.h"

using namespace Qt::Literals::StringLiterals;

bool InvoiceLoadRules::remembersLoadedGoods(int kind)
{
    switch (kind) {
    case InvoiceKinds::kSale:
    case InvoiceKinds::kBuy:
    case InvoiceKinds::kReSale:
    case InvoiceKinds::kReBuy:
    case 601701:
    case 607706:
    case 601721:
    case 602721:
    case 601722:
    case 602722:
        return true;
    default:
        return false;
    }
}

QString InvoiceLoadRules::loadedGoodsText(const QList<qint64> &goodsIds)
{
    // An empty list gives an empty text.
    QString text;
    for (qint64 id : goodsIds)
        text += QString::number(id) + u", "_s;
    return text;
}

std::optional<qint64> InvoiceLoadRules::payableOf(const QString &shown)
{
    QString digits = shown;
    // Separators go before parsing because toLongLong refuses them. An empty text or "12.5" fails
    // the parse and gives nothing, which stays distinct from a real 0.
    digits.remove(u',');
    bool ok = false;
    const qint64 value = digits.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool InvoiceLoadRules::namesCentre(const QString &idText)
{
    return !idText.isEmpty() && idText != QLatin1String("0");
}

int InvoiceLoadRules::deliveryRadioOf(int orderUse)
{
    // 12 gives radio 2; 9 and 14 give -1.
    return orderUse >= 10 && orderUse <= 13 ? orderUse - 10 : -1;
}

int InvoiceLoadRules::storeIndexOf(const QList<int> &storeKeys, int storeKeyNum)
{
    return int(storeKeys.indexOf(storeKeyNum));
}

QString InvoiceLoadRules::overlayFormat(int realNumber)
{
    // Clamped to 1 to 6 decimals: 3 gives "#,##0.000", and 0 still gives one decimal.
    const int decimals = qBound(1, realNumber, 6);
    return u"#,##0."_s + QString(decimals, u'0');
}

QString InvoiceLoadRules::priceFormat(int realNumber)
{
    // Zero is handled here because overlayFormat would raise it to one decimal.
    return realNumber > 0 ? overlayFormat(realNumber) : u"###,"_s;
}

void InvoiceLoadRules::setUpColumns(QList<GridColumn> &columns, int realNumber)
{
    // Field names compare case-sensitively, so both spellings of the third discount are listed.
    static const QStringList centred{u"Discount02"_s, u"Discount01"_s, u"Discount03"_s, u"DisCount03"_s,
                                     u"Tax02"_s,      u"Tax01"_s,      u"Toll02"_s};
    static const QStringList summedLeft{u"FinalFeeRow"_s, u"ProfitLosses_AVG_Fee"_s, u"ProfitLosses_LastBuy_Fee"_s};
    static const QStringList editable{u"Serial"_s, u"ValueUnit02"_s, u"NameUnit02"_s, u"SellerCent"_s};
    for (GridColumn &c : columns) {
        const QString &f = c.FieldName;
        if (f == QLatin1String("Minus4ValueUnit01"))
            c.Title = u"کم"_s;
        else if (f == QLatin1String("Pluss4ValueUnit01"))
            c.Title = u"زیاد"_s;
        else if (f == QLatin1String("Fee"))
            c.DisplayFormat = priceFormat(realNumber);
        if (centred.contains(f))
            c.Alignment = Qt::AlignCenter;
        if (summedLeft.contains(f)) {
            c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
            c.FooterKind = GridColumn::Footer::Sum;
        }
        // This only unlocks columns; those not listed keep the ReadOnly they came with.
        if (editable.contains(f))
            c.ReadOnly = false;
    }
}
