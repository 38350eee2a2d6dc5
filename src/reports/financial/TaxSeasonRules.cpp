/*
 * Answers lookups and builds text for a seasonal statement, each from its arguments alone, so the
 * calls need no order. The kind-to-unit and kind-to-seller answers share one purchase test, and a
 * kind outside the four known ones falls to the sale side in both.
 */
#include "reports/financial/TaxSeasonRules.h"

#include <QChar>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kBuy = 7;
constexpr int kSale = 6;
constexpr int kReBuy = 16;
constexpr int kReSale = 15;

bool purchaseSide(int kind)
{
    return kind == kBuy || kind == kReBuy;
}

} // namespace

const QStringList &TaxSeasonRules::seasonNames()
{
    static const QStringList names{u"بهار"_s, u"تابستان"_s, u"پاییز"_s, u"زمستان"_s, u"سالانه"_s};
    return names;
}

TaxSeasonRules::Range TaxSeasonRules::rangeOf(Season season, const QString &periodStart)
{
    // Only the year is taken from periodStart; its month and day are ignored. For "1403/01/01" and
    // Autumn the result is 1403/07/01 to 1403/09/30.
    const QString year = periodStart.left(4);
    static const QList<std::pair<const char *, const char *>> bounds{
        {"/01/01", "/03/31"}, {"/04/01", "/06/31"}, {"/07/01", "/09/30"}, {"/10/01", "/12/30"}, {"/01/01", "/12/30"}};
    // The enum value is the index, so the rows here must keep the order Spring to Year.
    const auto &[from, to] = bounds.at(season);
    return {year + QLatin1String(from), year + QLatin1String(to)};
}

int TaxSeasonRules::counterpartyUnitOf(int kind)
{
    return purchaseSide(kind) ? 156 : 157;
}

QString TaxSeasonRules::rightsColumnOf(int kind)
{
    switch (kind) {
    case kBuy: return u"StrBuyStuff"_s;
    case kSale: return u"StrSaleStuff"_s;
    case kReBuy: return u"StrReBuyStuff"_s;
    case kReSale: return u"StrReSaleStuff"_s;
    default: return QString();
    }
}

int TaxSeasonRules::sellerKindOf(int kind)
{
    return purchaseSide(kind) ? 76 : 66;
}

qint64 TaxSeasonRules::minimumOf(const QString &typed)
{
    bool ok = false;
    // The commas go first because toLongLong rejects them: "1,250,000" gives 1250000. Empty text
    // or a figure beyond 64 bits fails and ends as 0.
    const qint64 value = QString(typed).remove(u',').trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QString TaxSeasonRules::printTitleOf(const TitleParts &p)
{
    const QChar cr(13);
    return u"گزارش "_s + (p.purchase ? u"خرید"_s : QString()) + (p.sale ? u"فروش"_s : QString()) + u" دوره "_s + p.season
           + u" -تاریخ: "_s + p.from + u" تا "_s + p.to + cr + cr + u"تاریخ چاپ: "_s + p.today;
}
