#pragma once

#include "database/procedures/NonNullText.h"

#include <QString>
#include <QVariantMap>

// The conditions a report's query takes from its parameters: a text (a
// date) narrows only when it is not empty, an id only when it is above 0.
// The value is bound under the name; none is pasted.
namespace ReportNarrowing {

inline void byText(QString &sql, QVariantMap &params, const QString &condition, const QString &name,
                   const QString &value)
{
    const QString text = nonNullText(value).trimmed();
    if (text.isEmpty())
        return;
    sql += QStringLiteral(" AND ") + condition;
    params.insert(name, text);
}

inline void byId(QString &sql, QVariantMap &params, const QString &condition, const QString &name, qint64 value)
{
    if (value <= 0)
        return;
    sql += QStringLiteral(" AND ") + condition;
    params.insert(name, value);
}

} // namespace ReportNarrowing
