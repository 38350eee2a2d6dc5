#pragma once

#include <QString>
#include <QVariant>

class ReportScope;

// The expressions of a text object: everything between [ and ] is
// evaluated and written with the object's format, the rest is literal.
//   [Source.Field]        a field of the source's current row
//   [SUM(Source.Field)]   a sum; whole numbers add without rounding and
//                         an overflow is an error, never a wrapped figure
//   [COUNT(Source)]       the rows of the range
//   [Page] [TotalPages] [Line] [Date] or a report variable's name
class ReportExpression
{
public:
    // Stands in for the page count until the last page is known.
    static QString totalPagesMarker();

    static QString expand(const QString &text, const QString &format, const ReportScope &scope);
    static QVariant evaluate(const QString &expression, const ReportScope &scope);
};
