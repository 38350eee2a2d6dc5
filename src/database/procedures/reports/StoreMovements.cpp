/*
 * Splits a kardex walk's movements into columns by kind and source, and keeps an incoming and an
 * outgoing total beside them. The constructor takes the totals from the walk's own figures, adds
 * each origin to the column columnOf picks and, when netted, carries the returns across. The
 * headings from names() follow the Column enum by position, so the two orders must change
 * together.
 */
#include "database/procedures/reports/StoreMovements.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGoodsDocument = 1;
constexpr int kMadeRow = 2;
constexpr int kComponent = 3;
constexpr int kProduction = 67002;
constexpr int kSeparation = 67022;
constexpr int kAdjustment = 601701;
constexpr int kTransfer = 607706;

bool between(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

int documentColumn(int kind, bool receipt)
{
    using C = StoreMovements::Column;
    switch (kind) {
    case 7: return C::Buy;
    case 15: return C::ReSale;
    case 6: return C::Sale;
    case 16: return C::ReBuy;
    case kAdjustment: return receipt ? C::InpMinPlusStore : C::OutMinPlusStore;
    case kTransfer: return receipt ? C::InpOutStoreInp : C::InpOutStoreOut;
    default: break;
    }
    if (kind == 601702 || between(kind, 601720, 601729))
        return C::InpStore;
    if (kind == 602701 || between(kind, 602720, 602729))
        return C::OutStore;
    return -1;
}

StoreMovements::Flow negated(const StoreMovements::Flow &f)
{
    return {-f.quantity, -f.value};
}

} // namespace

int StoreMovements::columnOf(int kind, int source, bool receipt)
{
    if (source == kGoodsDocument)
        return documentColumn(kind, receipt);
    if (source != kMadeRow && source != kComponent)
        return -1;
    // Production and separation run in opposite directions: a production's made row comes in and
    // its components go out, while a separation's made row goes out and its components come in.
    const bool made = source == kMadeRow;
    if (kind == kProduction)
        return made ? Made : Make4;
    if (kind == kSeparation)
        return made ? Seprate4 : Seprate;
    return -1;
}

const QStringList &StoreMovements::names()
{
    static const QStringList out = [] {
        const char *const kinds[] = {"Buy",     "ReSale",          "Made",           "Seprate",
                                     "InpMinPlusStore", "InpOutStoreInp", "InpStore",  "Sale",
                                     "ReBuy",   "4Make",           "4Seprate",       "OutMinPlusStore",
                                     "InpOutStoreOut",  "OutStore"};
        QStringList names;
        for (const char *kind : kinds)
            names << u"Count"_s + QLatin1String(kind) << u"SumFee"_s + QLatin1String(kind);
        return names;
    }();
    return out;
}

StoreMovements::StoreMovements(const KardexValueWalk::Figures &walked, bool netted)
    : m_in{walked.inQuantity, walked.inValue}, m_out{walked.outQuantity, walked.outValue}
{
    for (const KardexValueWalk::Origin &o : walked.origins) {
        const int c = columnOf(o.kind, o.source, o.receipt);
        // The side totals do not depend on the columns: an origin without one is skipped here, and
        // m_in and m_out keep the walk's figures.
        if (c < 0)
            continue;
        m_flows[c].quantity += o.quantity;
        m_flows[c].value += o.value;
    }
    if (!netted)
        return;
    // Each return leaves the side the plain figures count it on and is taken
    // off the side of the operation it undoes; the form shows its column on
    // that side.
    const Flow reSale = m_flows[ReSale], reBuy = m_flows[ReBuy];
    // Both returns come off both sides. With 100 in, 10 of it ReSale, and 60 out, 5 of it ReBuy,
    // the sides become 85 and 45, and their difference is still 40.
    for (Flow *side : {&m_in, &m_out}) {
        side->quantity -= reSale.quantity + reBuy.quantity;
        side->value -= reSale.value + reBuy.value;
    }
    m_flows[ReSale] = negated(reSale);
    m_flows[ReBuy] = negated(reBuy);
}
