/*
 * Turns a rule's answer for a table row into the font and colours of a grid cell. When a cell is
 * styled, initStyleOption asks lookOf, which maps the model index to a table position and a field
 * name and calls the stored rule. The parts of the look that are set then replace the base
 * delegate's choices. The static functions make ready rules as closures.
 */
#include "GridRowDelegate.h"

#include "DataGridModel.h"
#include "platform/data/MemoryTable.h"

#include <QStyleOptionViewItem>

using namespace Qt::Literals::StringLiterals;

namespace {

// VisableRow of an inactive row in every list.
constexpr qint64 kInactive = 2;

} // namespace

GridRowDelegate::GridRowDelegate(Rule rule, QObject *parent) : GridItemDelegate(parent), m_rule(std::move(rule))
{
}

qint64 GridRowDelegate::number(const MemoryTable &table, int pos, const QString &fieldName)
{
    const int f = table.fieldIndex(fieldName);
    return f < 0 ? 0 : table.valueAt(pos, f).toLongLong();
}

GridRowDelegate::Rule GridRowDelegate::inactiveRows(const QColor &text, const QColor &background)
{
    return rowsWhere(u"VisableRow"_s, kInactive, text, background);
}

GridRowDelegate::Rule GridRowDelegate::rowsWhere(const QString &fieldName, qint64 value, const QColor &text,
                                                 const QColor &background)
{
    // Captured by value, as the rule is called long after these arguments are gone.
    return [fieldName, value, text, background](const MemoryTable &table, int pos, const QString &) {
        GridRowLook look;
        // A missing field reads as 0, so a rule for the value 0 matches every row of a table
        // without it.
        if (number(table, pos, fieldName) == value) {
            look.text = look.selectedText = text;
            look.background = look.selectedBackground = background;
        }
        return look;
    };
}

GridRowLook GridRowDelegate::lookOf(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    if (!m_rule || !model || !model->table() || model->isGroupHeader(index.row()))
        return {};
    const MemoryTable &table = *model->table();
    // Record numbers count from 1 and positions from 0: record 1 becomes position 0, and 0 becomes
    // -1, which the range test refuses.
    const int pos = model->recNoAt(index.row()) - 1;
    if (pos < 0 || pos >= table.RecordCount())
        return {};
    const QString field = index.column() < model->columns().size() ? model->column(index.column()).FieldName : QString();
    return m_rule(table, pos, field);
}

void GridRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call comes first, so that the look wins over what it wrote.
    GridItemDelegate::initStyleOption(option, index);
    const GridRowLook look = lookOf(index);
    if (look.pointSize > 0)
        option->font.setPointSize(look.pointSize);
    if (look.text.isValid())
        option->palette.setColor(QPalette::Text, look.text);
    if (look.background.isValid())
        option->backgroundBrush = look.background;
    if (look.selectedText.isValid())
        option->palette.setColor(QPalette::HighlightedText, look.selectedText);
    if (look.selectedBackground.isValid())
        option->palette.setColor(QPalette::Highlight, look.selectedBackground);
}
