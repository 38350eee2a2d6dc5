#pragma once

#include "platform/widgets/GridItemDelegate.h"

// Draws the goods trees' rows: the font size and colour by level (levels
// 0 to 5 of the one-store tree, 1 to 6 of the multi-store one), negative
// stock white on fuchsia, and an inactive row white on red over all.
class GoodsTreeRowDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    GoodsTreeRowDelegate(int firstLevel, QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int m_firstLevel;
};
