#pragma once

#include <QString>
#include <QVariant>

// What an expression of a template can read while a band is laid out.
class ReportScope
{
public:
    virtual ~ReportScope() = default;
    // The field of the source's current row; null when the source is not
    // bound or has no rows. Throws ReportError for a field the bound source lacks.
    virtual QVariant field(const QString &source, const QString &field) const = 0;
    // SUM(Source.Field) or COUNT(Source) over the rows of the band's range:
    // the group in a group footer, the page in a page footer, else all rows.
    virtual QVariant aggregate(const QString &function, const QString &source, const QString &field) const = 0;
    // A report variable, or Page, TotalPages, Line, Date.
    virtual QVariant variable(const QString &name) const = 0;
};
