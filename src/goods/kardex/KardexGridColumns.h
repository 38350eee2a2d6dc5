#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns of the kardex grids: the quantity grid of the goods kardex
// (with the running remaining quantity), the same grid of the store kardex
// (with the goods name in its place) and the value grid of the goods
// kardex. Each starts with the tick column of the selection sums.
namespace KardexGridColumns {

QList<GridColumn> countColumns(bool storeKardex, bool realNumbers);
QList<GridColumn> priceColumns(bool realNumbers);

// The fields of the in, out and remaining columns, whose footers carry sums.
inline constexpr const char *kKindField = "WorkName";
inline constexpr const char *kAccountField = "NameAcc";

} // namespace KardexGridColumns
