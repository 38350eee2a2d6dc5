#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The column groups both voucher-row lists show, each twin in its own order:
// the tick column and the four voucher columns first, then accounts, the
// amounts with their sums, the users and the print log.
class VoucherRowColumns
{
public:
    static GridColumn plain(const QString &field, const QString &title, int width,
                            GridColumn::Footer footer = GridColumn::Footer::None, const QString &format = {});
    static QList<GridColumn> voucher();
    static QList<GridColumn> codeAndName(const QString &code, const QString &name, const QString &group);
    static QList<GridColumn> amounts();
    static QList<GridColumn> users();
    static QList<GridColumn> printLog();
};
