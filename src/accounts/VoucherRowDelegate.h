#pragma once

#include "platform/widgets/GridItemDelegate.h"

// Draws the voucher rows: a row written by another document (source kind 1
// or more) shows white on fuchsia in every column, selected or not, so the
// user sees at a glance which rows the voucher form does not own.
class VoucherRowDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    using GridItemDelegate::GridItemDelegate;

    static bool isAutomatic(const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
