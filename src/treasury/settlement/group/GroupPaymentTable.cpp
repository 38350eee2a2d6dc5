/*
 * Turns the group payment's rows into the value lists a memory table holds, and reads the two
 * edited columns back. The field names and the values are listed separately in the same order, so
 * a column added to one needs its partner at the same place in the other. Rows and records are
 * matched by position alone, so neither may be reordered between show and store.
 */
#include "treasury/settlement/group/GroupPaymentTable.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "treasury/settlement/SettlementLineTable.h"
#include "treasury/settlement/group/GroupActionCells.h"


using namespace Qt::Literals::StringLiterals;

namespace {

QStringList fields()
{
    QStringList f{u"Id_Unit"_s, u"Id_Acc"_s, u"NameAcc"_s, u"NameTafsili"_s, u"Fee"_s, u"Explanation"_s};
    for (const GroupActionCells::Column &c : GroupActionCells::columns())
        f << c.field;
    f << u"PcPosResultIntCode"_s;
    return f;
}

QVariantList valuesOf(const GroupPaymentRow &r)
{
    QVariantList v{qint64(r.Id_Unit), r.Id_Acc, r.NameAcc, r.NameTafsili, r.Fee, r.Explanation};
    // The cell text is the title's part after the bar: "مبلغ|به کارت خوان" gives "به کارت خوان".
    for (const GroupActionCells::Column &c : GroupActionCells::columns())
        v << c.title.section(u'|', 1);
    v << qint64(r.PcPosResultIntCode);
    return v;
}

} // namespace

void GroupPaymentTable::show(MemoryTable &table, const QList<GroupPaymentRow> &rows)
{
    QVector<QVariantList> values;
    values.reserve(rows.size());
    for (const GroupPaymentRow &r : rows)
        values << valuesOf(r);
    SettlementLineTable::load(table, fields(), values, valuesOf(GroupPaymentRow()));
}

bool GroupPaymentTable::store(MemoryTable &table, QList<GroupPaymentRow> &rows)
{
    if (!table.Active())
        return true;
    if (!SettlementLineTable::postPending(table))
        return false;
    // The smaller count keeps both indexes in range if the lengths differ.
    const int count = qMin(int(rows.size()), table.RecordCount());
    const int fee = table.fieldIndex(u"Fee"_s);
    const int explanation = table.fieldIndex(u"Explanation"_s);
    for (int i = 0; i < count; ++i) {
        GroupPaymentRow &r = rows[i];
        r.Fee = MemoryTable::wholeNumberOf(table.valueAt(i, fee));
        r.Explanation = table.valueAt(i, explanation).toString();
    }
    return true;
}
