/*
 * Chooses a text colour for a grid cell from the values of its row and applies it as the cell is
 * painted. initStyleOption takes the field name from the grid's model and asks colourOf, which
 * reads the row from the table in the context. The context's callbacks are asked again on each
 * call, so a changed invoice state shows at the next repaint.
 */
#include "invoices/grid/RowWarningDelegate.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"

#include <QPalette>

RowWarningDelegate::RowWarningDelegate(Context context, QObject *parent)
    : GridItemDelegate(parent), m_context(std::move(context))
{
}

double RowWarningDelegate::number(int row, const char *field) const
{
    // A field the table lacks counts as 0, so a missing FeeAVG gives no price warning.
    const int f = m_context.rows->fieldIndex(QLatin1String(field));
    return f < 0 ? 0 : m_context.rows->valueAt(row, f).toDouble();
}

QColor RowWarningDelegate::colourOf(int row, const QString &field) const
{
    const MemoryTable *rows = m_context.rows;
    // Painting can ask for a row while the table is closed or shorter than the view, so the bounds
    // are checked before a value is read. An unset active callback means no colours.
    if (!rows || !rows->Active() || row < 0 || row >= rows->RecordCount() || !m_context.active || !m_context.active())
        return {};
    if (number(row, "ID4_StuffService") != 1)
        return {};
    const auto is = [&field](const char *name) { return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // The counter layout returns here in either case, so the date and the stock and price checks
    // below never apply to it.
    if (m_context.counterLayout && m_context.counterLayout()) {
        if ((is("Shakhes") || is("StuffDesc")) && number(row, "IDTag4SubGroup") == 12)
            return QColor(Qt::darkCyan);
        return {};
    }
    if (!m_context.datedTodayOrLater || !m_context.datedTodayOrLater())
        return {};
    // A price of 90 against an average of 100 warns; a price of 0, not yet entered, does not.
    const bool warns = (is("ValueUnit02") && number(row, "ValueUnit02") > number(row, "NowStoreUnit02"))
                       || (is("ValueUnit01") && number(row, "ValueUnit01") > number(row, "NowStoreUnit01"))
                       || (is("Fee") && number(row, "Fee") > 0 && number(row, "FeeAVG") > number(row, "Fee"));
    return warns ? QColor(Qt::magenta) : QColor();
}

void RowWarningDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call fills the option, palette included, so the colour has to be set after it.
    GridItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    if (!model)
        return;
    // The view's row number is used directly as the table's row number, so the two must stay in
    // the same order.
    const QColor colour = colourOf(index.row(), model->column(index.column()).FieldName);
    if (colour.isValid())
        option->palette.setColor(QPalette::Text, colour);
}
