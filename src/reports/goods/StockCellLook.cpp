/*
 * Supplies the grid's drawing rule for stock cells: it gathers a row's figures, asks StockRowRules
 * whether the cell is marked and sets its colours.
 */
#include "reports/goods/StockCellLook.h"

#include "platform/data/MemoryTable.h"
#include "reports/goods/StockRowRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

double realAt(const MemoryTable &table, int pos, const QString &field)
{
    const int f = table.fieldIndex(field);
    // A field the table lacks reads as 0.0, which lets stock02 name none.
    return f < 0 ? 0.0 : MemoryTable::realNumberOf(table.valueAt(pos, f));
}

} // namespace

GridRowDelegate::Rule StockCellLook::rule(const QString &stock01, const QString &stock02)
{
    // The field names are captured by value because the rule outlives this call.
    return [stock01, stock02](const MemoryTable &table, int pos, const QString &field) {
        GridRowLook look;
        const StockRowRules::Row row{int(GridRowDelegate::number(table, pos, u"ID_StuffService"_s)),
                                     realAt(table, pos, stock01), realAt(table, pos, stock02),
                                     realAt(table, pos, u"MinStoreUnit01"_s), realAt(table, pos, u"MaxStoreUnit01"_s)};
        if (StockRowRules::marked(field, row)) {
            look.text = look.selectedText = Qt::white;
            look.background = QColor(Qt::magenta);
            look.selectedBackground = QColor(Qt::magenta).darker(130);
        }
        // An unmarked cell gets the look unchanged.
        return look;
    };
}
