/*
 * Keeps one fixed list of numbered captions, built on first call and shared by reference
 * afterwards.
 */
#include "database/vocabulary/OrderPaymentWays.h"

using namespace Qt::Literals::StringLiterals;

namespace OrderPaymentWays {

const QList<Way> &all()
{
    static const QList<Way> ways{
        {1, u"نقدی"_s}, {2, u"بانکی"_s}, {3, u"چک"_s}, {4, u"نسیه"_s}, {5, u"سایر"_s}};
    return ways;
}

} // namespace OrderPaymentWays
