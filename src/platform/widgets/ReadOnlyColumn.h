#pragma once

#include "platform/widgets/GridColumn.h"

// A column the user reads only, with its display format and footer.
inline GridColumn readOnlyColumn(const QString &field, const QString &title, int width,
                                 const QString &format = QString(), GridColumn::Footer footer = GridColumn::Footer::None)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.DisplayFormat = format;
    c.FooterKind = footer;
    c.ReadOnly = true;
    return c;
}
