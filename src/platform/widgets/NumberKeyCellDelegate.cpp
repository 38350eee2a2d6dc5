/*
 * Looks up the edited column's field among the stored key rules and, on a match, puts a
 * NumberKeyFilter on the editor that the base delegate made. Field names are lowered both when
 * stored and when looked up, so their case makes no difference.
 */
#include "NumberKeyCellDelegate.h"

#include "DataGridModel.h"
#include "NumberKeyFilter.h"

#include <QLineEdit>

NumberKeyCellDelegate::NumberKeyCellDelegate(const QStringList &fields, bool digitsOnly, QObject *parent)
    : GridItemDelegate(parent)
{
    addFields(fields, digitsOnly);
}

void NumberKeyCellDelegate::addFields(const QStringList &fields, bool digitsOnly)
{
    for (const QString &field : fields)
        m_digitsOnly.insert(field.toLower(), digitsOnly);
}

QWidget *NumberKeyCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QWidget *editor = GridItemDelegate::createEditor(parent, option, index);
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!model || !line || index.column() >= model->columns().size())
        return editor;
    const GridColumn &column = model->column(index.column());
    const auto rule = m_digitsOnly.constFind(column.FieldName.toLower());
    if (rule == m_digitsOnly.cend())
        return editor;
    NumberKeyFilter::install(line, false, rule.value());
    // Unlike textChanged, textEdited stays silent on setText, so text set from code does not start
    // the grouping.
    if (column.isAmount())
        QObject::connect(line, &QLineEdit::textEdited, line, [line] { groupWhileTyping(line); });
    return editor;
}
