#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns of the additions-and-deductions grid of the two twins. The
// plain form names one account per line; the detail form both sides with
// their floating detail accounts. Amounts and their footers sit left.
class AdditionLineColumns
{
public:
    static QList<GridColumn> plain();
    static QList<GridColumn> detail();

private:
    static QList<GridColumn> values(int percentWidth, int amountWidth);
};
