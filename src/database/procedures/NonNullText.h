#pragma once

#include <QString>

// The drivers bind a null QString as SQL NULL, and "NULL = ''" is never
// true; texts that reach a query or a NOT NULL column go through here.
inline QString nonNullText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
