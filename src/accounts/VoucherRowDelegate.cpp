/*
 * Recolours voucher rows whose InpUnit_Code is 1 or more, on top of the base delegate's styling.
 */
#include "accounts/VoucherRowDelegate.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"

#include <QColor>
#include <QPalette>
#include <QStyle>

bool VoucherRowDelegate::isAutomatic(const QModelIndex &index)
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    // Group headers stand for no record, so they are never automatic.
    if (!model || !model->table() || model->isGroupHeader(index.row()))
        return false;
    const MemoryTable &rows = *model->table();
    const int field = rows.fieldIndex(QStringLiteral("InpUnit_Code"));
    const int recNo = model->recNoAt(index.row());
    // Record numbers start at 1 and valueAt counts from 0, hence the minus one.
    return field >= 0 && recNo > 0 && rows.valueAt(recNo - 1, field).toLongLong() >= 1;
}

void VoucherRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    GridItemDelegate::initStyleOption(option, index);
    if (!isAutomatic(index))
        return;
    option->backgroundBrush = QColor(Qt::magenta);
    // With the selected state left on, the style would paint its highlight over the background
    // brush.
    option->state &= ~QStyle::State_Selected;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText})
        option->palette.setColor(role, Qt::white);
}
