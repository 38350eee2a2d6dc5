/*
 * Turns the text of a report object into its printed form by copying the literal parts and
 * replacing each bracketed expression with its formatted value. The syntax is recognised here,
 * while the values come from the scope passed in, so no report data is kept between calls.
 */
#include "ReportExpression.h"

#include "ReportError.h"
#include "ReportScope.h"
#include "ReportValueFormat.h"

#include <QRegularExpression>

QString ReportExpression::totalPagesMarker()
{
    // The private-use characters around the name keep the marker apart from ordinary text, so the
    // later replacement hits nothing else.
    return QStringLiteral("\uE000TotalPages\uE000");
}

QString ReportExpression::expand(const QString &text, const QString &format, const ReportScope &scope)
{
    QString out;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), pos);
        if (open < 0) {
            out += text.mid(pos);
            break;
        }
        const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            throw ReportError(QStringLiteral("Unclosed [ in \"%1\"").arg(text));
        out += text.mid(pos, open - pos);
        const QString expression = text.mid(open + 1, close - open - 1).trimmed();
        if (expression == QLatin1String("TotalPages"))
            out += totalPagesMarker();
        else
            out += ReportValueFormat::format(evaluate(expression, scope), format);
        // Scanning goes on behind the bracket in the template's text, so a [ inside an inserted
        // value is not expanded.
        pos = close + 1;
    }
    return out;
}

QVariant ReportExpression::evaluate(const QString &expression, const ReportScope &scope)
{
    static const QRegularExpression aggregate(QStringLiteral("^(SUM|COUNT)\\s*\\(\\s*([^.()\\s]+)(?:\\.([^()\\s]+))?\\s*\\)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression field(QStringLiteral("^([^.\\s]+)\\.([^.\\s]+)$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_#]*$"));
    // Has to come before the field pattern, which would match as well: [SUM(Sales.Amount)] would
    // become the field "Amount)" of a source "SUM(Sales".
    if (const auto m = aggregate.match(expression); m.hasMatch()) {
        const QString function = m.captured(1).toUpper();
        if (function == QLatin1String("SUM") && m.captured(3).isEmpty())
            throw ReportError(QStringLiteral("SUM needs a field: [%1]").arg(expression));
        return scope.aggregate(function, m.captured(2), m.captured(3));
    }
    if (const auto m = field.match(expression); m.hasMatch())
        return scope.field(m.captured(1), m.captured(2));
    if (name.match(expression).hasMatch())
        return scope.variable(expression);
    throw ReportError(QStringLiteral("Cannot read the expression [%1]").arg(expression));
}
