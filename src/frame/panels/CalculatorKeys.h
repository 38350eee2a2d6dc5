#pragma once

#include <QString>
#include <optional>

// The pocket calculator of the main form without its widgets: what one key
// does to the expression text, and the evaluation of a finished expression.
// Evaluation runs strictly left to right, without operator precedence, and
// holds every intermediate value in a 48-bit real format (a 40-bit
// mantissa, 11 to 12 significant decimal digits), so the
// figures a user sees do not depend on the platform's double precision.
class CalculatorKeys
{
public:
    // Classes of the last character of an expression (PRO_Calc_LastCharKind).
    enum CharKind { Other = 0, Digit = 1, Point = 2, Operator = 20, Space = 100, Equals = 200 };

    static constexpr QChar Backspace = QChar(0x08);
    static constexpr QChar Enter = QChar(0x0D);

    // The expression after one key; "=" or Enter evaluates. When the
    // evaluation fails the expression keeps its "=" and `failure` (when
    // given) receives the reason.
    static QString PRO_Calc_KeyInput(const QString &expression, QChar key, QString *failure = nullptr);
    static CharKind PRO_Calc_LastCharKind(const QString &expression);
    // Nothing when a number text of the expression is not a number (a lone
    // point, an empty operand).
    static std::optional<double> PRO_Calc_Evaluate(const QString &expression);

    // The value rounded to the 48-bit real format.
    static double toReal48(double value);
    // The shortest decimal text of a 48-bit real, without separators.
    static QString formatResult(double value);

private:
    static bool isOperator(QChar c);
    static QString withOperator(const QString &expression, QChar op);
    static QString evaluated(const QString &expression, QString *failure);
    static double apply(double left, QChar op, double right);
};
