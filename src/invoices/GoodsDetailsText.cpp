/*
 * Turns price values into grouped text: one reading cuts the fraction off, the other hands four
 * decimals to the grouping routine.
 */
#include "invoices/GoodsDetailsText.h"

#include "shared/TextNumberProcedures.h"

#include <cmath>

namespace {

QString grouped(double value)
{
    return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(value, 'f', 4));
}

} // namespace

QString GoodsDetailsText::price(const QVariant &value)
{
    bool ok = false;
    // A QVariant rounds a double on its way to an integer, 12.7 to 13; truncating gives 12.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double real = value.toDouble();
        return std::isfinite(real) ? grouped(std::trunc(real)) : QStringLiteral("0");
    }
    // Integers go first, since a double loses digits past 2^53.
    const qint64 whole = value.toLongLong(&ok);
    if (ok)
        return TextNumberProcedures::PRO_Bakhsh_Text(QString::number(whole));
    const double real = value.toDouble(&ok);
    return ok && std::isfinite(real) ? grouped(std::trunc(real)) : QStringLiteral("0");
}

QString GoodsDetailsText::average(const QVariant &value)
{
    bool ok = false;
    const double real = value.toDouble(&ok);
    return ok && std::isfinite(real) ? grouped(real) : QStringLiteral("0");
}
