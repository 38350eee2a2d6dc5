/*
 * Leaves making and committing the editor to the base delegate, adding a mask on creation and a
 * check before the write.
 */
#include "platform/widgets/MaskedCellDelegate.h"

#include <QLineEdit>

MaskedCellDelegate::MaskedCellDelegate(const QString &mask, QObject *parent)
    : GridItemDelegate(parent), m_mask(mask)
{
}

QWidget *MaskedCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = GridItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setLayoutDirection(Qt::LeftToRight);
        line->setInputMask(m_mask);
    }
    return editor;
}

void MaskedCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // Leaving before the base call is what keeps the old value; an editor that is no line edit
    // skips the check.
    if (line && !line->hasAcceptableInput())
        return;
    GridItemDelegate::setModelData(editor, model, index);
}
