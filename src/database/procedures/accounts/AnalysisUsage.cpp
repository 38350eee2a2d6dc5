/*
 * Tests whether other rows still refer to a detail account or a cost object and turns the first
 * hit into a refusal code. refusal asks the tests in a fixed order; they build their column lists
 * with columnsCondition where the kind of item matters, and each binds the item's id as :item.
 */
#include "database/procedures/accounts/AnalysisUsage.h"

#include "platform/data/Database.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList &costColumns()
{
    static const QStringList columns{u"IdCostCentral"_s, u"IdProjectCentral"_s};
    return columns;
}

} // namespace

// A cost object ignores detailColumns and is compared with both cost columns, giving for alias r
// "(r.IdCostCentral = :item OR r.IdProjectCentral = :item)". The brackets keep the OR together
// when a caller adds an AND.
QString AnalysisUsage::columnsCondition(const QString &alias, const QStringList &detailColumns) const
{
    QStringList parts;
    const QString prefix = alias.isEmpty() ? QString() : alias + u"."_s;
    for (const QString &column : m_detail ? detailColumns : costColumns())
        parts << prefix + column + u" = :item"_s;
    return u"("_s + parts.join(u" OR "_s) + u")"_s;
}

// A table that does not exist counts as holding no rows. The inner limit makes the count 0 or 1,
// enough for a yes or no.
bool AnalysisUsage::anyRow(const QString &table, const QString &condition) const
{
    if (!m_db.tableExists(table))
        return false;
    const QString sql = u"SELECT COUNT(*) FROM (SELECT 1 AS x FROM %1 WHERE %2%3) used"_s.arg(table, condition,
                                                                                              m_db.dialect().limit(1));
    return m_db.scalar(sql, {{u"item"_s, m_id}}).toLongLong() > 0;
}

bool AnalysisUsage::hasChildren() const
{
    return anyRow(m_detail ? u"MainTafsili"_s : u"MainWorkCentral"_s, u"ID_Up = :item"_s);
}

bool AnalysisUsage::hasVoucherRows(int period) const
{
    if (period <= 0)
        return anyRow(u"RowDoc"_s, columnsCondition(QString(), {u"IDTafsili"_s}));
    // The fiscal period is stored on the voucher head, not on its rows, hence the join to MainDoc.
    const QString condition = columnsCondition(u"r"_s, {u"IDTafsili"_s});
    const QString sql = u"SELECT COUNT(*) FROM (SELECT 1 AS x FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
                         "WHERE %1 AND m.YearsID = :period%2) used"_s.arg(condition, m_db.dialect().limit(1));
    return m_db.scalar(sql, {{u"item"_s, m_id}, {u"period"_s, period}}).toLongLong() > 0;
}

bool AnalysisUsage::hasInvoices() const
{
    return anyRow(u"MainWorkOnStuff"_s,
                  columnsCondition(QString(), {u"IDTafsili"_s, u"IDTafsili_Acc02"_s, u"IDTafsiliSaller"_s,
                                               u"IDTafsiliDistribution"_s, u"IDTafsiliDriverCar"_s}));
}

bool AnalysisUsage::hasCheques() const
{
    if (m_detail && anyRow(u"MainChek"_s, u"IDTafsili = :item"_s))
        return true;
    return anyRow(u"RowChekLv01"_s, columnsCondition(QString(), {u"IDTafsili"_s, u"ID_AccLastTafsili"_s}));
}

bool AnalysisUsage::isAutoCounterparty() const
{
    return m_detail && anyRow(u"AccAuto"_s, u"IDTafsili = :item"_s);
}

// The order decides the code: an item with both sub-items and voucher rows answers 11, not 22. The
// period narrows the voucher test alone.
int AnalysisUsage::refusal(int period) const
{
    if (hasChildren())
        return 11;
    if (hasVoucherRows(period))
        return 22;
    if (hasInvoices())
        return 33;
    if (hasCheques())
        return 44;
    if (isAutoCounterparty())
        return 55;
    return 0;
}
