#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns the made-goods reports show alike.
namespace MadeGoodsColumns {

// A read-only column; leftToRight writes its cells left to right.
GridColumn column(const QString &field, const QString &title, int width,
                  GridColumn::Footer footer = GridColumn::Footer::None, const QString &format = QString(),
                  bool leftToRight = false);

// "کالای ساخته شده": the bill of materials, index, name, code and the
// making time of one unit.
QList<GridColumn> madeGoods(GridColumn::Footer nameFooter = GridColumn::Footer::None);

} // namespace MadeGoodsColumns
