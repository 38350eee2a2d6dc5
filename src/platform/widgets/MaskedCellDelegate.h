#pragma once

#include "platform/widgets/GridItemDelegate.h"

// The cells of one grid column edited through an input mask (a date's
// "9999/99/99"): the typed text reaches the row only when the mask is
// filled; an edit left unfinished keeps the cell as it was.
class MaskedCellDelegate : public GridItemDelegate
{
public:
    MaskedCellDelegate(const QString &mask, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QString m_mask;
};
