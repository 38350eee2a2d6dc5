#pragma once

#include "platform/widgets/GridItemDelegate.h"

#include <functional>

class MemoryTable;

// Draws the row grid's warnings: on a goods row of an invoice being entered,
// a quantity above the stock and a price below the average purchase price
// in fuchsia (only on invoices dated today or later); with the counter
// layout, the index and description of a touch order's child rows in teal.
class RowWarningDelegate : public GridItemDelegate
{
    Q_OBJECT

public:
    struct Context
    {
        const MemoryTable *rows = nullptr;
        // True while the warnings are drawn at all: touch pages hidden, an
        // invoice in entry, a kind that warns.
        std::function<bool()> active;
        std::function<bool()> counterLayout;
        std::function<bool()> datedTodayOrLater;
    };

    RowWarningDelegate(Context context, QObject *parent);

    // The colour a cell is drawn in; invalid for the default.
    QColor colourOf(int row, const QString &field) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    double number(int row, const char *field) const;

    Context m_context;
};
