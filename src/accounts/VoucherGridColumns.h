#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns 3 to 9 that the voucher grids of both company modes share:
// description, debit, credit, cost centre and project.
class VoucherGridColumns
{
public:
    static GridColumn column(const char *field, const QString &title, int width, bool readOnly);
    static QList<GridColumn> sharedColumns();
};
