#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Number display formats of the grids, written the way the forms write them:
// "###," rials with thousands separators, "#,##0" the same with a visible
// zero, "###.##" / "##.##" rates with up to two decimals, "0.00" fixed
// decimals. A "#" digit is optional and a "0" digit is always shown, so an
// all-"#" format shows nothing for zero, as the forms' grids did. Whole
// numbers are formatted from qint64 without passing through a double.
//
// The parsing side takes what a user types into an amount cell: separators,
// blanks and Persian or Arabic-Indic digits are accepted.
class DisplayFormat
{
public:
    static QString format(const QVariant &value, const QString &pattern);
    static QString groupThousands(qint64 value);

    // "1,250,000" and "۱۲۵۰۰۰۰" both give "1250000".
    static QString plainNumberText(const QString &text);
    static std::optional<qint64> parseInteger(const QString &text);
    static std::optional<double> parseReal(const QString &text);
};
