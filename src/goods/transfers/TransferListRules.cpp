/*
 * Turns transfer rows into display text without touching a screen or a connection. Both entry
 * points look columns up by name first and answer empty text when one is absent, so a row set of
 * another shape is no error.
 */
#include "goods/transfers/TransferListRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A quantity sum as typed figures show it: no float noise, no trailing zeros.
QString quantityText(double sum)
{
    return QString::number(sum, 'g', 15);
}

} // namespace

QString TransferListRules::goodsListOf(const DataSet &lines)
{
    // An empty row set also gives an empty list. With rows the trailing ", " stays: ids 12 and 15
    // give "12, 15, ".
    QString list;
    const int field = lines.fieldIndex(u"Id_Stuff"_s);
    if (field < 0)
        return list;
    for (const QVariantList &row : lines.allRows())
        list += QString::number(MemoryTable::wholeNumberOf(row.at(field))) + u", "_s;
    return list;
}

TransferListRules::SelectionSums TransferListRules::selectionSums(const MemoryTable &rows, const QVector<int> &ticked)
{
    if (ticked.isEmpty())
        return {};
    const int unit01 = rows.fieldIndex(u"ValueUnit01"_s);
    const int unit02 = rows.fieldIndex(u"ValueUnit02"_s);
    // One missing column empties both sums, so the footer never shows a half-filled pair.
    if (unit01 < 0 || unit02 < 0)
        return {};
    return {quantityText(rows.sumReal(unit01, &ticked)), quantityText(rows.sumReal(unit02, &ticked))};
}
