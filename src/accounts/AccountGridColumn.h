#pragma once

#include "platform/widgets/GridColumn.h"

// A grid column of the account forms: field, title and width; read-only
// unless told, a tick column when asked.
inline GridColumn accountGridColumn(const char *field, const QString &title, int width, bool readOnly = true,
                                    bool tick = false)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.Checkbox = tick;
    return c;
}
