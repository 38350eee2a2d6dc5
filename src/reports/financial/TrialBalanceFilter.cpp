/*
 * Picks the amount fields that decide whether a row shows, then turns them into a row filter on
 * the table. The list from fieldsOf is what apply takes, and an empty one means no filter.
 */
#include "reports/financial/TrialBalanceFilter.h"

#include "platform/data/MemoryTable.h"

#include <QList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QStringList TrialBalanceFilter::fieldsOf(bool balance, bool turnover, const QStringList &turnoverFields)
{
    if (balance)
        return {u"RemainAllBed"_s, u"RemainAllBes"_s};
    return turnover ? turnoverFields : QStringList();
}

void TrialBalanceFilter::apply(MemoryTable &table, const QStringList &fields)
{
    table.clearFilter();
    if (fields.isEmpty())
        return;
    QList<int> columns;
    // The indexes are looked up once, and the filter holds its own copy because this list ends
    // with the call.
    for (const QString &f : fields)
        columns << table.fieldIndex(f);
    table.setFilter([columns](const MemoryTable &t, int record) {
        return std::any_of(columns.begin(), columns.end(), [&](int c) { return t.recordWhole(record, c) > 0; });
    });
}
