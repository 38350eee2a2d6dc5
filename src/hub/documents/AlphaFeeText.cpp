/*
 * Builds the count-and-amount line, letting the kind's count word decide whether a count appears.
 */
#include "hub/documents/AlphaFeeText.h"

#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

namespace AlphaFeeText {

QString countWordOf(int kind)
{
    const bool cheque = kind == 2 || kind == 3 || (kind >= 20 && kind <= 39) || kind == 200201 || kind == 300301;
    if (cheque)
        return u"  برگ چک "_s;
    if (kind == 1101 || kind == 1102 || kind == 1151 || kind == 1152)
        return u" ردیف "_s;
    return QString();
}

QString text(int kind, int count, std::optional<qint64> total)
{
    const QString word = countWordOf(kind);
    const QString prefix = word.isEmpty() ? QString() : u"تعداد:  "_s + QString::number(count) + word;
    // Kind 2 with count 3 and no total gives "تعداد:  3  برگ چک به مبلغ : صفر"; kind 50 drops the
    // count and starts at "به مبلغ : ".
    const QString amount = total && *total != 0 ? TextNumberProcedures::Pro_ConvertToAlpha(*total) : u"صفر"_s;
    return prefix + u"به مبلغ : "_s + amount;
}

} // namespace AlphaFeeText
