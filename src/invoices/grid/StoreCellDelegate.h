#pragma once

#include "invoices/grid/RowWarningDelegate.h"

#include <functional>

class QComboBox;

// The detail form's store cell: a drop-down of the stores, filtered as the
// user types, that hands the chosen store's key and name to the row.
class StoreCellDelegate : public RowWarningDelegate
{
    Q_OBJECT

public:
    using FillStores = std::function<void(QComboBox *list)>;
    using Chosen = std::function<void(qint64 storeKey, const QString &name)>;

    StoreCellDelegate(Context context, FillStores fill, Chosen chosen, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    FillStores m_fill;
    Chosen m_chosen;
};
