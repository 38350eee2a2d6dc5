#pragma once

#include "GridItemDelegate.h"

#include <QStringList>

class QLineEdit;

// A grid whose cells of some fields take only number keys while they are
// edited (PRO_KeyNumber over the cell editor): the digits and Backspace, and
// "/" and "." unless digitsOnly; a rial cell among them ("###,") shows its
// thousands separators as the user types. Other cells edit as usual.
class NumberKeyCellDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    NumberKeyCellDelegate(QStringList fields, bool digitsOnly, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    static void groupWhileTyping(QLineEdit *line);

    QStringList m_fields;
    bool m_digitsOnly;
};
