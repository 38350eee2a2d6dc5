/*
 * Supplies the painting and the line-edit editors for grid cells. Editing runs from createEditor,
 * which picks the validator and typing behaviour from the column, through setEditorData, which
 * loads a plain value, to setModelData, which hands the typed text to the model. Painting and
 * editor placement share treeIndent, so an editor opens exactly where the cell's text is drawn.
 * The delegate keeps no state of its own; what it needs comes from the index, the model and the
 * grid.
 */
#include "GridItemDelegate.h"

#include "DBGridEh.h"
#include "DataGridModel.h"
#include "DisplayFormat.h"
#include "platform/text/DirectionalIsolate.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

// Yields false when the index belongs to a model that is not a DataGridModel, so such cells get an
// editor without validator.
bool isNumberCell(const QModelIndex &index)
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    return model && model->isNumericColumn(index.column());
}

// Width taken by the tree's indentation and marker in the tree column.
int treeIndent(const QModelIndex &index)
{
    const QVariant level = index.data(DataGridModel::TreeLevelRole);
    // Level 0 already takes one step for its marker: level 0 gives 16, level 2 gives 48. A return
    // of 0 thus means that the cell is not a tree cell.
    return level.isValid() ? (level.toInt() + 1) * GridItemDelegate::kIndent : 0;
}

// An editable whole-rial cell of a grid that groups amounts while typing.
bool groupsWhileTyping(const QWidget *editorParent, const QModelIndex &index)
{
    // The editor's parent is the view's viewport, so the grid is one parent further up.
    const auto *grid = editorParent ? qobject_cast<const DBGridEh *>(editorParent->parentWidget()) : nullptr;
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    if (!grid || !model || !grid->amountsGroupedWhileTyping() || index.column() >= model->columns().size())
        return false;
    const GridColumn &column = model->column(index.column());
    return column.isAmount() && !column.ReadOnly && !column.DisplayFormat.contains(QLatin1Char('.'));
}

QRect withoutIndent(const QRect &rect, int indent, Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? rect.adjusted(0, 0, -indent, 0) : rect.adjusted(indent, 0, 0, 0);
}

} // namespace

GridItemDelegate::GridItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QString GridItemDelegate::editText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    // Fifteen significant digits hide binary rounding (0.1 + 0.2 reads "0.3") and write 1250000.0
    // as "1250000", without an exponent.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QWidget *GridItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setObjectName(QStringLiteral("CellEditor"));
    if (isNumberCell(index)) {
        editor->setLayoutDirection(Qt::LeftToRight);
        // Accepts an optional minus, then ASCII, Persian and Arabic-Indic digits, comma, point and
        // the Arabic decimal separator. The comma has to pass because groupWhileTyping inserts it,
        // and further keystrokes are validated against the whole text.
        static const QRegularExpression digits(QStringLiteral("-?[0-9\u06F0-\u06F9\u0660-\u0669,.\u066B]*"));
        editor->setValidator(new QRegularExpressionValidator(digits, editor));
    }
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    // textEdited is emitted for user input but not for setText. The regrouped text therefore does
    // not trigger the handler again, and the value loaded by setEditorData stays plain until the
    // user types.
    if (groupsWhileTyping(parent, index))
        QObject::connect(editor, &QLineEdit::textEdited, editor, [editor] { groupWhileTyping(editor); });
    Q_UNUSED(option);
    return editor;
}

void GridItemDelegate::groupWhileTyping(QLineEdit *line)
{
    const QString text = line->text();
    if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('/')))
        return;
    const std::optional<qint64> value = DisplayFormat::parseInteger(text);
    // Text that does not parse as a whole number stays as it is, so an unfinished entry is not
    // overwritten.
    if (!value)
        return;
    const QString grouped = DisplayFormat::groupThousands(*value);
    if (grouped != text) {
        line->setText(grouped);
        line->setCursorPosition(int(grouped.size()));
    }
}

void GridItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    line->setText(editText(index.data(Qt::EditRole)));
    // With everything selected, the first key typed replaces the old value.
    line->selectAll();
}

void GridItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The text goes over as typed, including any grouping commas, and the model's setData has to
    // interpret it.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void GridItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    editor->setGeometry(withoutIndent(option.rect, treeIndent(index), option.direction));
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Runs after the base has filled in the text. The base class's paint calls this override, so
    // ordinary cells get the isolation as well.
    option->text = DirectionalIsolate::forDisplay(option->text);
}

QRect GridItemDelegate::treeMarkerRect(const QRect &cell, int level, Qt::LayoutDirection direction)
{
    const int indent = (level + 1) * kIndent;
    QRect box(0, cell.top(), kIndent, cell.height());
    // For level 1 the indent is 32. A cell spanning x 100 to 199 gets its box at 100 + 32 - 16 =
    // 116 left to right, and at 199 - 32 + 1 = 168 right to left, directly beside the text.
    box.moveLeft(direction == Qt::RightToLeft ? cell.right() - indent + 1 : cell.left() + indent - kIndent);
    return box;
}

void GridItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int indent = treeIndent(index);
    if (indent == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Background and selection over the whole cell, the text after the indent.
    QStyleOptionViewItem full = option;
    initStyleOption(&full, index);
    // Cleared so that this pass draws the background without the text, which the second pass draws
    // in the narrowed rectangle.
    full.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &full, painter, widget);
    QStyleOptionViewItem text = option;
    text.rect = withoutIndent(option.rect, indent, option.direction);
    QStyledItemDelegate::paint(painter, text, index);
    if (!index.data(DataGridModel::HasChildrenRole).toBool())
        return;
    const bool open = index.data(DataGridModel::ExpandedRole).toBool();
    const bool rtl = option.direction == Qt::RightToLeft;
    const QString marker = open ? QStringLiteral("▾") : (rtl ? QStringLiteral("◂") : QStringLiteral("▸"));
    const QRect box = treeMarkerRect(option.rect, index.data(DataGridModel::TreeLevelRole).toInt(), option.direction);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(box, Qt::AlignCenter, marker);
    painter->restore();
}
