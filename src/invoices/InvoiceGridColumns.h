#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The row grid's columns of the two invoice twins, in order. The detail
// twin puts the row's store in front and titles the profit columns more
// briefly; every other column sits one place further right. Optional
// columns start hidden until the settings are applied.
class InvoiceGridColumns
{
public:
    static QList<GridColumn> plain();
    static QList<GridColumn> detail();

private:
    static QList<GridColumn> common(bool detail);
};
