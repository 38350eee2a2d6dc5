/*
 * Reads four optional bounds on voucher id and final number and turns those that are set into SQL
 * conditions with bound values. The caller's query must call the voucher table m.
 */
#include "database/procedures/reports/VoucherRanges.h"

#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

VoucherRanges VoucherRanges::fromContext(const ProcedureContext &c)
{
    return {c.int64(u"@StartIDDoc"_s), c.int64(u"@EndIDDoc"_s), c.int64(u"@StartNumDoc"_s),
            c.int64(u"@EndNumDoc"_s)};
}

void VoucherRanges::narrow(QString &where, QVariantMap &params) const
{
    const struct
    {
        qint64 value;
        const char *condition;
        const char *name;
    } bounds[] = {{startId, "m.id >= :startId", "startId"},
                  {endId, "m.id <= :endId", "endId"},
                  {startNum, "m.DecisiveNum >= :startNum", "startNum"},
                  {endNum, "m.DecisiveNum <= :endNum", "endNum"}};
    // A bound of 0 or less is left out: startId 5 with endId 0 adds m.id >= :startId alone.
    for (const auto &b : bounds)
        if (b.value > 0) {
            where += u" AND "_s + QLatin1StringView(b.condition);
            params.insert(QLatin1StringView(b.name), b.value);
        }
}
