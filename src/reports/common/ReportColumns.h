#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

// A read-only column of a report's grid; a summed column shows whole rials
// with thousands separators ("###,").
namespace ReportColumns {

inline GridColumn of(const QString &field, const QString &title, int width,
                     GridColumn::Footer footer = GridColumn::Footer::None)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    c.FooterKind = footer;
    if (footer == GridColumn::Footer::Sum)
        c.DisplayFormat = QStringLiteral("###,");
    return c;
}

} // namespace ReportColumns
