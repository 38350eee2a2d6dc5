/*
 * Keeps a calculator's whole state in its expression text: a key goes in with the text and the new
 * text comes out. PRO_Calc_KeyInput edits the text or, on "=" or Enter, passes it to evaluated,
 * which appends "=" and the result. PRO_Calc_Evaluate scans the characters once, and both the
 * operands and the result of each operation pass through toReal48. An "=" in the text marks a
 * finished calculation, which the next key discards.
 */
#include "frame/panels/CalculatorKeys.h"

#include <QLocale>
#include <cmath>

namespace {

const QString kOperators = QStringLiteral("+-*/");
constexpr int kReal48MantissaBits = 40;   // 39 stored bits and the hidden one
constexpr int kReal48Digits = 12;

bool isNumberChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// Gives nothing for an empty text, a lone point or two points such as "1.2.3". The C locale keeps
// the point as decimal sign whatever the user's locale is.
std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return CalculatorKeys::toReal48(value);
}

} // namespace

bool CalculatorKeys::isOperator(QChar c)
{
    return kOperators.contains(c);
}

CalculatorKeys::CharKind CalculatorKeys::PRO_Calc_LastCharKind(const QString &expression)
{
    // back() must not be called on an empty string.
    if (expression.isEmpty())
        return Other;
    const QChar last = expression.back();
    if (last == QLatin1Char(' '))
        return Space;
    if (isOperator(last))
        return Operator;
    if (last == QLatin1Char('.'))
        return Point;
    if (last >= QLatin1Char('0') && last <= QLatin1Char('9'))
        return Digit;
    if (last == QLatin1Char('='))
        return Equals;
    return Other;
}

QString CalculatorKeys::PRO_Calc_KeyInput(const QString &expression, QChar key, QString *failure)
{
    // A key after a result starts a new calculation.
    QString text = expression.contains(QLatin1Char('=')) ? QString() : expression;
    // After a result the text is already empty here, so a second Enter clears the display instead
    // of evaluating again.
    if (key == Enter || key == QLatin1Char('='))
        return text.isEmpty() ? text : evaluated(text, failure);
    if (key == QLatin1Char('.'))
        return text.contains(QLatin1Char('.')) ? text : text + key;
    if (key == Backspace) {
        text.chop(1);
        return text;
    }
    if (isOperator(key))
        return withOperator(text, key);
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return text + key;
    return text;
}

QString CalculatorKeys::withOperator(const QString &expression, QChar op)
{
    switch (PRO_Calc_LastCharKind(expression)) {
    // Other covers the empty expression, so an operator cannot be the first character.
    case Other:
        return expression;
    // A new operator replaces the last one: "12+" and then "*" gives "12*".
    case Operator:
        return expression.left(expression.size() - 1) + op;
    default:
        return expression + op;
    }
}

QString CalculatorKeys::evaluated(const QString &expression, QString *failure)
{
    QString text = expression;
    // A trailing operator has no right operand and is dropped, so "12+" is evaluated as "12=" and
    // shows "12=12".
    if (PRO_Calc_LastCharKind(text) == Operator)
        text.chop(1);
    text += QLatin1Char('=');
    const std::optional<double> result = PRO_Calc_Evaluate(text);
    if (!result) {
        if (failure)
            *failure = QStringLiteral("'%1' is not a valid expression").arg(text);
        return text;
    }
    return text + formatResult(*result);
}

// Each operator first completes the one before it. For "2+3*4=" the "+" stores 2, the "*" turns
// that into 5, and the "=" returns 20.
std::optional<double> CalculatorKeys::PRO_Calc_Evaluate(const QString &expression)
{
    QString number;
    double running = 0;
    QChar pending;
    for (const QChar c : expression) {
        if (isNumberChar(c)) {
            number += c;
            continue;
        }
        // Other characters, such as spaces, are skipped without ending the number, so "1 2" reads
        // as 12.
        if (!isOperator(c) && c != QLatin1Char('='))
            continue;
        const std::optional<double> value = numberOf(number);
        if (!value)
            return std::nullopt;
        // The first operand has no operator before it and becomes the running value as it is.
        const double combined = pending.isNull() ? *value : apply(running, pending, *value);
        if (c == QLatin1Char('='))
            return combined;
        running = combined;
        pending = c;
        number.clear();
    }
    // An expression without "=" ends like one with it.
    const std::optional<double> value = numberOf(number);
    if (!value)
        return std::nullopt;
    return pending.isNull() ? *value : apply(running, pending, *value);
}

double CalculatorKeys::apply(double left, QChar op, double right)
{
    double result = 0;
    switch (op.unicode()) {
    case '+': result = left + right; break;
    case '-': result = left - right; break;
    case '*': result = left * right; break;
    // Division by zero gives 0, not infinity, so the calculation goes on.
    case '/': result = right == 0 ? 0 : left / right; break;
    default: break;
    }
    return toReal48(result);
}

double CalculatorKeys::toReal48(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);   // 0.5 <= |mantissa| < 1
    // Scaling makes the 40 mantissa bits a whole number, and rounding drops the rest. For 0.1 the
    // mantissa is 0.8 and the exponent -3, so 879609302220.8 becomes 879609302221 and is scaled
    // back by 2^-43.
    const double scaled = std::nearbyint(std::ldexp(mantissa, kReal48MantissaBits));
    return std::ldexp(scaled, exponent - kReal48MantissaBits);
}

QString CalculatorKeys::formatResult(double value)
{
    // Twelve significant digits hold a 48-bit real; the digits are placed by
    // text so that large and small results stay plain numbers without the
    // binary noise a fixed-point conversion of the double would show.
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // The precision of the 'e' format counts the digits after the point, hence one less than the
    // total. The sign is left out here and put back at the end.
    const QString scientific = QLocale::c().toString(std::fabs(value), 'e', kReal48Digits - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e);
    digits.remove(QLatin1Char('.'));
    // 1234.5 has exponent 3, so point is 4 and the text starts as "1234.50000000". 0.05 has
    // exponent -2, so point is -1 and one zero goes between "0." and the digits.
    const int point = scientific.mid(e + 1).toInt() + 1;   // digits before the decimal point
    QString text;
    if (point <= 0)
        text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    // Zeros are cut after a decimal point only, because those of a large whole number carry its
    // size. The loop stops at the point, so "100.000000000" ends as "100".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}
