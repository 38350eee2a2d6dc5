/*
 * Asks two stored procedures for a counterparty's price level and discount percent, reading the
 * first row of each result. The lookups share only the caller and the reporter, and answer 0 when
 * there is no row or the call throws.
 */
#include "invoices/prices/CounterpartyPriceTerms.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDiscountHelp = 558844;

} // namespace

quint16 CounterpartyPriceTerms::priceLevel(qint64 counterparty, bool autoFee, const QString &location) const
{
    if (!autoFee || counterparty == 0)
        return 0;
    try {
        DataSet set = m_caller.call(u"AV_FeeStuff_4SubAcc"_s, {{u"@IdAcc4_In"_s, counterparty}});
        if (set.IsEmpty())
            return 0;
        set.First();
        const qint64 level = set.value(u"LvFee"_s).toLongLong();
        // Checks the range before narrowing: 65537 would otherwise wrap to level 1, but gives 0
        // here, as does a negative value.
        return level > 0 && level <= std::numeric_limits<quint16>::max() ? quint16(level) : 0;
    } catch (const std::exception &e) {
        // Calling an empty std::function throws, so a missing reporter is skipped.
        if (m_reporter)
            m_reporter(e, location);
        return 0;
    }
}

double CounterpartyPriceTerms::discountPercent(qint64 counterparty, const QString &location) const
{
    if (counterparty == 0)
        return 0;
    try {
        DataSet set = m_caller.call(u"AV_FeeCentStuff_4SubAcc"_s,
                                    {{u"@IdAcc_In"_s, counterparty}, {u"@IdAccUp_In"_s, 0}, {u"@IdUser_In"_s, 0},
                                     {u"@IdStuff_In"_s, 0}, {u"@ID4_Help"_s, kDiscountHelp},
                                     {u"@VisableRow_In"_s, 0}});
        if (set.IsEmpty())
            return 0;
        set.First();
        const double cent = set.value(u"CentFee"_s).toDouble();
        // An infinite or NaN percent becomes 0 and cannot spread into later arithmetic.
        return std::isfinite(cent) ? cent : 0;
    } catch (const std::exception &e) {
        if (m_reporter)
            m_reporter(e, location);
        return 0;
    }
}

bool CounterpartyPriceTerms::readOnPreparation(int kind)
{
    return kind == 6 || kind == 15 || (kind >= 60 && kind <= 65) || kind == 601702
           || (kind >= 601720 && kind <= 601729);
}
