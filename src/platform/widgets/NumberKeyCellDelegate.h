#pragma once

#include "GridItemDelegate.h"

#include <QHash>
#include <QStringList>

// A grid whose cells of some fields take only number keys while they are
// edited (PRO_KeyNumber over the cell editor): the digits and Backspace, and
// "/" and "." unless the field is digits only; a rial cell among them
// ("###,") shows its thousands separators as the user types. Other cells
// edit as usual.
class NumberKeyCellDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    NumberKeyCellDelegate(const QStringList &fields, bool digitsOnly, QObject *parent = nullptr);

    // More fields under their own rule; a field named twice takes the later.
    void addFields(const QStringList &fields, bool digitsOnly);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    QHash<QString, bool> m_digitsOnly;   // lower-case field name -> digits only
};
