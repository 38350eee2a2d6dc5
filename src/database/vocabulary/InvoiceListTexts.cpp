/*
 * Turns an invoice's kind and settlement codes into Persian words, answering an empty text for a
 * code it does not know.
 */
#include "database/vocabulary/InvoiceListTexts.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace InvoiceListTexts {

QString kindName(int kind)
{
    // Built on the first call and only read afterwards.
    static const QHash<int, QString> names{{6, u"فروش"_s},
                                           {7, u"خرید"_s},
                                           {15, u"برگشت فروش"_s},
                                           {16, u"برگشت خرید"_s},
                                           {62, u"پیش فاکتور فروش"_s},
                                           {72, u"پیش فاکتور خرید"_s},
                                           {63, u"سفارش فروش"_s},
                                           {73, u"سفارش خرید"_s},
                                           {666, u"ابطالی"_s}};
    // A kind missing from the table gives a default-constructed, empty QString.
    return names.value(kind);
}

QString settlementText(int status)
{
    return status == 2 ? u"شده"_s : status == 1 ? u"نشده"_s : QString();
}

} // namespace InvoiceListTexts
